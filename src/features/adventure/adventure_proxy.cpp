/*
 * Takes the adventure's two replies into the cache and hands each attack to the open view, which
 * plays it.
 */
#include "features/adventure/adventure_proxy.h"

#include "cache/adventure.h"
#include "features/adventure/adventure_view.h"
#include "features/common/screen.h"

namespace gb {

AdventureProxy::AdventureProxy() {
    add(&AdventureProxy::onState);
    add(&AdventureProxy::onAttack);
}

void AdventureProxy::onState(const AdventureStateReply& reply) {
    if (reply.status != status::ok)
        return log::debug("the adventure's state was refused with {}", reply.status);
    cache().Adventure->KeepBossinfo(reply);
}

void AdventureProxy::onAttack(const AdventureAttackReply& reply) {
    // A full bag is told to the player and ends here: neither the cache nor the view changes.
    if (reply.status == status::bagFull) return G_TipsOfstr(tr("NO_ENOUGH_PACK"));
    // Too few tickets still brings the hits that they paid for.
    if (reply.status != status::ok && reply.status != status::notEnoughCount)
        return log::debug("the adventure's attack was refused with {}", reply.status);
    // Must be worked out before Refreshinfo(), while the cache still has the boss that was
    // attacked. Items in the reply also count as a change, even if the boss id is the same.
    const bool bossChanged = reply.bossId != cache().Adventure->getbossId() || !reply.items.empty();
    cache().Adventure->Refreshinfo(reply);
    if (auto* view = mgr().ViewMgr->get(_viewname::ADVENTUREVIEW)) view->sendcallback(reply, bossChanged);
}

}  // namespace gb
