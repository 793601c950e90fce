#pragma once

#include "cache/card_stats.h"
#include "engine/scene/node.h"

// What the card screens share. The nodes are those of views/card_parts.xml.

namespace gb {

class ItemCell;
class Label;
struct GeneCost;

/// For what is in force, and for what is not yet.
inline constexpr Color reachedColor{255, 104, 22};
inline constexpr Color unreachedColor{175, 172, 172};

/// Fills a <CardName>. `name` is by default the item's own.
void showCardName(Node& plate, const ItemRecord& item, const std::optional<std::string>& name = {});
/// Fills a <CardStats>.
void showCardStats(Node& box, const StatSum& stats);
/// The power, attack and hit points that the server gave the card, with all that it wears and has learnt: the
/// figures of its detail page.
StatSum ownStats(const ItemRecord& card);
/// A preview of a step: the card's own figures moved by what the tables say the step adds, `from` and `to`
/// being the tables' sums before and after it.
StatSum ownStatsMoved(const ItemRecord& card, const StatSum& from, const StatSum& to);
/// Fills a <Need>'s count: "3/10", green when it is enough.
void showStock(Node& need, int64_t owned, int64_t needed);
/// The cost's item as a gene names it: a card in its stage and step, a piece of equipment with its refine
/// level. With an amount, its label ends in "x" and the amount.
void showGeneCost(ItemCell& cell, const GeneCost& cost, int64_t amount = 0);
/// Red when the player has less.
void showGoldPrice(Label& label, int64_t gold);

/// The name of the first stage, from row `firstRow` on, at which the card can compose.
std::optional<std::string> composeStageName(int mId, int firstRow);
/// Whether the card can compose now; if not, says why.
bool requireCompose(const ItemRecord& card);

}  // namespace gb
