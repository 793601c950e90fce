/*
 * Sends the arena's requests and turns each reply into a screen, a battle or a tip. Requests for a
 * rematch or a comparison take the opponent from the fight cache, which must be filled before they
 * are sent. A stored failure callback marks a fight reply as the answer to a rematch, and a flag
 * tells whether a series of sweeps is running. Replies that fail mostly leave the screens alone.
 */
#include "features/arena/arena_proxy.h"

#include "cache/player.h"
#include "features/arena/athletics_compare_view.h"
#include "features/arena/athletics_view.h"
#include "features/arena/athletics_wipe_view.h"
#include "features/battle/battle_gateway.h"
#include "features/common/hub.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "features/player/level_up_view.h"
#include "frame/pages.h"
#include "frame/scene_mgr.h"
#include "frame/sound_mgr.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

constexpr int retrySeconds = 10;

void tipIfBagFull(int code) {
    tipFor(code, {{status::bagFull, "NO_ENOUGH_PACK"}});
}

BattleExit arenaExit() {
    return {
        .heldBy = fight_state::arena,
        .showLevelUp = [] { showHeldLevelUp(); },
        .again =
            [](Callback<std::optional<int>> onFailure) { proxy().arena->fightAgain(std::move(onFailure)); },
        .compare = [] { proxy().arena->compareWithOpponent(); }};
}

}  // namespace

// Falls back to the hub's main view when the ladder is not open or cannot be brought to the page.
// It needs pages() to be non-null.
void reopenArena() {
    pages()->setOnlyPageIndex(Pages::hubPage);
    // Only a battle that the ladder started goes back to it; the ladder outlives the battle scene.
    if (!mgr().ViewMgr->get(_viewname::ATHLETICS)) return G_mainView();
    if (auto* arena = pages()->changeView(0, _viewname::ATHLETICS)) return arena->updateRank();
    G_mainView();
}

ArenaProxy::ArenaProxy() {
    add(&ArenaProxy::onRAthleticsFight);
    add(&ArenaProxy::onRAthleticsInfo);
    add(&ArenaProxy::onRAthleticsCompare);
    add(&ArenaProxy::onRAthleticsAward);
    add(&ArenaProxy::onRAthleticsWipe);
    add(&ArenaProxy::onRAthleticsCompareDetail);
}

// The callback is stored before sending, because its presence tells onRAthleticsFight that the
// reply belongs to a rematch. A one-second watch gives up at the deadline or when the connection
// drops: started at 100 s, it ends at the first tick that has reached 110 s.
void ArenaProxy::fightAgain(Callback<std::optional<int>> onFailure) {
    retryFailed_ = std::move(onFailure);
    send(ArenaFightRequest{{.low = static_cast<uint32_t>(cache().Fight->curFightRank)}});
    retryWatch_.cancel();
    TimerList& timers = scheduler().realTime();
    retryWatch_ = timers.every(1, {this, [this, deadline = timers.time() + retrySeconds] {
                                       if (scheduler().realTime().reached(deadline) || !isConnect())
                                           endRetry(std::nullopt);
                                   }});
}

void ArenaProxy::endRetry(std::optional<int> code) {
    retryWatch_.cancel();
    // Taken out of the member before it runs, so it runs once at most and may itself start another
    // rematch.
    const auto onFailure = std::exchange(retryFailed_, {});
    // An empty optional differs from every status, so a timeout or a lost connection counts as
    // failure.
    if (code != status::ok) onFailure(code);
}

void ArenaProxy::compareWithOpponent() {
    send(ArenaCompareRequest{cache().Fight->curFightId});
}

void ArenaProxy::onRAthleticsFight(ArenaFightReply&& reply) {
    // Read before endRetry, which empties the callback that this tests.
    const bool isRetry = bool(retryFailed_);
    endRetry(reply.status);
    if (reply.status != status::ok) {
        releaseFightFlags();
        // An ordinary challenge that met a changed ladder fetches it anew. A rematch shows nothing
        // from here, since its callback has already been given the status.
        if (reply.status == battle_status::arenaRankChanged && !isRetry) return askArena();
        if (!isRetry) tipIfBagFull(reply.status);
        return;
    }
    // Copied out first, because the reply is moved into playBattle.
    const int triesLeft = reply.jjcCount;
    playBattle(std::move(reply), arenaExit());
    cache().Player->_setAthleticsCout(triesLeft);
}

void ArenaProxy::onRAthleticsInfo(const ArenaInfoReply& reply) {
    if (reply.status != status::ok) return;
    mgr().Sound->playViewJJC();
    mgr().ViewMgr->showView(_viewname::ATHLETICS).onRAthleticsInfo(reply);
    mgr().ViewMgr->closeView(_viewname::FUNBENVIEW);
}

void ArenaProxy::onRAthleticsCompare(const ArenaCompareReply& reply) {
    if (reply.status != status::ok) return;
    if (pages() && mgr().SceneMgr->getNowShowScene() == mgr().SceneMgr->get(_scenename::MAIN)) {
        return mgr().ViewMgr->showView(_viewname::ATHLETICS_COMPARE).setData(reply);
    }
    // Outside the main scene the comparison has to wait for that scene to load. The reply is
    // captured by value, as the reference does not last until then.
    mgr().SceneMgr->LoadingScene(
        _scenename::MAIN,
        {.loadMainView = false, .completeCallFun = {&mgr(), [reply] {
                                                        if (auto* compare = pages()->changeView(
                                                                0, _viewname::ATHLETICS_COMPARE))
                                                            compare->setData(reply);
                                                    }}});
}

void ArenaProxy::onRAthleticsAward(const ArenaAwardReply&) {}

// The flag alone does not block a new series: if it is still set but no sweep screen is open and
// no reply is awaited, the series starts afresh.
void ArenaProxy::startSweep(int rank) {
    // A series runs while its first result is awaited and while its screen is open.
    if (sweeping_ && (mgr().ViewMgr->get(_viewname::ATHLETICS_WIPE) || mgr().NetMgr->isWaiting())) return;
    sweeping_ = true;
    cache().Fight->fightState = fight_state::arena;
    sendAndWait(ArenaSweepRequest{{.low = static_cast<uint32_t>(rank)}});
}

void ArenaProxy::continueSweep(Id64 target) {
    // After endSweep or a failed result this sends nothing, which is how a series stops.
    if (sweeping_) send(ArenaSweepRequest{target});
}

void ArenaProxy::onRAthleticsWipe(const ArenaSweepReply& reply) {
    auto* wipe = mgr().ViewMgr->get(_viewname::ATHLETICS_WIPE);
    if (reply.status != status::ok) {
        sweeping_ = false;
        // With no sweep screen open nothing else would let a held level-up through.
        if (!wipe || reply.status == status::bagFull) cache().Fight->fightState = fight_state::none;
        return tipIfBagFull(reply.status);
    }
    // The first result opens the screen, which learns from the flag whether the series is still
    // on; later results go to the same screen.
    if (!wipe) {
        wipe = &mgr().ViewMgr->showView(_viewname::ATHLETICS_WIPE);
        wipe->setData(reply.roleId, sweeping_);
    }
    wipe->rWipeInfo(reply);
    if (auto* arena = mgr().ViewMgr->get(_viewname::ATHLETICS)) arena->updatejjcTimes(reply.jjcCount);
}

void ArenaProxy::onRAthleticsCompareDetail(const ArenaCardReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* compare = mgr().ViewMgr->get(_viewname::ATHLETICS_COMPARE)) compare->onOtherCard(reply);
}

}  // namespace gb
