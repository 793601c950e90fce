#pragma once

#include "conf/item_record.h"

// What the screens of cards, pieces and their growth share.

namespace gb {

class Label;
class Node;

/// In the colour of its quality.
void showItemName(Label& label, const ItemRecord& item);
/// The card's restraint type on the picture `Image_type` of `holder`.
void showRestraintType(Node& holder, const ItemRecord& card);

/// Shows a hint that fades out and in without end, or hides it. A blink under way goes on.
void setBlinking(Node& hint, bool shown, double fadeInSeconds = 0.3);
/// Keeps one looping effect on a node, or none.
void setLoopingEffect(Node& holder, bool shown, int id, int clip = 0);

}  // namespace gb
