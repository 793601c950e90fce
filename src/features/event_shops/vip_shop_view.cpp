/*
 * Runs the VIP shop: one request for its state, one to buy today's offer, and the screen for both.
 * Replies reach the proxy, which reports a bad status or passes the data to the view if it is
 * open. The first good reply builds the strip of levels, and each one restarts the countdown,
 * whose end asks for the state again. Tapping a level only previews its offer. buySign_ and
 * shownLevel_ together decide what the buy button shows.
 */
#include "features/event_shops/vip_shop_view.h"

#include <limits>

#include "cache/player.h"
#include "conf/activity/vip_shop.h"
#include "conf/shop/recharge.h"
#include "features/common/item_cell.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

constexpr int goodsCells = 4;
constexpr int stripMargin = 3;

}  // namespace

ActiveVipShopProxy::ActiveVipShopProxy() {
    add(&ActiveVipShopProxy::onState);
    add(&ActiveVipShopProxy::onBought);
}

void ActiveVipShopProxy::onState(const VipShopReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* shop = mgr().ViewMgr->get(_viewname::ACTIVEVIPSHOP)) shop->setData(reply);
}

void ActiveVipShopProxy::onBought(const VipShopBuyReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* shop = mgr().ViewMgr->get(_viewname::ACTIVEVIPSHOP)) shop->setBuyState(reply.buySign);
    // Stands outside the check above, so the rewards pop up even if the shop was closed before the
    // reply came.
    showClaimedRewards(reply.items, {.closeCaption = tr("HSUI_DESC12")});
}

void ActiveVipShopView::init() {
    proxy().ActVipShop->sendMessage();
    showVipPanel();
    button("Button_buy").setTitle(tr("SHOP_DEC_01"));
    onTap("Button_buy", [] { proxy().ActVipShop->sendBuyMessage(); });
    onTap("Button_recharge", [] { G_GoReCharge(); });
    label("Text_count").setText("1");
    // Stays hidden until showOffer finds a row to fill it with.
    child("Offer").setVisible(false);
}

void ActiveVipShopView::showVipPanel() {
    const PlayerCache& player = *cache().Player;
    const int level = player.getVip();
    label("Text_vip").setText(fmt::format("VIP{}", level));
    // The top level of the table has no next one, and nor has the largest level that a server may send.
    const std::optional<int> next =
        level < std::numeric_limits<int>::max() ? conf().Recharge->getNextExp(level + 1) : std::nullopt;
    child("Line_next").setVisible(next.has_value());
    child("Text_top").setVisible(!next);
    if (!next) return;
    // The experience may already exceed what the next level needs: with 500 needed and 620 held
    // this shows 0, not -120.
    label("Text_need").setNumber(std::max<int64_t>(int64_t{*next} - player.getVipExp(), 0));
    label("Text_next").setText(fmt::format("VIP{}", level + 1));
}

void ActiveVipShopView::setData(const VipShopReply& reply) {
    vipDay_ = reply.vipDay;
    buySign_ = reply.buySign;
    // While another level is previewed this only stores the sign. chooseLevel below then returns
    // to the player's own level and applies it to the button.
    setBuyState(buySign_);
    countdown_.start(*this, reply.todayLeftTime,
                     {.show = showOn(label("Text_time"), G_getTimeStr),
                      .ended = [] { proxy().ActVipShop->sendMessage(); },
                      .atZero = AtZero::askAgain});
    // On the first reply the strip is still empty, so this highlights nothing, and buildStrip
    // marks the player's level itself.
    chooseLevel(cache().Player->getVip());
    // exchange returns the old flag, so the cells are appended on the first reply only and later
    // ones don't duplicate them.
    if (!std::exchange(stripBuilt_, true)) buildStrip();
}

void ActiveVipShopView::buildStrip() {
    const int levels = conf().Recharge->getVipcount();
    const int own = cache().Player->getVip();
    auto& strip = child<ListView>("Strip");
    for (int level = 1; level <= levels; ++level) {
        auto& cell = static_cast<Button&>(strip.appendRow());
        cell.setName(fmt::format("Level_{}", level));
        cell.setTitle(fmt::format("VIP{}", level));
        cell.setHighlighted(level == own);
        cell.onTap(bind([this, level] { chooseLevel(level); }));
    }
    if (levels > 0 && (own > stripMargin || own < levels - stripMargin)) scrollToOwn(strip, own, levels);
}

void ActiveVipShopView::scrollToOwn(ListView& strip, int own, int levels) {
    // A share of the scroll range in proportion to the level: with a range of 600 and 12 levels,
    // level 7 gives 600 * 6 / 12 = 300.
    float offset = strip.maxOffset() * float(own - 1) / float(levels);
    // That share of the strip leaves the last levels' cells partly out of sight: those go just far enough.
    if (const Node* cell = strip.content().find(fmt::format("Level_{}", own))) {
        // The strip has just been built and not yet scrolled, so the cell's left edge in the
        // strip's coordinates can serve as a scroll offset.
        const float start = strip.toWorldTransform().inverse().bounds(cell->worldBounds()).left();
        // The lower bound brings the cell's right edge into sight, the upper one keeps its left
        // edge there. With start 700, a cell 100 wide and a strip 400 wide, an offset of 300
        // becomes 400.
        offset = std::min(std::max(offset, start + cell->size().width - strip.size().width), start);
    }
    strip.scrollTo(offset, 0.1);
}

void ActiveVipShopView::chooseLevel(int level) {
    shownLevel_ = level;
    // Cells are matched by the names that buildStrip gave them. The cast relies on the strip
    // holding nothing but buttons.
    for (Node* cell : child<ListView>("Strip").content().children())
        static_cast<Button*>(cell)->setHighlighted(cell->name() == fmt::format("Level_{}", level));
    showOffer(level);
    // The buy request carries no level, so the button is offered for the player's own level only.
    if (level == cache().Player->getVip()) return setBuyState(buySign_);
    child("Button_buy").setVisible(false);
}

void ActiveVipShopView::showOffer(int level) {
    label("Text_limit").setText(tr("ACTIVE_TEXT50", level));
    // Level 0 is a player without VIP and has no offer, so the table isn't asked.
    const VipShopRow* offer = level >= 1 ? conf().VipShop->getInfo(level, vipDay_) : nullptr;
    if (!offer) return;
    child("Offer").setVisible(true);
    label("Text_old").setNumber(offer->old_price);
    label("Text_price").setNumber(offer->price);
    // Goods beyond the four cells of the layout are not shown.
    const size_t count = std::min(offer->goodsConf.size(), size_t(goodsCells));
    for (size_t i = 1; i <= goodsCells; ++i) {
        Node& cell = child(fmt::format("Goods_{}", i));
        cell.setVisible(i <= count);
        if (i > count) continue;
        const Reward& goods = offer->goodsConf[i - 1];
        cell.child<ItemCell>("Cell").setItem(goods.id, goods.amount);
        // Spreads the visible cells evenly: three of them stand at 0.25, 0.5 and 0.75 of the
        // width.
        cell.setPositionPercent({float(i) / float(count + 1), 0.5f});
    }
}

void ActiveVipShopView::setBuyState(int buySign) {
    // Stored before the check below, so that a purchase confirmed during a preview still counts
    // when chooseLevel comes back to the player's level. A shownLevel_ of 0 means that no level
    // has been chosen yet, and lets the button be set.
    buySign_ = buySign;
    if (shownLevel_ != 0 && shownLevel_ != cache().Player->getVip()) return;
    Button& buy = button("Button_buy");
    buy.setVisible(true);
    const bool bought = buySign > 0;
    label("Text_count").setText(bought ? "0" : "1");
    buy.setEnabled(!bought);
    buy.setTitle(tr(bought ? "JUST_BUY" : "SHOP_DEC_01"));
    layouts().restyle(buy, bought ? "disabled" : "primary");
}

}  // namespace gb
