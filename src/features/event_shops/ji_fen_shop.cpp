/*
 * Sells goods for points, at prices that depend on how many were already bought. The rows are
 * built once from configuration, and server replies then rewrite price and remaining count in
 * place. Replies name a row by its 1-based position, so they rely on rows_ staying in the id order
 * set in init.
 */
#include "features/event_shops/ji_fen_shop.h"

#include "cache/fortune.h"
#include "conf/item.h"
#include "conf/task/shop.h"
#include "features/common/item_cell.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/navigation/item_details.h"
#include "features/shop/shop_proxy.h"

namespace gb {
namespace {

bool unlimited(const IntegralGoodsRow& row) {
    return row.isNoLimit == 1;
}

}  // namespace

// The price list is indexed by the number bought and its last entry repeats. For prices 10, 20, 30
// the next one costs 10 after none, 30 after two and still 30 after five. A negative count is
// taken as 0, and an empty list gives 0.
int64_t integralPrice(const IntegralGoodsRow& row, int bought) {
    if (row.price.empty()) return 0;
    const size_t next = size_t(std::max(bought, 0));
    return next < row.price.size() ? row.price[next] : row.price.back();
}

// The length of the price list is also the purchase limit: three prices and one bought leave 2.
int64_t integralLeft(const IntegralGoodsRow& row, int bought) {
    return std::max<int64_t>(std::ssize(row.price) - bought, 0);
}

void JiFenShop::init() {
    rows_ = conf().Shop->getIntegralItem().sortedBy(&IntegralGoodsRow::id);
    label("Text_caption1").setText(tr("RES_ACTIVE_01"));
    label("Text_caption2").setText(tr("RES_ACTIVE_02"));
    label("Text_caption3").setText(tr("RES_ACTIVE_03"));
    auto& list = child<ListView>("List");
    for (const IntegralGoodsRow* row : rows_) {
        Node& cell = list.appendRow();
        cell.setName(fmt::format("Goods_{}", row->id));
        auto& item = cell.child<ItemCell>("Cell");
        item.setItem(row->itemId);
        item.onTap({&cell, [mId = row->itemId] { G_openItem(mId); }});
        auto& name = cell.child<Label>("Text_name");
        name.setText(conf().Item->getName(row->itemId));
        name.setTextColor(COLOR[qualityOf(row->itemId)]);
        cell.child<Label>("Text_about").setText(conf().Item->getItemDescribe(row->itemId));
        cell.child<Label>("Text_left_caption").setText(tr("SHOP_DEC_07"));
        // A limited row stays blank here until the counts arrive through setData.
        cell.child<Label>("Text_left").setText(unlimited(*row) ? tr("RICH_RANK_DESC29") : "");
        cell.child<Label>("Text_price_caption").setText(tr("ACT2_PALACE_DESC2") + ":");
        cell.child<Label>("Text_price").setNumber(integralPrice(*row, 0));
        Button& buy = cell.child<Button>("Button_buy");
        buy.setTitle(tr("BUY"));
        buy.onTap({&cell, [id = row->id] { proxy().shop->send_105006(id); }});
    }
    updateMoney();
}

// Places outside the rows are ignored, so a reply longer than the configuration does no harm.
void JiFenShop::showRow(size_t place, int bought) {
    if (place < 1 || place > rows_.size()) return;
    const IntegralGoodsRow& row = *rows_[place - 1];
    Node* cell = find(fmt::format("Goods_{}", row.id));
    if (!cell) return;
    cell->child<Label>("Text_price").setNumber(integralPrice(row, bought));
    cell->child<Label>("Text_left")
        .setText(unlimited(row) ? tr("RICH_RANK_DESC29") : std::to_string(integralLeft(row, bought)));
}

void JiFenShop::setData(const IntegralCountsReply& reply) {
    counts_ = reply;
    for (size_t k = 0; k < reply.itemCountList.size(); ++k) showRow(k + 1, reply.itemCountList[k]);
}

void JiFenShop::buySuccess(const IntegralPurchaseReply& reply) {
    // Purchases are shown only once the counts have arrived, and only for places those counts
    // cover.
    if (!counts_ || reply.indexId < 1 || size_t(reply.indexId) > counts_->itemCountList.size()) return;
    showRow(size_t(reply.indexId), reply.count);
    // The counts may be longer than rows_, so the place is checked again before indexing.
    if (size_t(reply.indexId) > rows_.size()) return;
    const IntegralGoodsRow& row = *rows_[size_t(reply.indexId) - 1];
    showClaimedRewards({RewardEntry(row.itemId, 1)}, {.countInName = true});
}

void JiFenShop::updateMoney() {
    label("Text_points").setNumber(cache().Fortune->getJf());
}

}  // namespace gb
