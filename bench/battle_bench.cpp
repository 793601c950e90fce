/*
 * Steps a seeded battle through the client, a sixtieth of a second per iteration, and rebuilds the
 * stage's draw batches each time. Time per iteration is held to 1 ms and the largest number of
 * batches seen to 40.
 */
#include <benchmark/benchmark.h>

#include "app/initializer.h"
#include "cache/player.h"
#include "engine/render/renderer.h"
#include "features/battle/fight_scene.h"
#include "features/battle/fight_win_view.h"
#include "frame/game.h"
#include "limit.h"
#include "support/battles.h"
#include "support/driver.h"

namespace gb {
namespace {

/// One frame of six against six at top speed. The battle starts again whenever it is over.
void battleUpdateAndBuild(benchmark::State& state) {
    constexpr double frameSeconds = 1.0 / 60;
    Driver driver;
    Initializer client;
    cache().Player->setRoleInfo({.roleLevel = 60});
    cache().Fight->setData(WorldVideoReply{.fightReport = seededBattle(3, 6)});
    mgr().SceneMgr->LoadingScene(_scenename::FIGHT);

    size_t mostCalls = 0;
    for (auto _ : state) {
        client.step(frameSeconds);
        // Keeps the peak of the whole run, so one crowded frame counts even if the last is sparse.
        mostCalls = std::max(mostCalls, driver.renderer().build(stage()).batches().size());
        if (mgr().ViewMgr->get(_viewname::FIGHT_WIN)) mgr().SceneMgr->getAs(_scenename::FIGHT)->fight();
    }
    state.counters["draw calls"] = double(mostCalls);
}
// 6000 steps of 1/60 s are 100 seconds of play in each repetition.
BENCHMARK(battleUpdateAndBuild)->Iterations(6000);

const bench::Limit limits[] = {bench::Limit::time("battleUpdateAndBuild", 1),
                               bench::Limit::counter("battleUpdateAndBuild", "draw calls", 40)};

}  // namespace
}  // namespace gb
