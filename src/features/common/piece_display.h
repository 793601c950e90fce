#pragma once

#include <span>

#include "conf/item_record.h"
#include "engine/ui/scroll_view.h"

// What the screens of equipment, of the workshop and of the materials that growth consumes share. The
// components are in piece_parts.xml.

namespace gb {

/// Fills the <Level> below `holder`: green, or red when it can rise no more.
void showLevel(Node& holder, int level, int cap, bool capped = false);

/// Fills a <StatLines> from the top with those stats of `values`, and hides the lines left over.
void showStatLines(Node& lines, std::span<const int> stats, const PropertyMap& values,
                   std::string_view sign = {});
/// Of power, attack and hit points, those that `values` has any of.
std::vector<int> mainStatsOf(const PropertyMap& values);

/// Fills a <PieceRow> with the item's cell and name, and with these stats of its record.
void showPieceRow(Node& row, const ItemRecord& item, std::span<const int> stats);
/// The same for any item that is offered as a material: with the stats that it has, and a card's type.
void showCandidateRow(Node& row, const ItemRecord& item);

/// Tells the player that a raised card or piece cannot be consumed, and offers its rebirth. `leaving` runs
/// when the offer is taken; without `declinable` the dialog has no other button.
void offerRebirth(const ItemRecord& item, bool declinable, const Callback<>& leaving = {});

}  // namespace gb
