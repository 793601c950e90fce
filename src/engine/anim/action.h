#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace gb {

class Node;

/// A description of what a node is to do over time. It is a value: any number of nodes can run it.
class Action {
public:
    /// One node's progress through an action.
    class Run {
    public:
        virtual ~Run() = default;
        /// Goes to `time` seconds after the start. An easing may overshoot either end.
        /// Does no further step once `stopped` is set.
        virtual void seek(double time, const bool& stopped) = 0;
    };
    using Starter = std::function<std::unique_ptr<Run>(Node&)>;

    /// Does nothing and takes no time.
    Action();
    Action(double duration, Starter starter);
    Action(const Action&);
    Action& operator=(const Action&);
    ~Action();

    double duration() const { return duration_; }
    std::unique_ptr<Run> start(Node& node) const;

private:
    double duration_ = 0;
    std::shared_ptr<const Starter> starter_;
};

/// Durations are in seconds; angles are in degrees, clockwise; opacities run from 0 to 255.
namespace act {

Action moveTo(double duration, Vec2 position);
Action moveBy(double duration, Vec2 distance);
Action scaleTo(double duration, float scale);
Action scaleTo(double duration, float scaleX, float scaleY);
Action scaleBy(double duration, float factor);
/// By the shorter way round.
Action rotateTo(double duration, float angle);
Action rotateBy(double duration, float angle);
Action fadeTo(double duration, int opacity);
Action fadeIn(double duration);
Action fadeOut(double duration);
Action tintTo(double duration, Color color);
Action jumpTo(double duration, Vec2 position, float height, int jumps = 1);
Action jumpBy(double duration, Vec2 distance, float height, int jumps = 1);
Action bezierTo(double duration, Vec2 control1, Vec2 control2, Vec2 position);
/// Turns the node about its vertical axis, like a card; at 90 degrees it is edge-on.
Action turn(double duration, float fromAngle, float byAngle);
/// Calls back every frame with the share of `duration` that has passed.
Action tween(double duration, const Callback<float>& apply);

Action delay(double duration);
Action call(Callback<> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::initializer_list<Action> steps);
Action sequence(std::vector<Action> steps);
Action parallel(std::initializer_list<Action> parts);
Action repeat(const Action& action, int times);
Action forever(const Action& action);

Action backIn(const Action& action);
Action backOut(const Action& action);
Action elasticOut(const Action& action);
Action sineIn(const Action& action);
Action sineOut(const Action& action);
Action sineInOut(const Action& action);

/// For building new actions: `prepare` looks at the node when the action starts, and returns what
/// applies a share of it, normally from 0 to 1.
Action animate(double duration, const std::function<std::function<void(float)>(Node&)>& prepare);

}  // namespace act

}  // namespace gb
