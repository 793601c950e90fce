/*
 * Plays the absorption in two stages on one temporary layer over the scene. The sources are hidden
 * and a spark flies from each to the target; after the flight time the target bursts, and the end
 * of that burst shows the sources again, removes the layer and calls `onEnd`. The layer is
 * touchable and as large as the screen, so it holds touches back until then.
 */
#include "features/common/absorb.h"

#include "engine/scene/stage.h"
#include "frame/bands.h"
#include "frame/effect_mgr.h"
#include "frame/managers.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

constexpr int absorbEffect = 404809;
enum AbsorbClip { spark = 1, burstOnMaterial, burstOnTarget };

void playAt(Node& layer, Vec2 point, AbsorbClip clip, Callback<Armature&> placed = {},
            Callback<> ended = {}) {
    mgr().effect->playEffect({.id = absorbEffect,
                              .playIndex = clip,
                              .addTo = layer,
                              .x = point.x,
                              .y = point.y,
                              .loadComplete = std::move(placed),
                              .endCallFunc = std::move(ended)});
}

// The steps add up to 0.1 + 0.15 + 0.3 + 0.15 = 0.7 seconds, which `flightTime` must match for the
// burst to meet the sparks.
Action sparkFlight(float drift, Vec2 target) {
    return act::sequence({act::moveBy(0.1, {drift, 120}), act::moveBy(0.15, {drift, -60}), act::delay(0.3),
                          act::moveTo(0.15, target), act::removeSelf()});
}

}  // namespace

void playAbsorb(std::span<Node* const> sources, Node& target, const Callback<>& onBurst,
                const Callback<>& onEnd) {
    constexpr double flightTime = 0.7;
    constexpr float driftStep = 5;
    Node& layer = overScene(Band::effects).add();
    layer.setSize(screenSize());
    layer.setTouchable(true);

    const Vec2 end = target.worldBounds().center();
    for (size_t i = 0; i < sources.size(); ++i) {
        const Vec2 start = sources[i]->worldBounds().center();
        // Sparks fan out to alternating sides: sources 0, 1, 2 and 3 drift by 0, -5, 10 and -15.
        const Action flight = sparkFlight(driftStep * float(i) * (i % 2 ? -1 : 1), end);
        sources[i]->setVisible(false);
        playAt(layer, start, burstOnMaterial);
        playAt(layer, start, spark, {&layer, [flight](Armature& armature) { armature.run(flight); }});
    }
    // Weak, because a source may be gone before the burst ends.
    const std::vector<Weak<Node>> hidden(sources.begin(), sources.end());
    const Callback<> finish{&layer, [&layer, hidden, onEnd] {
                                for (const Weak<Node>& source : hidden) {
                                    if (source) source->setVisible(true);
                                }
                                layer.removeFromParent();
                                onEnd();
                            }};
    layer.after(flightTime, [&layer, end, onBurst, finish] {
        playAt(layer, end, burstOnTarget, {}, finish);
        mgr().Sound->playQianghua();
        onBurst();
    });
}

}  // namespace gb
