/*
 * Sorts the guild's goods into pages by their table rows and draws one page at a time, with
 * prices, purchases left and a buy button. setData copies the cached goods into pages_ and clicks
 * the first tab, whose callback sets page_ before the list is drawn, because the rows are filled
 * from pages_[page_]. Buying runs through the shared buy dialog, which is handed a send function
 * bound to the goods' index. After a purchase, updateData patches the copy in pages_ and redraws
 * from it.
 */
#include "features/guild/guild_shop_view.h"

#include "cache/fortune.h"
#include "cache/guild.h"
#include "cache/items.h"
#include "conf/guild/guild.h"
#include "conf/item.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/guild/guild_proxy.h"
#include "features/guild/guild_view.h"
#include "features/navigation/navigation.h"
#include "features/shop/goods_cell.h"
#include "features/shop/shop_buy_view.h"

namespace gb {
namespace {

constexpr int firstPage = 1;
constexpr int lockedState = 0;
constexpr int lockedColor = 6;

void showPrice(Node& slot, std::string_view icon, int price) {
    slot.setVisible(true);
    slot.child<Sprite>("Image_currency").setImage(icon);
    slot.child<Label>("Text_price").setNumber(price);
}

}  // namespace

namespace guild_shop {

int property(const GuildGoods& goods, int type) {
    const auto found = std::ranges::find(goods.propertys, type, &Property::type);
    return found == goods.propertys.end() ? 0 : found->value;
}

std::map<int, std::vector<GuildGoods>> pages(const std::vector<GuildGoods>& goods) {
    std::map<int, std::vector<GuildGoods>> pages;
    for (const GuildGoods& one : goods) {
        const GuildShopRow* row = conf().guild->getShopItem(one.index);
        if (!row) {
            log::debug("the guild shop has no row for goods {}", one.index);
            continue;
        }
        pages[row->page].push_back(one);
    }
    // Goods with equal indexes keep the order the cache gave them.
    for (auto& [page, list] : pages) std::ranges::stable_sort(list, {}, &GuildGoods::index);
    return pages;
}

}  // namespace guild_shop

void GuildShopView::init() {
    tabs_.addButtons(child("Tabs"));
    tabs_.setBtnCallBack([this](int page, bool) {
        showPage(page);
        return true;
    });
}

void GuildShopView::setData() {
    pages_ = guild_shop::pages(cache().Guild->getShopList());
    showBalance();
    tabs_.initClick(firstPage);
}

void GuildShopView::showBalance() {
    label("Text_balance").setNumber(cache().Guild->getGuildPoint());
}

void GuildShopView::showPage(int page) {
    page_ = page;
    child<ListView>("List").setOffset(0);
    inittableView();
}

void GuildShopView::inittableView() {
    // The check comes first because pages_[page_] would add an empty page to the map for a tab
    // without goods.
    const size_t count = pages_.contains(page_) ? pages_[page_].size() : 0;
    child<TableView>("List").show(count, {this, [this](Node& row, size_t i) { fillRow(row, i); }});
}

void GuildShopView::fillRow(Node& row, size_t index) {
    const std::vector<GuildGoods>& goods = pages_[page_];
    if (index >= goods.size()) return;
    const GuildGoods& one = goods[index];
    const GuildShopRow* table = conf().guild->getShopItem(one.index);
    // The icon and the name of what the record describes, a card's at its stage.
    const PropertyMap propertys = vector2table(one.propertys);
    row.child<ItemCell>("Cell").setItem(one.mId, 0, &propertys);
    row.child<Label>("Text_name").setText(conf().Item->getName(one.mId, &propertys));
    row.child<Label>("Text_name").setTextColor(COLOR[qualityOf(one.mId)]);

    Node& first = row.child("Price_1");
    Node& second = row.child("Price_2");
    first.setVisible(false);
    second.setVisible(false);
    const int diamonds = table ? table->money_zs.value_or(0) : 0;
    const int points = table ? table->money_gx : 0;
    // The first slot is never left empty while there is a price: 20 diamonds and 50 points fill
    // both slots in that order, 50 points alone go into the first. Goods without a table row show
    // no price.
    if (diamonds > 0) showPrice(first, priceIcon(money_type::diamonds), diamonds);
    if (points > 0) showPrice(diamonds > 0 ? second : first, "icon.GONGXIANIOCN", points);

    Label& status = row.child<Label>("Text_status");
    // A row that is filled again may still carry the locked colour, so the normal one is taken
    // from its neighbour Text_times. The button is switched back on below for the same reason.
    status.setTextColor(row.child<Label>("Text_times").style().color);
    row.child("Text_count").setVisible(false);
    row.child("Text_times").setVisible(false);
    Button& buy = row.child<Button>("Button_buy");
    buy.setEnabled(true);
    buy.setBright(true);
    // The goods are captured by value, so the handler does not depend on pages_, which setData
    // replaces.
    buy.onTap(bind([one] {
        const auto send = [index = one.index](int count) { proxy().guild->sendBuy({index, count}); };
        mgr().ViewMgr->showView(_viewname::SHOP_BUY).setGuiildData(one, {proxy().guild.get(), send});
    }));

    // A missing state property reads as 0, which is lockedState, so goods sent without one show as
    // locked.
    if (guild_shop::property(one, goods_property::state) == lockedState) {
        buy.setEnabled(false);
        buy.setBright(false);
        status.setTextColor(COLOR[lockedColor]);
        status.setText(tr("GUILD_DEC32", table ? table->guild_level : 0));
        return;
    }
    // A missing count also reads as 0 and turns the button off.
    const int left = guild_shop::property(one, goods_property::purchasesLeft);
    status.setText(tr("GUILD_DEC33"));
    row.child<Label>("Text_count").setNumber(left);
    row.child("Text_count").setVisible(true);
    row.child("Text_times").setVisible(true);
    if (left <= 0) {
        buy.setEnabled(false);
        buy.setBright(false);
    }
}

void GuildShopView::onCloseSelfView() {
    G_MainGuild();
}

void GuildShopView::updateData(int index, const GuildBuyReply& reply) {
    for (GuildGoods& goods : pages_[page_]) {
        if (goods.index != index) continue;
        const auto left =
            std::ranges::find(goods.propertys, int32_t(goods_property::purchasesLeft), &Property::type);
        if (left != goods.propertys.end()) {
            // The reply's count replaces the old one and is not subtracted from it: a buyCount of
            // 3 shows 3 left.
            left->value = reply.buyCount;
        } else {
            goods.propertys.push_back({goods_property::purchasesLeft, reply.buyCount});
        }
    }
    // The balance comes from the cache, so the cache must have taken in the purchase before
    // updateData runs.
    showBalance();
    child<TableView>("List").reload();
}

}  // namespace gb
