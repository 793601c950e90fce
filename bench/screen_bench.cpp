#include <benchmark/benchmark.h>

#include "conf/big_world/big_world.h"
#include "conf/item.h"
#include "engine/render/renderer.h"
#include "engine/ui/scroll_view.h"
#include "features/big_world/world_map_view.h"
#include "limit.h"
#include "veteran.h"

namespace gb::bench {
namespace {

std::string openingOf(const Route& route, std::string_view visit) {
    return fmt::format("{} opening of {}, ms", visit, route.screen);
}

/// Each iteration is a new client that takes every route twice: afresh from the veteran as he logged in, and
/// again at once, a reopening of a screen that the client has seen in that same state. A screen's best time
/// counts.
void openScreens(benchmark::State& state) {
    for (auto _ : state) {
        Veteran veteran;
        for (const Route& route : tour()) {
            veteran.startAfresh();
            for (const char* visit : {"first", "second"}) {
                const double time = veteran.open(route, visit == std::string_view("second"));
                double& best = state.counters.try_emplace(openingOf(route, visit), time).first->second.value;
                best = std::min(best, time);
                veteran.returnToCity();
            }
        }
    }
}
BENCHMARK(openScreens)->Iterations(3)->Repetitions(1);

void measureFrames(benchmark::State& state, Veteran& veteran, const std::function<void()>& move) {
    size_t mostCalls = 0;
    for (auto _ : state) {
        move();
        veteran.frame();
        mostCalls = std::max(mostCalls, veteran.renderer().build(stage()).batches().size());
    }
    state.counters["draw calls"] = double(mostCalls);
}

/// A player comes to a screen from others, whose pictures and glyphs still share the atlas with it.
constexpr size_t screensOnTheWay = 12;

/// Flicks from one end of a list to the other, and back.
std::function<void()> flickThrough(ScrollView& list) {
    constexpr float stride = 24;
    return [&list, length = list.maxOffset(), travelled = 0.0f]() mutable {
        travelled = std::fmod(travelled + stride, 2 * length);
        list.setOffset(length - std::abs(travelled - length));
    };
}

void cityUpdateAndBuild(benchmark::State& state) {
    Veteran veteran;
    veteran.walk(screensOnTheWay);
    measureFrames(state, veteran, [] {});
}
BENCHMARK(cityUpdateAndBuild)->Iterations(1000);

void fillWithCards(dev::Role& role) {
    size_t room = dev::Role::bagLimit - role.items(slot_range::bag).size();
    for (const ItemRow& row : conf().Item->getall()) {
        if (row.type != pack_type::SPRITE || room == 0) continue;
        role.grant(row.id, 1);
        --room;
    }
}

void bagUpdateAndBuild(benchmark::State& state) {
    Veteran veteran;
    veteran.walk(screensOnTheWay);
    veteran.edit(fillWithCards);
    veteran.open({"PackView", {"MainView/Button_bag", "PackView/Tab_3"}});
    measureFrames(state, veteran, flickThrough(veteran.node<TableView>("PackView/ListView")));
}
BENCHMARK(bagUpdateAndBuild)->Iterations(1500);

/// Drags the world map from its bottom corner to its top one and back, a stroke of half a view at a time at a
/// steady pace, while the other players' marches fly.
void worldMapUpdateAndBuild(benchmark::State& state) {
    constexpr float step = 12;
    constexpr int movesPerStroke = 20;
    Veteran veteran;
    veteran.walk(screensOnTheWay);
    veteran.open({"DWorldMainView", {"MainTopLayerView/Tab_5", "Tile_10"}});
    // The rules open by themselves on the first visit, over the map.
    veteran.tap("DWorldGameDec/Button_close");
    auto& map = veteran.node<DWorldMainView>("DWorldMainView");
    map.gotoArm(0, 0);
    const Vec2 start{320, 700};
    const int strokes = int((25600 - 960) / (step * movesPerStroke));
    int move = 0;
    int farthest = 0;
    measureFrames(state, veteran, [&] {
        const int stroke = move / movesPerStroke, within = move % movesPerStroke;
        const float direction = stroke / strokes % 2 == 0 ? -1.0f : 1.0f;
        if (within == 0) stage().press(start);
        stage().move({start.x, start.y + direction * step * float(within + 1)});
        if (within == movesPerStroke - 1)
            stage().release({start.x, start.y + direction * step * movesPerStroke});
        veteran.server->poll();
        farthest = std::max(farthest, map.centreCell().y);
        ++move;
    });
    if (farthest < conf().BigWorld->geometry().height() * 9 / 10)
        state.SkipWithError("the map has not been dragged across");
}
BENCHMARK(worldMapUpdateAndBuild)->Iterations(4200);

/// The activity screen with the most to draw: the limited exchange, a long list of prizes and their prices.
void activityUpdateAndBuild(benchmark::State& state) {
    Veteran veteran;
    veteran.walk(screensOnTheWay);
    veteran.open({"ExchangeView", {"MainView/haoLiBtn", "RichRankEntryView/Entry_3020"}});
    measureFrames(state, veteran, flickThrough(veteran.node<ListView>("ExchangeView/List")));
}
BENCHMARK(activityUpdateAndBuild)->Iterations(1500);

std::vector<Limit> openingLimits() {
    std::vector<Limit> limits;
    for (const auto& [visit, most] : {std::pair{"first", 16}, {"second", 16}}) {
        for (const Route& route : tour())
            limits.push_back(Limit::counter("openScreens", openingOf(route, visit), most));
    }
    return limits;
}

const std::vector<Limit> openings = openingLimits();

const Limit limits[] = {
    Limit::time("cityUpdateAndBuild", 1),     Limit::counter("cityUpdateAndBuild", "draw calls", 40),
    Limit::time("bagUpdateAndBuild", 1),      Limit::counter("bagUpdateAndBuild", "draw calls", 40),
    Limit::time("worldMapUpdateAndBuild", 1), Limit::counter("worldMapUpdateAndBuild", "draw calls", 40),
    Limit::time("activityUpdateAndBuild", 1), Limit::counter("activityUpdateAndBuild", "draw calls", 40),
};

}  // namespace
}  // namespace gb::bench
