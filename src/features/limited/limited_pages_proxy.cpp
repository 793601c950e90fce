/*
 * Receives the server's replies for the egg, the two palaces and the level-up gifts and passes
 * them to the view concerned, if the view manager has it. The view is looked up afresh for each
 * reply, so none is held here between request and answer. Failed state queries for the egg and the
 * palaces are dropped silently, while refused strikes and purchases get a tip for the known codes.
 * The palace views show their own rewards; for the level-up gifts this is done here.
 */
#include "features/limited/limited_pages_proxy.h"

#include "features/common/activity_parts.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/limited/hit_egg_view.h"
#include "features/limited/palace_view.h"
#include "features/limited/update_gift_view.h"
#include "frame/toast.h"

namespace gb {
namespace {

namespace refusal {
constexpr int32_t generic = -1;
constexpr int32_t noHammerLeft = 21070026;
constexpr int32_t soldOut = 21070027;
}  // namespace refusal

// Only these two codes have a text; a purchase refused with another status ends without a tip.
void tellPurchaseRefused(int32_t status) {
    if (status == refusal::soldOut) G_TipsOfstr(tr("RICH_RANK_DESC33"));
    if (status == refusal::generic) G_TipsOfstr(tr("RICH_RANK_DESC35"));
}

}  // namespace

// Each handler is registered by its member pointer, and its parameter type tells which reply it
// takes. A handler that isn't added here is not registered by this constructor.
LimitedPagesProxy::LimitedPagesProxy() {
    add(&LimitedPagesProxy::reqHitEgginfoCallback);
    add(&LimitedPagesProxy::reqHitEggCallback);
    add(&LimitedPagesProxy::reqJHSDInfoCallback);
    add(&LimitedPagesProxy::reqJHSDBuyCallback);
    add(&LimitedPagesProxy::reqOpenJHSDInfoCallback);
    add(&LimitedPagesProxy::reqOpenJHSDBuyCallback);
    add(&LimitedPagesProxy::add_516209);
}

void LimitedPagesProxy::reqHitEgginfoCallback(const HitEggInfoReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::HITEGG)) view->setData(reply);
}

void LimitedPagesProxy::reqHitEggCallback(const HitEggReply& reply) {
    if (reply.status == refusal::generic) return G_TipsOfstr(tr("RICH_RANK_DESC35"));
    // The same text the view shows when its own count is zero; this covers the case where the
    // server finds no hammer although the view let the strike through.
    if (reply.status == refusal::noHammerLeft) return G_TipsOfstr(tr("RICH_RANK_DESC31"));
    if (reply.status != status::ok) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::HITEGG)) view->hitEggSucc(reply);
}

void LimitedPagesProxy::reqJHSDInfoCallback(const PalaceInfoReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::PALACE))
        view->setGiftInfo(reply.canBuys, reply.lastTime, reply.todayTime);
}

void LimitedPagesProxy::reqJHSDBuyCallback(const PalaceBuyReply& reply) {
    if (reply.status != status::ok) return tellPurchaseRefused(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::PALACE)) view->buySucc(reply.items);
}

void LimitedPagesProxy::reqOpenJHSDInfoCallback(const OpenPalaceInfoReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::OPENACTPALACE))
        view->setGiftInfo(reply.canBuys, reply.lastTime, reply.todayTime);
}

void LimitedPagesProxy::reqOpenJHSDBuyCallback(const OpenPalaceBuyReply& reply) {
    if (reply.status != status::ok) return tellPurchaseRefused(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::OPENACTPALACE)) view->buySucc(reply.items);
}

// One reply type serves both state and claim. The view is refreshed for either, but the counter
// and the reward pop-up follow only for type 1, so that merely opening the page doesn't lower the
// counter.
void LimitedPagesProxy::add_516209(const UpdateGiftReply& reply) {
    constexpr int claim = 1;
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::UPDATEGIFT)) view->setData(reply);
    if (reply.type != claim) return;
    stepDownCounter(&PlayerCache::getUpdateGift, &PlayerCache::_setUpdateGift);
    showClaimedRewards(reply.itemList);
}

}  // namespace gb
