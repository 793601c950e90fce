#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "limit.h"
#include "support/driver.h"

namespace gb {
namespace {

using bench::Limit;

Node& enterEmptyScene(Driver& driver) {
    stage().replaceScene(makeNode());
    driver.frame();
    return *stage().scene();
}

/// 100 moving groups, each of 12 pictures and 2 outlined labels: 1,500 nodes.
void buildCrowd(Driver& driver) {
    Node& scene = enterEmptyScene(driver);
    for (int i = 0; i < 100; ++i) {
        Node& group = scene.add();
        group.setPosition({rng().real(40, 600), rng().real(40, 920)});
        group.run(act::forever(act::sequence({act::moveBy(1, {20, 0}), act::moveBy(1, {-20, 0})})));
        for (int j = 0; j < 12; ++j) {
            Sprite& sprite = group.add<Sprite>(j % 2 ? "image.STAR" : fmt::format("btn.FRAME.{}", j % 7 + 1));
            sprite.setSize({24, 24});
            sprite.setPosition({j % 4 * 12, j / 4 * 12});
        }
        for (int j = 0; j < 2; ++j)
            group.add<Label>(fmt::format("灵纹兽 {}", i * 37), TextStyle{.outline = 2})
                .setPosition({0, j * 24});
    }
    driver.renderer().build(stage());
}

/// Reading a pixel back waits until everything has been drawn.
void finishDrawing(Renderer& renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer.handle(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void crowdUpdateAndBuild(benchmark::State& state) {
    Driver driver;
    buildCrowd(driver);
    for (auto _ : state) {
        driver.frame();
        state.counters["draw calls"] = double(driver.renderer().build(stage()).batches().size());
    }
}
BENCHMARK(crowdUpdateAndBuild);

/// Drawing is timed on the clock, which a busy machine disturbs; the fastest of more tries is steadier.
constexpr int drawingRepetitions = 15;

void crowdWholeFrame(benchmark::State& state) {
    Driver driver;
    buildCrowd(driver);
    for (auto _ : state) {
        driver.frame();
        driver.renderer().build(stage());
        driver.renderer().submit();
        finishDrawing(driver.renderer());
    }
}
BENCHMARK(crowdWholeFrame)->UseRealTime()->Repetitions(drawingRepetitions);

/// `submit` does nothing but hand finished vertices to SDL.
void crowdVerticesAlone(benchmark::State& state) {
    Driver driver;
    buildCrowd(driver);
    for (auto _ : state) {
        driver.renderer().submit();
        finishDrawing(driver.renderer());
    }
}
BENCHMARK(crowdVerticesAlone)->UseRealTime()->Repetitions(drawingRepetitions);

void scrollTable(benchmark::State& state) {
    Driver driver;
    auto& table = enterEmptyScene(driver).add<TableView>();
    table.setSize(screenSize());
    table.setRowMaker([] { return layouts().make("honour_row", "Honour"); });
    table.show(state.range(0), {&table, [](Node& row, size_t index) {
                                    row.child<Label>("Text_desc").setNumber(10'000 + int64_t(index));
                                }});
    // Both tables travel the same stretch, in the middle of their length.
    constexpr float stretch = 1200;
    const float start = (table.maxOffset() - stretch) / 2;
    float travelled = 0;
    for (auto _ : state) {
        travelled = std::fmod(travelled + 24, 2 * stretch);
        table.setOffset(start + std::abs(travelled - stretch));
        driver.frame();
        driver.renderer().build(stage());
    }
}
BENCHMARK(scrollTable)->Arg(20)->Arg(10'000);

/// The nearest node of a name, in a tree of 1,500 where it stands last, and a path that each of 100 nodes
/// begins and none ends.
void findInCrowd(benchmark::State& state) {
    Driver driver;
    buildCrowd(driver);
    Node& scene = *stage().scene();
    for (Node* group : scene.children()) group->setName("Group");
    scene.children().back()->children().back()->setName("Last");
    const auto findBoth = [&] { return scene.find("Last") && !scene.find("Group/Missing"); };
    if (!findBoth()) return state.SkipWithError("the crowd is not as it should be");
    const int64_t before = bench::allocations();
    for (auto _ : state) benchmark::DoNotOptimize(findBoth());
    state.counters["allocations"] = double(bench::allocations() - before);
}
BENCHMARK(findInCrowd);

const Limit limits[] = {
    Limit::time("crowdUpdateAndBuild", 1),
    Limit::counter("crowdUpdateAndBuild", "draw calls", 40),
    Limit::ratio("crowdWholeFrame", "crowdVerticesAlone", 1.3),
    Limit::ratio("scrollTable/10000", "scrollTable/20", 1.2),
    Limit::counter("findInCrowd", "allocations", 0),
};

}  // namespace
}  // namespace gb
