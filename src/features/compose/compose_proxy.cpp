/*
 * Registers a handler for each of the workshop's three replies, hands a success to the open
 * workshop view and turns most refusals into a tip. Composing and casting both pass the product's
 * bag index to updateData, while a star-down passes its awards to lowCallBack. If the workshop is
 * no longer open, a success is dropped here.
 */
#include "features/compose/compose_proxy.h"

#include "features/common/screen.h"
#include "features/compose/compose_view.h"

namespace gb {
namespace {

using namespace equipment_status;

}  // namespace

ComposeProxy::ComposeProxy() {
    add(&ComposeProxy::Returncompose);
    add(&ComposeProxy::onStarDown);
    add(&ComposeProxy::onCast);
}

void ComposeProxy::Returncompose(const ComposeReply& reply) {
    if (reply.status == status::notEnoughGold) return G_TipsOfstr(tr("NO_ENOUGH_JB"));
    if (reply.status == noMaterial) return G_TipsOfstr(tr("NO_ENOUGH_ITEM"));
    // A refusal other than the two above goes to the log alone, without a tip.
    if (reply.status != status::ok) return log::debug("not composed: {}", reply.status);
    if (auto* workshop = mgr().ViewMgr->get(_viewname::COMPOSE)) workshop->updateData(reply.index);
}

void ComposeProxy::onStarDown(const StarDownReply& reply) {
    switch (reply.status) {
        case status::ok:
            if (auto* workshop = mgr().ViewMgr->get(_viewname::COMPOSE)) workshop->lowCallBack(reply.awards);
            return;
        case tooFewDiamonds: return G_TipsOfstr(tr("NO_ENOUGH_ZS"));
        case status::bagFull: return G_TipsOfstr(tr("NO_ENOUGH_PACK"));
        case noRoomForYield: return G_TipsOfstr(tr("DEC_ERR_83"));
        default: return G_TipsError(reply.status);
    }
}

void ComposeProxy::onCast(const CastCrystalReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* workshop = mgr().ViewMgr->get(_viewname::COMPOSE)) workshop->updateData(reply.index);
}

}  // namespace gb
