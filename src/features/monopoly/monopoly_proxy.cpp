/*
 * Routes the server's replies for the dice board to the screens that show them. Each handler first
 * turns a failed status into an error tip, then looks its view up and drops the reply if that view
 * is not open. Rolls also start the die, and a purchase short of diamonds opens a recharge dialog
 * instead of a tip.
 */
#include "features/monopoly/monopoly_proxy.h"

#include "features/common/screen.h"
#include "features/monopoly/active_monopoly_view.h"
#include "features/monopoly/monopoly_rank_view.h"
#include "features/monopoly/mysterious_shop_view.h"
#include "features/monopoly/tour_awards_view.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

constexpr int32_t tooFewDiamonds = 20010005;

/// A purchase that the diamonds do not cover leads to the recharge page, leaving the shop behind.
void offerRecharge() {
    DialogRecord record{.richtext = tr("NO_ENOUGH_ZS"),
                        .sure = {&mgr(),
                                 [] {
                                     // Looked up when the player confirms, not when the dialog
                                     // opens, since the shop may have closed in between.
                                     if (auto* shop = mgr().ViewMgr->get(_viewname::MYSTERIUOUSSHOP))
                                         shop->closeSelfView();
                                     G_GoReCharge();
                                 }},
                        .cancel = Callback<>{},
                        .surestr = tr("SURE")};
    showTips(std::move(record));
}

ActiveMonopolyView* board() {
    return mgr().ViewMgr->get(_viewname::ACT_MONOPOLY_VIEW);
}

}  // namespace

MonopolyProxy::MonopolyProxy() {
    add(&MonopolyProxy::add_516225);
    add(&MonopolyProxy::add_516226);
    add(&MonopolyProxy::add_516227);
    add(&MonopolyProxy::add_516228);
    add(&MonopolyProxy::add_516229);
    add(&MonopolyProxy::add_516230);
}

void MonopolyProxy::add_516225(const MonopolyReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = board()) view->setData(reply);
}

void MonopolyProxy::add_516226(const MonopolyRollReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = board()) {
        // The record goes in first: the die's last face and the piece's walk are read from it once
        // actionDice is running.
        view->setData(reply, true);
        view->actionDice();
    }
}

void MonopolyProxy::add_516227(const MonopolyLuckyDiceReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = board()) {
        view->setData(reply, true, true);
        view->actionDice();
    }
}

void MonopolyProxy::add_516228(const MonopolyRankReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::MONO_RANK_VIEW)) view->setData(reply);
}

void MonopolyProxy::add_516229(const MonopolyShopReply& reply) {
    // Must come before the general check, which would otherwise end this status as a plain error
    // tip.
    if (reply.status == tooFewDiamonds) return offerRecharge();
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::MYSTERIUOUSSHOP)) view->setData(reply);
}

void MonopolyProxy::add_516230(const MonopolyTourReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::TOURAWARDSVIEW)) view->setData(reply);
}

// The answer comes back through add_516225, which sets the board's data with both roll flags
// false, so no die turns.
void G_refreshMonoView() {
    proxy().Monopoly->send_116211();
}

}  // namespace gb
