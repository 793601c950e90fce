/*
 * Fills the parts that the shop's cells and dialogs share: an item's picture and coloured name,
 * the icon of a currency, and a whole shelf cell with its price, discount and buy button.
 */
#include "features/shop/goods_cell.h"

#include "cache/fortune.h"
#include "conf/item.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"

namespace gb {

std::string priceIcon(int moneyType) {
    switch (moneyType) {
        case money_type::diamonds: return "image.ZS";
        case money_type::badges: return "image.BADGE";
        case activityCoinType: return "res/itemicon/221051006.png";
        // A money type without a case of its own gets the gold icon.
        default: return "image.GOLD";
    }
}

void fillItem(Node& holder, int mId, int amount) {
    holder.child<ItemCell>("Cell").setItem(mId, amount);
    Label& name = holder.child<Label>("Text_name");
    name.setText(conf().Item->getName(mId));
    name.setTextColor(COLOR[qualityOf(mId)]);
}

void fillShelfCell(Node& cell, const GoodsInfo& good) {
    fillItem(cell, good.mId);
    cell.child<Sprite>("Image_currency").setImage(priceIcon(good.get(goods_property::moneyType)));
    cell.child<Label>("Text_price").setNumber(good.get(goods_property::price));
    // An absent full price means no discount: both marks are hidden, and the 0 written below is
    // only a filler.
    const auto fullPrice = good.fullPrice();
    cell.child("Image_discount").setVisible(fullPrice.has_value());
    cell.child("FormerPrice").setVisible(fullPrice.has_value());
    cell.child<Label>("Text_former").setNumber(fullPrice.value_or(0));
    Button& buy = cell.child<Button>("Button_buy");
    // Here an amount of 0 or less disables the button and changes its title.
    buy.setEnabled(good.amount > 0);
    buy.setTitle(good.amount > 0 ? tr("BUY") : tr("JUST_BUY"));
}

}  // namespace gb
