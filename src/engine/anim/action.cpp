/*
 * Turns descriptions of movement, fading and other changes into runs that drive one node. An
 * Action holds a duration and a starter; starting it creates a Run with its own progress, and
 * seeking that run applies the state for a given time. Most actions go through animate, which
 * reads the node when the run starts, while instant steps act once and take no time. Sequences,
 * parallels and easings are runs that seek the runs inside them, handing down the time and the
 * stop flag.
 */
#include "engine/anim/action.h"

#include <limits>
#include <numbers>

#include "engine/scene/node.h"

namespace gb {
namespace {

constexpr double endless = std::numeric_limits<double>::infinity();
constexpr double pi = std::numbers::pi;

class TweenRun final : public Action::Run {
public:
    TweenRun(double duration, std::function<void(float)> apply)
        : duration_(duration), apply_(std::move(apply)) {}

    // Without a duration the share is 1 at once, which also avoids dividing by zero. Shares
    // outside 0 to 1 are passed on, since an easing may ask for them.
    void seek(double time, const bool&) override { apply_(duration_ > 0 ? float(time / duration_) : 1); }

private:
    double duration_;
    std::function<void(float)> apply_;
};

class InstantRun final : public Action::Run {
public:
    InstantRun(Node& node, std::function<void(Node&)> step) : node_(node), step_(std::move(step)) {}

    void seek(double, const bool&) override {
        // The step is taken out before it is called, so later seeks, even one made from within the
        // step, find nothing to do. The local copy also keeps the function alive while it runs.
        if (const auto step = std::exchange(step_, nullptr)) step(node_);
    }

private:
    Node& node_;
    std::function<void(Node&)> step_;
};

/// Runs `count` steps one after the other, going round `steps` as often as it takes.
class SequenceRun final : public Action::Run {
public:
    SequenceRun(Node& node, std::vector<Action> steps, double count)
        : node_(node), steps_(std::move(steps)), count_(count) {}

    void seek(double time, const bool& stopped) override {
        // One seek may finish several steps: with steps of 1 and 2 seconds, seeking 1.5 takes the
        // first to 1 and the second to 0.5. A step may stop the run or end the node's life, so
        // both are checked before the next one. With no steps the count is 0, and the modulo below
        // is never reached.
        for (; double(index_) < count_ && !stopped && node_.alive(); ++index_) {
            const Action& step = steps_[index_ % steps_.size()];
            // Started only when its turn comes, so that it reads the node as the steps before it
            // left it.
            if (!run_) run_ = step.start(node_);
            const bool last = double(index_ + 1) >= count_;
            // The last step gets the time unclamped, so an easing around the sequence can
            // overshoot its end.
            if (last || time < startedAt_ + step.duration()) return run_->seek(time - startedAt_, stopped);
            // A finished step is taken exactly to its end, however late the frame is, and is not
            // rewound if time later goes back.
            run_->seek(step.duration(), stopped);
            run_.reset();
            startedAt_ += step.duration();
        }
    }

private:
    Node& node_;
    std::vector<Action> steps_;
    double count_;
    size_t index_ = 0;
    double startedAt_ = 0;
    std::unique_ptr<Run> run_;
};

class ParallelRun final : public Action::Run {
public:
    ParallelRun(Node& node, const std::vector<Action>& parts, double duration) : duration_(duration) {
        // All parts start together, before any of them is sought, so each reads the node before
        // the tweens change it.
        for (const Action& part : parts) parts_.push_back({part.start(node), part.duration()});
    }

    void seek(double time, const bool& stopped) override {
        for (Part& part : parts_) {
            if (!part.run || stopped) continue;
            // Only parts shorter than the whole are closed: with parts of 1 and 3 seconds, seeking
            // 1.2 takes the first to 1 and drops it. The longest stay open and receive any
            // overshoot.
            const bool endsEarly = part.duration < duration_ && time >= part.duration;
            part.run->seek(endsEarly ? part.duration : time, stopped);
            if (endsEarly) part.run.reset();
        }
    }

private:
    struct Part {
        std::unique_ptr<Run> run;
        double duration;
    };

    std::vector<Part> parts_;
    double duration_;
};

using Curve = double (*)(double);

class EasedRun final : public Action::Run {
public:
    EasedRun(Node& node, const Action& action, Curve curve)
        : run_(action.start(node)), duration_(action.duration()), curve_(curve) {}

    void seek(double time, const bool& stopped) override {
        // The end is set directly because a curve need not reach it: elasticOut gives about 1.0005
        // at 1. This also keeps a duration of 0 out of the division.
        run_->seek(time >= duration_ ? duration_ : curve_(time / duration_) * duration_, stopped);
    }

private:
    std::unique_ptr<Run> run_;
    double duration_;
    Curve curve_;
};

Action instant(const std::function<void(Node&)>& step) {
    // Every start copies the step into a new run, so a repeated action performs it each time
    // round.
    return {0, [step](Node& node) { return std::make_unique<InstantRun>(node, step); }};
}

Action steps(std::vector<Action> actions, double count, double duration) {
    return {duration, [actions = std::move(actions), count](Node& node) {
                return std::make_unique<SequenceRun>(node, actions, count);
            }};
}

Action eased(const Action& action, Curve curve) {
    return {action.duration(), [=](Node& node) { return std::make_unique<EasedRun>(node, action, curve); }};
}

double backInCurve(double t) {
    constexpr double overshoot = 1.70158;
    // Dips below 0 before it rises to 1: at 0.5 it gives about -0.088, so the eased run is sought
    // to a time before its start.
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// Moves along `path`, which gives the offset from the start. Several movements of one node add up.
std::function<void(float)> follow(Node& node, const std::function<Vec2(float)>& path) {
    return [&node, path, start = node.position(), last = node.position()](float t) mutable {
        // Whatever others moved the node by since the last call is added to the start. If this
        // path put it at 10 and it now stands at 15, the start shifts by 5.
        start += node.position() - last;
        last = start + path(t);
        node.setPosition(last);
    };
}

std::function<void(float)> hop(Node& node, Vec2 distance, float height, int jumps) {
    return follow(node, [=](float t) {
        // Each jump is a parabola that peaks at `height` halfway: with 2 jumps, a share of 0.25 is
        // the top of the first and 0.5 its landing. From 1 on the phase stays 0, so an overshoot
        // begins no new jump.
        const float phase = t >= 1 ? 0 : std::fmod(t * float(jumps), 1.f);
        return distance * t + Vec2{0, 4 * height * phase * (1 - phase)};
    });
}

std::function<void(float)> rescale(Node& node, Vec2 to) {
    return [&node, to, from = Vec2{node.scaleX(), node.scaleY()}](float t) {
        // Writes the scale outright, so unlike movements, two of these running on one node do not
        // add up.
        node.setScale(std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t));
    };
}

std::function<void(float)> spin(Node& node, float angle) {
    return [&node, angle, from = node.rotation()](float t) { node.setRotation(from + angle * t); };
}

uint8_t mix(int from, int to, float t) {
    // An overshooting easing can leave the range, and without the clamp 260 would wrap round to 4.
    return uint8_t(std::clamp(std::lround(std::lerp(float(from), float(to), t)), 0L, 255L));
}

}  // namespace

// Uses a real action, so that start() always has a starter to call.
Action::Action() : Action(act::delay(0)) {}
Action::Action(double duration, Starter starter)
    : duration_(std::max(duration, 0.0)), starter_(std::make_shared<Starter>(std::move(starter))) {}
Action::Action(const Action&) = default;
Action& Action::operator=(const Action&) = default;
Action::~Action() = default;

std::unique_ptr<Action::Run> Action::start(Node& node) const {
    return (*starter_)(node);
}

namespace act {

Action animate(double duration, const std::function<std::function<void(float)>(Node&)>& prepare) {
    // `prepare` is called once for each start, not when the action is built, so one action can
    // serve nodes in different states.
    return {duration, [=](Node& node) { return std::make_unique<TweenRun>(duration, prepare(node)); }};
}

Action moveTo(double duration, Vec2 position) {
    return jumpTo(duration, position, 0);
}

Action moveBy(double duration, Vec2 distance) {
    return jumpBy(duration, distance, 0);
}

Action jumpTo(double duration, Vec2 position, float height, int jumps) {
    // The distance is fixed at the start, so another movement running alongside shifts the landing
    // point away from `position`.
    return animate(duration,
                   [=](Node& node) { return hop(node, position - node.position(), height, jumps); });
}

Action jumpBy(double duration, Vec2 distance, float height, int jumps) {
    return animate(duration, [=](Node& node) { return hop(node, distance, height, jumps); });
}

Action bezierTo(double duration, Vec2 control1, Vec2 control2, Vec2 position) {
    return animate(duration, [=](Node& node) {
        return follow(node, [=, start = node.position()](float t) {
            const float u = 1 - t;
            // A cubic Bézier curve as an offset from the start, which is why the start has no term
            // of its own. Halfway, the weights are 3/8, 3/8 and 1/8.
            return (control1 - start) * (3 * u * u * t) + (control2 - start) * (3 * u * t * t) +
                   (position - start) * (t * t * t);
        });
    });
}

Action scaleTo(double duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(double duration, float scaleX, float scaleY) {
    return animate(duration, [=](Node& node) { return rescale(node, {scaleX, scaleY}); });
}

Action scaleBy(double duration, float factor) {
    return animate(duration, [=](Node& node) {
        // The target comes from the scale at the start, so repeating a factor of 2 three times
        // gives 8.
        return rescale(node, Vec2{node.scaleX(), node.scaleY()} * factor);
    });
}

Action rotateTo(double duration, float angle) {
    // The remainder lies between -180 and 180: from 350 to 10 degrees it is 20, so the node turns
    // on to 370 and not back by 340.
    return animate(duration,
                   [=](Node& node) { return spin(node, std::remainder(angle - node.rotation(), 360.f)); });
}

Action rotateBy(double duration, float angle) {
    return animate(duration, [=](Node& node) { return spin(node, angle); });
}

Action fadeTo(double duration, int opacity) {
    return animate(duration, [=](Node& node) {
        return [&node, opacity, from = node.opacity()](float t) { node.setOpacity(mix(from, opacity, t)); };
    });
}

Action fadeIn(double duration) {
    return fadeTo(duration, 255);
}

Action fadeOut(double duration) {
    return fadeTo(duration, 0);
}

Action tintTo(double duration, Color color) {
    return animate(duration, [=](Node& node) {
        return [&node, to = color, from = node.color()](float t) {
            node.setColor({mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t)});
        };
    });
}

Action turn(double duration, float fromAngle, float byAngle) {
    // Starts from `fromAngle` whatever the node's present turn is.
    return animate(
        duration, [=](Node& node) { return [=, &node](float t) { node.setTurn(fromAngle + byAngle * t); }; });
}

Action tween(double duration, const Callback<float>& apply) {
    return animate(duration, [=](Node&) { return apply; });
}

Action delay(double duration) {
    // Changes nothing; the duration alone makes a sequence wait.
    return animate(duration, [](Node&) { return [](float) {}; });
}

Action call(Callback<> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::initializer_list<Action> steps) {
    return sequence(std::vector(steps));
}

Action sequence(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration += action.duration();
    // Taken before the vector is moved away below.
    const auto count = double(actions.size());
    return steps(std::move(actions), count, duration);
}

Action parallel(std::initializer_list<Action> parts) {
    double duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.duration());
    return {duration, [duration, parts = std::vector(parts)](Node& node) {
                return std::make_unique<ParallelRun>(node, parts, duration);
            }};
}

Action repeat(const Action& action, int times) {
    // Summed the way that the run sums it, so that the last step ends exactly at the end.
    return sequence(std::vector(size_t(std::max(times, 0)), action));
}

Action forever(const Action& action) {
    // Endless steps of no duration would keep one seek looping without end, so such an action is
    // returned as it is and runs once.
    return action.duration() > 0 ? steps({action}, endless, endless) : action;
}

Action backIn(const Action& action) {
    return eased(action, backInCurve);
}

Action backOut(const Action& action) {
    // backInCurve mirrored in time and value, so it passes the target and comes back: about 1.088
    // at 0.5.
    return eased(action, [](double t) { return 1 - backInCurve(1 - t); });
}

Action elasticOut(const Action& action) {
    return eased(action, [](double t) {
        constexpr double period = 0.3;
        // Swings about the target once every 0.3 of the duration, while the swing halves with each
        // tenth: at 0.15 it is about 1.35.
        return 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / period);
    });
}

Action sineIn(const Action& action) {
    return eased(action, [](double t) { return 1 - std::cos(t * pi / 2); });
}

Action sineOut(const Action& action) {
    return eased(action, [](double t) { return std::sin(t * pi / 2); });
}

Action sineInOut(const Action& action) {
    // Slow at both ends and fastest in the middle: a quarter of the time covers about 0.15 of the
    // way.
    return eased(action, [](double t) { return (1 - std::cos(t * pi)) / 2; });
}

}  // namespace act

}  // namespace gb
