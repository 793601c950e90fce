/*
 * Plays a unit's actions, either from rows of keyframe tracks or as one of three moves written out
 * here. changeAction records the id, stops what runs on the body node and hands over; callers
 * follow the action through its two callbacks.
 */
#include "features/battle/player_action_mgr.h"

#include <numbers>

#include "conf/battle/skill.h"
#include "conf/registry.h"
#include "engine/render/sprite.h"
#include "features/battle/player.h"

namespace gb {
namespace {

Action trackAction(const ActionTrack& track, const Callback<>& trigger) {
    const auto [x, y] = track.value;
    if (track.type == "scale") return act::scaleTo(track.time, x, y);
    if (track.type == "move") return act::moveTo(track.time, {x, y});
    if (track.type == "rotation") return act::rotateTo(track.time, x);
    // A trigger takes no time, and an unknown type only waits out its own.
    return track.type == "trigger" ? act::call(trigger) : act::delay(track.time);
}

}  // namespace

void PlayerActionMgr::changeAction(int id, const ActionOptions& options) {
    if (id == currentId_) return;
    currentId_ = id;
    player_.bodyNode().stopAllActions();
    if (id == player_action::drop) return drop(options);
    if (id == player_action::spin) return spin(options);
    if (id == player_action::dash) return dash(options);
    if (const ActionRow* table = conf().Skill->getAction(id)) return playTable(*table, options);
    // An id without a row still runs both callbacks, so that a caller waiting for them goes on.
    options.triggerCall();
    options.endCall();
}

void PlayerActionMgr::playTable(const ActionRow& table, const ActionOptions& options) {
    std::vector<Action> steps;
    for (const std::vector<ActionTrack>& tracks : table.info) {
        Action step;
        for (const ActionTrack& track : tracks)
            step = act::parallel({step, trackAction(track, options.triggerCall)});
        steps.push_back(step);
    }
    const bool loops = table.repeat == 1;
    // Idle is set before the end callback, so that an action the callback asks for is not
    // replaced. In a loop this step, and with it the callback, comes round each time.
    steps.push_back(act::call({&player_, [this, loops, onEnd = options.endCall] {
                                   if (!loops) changeAction(player_action::idle);
                                   onEnd();
                               }}));
    const Action once = act::sequence(std::move(steps));
    player_.bodyNode().run(loops ? act::forever(once) : once);
}

void PlayerActionMgr::drop(const ActionOptions& options) {
    options.triggerCall();
    player_.run(act::sequence({act::moveBy(0.1, {0, -310}), act::call(options.endCall)}));
}

void PlayerActionMgr::spin(const ActionOptions& options) {
    // Both callbacks run before the turn starts, so the caller does not wait for it.
    options.endCall();
    options.triggerCall();
    player_.body().run(act::rotateBy(0.28, 360));
}

void PlayerActionMgr::dash(const ActionOptions& options) {
    const Vec2 home = player_.position();
    const Vec2 goal = options.target ? options.target->position() : home;
    const bool upwards = home.y < goal.y;
    // The way points up in either case, which keeps the tilt within 90 degrees to each side: a
    // goal 100 right and 100 up gives 45, one 100 right and 100 down gives -45.
    const Vec2 way = upwards ? goal - home : home - goal;
    const float angle = 90 - std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
    player_.gotoTop();
    // The trigger runs on arrival, after 0.62 seconds. The depth is reset only back at home,
    // because it depends on the position.
    player_.run(act::sequence({
        act::scaleTo(0.2, 1.4f),
        act::moveBy(0.3, {0, upwards ? -50.f : 50.f}),
        act::rotateTo(0.02, angle),
        act::parallel({act::moveTo(0.1, goal), act::scaleTo(0.1, 1)}),
        act::call(options.triggerCall),
        act::moveBy(0.25, {0, -30}),
        act::rotateTo(0.02, 0),
        act::moveTo(0.1, home),
        act::call({&player_, [this] { player_.gotoBottom(); }}),
        act::call(options.endCall),
    }));
}

}  // namespace gb
