/*
 * Hands the replies for the red-packet reels and the prize wheel to whichever of the two views is
 * open, and drops them when it is not. Failures are told apart here: some raise a tip, and a
 * refused packet must also reach its view.
 */
#include "features/lottery_wheels/lottery_wheels_proxy.h"

#include "features/common/activity_parts.h"
#include "features/common/screen.h"
#include "features/lottery_wheels/act2_lucky_view.h"
#include "features/lottery_wheels/active_new_red.h"

namespace gb {

LotteryWheelsProxy::LotteryWheelsProxy() {
    add(&LotteryWheelsProxy::add_516161);
    add(&LotteryWheelsProxy::add_516160);
    add(&LotteryWheelsProxy::ChouMsgCallBack);
    add(&LotteryWheelsProxy::ChouRewardCallBack);
}

void LotteryWheelsProxy::add_516161(const RedPacketReelsReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    auto* reels = mgr().ViewMgr->get(_viewname::ACTIVENEWARED);
    if (!reels) return;
    // Counted down only when the view is there to show the reply.
    stepDownCounter(&PlayerCache::getRichRankNumber, &PlayerCache::_setRichRankNumber);
    reels->setData(reply);
}

void LotteryWheelsProxy::add_516160(const RedPacketRollReply& reply) {
    auto* reels = mgr().ViewMgr->get(_viewname::ACTIVENEWARED);
    if (reply.status != status::ok) {
        G_TipsError(reply.status);
        // The reels have been rolling since the tap, so a failure has to stop them and release
        // their lock.
        if (reels) reels->refused();
        return;
    }
    if (reels) reels->setSvrData(reply);
}

void LotteryWheelsProxy::ChouMsgCallBack(const PrizeWheelReply& reply) {
    // A failed state request passes without a tip.
    if (reply.status != status::ok) return;
    if (auto* wheel = mgr().ViewMgr->get(_viewname::ACT2LUCKY)) wheel->setData(reply);
}

void LotteryWheelsProxy::ChouRewardCallBack(const PrizeWheelDrawReply& reply) {
    if (reply.status != status::ok) return tellBagFull(reply.status);
    if (auto* wheel = mgr().ViewMgr->get(_viewname::ACT2LUCKY)) wheel->updateinfo(reply);
}

}  // namespace gb
