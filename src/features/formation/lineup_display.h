#pragma once

#include <set>

#include "conf/item_record.h"
#include "engine/ui/scroll_view.h"

// Fills the components of lineup_parts.xml.

namespace gb {

void showUltimateBadge(Node& holder, int mId);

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

}  // namespace gb
