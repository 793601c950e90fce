#pragma once

#include <string>

#include "conf/item_record.h"
#include "engine/base/callback.h"

// What the rune screens share.

namespace gb {

class Node;

/// Null when nothing is worn at that wear index.
ItemPtr wornRune(int index);
/// The worn rune after (1) or before (-1) a wear index, going round the whole lineup. Null when none is worn.
ItemPtr neighbourRune(int index, int direction);
/// Calls `step` with -1 or 1 for the layout's "Button_previous", "Button_next" and "Swipe".
void bindRuneSteps(Node& screen, const Callback<int>& step);

/// All the entries of a list in the text table.
std::vector<std::string> textList(std::string_view key);
/// The ids of the first `most` stats that a rune has.
std::vector<int> statsOfRune(const ItemRecord& rune, size_t most = SIZE_MAX);
/// With "%" for a percentage.
std::string runeStatText(int id, int value);

/// Fills a "Cell" and a "Text_name".
void fillRune(Node& holder, const ItemRecord& rune);
/// Fills the three rows of a <RuneFigures>: two stats and the power. With `raised`, also what each would
/// gain.
void fillRuneFigures(Node& figures, const ItemRecord& rune, const ItemRecord* raised = nullptr);

}  // namespace gb
