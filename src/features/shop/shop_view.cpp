/*
 * Shows the shop's four pages: the mystery shop, the item shop, the VIP goods and the recharge
 * tiers. Picking a tab sends a request and at once draws the page from what the cache holds; when
 * the reply has been stored, ShopProxy calls updateUi, which redraws the page named by packindex_.
 * Purchases leave through the proxy and payments through the SDK. A clock that ticks once a second
 * runs the mystery shop's countdown and asks for the free refresh when it reaches 0.
 */
#include "features/shop/shop_view.h"

#include "cache/fortune.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "cache/shop.h"
#include "conf/item.h"
#include "conf/shop/recharge.h"
#include "conf/sys.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/common/unlocks.h"
#include "features/guide/guide_mgr.h"
#include "features/login/sdk_bridge.h"
#include "features/navigation/navigation.h"
#include "features/shop/goods_cell.h"
#include "features/shop/shop_buy_view.h"
#include "features/shop/shop_proxy.h"
#include "features/shop/vip_view.h"
#include "frame/effect_mgr.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

using namespace goods_property;

constexpr int pointerEffect = 404816;
constexpr size_t firstRewardSlots = 4;

int64_t refreshItemsHeld() {
    return cache().Pack->getItemAmountByMid(pack_type::PRO, shopRefreshItem);
}

// Takes the cheapest way that is open: free when the time is up or unknown, then a refresh item,
// then 10 diamonds. The diamonds are checked here, so a balance of 9 brings a tip and no request.
void refreshMysteryShop() {
    constexpr int refreshPrice = 10;
    if (cache().Shop->getlastTime().value_or(0) == 0) return proxy().shop->send105003(ShopRefresh::free);
    if (refreshItemsHeld() > 0) return proxy().shop->send105003(ShopRefresh::item);
    if (cache().Fortune->getZs() < refreshPrice) return G_TipsForNoEnough(money_type::diamonds);
    proxy().shop->send105003(ShopRefresh::diamonds);
}

void buyOne(ShopKind shop, const GoodsInfo& good) {
    proxy().shop->buySend({shop, good.index, good.mId, 1});
}

void fillMysteryCell(Node& cell, const GoodsInfo& good) {
    // These cells are tagged with the good's index, whereas fillGoodsRow tags its rows with the
    // mId.
    cell.setTag(good.index);
    fillShelfCell(cell, good);
    cell.child("Button_buy").onTap({&cell, [good] {
                                        // A good that costs nothing skips the money check and is
                                        // bought straight away.
                                        if (good.get(price) == 0 ||
                                            G_BuyAnything(good.get(moneyType), good.get(price)))
                                            buyOne(ShopKind::mystery, good);
                                    }});
}

void offerGood(const Node& owner, ShopKind shop, const GoodsInfo& good) {
    // Checks the price of one unit before a dialog opens; the amount dialog checks again for the
    // chosen count.
    if (!G_BuyAnything(good.get(moneyType), good.get(price))) return;
    // VIP goods are bought singly after a confirmation, so they never reach the amount dialog.
    if (shop == ShopKind::vip) {
        return showTips({.richtext = tr("BUY_LIBAO_VIP", good.get(price)),
                         .sure = {&owner, [good] { buyOne(ShopKind::vip, good); }},
                         .cancel = Callback<>{},
                         .surestr = tr("BUY")});
    }
    mgr().ViewMgr->showView(_viewname::SHOP_BUY).setData(good, shop);
    // These two goods move the guide on, once the dialog it continues in is open.
    if (good.mId == 221061001) mgr().Guide->continueGuide__({1018});
    if (good.mId == 221023006) mgr().Guide->continueGuide__({1032});
}

void fillGoodsRow(Node& row, ShopKind shop, const GoodsInfo& good) {
    row.setTag(good.mId);
    fillItem(row, good.mId);
    row.child<Label>("Text_about").setText(conf().Item->getItemDescribe(good.mId));
    row.child<Sprite>("Image_currency").setImage(priceIcon(good.get(moneyType)));
    row.child<Label>("Text_price").setNumber(good.get(price));

    // Only VIP goods have a former price and a VIP mark. On the other pages, or without a matching
    // row, the pointer is null and the three marks are hidden, which matters because rows can be
    // filled again with another good.
    const ShopGoodsRow* vipRow =
        shop == ShopKind::vip ? conf().Recharge->getAllVipItem().find(good.index) : nullptr;
    for (const char* mark : {"FormerPrice", "Image_discount", "Image_vip"})
        row.child(mark).setVisible(vipRow);
    if (vipRow) {
        row.child<Label>("Text_former").setNumber(vipRow->old_price);
        row.child<Sprite>("Image_former_currency").setImage(priceIcon(good.get(moneyType)));
        row.child<Sprite>("Image_vip").setImage(assetAt("font.VIP", vipRow->vip));
    }
    row.child("Stock").setVisible(shop == ShopKind::items);
    // A negative amount shows a text instead of a number.
    row.child<Label>("Text_stock").setText(good.amount < 0 ? tr("SHOP_DEC1") : std::to_string(good.amount));

    // A good without this property counts as available. Both other marks disable the button, but
    // only soldOut changes its title.
    const int mark = good.get(state, goods_state::available);
    Button& buy = row.child<Button>("Button_buy");
    buy.setEnabled(mark != goods_state::unavailable && mark != goods_state::soldOut);
    buy.setTitle(mark == goods_state::soldOut ? tr("JUST_BUY") : tr("BUY"));
    // The good is copied into the handler, so a tap does not depend on the cached list still
    // holding it.
    buy.onTap({&row, [&row, shop, good] { offerGood(row, shop, good); }});
}

/// The mark of the month card that a tier would buy; empty for none.
std::string monthCardMark(int yuan) {
    constexpr int monthCardPrice = 30;
    constexpr int lifeCardPrice = 200;
    const PlayerCache& player = *cache().Player;
    // No mark is shown unless both conditions hold. After that, the 30 yuan tier is marked while
    // no month card runs, and the 200 yuan tier while there is no life card.
    if (globals().g_ios_state == 0 || player.getMonthactiveNumber() <= 0) return "";
    if (yuan == monthCardPrice && player.getMonthCard() <= 0) return "image.MONYH_CARD";
    return yuan == lifeCardPrice && player.getMonthAllCard() <= 0 ? "image.MONYH_ALL_CARD" : "";
}

void fillTier(Node& row, const RechargeTier& tier) {
    row.setName(fmt::format("Tier_{}", tier.moneyRmb));
    row.child<Label>("Text_diamonds").setText(tr("SHOP_DIAMONDS", tier.moneyZs));
    row.child<Label>("Text_yuan").setText(tr("SHOP_YUAN", tier.moneyRmb));
    row.child("Text_yuan").setVisible(globals().g_language != LANGUAGE::CHINA_TW);
    // While isFirst is 0, the bonus equals the tier's own diamonds: a tier of 300 shows a bonus of
    // 300.
    row.child("Bonus").setVisible(tier.isFirst == 0);
    row.child("Image_double").setVisible(tier.isFirst == 0);
    row.child<Label>("Text_bonus").setNumber(tier.moneyZs);
    row.child<Sprite>("Image_card").setImage(monthCardMark(tier.moneyRmb));
}

void claimFirstReward() {
    // Below claimable a tap only brings a tip. Once claimed, initRecharge hides the whole reward.
    if (cache().Player->getFirstLevel() < first_recharge::claimable) return G_TipsOfstr(tr("SHOP_DEC_23"));
    proxy().shop->claimFirstCharge();
}

}  // namespace

void ShopView::init() {
    tabs_.addButtons(child("Tabs"));
    // The callback is in place before initClick picks the first page, as it is what requests and
    // draws a page.
    tabs_.setBtnCallBack([this](int page, bool) { return onPageButtonCallBack(Page(page)); });
    child("Tab_3").setVisible(globals().g_ios_state != 0);
    child("Tab_4").setVisible(!globals().banshu);
    child("VipHeader").setVisible(globals().g_ios_state != 0);
    onTap("Button_refresh", refreshMysteryShop);
    onTap("Button_privileges", [] { mgr().ViewMgr->showView(_viewname::VIP); });
    onTap("Button_claim", claimFirstReward);
    child<TableView>("Tiers").onScroll({this, [this](ScrollView::Event) { removePointer(); }});
    showFirstReward();

    // An argument outside the range of pages opens the mystery shop.
    tabs_.initClick(initArg() >= mysteryPage && initArg() <= rechargePage ? initArg() : mysteryPage);
    everyOnClock(1, [this] { countDown(); });
    cache().Player->rechargeChanged.connect(this, [this] { initRecharge(); });
}

void ShopView::initClickPage(Page page) {
    // Picking the page already shown would only send its request again.
    if (page != packindex_) tabs_.initClick(page);
}

bool ShopView::onPageButtonCallBack(Page page) {
    // Refuses before anything changes: no request goes out, and the old page stays.
    if (page == rechargePage && globals().banshu) {
        tellNotOpen();
        return false;
    }
    if (page == mysteryPage) mgr().Sound->playViewShenmishangdian();
    if (page == itemPage) mgr().Sound->playViewDaojushangdian();
    // The page's number is used as the ShopKind, so the two enums must keep matching values for
    // the first three pages.
    page == rechargePage ? proxy().shop->sendRechargeList() : proxy().shop->sendMessage(ShopKind(page));
    initAllPanle(page);
    return true;
}

void ShopView::initAllPanle(Page page) {
    // Set before updateUi, which chooses what to draw by it.
    packindex_ = page;
    child("Panel_mystery").setVisible(page == mysteryPage);
    child("Panel_goods").setVisible(page == itemPage || page == vipPage);
    child("Panel_recharge").setVisible(page == rechargePage);
    updateUi();
    // Only a change of page returns the list to its top. Replies call updateUi alone, so a
    // purchase leaves the player where they had scrolled.
    child<TableView>("List").setOffset(0);
}

void ShopView::updateUi() {
    child("DoubleMark").setVisible(cache().Player->getDoubleRecharge() > 0);
    switch (packindex_) {
        case mysteryPage: return showMysteryShop();
        case itemPage: return showGoods(ShopKind::items);
        case vipPage: return showGoods(ShopKind::vip);
        case rechargePage: return showRecharge();
    }
}

void ShopView::showMysteryShop() {
    label("Text_count").setNumber(cache().Shop->gettodayCount());
    label("Text_countdown").setText(formatNumberToTimeString(cache().Shop->getlastTime().value_or(0)));
    label("Text_tokens").setNumber(refreshItemsHeld());
    // The list is a copy that the cell filler keeps, so its indexes stay valid when the cache is
    // replaced.
    const GoodsList goods = cache().Shop->getTypeShopInfo(ShopKind::mystery);
    child<TableView>("Shelves").show(
        goods.size(), {this, [goods](Node& cell, size_t i) { fillMysteryCell(cell, goods[i]); }});
    mgr().Guide->continueGuide__({1054});
}

void ShopView::showGoods(ShopKind shop) {
    // The rows in sight are filled from the cache, which every change of the goods shows anew.
    child<TableView>("List").show(cache().Shop->getTypeShopInfo(shop).size(),
                                  {this, [shop](Node& row, size_t i) {
                                       const GoodsList& goods = cache().Shop->getTypeShopInfo(shop);
                                       // The cache may have shrunk since the table was given its
                                       // size; such a row is left as it is.
                                       if (i < goods.size()) fillGoodsRow(row, shop, goods[i]);
                                   }});
    if (shop == ShopKind::items) mgr().Guide->continueGuide__({1017, 1031});
}

void ShopView::showRecharge() {
    initRecharge();
    const auto tiers = cache().Shop->getRechargeList();
    child<TableView>("Tiers").show(
        tiers.size(),
        {this, [this, tiers](Node& row, size_t i) {
             fillTier(row, tiers[i]);
             // The handler keeps only the price, taken from the copied tiers.
             row.child("Button_pay").onTap(bind([this, yuan = tiers[i].moneyRmb] { pay(yuan); }));
         }});
}

// Also runs alone when the player's recharge data change, which refreshes the header and the
// reward without rebuilding the tiers.
void ShopView::initRecharge() {
    fillVipHeader(child("VipHeader"));
    child("FirstReward").setVisible(cache().Player->getFirstLevel() < first_recharge::claimed);
}

void ShopView::showFirstReward() {
    std::vector<Reward> rewards = conf().Sys->getValue("vip_first_reward").rewards();
    // Keeps at most four rewards; a shorter list stays as it is.
    rewards.resize(std::min(rewards.size(), firstRewardSlots));
    child<RewardRow>("Prizes").setRewards(rewards);
}

void ShopView::countDown() {
    const auto left = cache().Shop->getlastTime();
    // No time is known until the cache has one, so neither the label nor the refresh is touched.
    if (!left) return;
    label("Text_countdown").setText(formatNumberToTimeString(*left));
    // The exchange sets send_ on the first tick at 0 and tells whether it was set before, so a
    // countdown that stays at 0 does not send a request each second.
    if (*left == 0 && !std::exchange(send_, true)) proxy().shop->send105003(ShopRefresh::free);
}

void ShopView::pay(int yuan) {
    if (!globals().g_recharge) return tellNotOpen();
    mgr().sdk->pay({.price = double(yuan), .name = "钻石", .desc = "钻石"});
    removePointer();
}

void ShopView::updateChongzhi() {
    // The other pages need nothing, because picking the recharge tab asks for the list anyway.
    if (packindex_ == rechargePage) proxy().shop->sendRechargeList();
}

void ShopView::toConfGold(int64_t diamonds) {
    if (packindex_ != rechargePage) return;
    const auto& tiers = cache().Shop->getRechargeList();
    const auto found = std::ranges::find(tiers, diamonds, &RechargeTier::moneyZs);
    // When no tier gives exactly that many diamonds, the first one is pointed at.
    const size_t index = found == tiers.end() ? 0 : found - tiers.begin();
    auto& list = child<TableView>("Tiers");
    // Scrolling comes before the pointer is placed, both to bring the row into sight and because
    // the scroll handler set in init removes a pointer. The row is still checked for null before
    // the effect is put on its button.
    list.setOffset(list.offsetOf(index));
    removePointer();
    if (Node* row = list.row(index)) pointer_ = mgr().effect->playOn(row->child("Button_pay"), pointerEffect);
}

void ShopView::removePointer() {
    if (pointer_) pointer_->removeFromParent();
}

void ShopView::onCloseSelfView() {
    mgr().Guide->continueGuide__({1034});
    G_mainView();
}

}  // namespace gb
