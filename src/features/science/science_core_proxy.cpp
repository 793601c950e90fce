/*
 * Handles the replies of the science core. A failed one shows its error and changes nothing; a
 * successful one is written to the science cache before a view is told, since the views draw from
 * that cache. Views that are not open are skipped, except that the state reply opens the core
 * itself.
 */
#include "features/science/science_core_proxy.h"

#include "cache/pack.h"
#include "cache/science.h"
#include "conf/item.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/science/devour_view.h"
#include "features/science/science_core_view.h"

namespace gb {
namespace {

/// A card is shown as the bag holds it.
void getItem(const std::vector<ItemInfo>& items) {
    std::vector<RewardEntry> rewards;
    for (const ItemInfo& item : items) {
        // Cards are looked up in the bag by index, so the bag cache must already hold them when
        // the reply is handled. A card that is not found there is left out of the popup.
        if (conf().Item->getType(item.mId) != pack_type::SPRITE) {
            rewards.emplace_back(item);
        } else if (const ItemPtr card = cache().Pack->isKey(pack_type::SPRITE, item.index)) {
            rewards.emplace_back(*card);
        }
    }
    showClaimedRewards(rewards);
}

void takeStep(int cardId, int step) {
    cache().Science->setCardinfo(cardId, step);
    if (auto* view = mgr().ViewMgr->get(_viewname::DEVOUR)) view->updateCurrshow(cardId);
}

void refreshCore() {
    if (auto* core = mgr().ViewMgr->get(_viewname::SCIENCECORE)) core->setData();
}

}  // namespace

ScienceCoreProxy::ScienceCoreProxy() {
    add(&ScienceCoreProxy::add_527001);
    add(&ScienceCoreProxy::add_527002);
    add(&ScienceCoreProxy::add_527003);
    add(&ScienceCoreProxy::add_527004);
    add(&ScienceCoreProxy::add_527005);
}

void ScienceCoreProxy::add_527001(const ScienceStateReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    cache().Science->setDataMsg(reply);
    mgr().ViewMgr->showView(_viewname::SCIENCECORE).setData();
}

void ScienceCoreProxy::add_527002(const ScienceFeedReply& reply) {
    // The step comes from the reply and is not counted up locally.
    reply.status == status::ok ? takeStep(reply.mid, reply.step) : G_TipsError(reply.status);
}

void ScienceCoreProxy::add_527003(const ScienceCardBoxReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    getItem(reply.items);
    // Stored before refreshCore, which recomputes the progress and the highest open star from it.
    cache().Science->setExperience(reply.starIndex, reply.starExp);
    takeStep(reply.mid, reply.step);
    refreshCore();
}

void ScienceCoreProxy::add_527004(const ScienceTakeOutReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    getItem(reply.items);
    // The same path as after feeding: the slot that was emptied is redrawn from the step in the
    // reply.
    takeStep(reply.mid, reply.step);
}

void ScienceCoreProxy::add_527005(const ScienceStarBoxReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    getItem(reply.items);
    cache().Science->setDatainfo(reply);
    refreshCore();
}

}  // namespace gb
