// The replies to the islands' battles, and the ways back from them.

#include "cache/dig.h"
#include "cache/player.h"
#include "features/battle/battle_gateway.h"
#include "features/common/screen.h"
#include "features/island/dig_main_frame.h"
#include "features/island/dig_one_frame.h"
#include "features/island/dig_proxy.h"
#include "features/navigation/navigation.h"
#include "frame/pages.h"

namespace gb {
namespace {

/// The own map; after a won challenge the new island's page, after a lost one the guardian again.
void reopenIslands(bool won) {
    DigMainFrame* map = pages()->changeView(0, _viewname::DIG_MIAN);
    if (!map) return G_mainView();
    DigCache& islands = *cache().Dig;
    const int daoId = islands.getCurDaoId();
    // The insert comes before getMainData, so the map is filled from the cache after the won
    // island has gone into it.
    if (won && daoId > 0) islands.insertDao(daoId);
    map->setData(islands.getMainData());
    // Without a current island the map is all there is to go back to.
    if (daoId <= 0) return;
    // The new island's page needs a request to the server, while the guardian's view after a loss
    // opens from the id and the state alone.
    if (won) return proxy().Dig->sendOneMsg({cache().Player->getRoleId(), daoId}, Wait::no);
    mgr()
        .ViewMgr->showView(_viewname::DIG_INNER_MAIN)
        .setData({.daoId = daoId, .state = island_state::nextToUnlock}, true);
}

/// The same target again, in the rob mode.
void reopenRaidTarget(bool) {
    // Either outcome leads back to the target; if the map page does not open, the main view takes
    // its place.
    if (!pages()->changeView(0, _viewname::DIG_MIAN)) return G_mainView();
    const IslandsRecord& target = cache().Dig->getOtherMsg();
    proxy().Dig->sendDigMainMsg(
        {.roleId = target.roleId, .roleName = target.roleName, .type = IslandsAsk::chosenTarget});
}

}  // namespace

void DigProxy::onWJmsgCallBack(IslandGuardFightReply&& reply) {
    if (reply.status != status::ok)
        return tipFor(reply.status, {{battle_status::noSuchRecord, "CONTEST_DEC15"}});
    // The outcome is read here because the next line moves the reply away. A lost fight leaves the
    // counter as it is.
    if (reply.fightReport.won()) changeDigCounter(1);
    playBattle(std::move(reply), {.back = reopenIslands});
}

void DigProxy::onWJQdCallBack(IslandRaidReply&& reply) {
    if (reply.status != status::ok) {
        return tipFor(reply.status, {{status::bagFull, "NO_ENOUGH_PACK"},
                                     {battle_status::noRaidsLeft, "DEC_ERR_10"},
                                     {battle_status::islandProtected, "DEC_ERR_20"},
                                     {battle_status::islandGone, "DEC_ERR_03"},
                                     {battle_status::islandPlundered, "DEC_ERR_22"}});
    }
    // Runs for a won and a lost raid alike, but not for a refused one.
    changeDigCounter(-1);
    cache().Dig->setQdCount();
    playBattle(std::move(reply), {.back = reopenRaidTarget});
}

}  // namespace gb
