/*
 * Takes the server's replies about the daily dungeons into the caches, and then has the page draw
 * itself from those caches. For that reason each handler writes first and touches the page
 * afterwards. A refused reply changes nothing. A fight passes through the battle screen, and its
 * way back rebuilds the page at the dungeon last kept.
 */
#include "features/dungeon/day_fuben_proxy.h"

#include "cache/day_fuben.h"
#include "cache/player.h"
#include "conf/dungeon/day_fuben.h"
#include "features/battle/battle_gateway.h"
#include "features/common/screen.h"
#include "features/dungeon/day_fuben_view.h"
#include "features/navigation/navigation.h"
#include "frame/pages.h"

namespace gb {

DayFubenProxy::DayFubenProxy() {
    add(&DayFubenProxy::onDayFubenCallBack);
    add(&DayFubenProxy::onState);
    add(&DayFubenProxy::onTryBought);
}

void DayFubenProxy::onState(const DungeonStateReply& reply) {
    if (reply.status != status::ok) return;
    cache().DayFuben->keepData(reply);
    DayFubenView* page = mgr().ViewMgr->get(_viewname::FUBEN_DAY);
    if (reply.openFuben.empty()) {
        if (page) page->onCloseSelfView();
        return;
    }
    // A reply that finds the page closed opens it, provided pages() is not null; a page already
    // open is rebuilt in place.
    if (!page && pages()) page = pages()->changeView(0, _viewname::FUBEN_DAY);
    if (page) page->setData();
}

void DayFubenProxy::onTryBought(const BuyDungeonTryReply& reply, const BuyDungeonTryRequest& request) {
    if (reply.status != status::ok) return;
    cache().Player->_setDayFubenNumber(cache().Player->getDayFubenNumber() + 1);
    cache().Player->topRedPointsChanged();
    cache().DayFuben->setVipBuyCount(request.fbType, reply.vipBuyCount);
    if (auto* page = mgr().ViewMgr->get(_viewname::FUBEN_DAY)) page->updateUi();
}

void DayFubenProxy::onDayFubenCallBack(DungeonFightReply&& reply) {
    if (reply.status != status::ok) {
        return tipFor(reply.status,
                      {{status::bagFull, "NO_ENOUGH_PACK"}, {battle_status::noDungeonTries, "DEC_NEW_33"}});
    }
    PlayerCache& player = *cache().Player;
    // Only a win lowers the player's count, never below 0, while the play count below follows the
    // reply after a defeat too.
    if (reply.fightReport.won()) player._setDayFubenNumber(std::max(0, player.getDayFubenNumber() - 1));
    cache().DayFuben->setplayCount(reply.sId / DungeonRow::stagesPerId, reply.playCount);
    // The reply is moved away here, so anything needed from it must be read above.
    playBattle(std::move(reply), {.back = [](bool) {
                   DayFubenView* page = pages()->changeView(0, _viewname::FUBEN_DAY);
                   if (!page) return G_mainView();
                   page->setData();
                   page->warCallBack(cache().DayFuben->getCurPage());
               }});
}

}  // namespace gb
