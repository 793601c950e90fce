#pragma once

#include <string>

#include "message/shop.h"

namespace gb {

class Node;

/// The picture of a price's money type.
std::string priceIcon(int moneyType);

/// Fills a "Cell" and a "Text_name" with an item.
void fillItem(Node& holder, int mId, int amount = 0);

/// Fills a cell of the template "Shelf" (views/shelf.xml), all but the tap on its buy button.
void fillShelfCell(Node& cell, const GoodsInfo& good);

}  // namespace gb
