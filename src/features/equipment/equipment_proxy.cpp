/*
 * Turns the replies about equipment into updates of the open views, signals for other listeners
 * and steps of the guide. The changed piece is not in the reply: it is looked up in the equipment
 * cache by the reply's index, so the cache must be up to date by then. Views are fetched anew for
 * each reply, and a closed one is passed over.
 */
#include "features/equipment/equipment_proxy.h"

#include "cache/equipment.h"
#include "features/common/screen.h"
#include "features/compose/compose_view.h"
#include "features/equipment/strengthen_view.h"
#include "features/guide/guide_mgr.h"

namespace gb {
namespace {

using namespace equipment_status;

constexpr int strengthenedGuideStep = 1048;

/// Logs `success`, or the refusal. It shows no tip.
bool accepted(const Reply& reply, std::string_view success) {
    reply.status == status::ok ? log::debug("{}", success) : log::debug("返回：{}", reply.status);
    return reply.status == status::ok;
}

/// The bag follows the push of the changed piece, which comes ahead of the reply, and the lineup `raised`.
void showElsewhere(const ItemPtr& piece) {
    proxy().Equipment->raised(piece);
}

}  // namespace

EquipmentPromoteProxy::EquipmentPromoteProxy() {
    add(&EquipmentPromoteProxy::onWorn);
    add(&EquipmentPromoteProxy::onStrengthened);
    add(&EquipmentPromoteProxy::onRefined);
    add(&EquipmentPromoteProxy::onReborn);
}

void EquipmentPromoteProxy::onWorn(const WearReply& reply) {
    if (accepted(reply, "佩戴装备！！！！")) mgr().Guide->continueGuide__({1040, 1058});
}

void EquipmentPromoteProxy::onStrengthened(const StrengthenReply& reply, const StrengthenRequest& request) {
    const ItemPtr piece = cache().Equipment->isKey(reply.index);
    // The status is tested first, so the outcome is logged even when the cache has no such piece;
    // in that case nothing else happens.
    if (!accepted(reply, "强化成功！！！！") || !piece) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::EQUIPMENT_QH))
        view->severCallBack(reply, request.flag == StrengthenRequest::automatic);
    showElsewhere(piece);
    mgr().Guide->continueGuide__({strengthenedGuideStep});
}

void EquipmentPromoteProxy::onRefined(const RefineReply& reply) {
    const ItemPtr piece = cache().Equipment->isKey(reply.index);
    if (!accepted(reply, "进化成功！！！！") || !piece) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::EQUIPMENT_QH)) view->JLseverCallBack(piece);
    showElsewhere(piece);
}

void EquipmentPromoteProxy::onReborn(const PieceRebirthReply& reply) {
    // Too few diamonds has a tip of its own and returns before accepted, so it is not logged;
    // other refusals show their status.
    if (reply.status == tooFewDiamonds) return G_TipsOfstr(tr("NO_ENOUGH_ZS"));
    if (!accepted(reply, "退化成功")) return G_TipsError(reply.status);
    reborn(reply);
    if (auto* workshop = mgr().ViewMgr->get(_viewname::COMPOSE)) workshop->setSeverData();
    if (auto* view = mgr().ViewMgr->get(_viewname::EQUIPMENT_QH)) {
        // Rereading the worn pieces redraws nothing, so the piece is then passed on separately to
        // refresh the panel if it is the one shown.
        view->getCacheEquipment();
        if (const ItemPtr piece = cache().Equipment->isKey(reply.index)) view->updateEquipmentListData(piece);
    }
}

}  // namespace gb
