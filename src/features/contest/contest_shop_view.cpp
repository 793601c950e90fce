/*
 * Shows one shop at a time, with a tab for each shop row of the configuration. Choosing a tab
 * sends a request, and the proxy passes the reply to setData, which rebuilds the goods. The reply
 * is kept as the view's own copy: fillGood, buy and countDown depend on it and do nothing before
 * it comes. A countdown running each second asks for the same shop again when it reaches zero.
 */
#include "features/contest/contest_shop_view.h"

#include "cache/contest.h"
#include "cache/fortune.h"
#include "conf/contest/lwds.h"
#include "conf/item.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/contest/contest_proxy.h"

namespace gb {
namespace {

constexpr int firstTab = 1;
/// The refusals of each shop follow on from this text, shop by shop.
constexpr int shopTipBase = 43;
constexpr double refreshDelay = 1.5;

// Any type other than gold and diamonds is shown as badges.
std::string currencyIcon(int type) {
    if (type == money_type::gold) return "image.GOLD";
    if (type == money_type::diamonds) return "image.ZS";
    return "image.BADGE";
}

}  // namespace

void Contest_shopView::init() {
    label("Text_time").setText("0");
    showBadges();
    addShops();
    everySecondOnClock([this] { countDown(); });
    // Must come last: the click runs selectShop, which needs the buttons, their callback and
    // shopIds_ in place.
    shops_.initClick(firstTab);
}

void Contest_shopView::addShops() {
    std::vector<const LwdsShopRow*> rows = conf().Contest->getShoplist();
    std::ranges::stable_sort(rows, {}, &LwdsShopRow::id);
    Node& strip = child("Shops");
    for (const LwdsShopRow* row : rows) {
        Button& button = static_cast<Button&>(strip.adopt(layout().make("Shop")));
        button.setName(fmt::format("Shop_{}", row->id));
        button.child<Sprite>("Image_caption").setImage("res/views/ui_res/imagefont/" + row->src);
        shops_.addButton(button);
        // Pushed in the same pass as the button, so that both keep one order: tab 1 reads
        // shopIds_[0], tab 2 reads shopIds_[1].
        shopIds_.push_back(row->id);
    }
    // The tabs count from 1 in the order of the shops.
    shops_.setBtnCallBack([this](int tab, bool) { return selectShop(shopIds_.at(size_t(tab - 1))); });
}

bool Contest_shopView::selectShop(int shopId) {
    // Lets the countdown ask once more. Only a choice of tab clears this flag, so there is one
    // automatic refresh for each choice.
    refreshed_ = false;
    discount_ = fmt::format("image.CONTEST_SHOP_ZHE.{}", shopId);
    shopId_ = shopId;
    proxy().Contest->sendShopMsg(shopId);
    return true;
}

void Contest_shopView::setData(const ContestShopReply& reply) {
    reply_ = reply;
    refreshTime_ = reply.refreshTime;
    goods_.clear();
    // Entries with id 0 are skipped as empty, and goods without a configuration row are logged and
    // left out, so goods_ never holds a null pointer. The rows belong to the configuration; only
    // pointers are kept.
    for (const auto& [id, bought] : reply.shopList) {
        if (id == 0) continue;
        if (const LwdsShopItemRow* row = conf().Contest->getShopItemById(id)) {
            goods_.push_back(row);
        } else {
            log::debug("the tournament shop has no row for goods {}", id);
        }
    }
    std::ranges::stable_sort(goods_, {}, &LwdsShopItemRow::sort);
    child<TableView>("Goods").show(goods_.size(),
                                   {this, [this](Node& cell, size_t i) { fillGood(cell, i); }});
}

void Contest_shopView::fillGood(Node& cell, size_t index) {
    if (index >= goods_.size() || !reply_) return;
    const LwdsShopItemRow& row = *goods_[index];
    // buySuccess finds the cell again by this name.
    cell.setName(fmt::format("Good_{}", row.id));
    Label& name = cell.child<Label>("Text_name");
    name.setText(conf().Item->getName(row.itemid));
    name.setTextColor(COLOR[qualityOf(row.itemid)]);
    // A single item passes 0 as its count, while 5 passes 5.
    cell.child<ItemCell>("Cell").setItem(row.itemid, row.num > 1 ? row.num : 0);
    cell.child<Sprite>("Cell/Image_discount").setImage(discount_);
    for (const char* price : {"Price_old", "Price_new"})
        cell.child<Sprite>(fmt::format("{}/Image_currency", price)).setImage(currencyIcon(row.type));
    cell.child<Label>("Text_old").setNumber(row.oldprice);
    cell.child<Label>("Text_new").setNumber(row.buyprice);

    Button& button = cell.child<Button>("Button_buy");
    // The id is captured by value, as the reference to the row ends with this call.
    button.onTap(bind([this, id = row.id] { buy(id); }));
    const auto flag = reply_->shopList.find(row.id);
    // A good without an entry in the reply counts as not bought.
    const bool bought = flag != reply_->shopList.end() && flag->second != 0;
    // A placing outside the table may buy anything, bought or not.
    button.setEnabled(!contest_shop::shopOfPlacing(reply_->lwdsRank) || !bought);
}

void Contest_shopView::buy(int shopItemId) {
    if (!reply_) return;
    // No value means that the placing is tied to no shop, and the purchase goes ahead anywhere.
    // Otherwise the shop must match: a player allowed in shop 2 who buys in shop 3 gets
    // CONTEST_DEC46 and nothing is sent.
    const std::optional<int> allowed = contest_shop::shopOfPlacing(reply_->lwdsRank);
    if (allowed && *allowed != shopId_)
        return G_TipsOfstr(tr(fmt::format("CONTEST_DEC{}", shopTipBase + shopId_)));
    proxy().Contest->sendBuy(shopItemId);
}

void Contest_shopView::buySuccess(int shopItemId) {
    G_TipsOfstr(tr("BUY_SUCCESS"));
    showBadges();
    if (reply_) {
        const auto flag = reply_->shopList.find(shopItemId);
        // Marked in the kept reply too, so that the button stays dimmed when the table fills the
        // cell anew.
        if (flag != reply_->shopList.end()) flag->second = 1;
    }
    // The cell may not exist, as when its good is scrolled out of sight.
    if (Node* cell = find(fmt::format("Good_{}", shopItemId)))
        cell->child<Button>("Button_buy").setEnabled(false);
}

void Contest_shopView::showBadges() {
    label("Text_badge").setNumber(cache().Fortune->getHz());
}

void Contest_shopView::countDown() {
    if (!reply_) return;
    // From 2 the label shows 2, 1 and 0 on successive ticks, and the refresh is set up on the tick
    // that shows 0. Negative times count as 0.
    const int shown = std::max(refreshTime_, 0);
    label("Text_time").setText(formatNumberToTimeString(shown));
    refreshTime_ = std::max(shown - 1, 0);
    if (shown > 0 || refreshed_) return;
    refreshed_ = true;
    // shopId_ is read when the timer fires, so a tab chosen during the delay is the one refreshed.
    refresh_ = after(refreshDelay, [this] { proxy().Contest->sendShopMsg(shopId_); });
}

}  // namespace gb
