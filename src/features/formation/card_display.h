#pragma once

#include <set>

#include "conf/item_record.h"
#include "engine/ui/scroll_view.h"

// Fills the components of lineup_parts.xml.

namespace gb {

class Label;

/// In the colour of its quality.
void showItemName(Label& label, const ItemRecord& item);
void showUltimateBadge(Node& holder, int mId);
void showRestraintType(Node& holder, const ItemRecord& card);

/// Fills the item cell within `face`; null hides it.
void showCardFace(Node& face, const ItemRecord* card);
/// Puts the card's figure, alone, with its feet on `stand`.
void showFigure(Node& stand, const ItemRecord& card, float scale);
/// Puts the card's figure on a page of the template CardPage.
void showCardPage(Node& page, const ItemRecord& card);

/// Fills the <CardTitle> and the <CardFigures> of a screen. A bond with one of `litKinds` is lit.
void showCardSummary(Node& screen, const ItemRecord& card, const std::set<int>& litKinds);
/// Empties both, and puts `unknown` in place of the numbers.
void clearCardSummary(Node& screen, std::string_view unknown = {});

/// Shows a hint that fades out and in without end, or hides it. A blink under way goes on.
void setBlinking(Node& hint, bool shown, double fadeInSeconds = 0.3);
/// Keeps one looping effect on a node, or none.
void setLoopingEffect(Node& holder, bool shown, int id, int clip = 0);

}  // namespace gb
