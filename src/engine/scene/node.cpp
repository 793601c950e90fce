/*
 * Keeps the scene as a tree in which each node owns its children, and runs what happens there:
 * entering and leaving the stage, drawing, actions, timers, touches and layout. Children stay
 * sorted by z-order, which drawing relies on. A removed node is retired at once but deleted later,
 * by `destroyRetired`, so code that still runs inside it keeps valid memory. Changes that affect
 * the layout mark nodes up to the root as dirty, and `settle` lays out the marked ones from the
 * root down.
 */
#include "engine/scene/node.h"

#include <boost/core/demangle.hpp>

#include <numbers>
#include <ranges>
#include <stdexcept>

#include "engine/render/draw_list.h"
#include "engine/scene/placement.h"
#include "engine/scene/stage.h"

namespace gb {
namespace {

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

std::vector<Node*>& retiredNodes() {
    static std::vector<Node*> nodes;
    return nodes;
}

}  // namespace

struct Node::Activity {
    struct Running {
        ActionId id;
        Action action;
        std::unique_ptr<Action::Run> run;
        double time = 0;
        bool stopped = false;
    };

    // Held by pointer, so that a running action keeps its address when another `run` makes the
    // list grow.
    std::vector<std::unique_ptr<Running>> actions;
    ActionId lastId = 0;
    TimerList timers;
    TimerList clockTimers;
};

struct Node::TouchHandlers {
    Callback<> tap;
    Callback<const Touch&> touch;
};

void RetireNode::operator()(Node* node) const {
    node->retire();
    retiredNodes().push_back(node);
}

void Node::destroyRetired() {
    while (!retiredNodes().empty()) {
        // A destructor may retire further nodes, so the list is swapped out before it is walked,
        // and the outer loop repeats until nothing is added.
        for (Node* node : std::exchange(retiredNodes(), {})) delete node;
    }
}

Node::Node() = default;

// Leaves out the parent, the children, the handlers, the actions and the timers; `clone` adds the
// children. A new field must be listed here by hand, or the twin gets its default.
Node::Node(const Node& other)
    : Owner(),
      position_(other.position_),
      anchor_(other.anchor_),
      size_(other.size_),
      scale_(other.scale_),
      rotation_(other.rotation_),
      turn_(other.turn_),
      color_(other.color_),
      zOrder_(other.zOrder_),
      tag_(other.tag_),
      visible_(other.visible_),
      grey_(other.grey_),
      clips_(other.clips_),
      touchable_(other.touchable_),
      touchChosen_(other.touchChosen_),
      fixedSize_(other.fixedSize_),
      placedAt_(other.placedAt_),
      placement_(other.placement_),
      name_(other.name_) {}

Node::~Node() {
    for (Node* node : children_) delete node;
}

Owned<> Node::clone() const {
    Owned<> twin(copy());
    for (const Node* node : children_) twin->adopt(node->clone());
    return twin;
}

void Node::attach(Node* node) {
    node->parent_ = this;
    insertInOrder(node);
    invalidateLayout();
    // A retired node may still be given children; they are retired too, and deleted by its
    // destructor.
    if (!alive()) return node->retire();
    if (onStage_) node->enterStage();
}

void Node::insertInOrder(Node* node) {
    // Goes after those of equal order: a new 0 among 0, 0, 1 lands third, so equals are drawn in
    // the order in which they were added.
    children_.insert(std::ranges::upper_bound(children_, node->zOrder_, {}, &Node::zOrder_), node);
}

Owned<> Node::detach() {
    if (!parent_) return nullptr;
    // Unlinked before the exit hooks run, so that they see a node without a parent. The caller
    // owns the result, and dropping it retires the node.
    std::erase(parent_->children_, this);
    std::exchange(parent_, nullptr)->invalidateLayout();
    Owned<> self(this);
    leaveStage();
    return self;
}

void Node::removeFromParent() {
    detach().reset();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::retire() {
    endLife();
    stopAllActions();
    for (Node* node : children_) node->retire();
}

// Both walk a copy of the list, because a hook may add and remove children.
void Node::enterStage() {
    if (onStage_ || !alive()) return;
    onStage_ = true;
    for (Node* node : std::vector(children_)) {
        // An earlier hook may have taken this node off the stage or moved the child. Removed nodes
        // can still be read here, as they are deleted only in `destroyRetired`.
        if (onStage_ && node->parent_ == this) node->enterStage();
    }
    // Children enter first, so `onEnter` finds them on the stage; leaving goes the other way
    // round.
    if (onStage_) Callback<>{this, [this] { onEnter(); }}();
}

void Node::leaveStage() {
    if (!onStage_) return;
    onStage_ = false;
    Callback<>{this, [this] { onExit(); }}();
    for (Node* node : std::vector(children_)) {
        if (node->parent_ == this) node->leaveStage();
    }
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::string Node::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    return above.empty() || name_.empty() ? above + name_ : above + '/' + name_;
}

Node* Node::findNode(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Breadth first, so that the nearest of the name is found: the children are read where they are, and
    // the queue holds only the nodes whose children are still to be read. The searches for the rest of a
    // path queue theirs above, and leave the queue as they found it, so one queue serves them all and
    // allocates nothing once it has grown. Reading names calls no code that could change the tree.
    thread_local std::vector<const Node*> queue;
    const size_t start = queue.size();
    const struct Restore {
        size_t size;
        ~Restore() { queue.resize(size); }
    } restore{start};
    queue.push_back(this);
    for (size_t i = start; i < queue.size(); ++i) {
        for (Node* node : queue[i]->children_) {
            if (node->name_ == first) {
                // For menu/ok, each node named menu is searched for ok, nearest first, and a menu
                // without one does not end the search.
                if (Node* found = slash == path.npos ? node : node->findNode(path.substr(slash + 1)))
                    return found;
            }
            if (!node->children_.empty()) queue.push_back(node);
        }
    }
    return nullptr;
}

Node* Node::findByTag(int tag) const {
    const auto direct = std::ranges::find(children_, tag, &Node::tag_);
    if (direct != children_.end()) return *direct;
    // Depth first from here on: a deep match under the first child wins over a nearer one under
    // the second.
    for (const Node* node : children_) {
        if (Node* found = node->findByTag(tag)) return found;
    }
    return nullptr;
}

void Node::throwNoChild(std::string_view name, const std::type_info& type) const {
    throw std::runtime_error(
        fmt::format("\"{}\" has no {} named \"{}\"", path(), boost::core::demangle(type.name()), name));
}

void Node::setPositionPercent(Vec2 shares) {
    if (!parent_) return;
    // Brings the parent's size up to date first. A share of 1 is the whole size, and the position
    // does not follow later changes of it.
    settle();
    position_ = {shares.x * parent_->size_.width, shares.y * parent_->size_.height};
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    if (placedByParent()) parent_->invalidateLayout();
}

void Node::setSize(Size size) {
    fixedSize_ = {size.width, size.height};
    contentChanged();
}

void Node::setWidth(float width) {
    fixedSize_.width = width;
    contentChanged();
}

void Node::setHeight(float height) {
    fixedSize_.height = height;
    contentChanged();
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    if (!parent_) return;
    // Taken out and put in again to keep the list sorted. Even an unchanged value moves the node
    // after its equals.
    std::erase(parent_->children_, this);
    parent_->insertInOrder(this);
}

void Node::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible && placedByParent()) parent_->invalidateLayout();
}

bool Node::shown() const {
    return visible_ && (!parent_ || parent_->shown());
}

void Node::setOpacity(int opacity) {
    color_.a = uint8_t(std::clamp(opacity, 0, 255));
}

Transform Node::toParentTransform() const {
    Transform map{.a = scale_.x, .d = scale_.y};
    if (turn_ != 0) {
        // The near edge of a turning card looks taller than the far one; a shear stands in for that.
        constexpr float perspective = 0.18f;
        // At 90 degrees the width is 0, and past that the picture is mirrored. The shear is 0 at
        // 0, 90 and 180 degrees and largest at 45.
        map.a *= std::cos(turn_ * radiansPerDegree);
        map.b = scale_.x * perspective * std::sin(2 * turn_ * radiansPerDegree) / 2;
    }
    if (rotation_ != 0) {
        const float cosine = std::cos(rotation_ * radiansPerDegree);
        const float sine = std::sin(rotation_ * radiansPerDegree);
        map = Transform{cosine, -sine, sine, cosine} * map;
    }
    // `map` has no offset yet, so it tells how far the anchor lies from the origin. A node of 100
    // by 50 at (200, 100), anchored at its centre with scale 2, gets its origin at (200 - 100, 100
    // - 50) = (100, 50).
    const Vec2 origin = position_ - map.apply({anchor_.x * size_.width, anchor_.y * size_.height});
    map.tx = origin.x;
    map.ty = origin.y;
    return map;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

void Node::render(DrawList& list, const DrawState& parentState, Cover& cover) const {
    if (!visible_ || color_.a == 0) return;
    // While `skipUntil` is set, only branches that lead to that node are entered, and nothing is
    // drawn until it is reached.
    if (cover.skipUntil && !cover.skipUntil->isWithin(*this)) return;
    const DrawState state{parentState.transform * toParentTransform(), parentState.color * color_,
                          parentState.grey || grey_};
    if (clips_ && !list.pushClip(state.transform.bounds({{}, size_}))) return;
    auto node = children_.begin();
    for (; node != children_.end() && (*node)->zOrder_ < 0; ++node) (*node)->render(list, state, cover);
    if (cover.skipUntil == this) cover.skipUntil = nullptr;
    if (!cover.skipUntil) {
        // A node that hides the whole screen makes what was drawn so far useless, so that is
        // dropped, and `found` names the node for the caller.
        if (state.color.a == 255 && opaque() && list.wouldHideAll(state.transform, {{}, size_})) {
            list.dropDrawn();
            cover.found = this;
        }
        draw(list, state);
    }
    for (; node != children_.end(); ++node) (*node)->render(list, state, cover);
    if (clips_) list.popClip();
}

bool Node::hidesAll(const DrawList& list) const {
    if (!onStage_ || !opaque()) return false;
    std::vector<const Node*> line;
    for (const Node* node = this; node; node = node->parent_) line.push_back(node);
    Transform transform;
    // From the root down, as `render` multiplies the transforms. Each ancestor must be visible and
    // fully opaque, since its colour is multiplied into the node's.
    for (const Node* node : line | std::views::reverse) {
        if (!node->visible_ || node->color_.a != 255) return false;
        transform = transform * node->toParentTransform();
        // A clip over less than the screen cuts the node.
        if (node->clips_ && node != this && !list.wouldHideAll(transform, {{}, node->size_})) return false;
    }
    return list.wouldHideAll(transform, {{}, size_});
}

Node::Activity& Node::activity() {
    if (!activity_) activity_ = std::make_unique<Activity>();
    return *activity_;
}

Node::ActionId Node::run(const Action& action) {
    const ActionId id = ++activity().lastId;
    activity_->actions.push_back(std::make_unique<Activity::Running>(id, action));
    return id;
}

void Node::stopAction(ActionId id) {
    // Only marks the action, because an action may call this while `advance` walks the list; the
    // marked ones are erased after the walk.
    for (const auto& running : activity().actions) running->stopped |= running->id == id;
}

void Node::stopAllActions() {
    if (!activity_) return;
    for (const auto& running : activity_->actions) running->stopped = true;
}

bool Node::hasActions() const {
    return activity_ &&
           std::ranges::any_of(activity_->actions, [](const auto& running) { return !running->stopped; });
}

TimerList& Node::timers() {
    return activity().timers;
}

Timer Node::after(double seconds, Callback<>::Function function) {
    return timers().after(seconds, {this, std::move(function)});
}

Timer Node::every(double seconds, Callback<>::Function function) {
    return timers().every(seconds, {this, std::move(function)});
}

Timer Node::everyFrame(Callback<float>::Function function) {
    return timers().everyFrame({this, std::move(function)});
}

TimerList& Node::clockTimers() {
    return activity().clockTimers;
}

Timer Node::everyOnClock(double seconds, Callback<>::Function function) {
    return clockTimers().every(seconds, {this, std::move(function)});
}

Timer Node::everySecondOnClock(Callback<>::Function function) {
    return clockTimers().everyCatchingUp(1, {this, [this, function = std::move(function)] {
                                                 if (onStage_) function();
                                             }});
}

void Node::collectActive(std::vector<Node*>& nodes) {
    // Leaves out idle nodes. `advance` uses `activity_` unchecked, so it needs a node that has
    // one, as those gathered here do.
    if (activity_ &&
        !(activity_->actions.empty() && activity_->timers.empty() && activity_->clockTimers.empty()))
        nodes.push_back(this);
    for (Node* node : children_) node->collectActive(nodes);
}

void Node::advance(double seconds, double clockSeconds) {
    // Makes up for rounding: ten steps of 0.1 add up to slightly less than 1, and must still
    // finish an action of 1 second.
    constexpr double slack = 1e-6;
    auto& actions = activity_->actions;
    // `count` is taken first, so actions added by a running one wait for the next call. The walk
    // ends when an action takes the node off the stage.
    for (size_t i = 0, count = actions.size(); i < count && onStage_; ++i) {
        Activity::Running& running = *actions[i];
        if (running.stopped) continue;
        if (!running.run) running.run = running.action.start(*this);
        running.time += seconds;
        const bool done = running.time + slack >= running.action.duration();
        running.run->seek(done ? running.action.duration() : running.time, running.stopped);
        running.stopped |= done;
    }
    std::erase_if(actions, [](const auto& running) { return running->stopped; });
    if (onStage_) activity_->timers.advance(seconds);
    if (onStage_) activity_->clockTimers.advance(clockSeconds);
}

void Node::onTap(Callback<> callback) {
    if (!handlers_) handlers_ = std::make_unique<TouchHandlers>();
    handlers_->tap = std::move(callback);
    // A choice made with `setTouchable` wins, whether it comes before or after.
    if (!touchChosen_) touchable_ = true;
}

void Node::onTouch(Callback<const Touch&> callback) {
    if (!handlers_) handlers_ = std::make_unique<TouchHandlers>();
    handlers_->touch = std::move(callback);
    if (!touchChosen_) touchable_ = true;
}

void Node::setTouchable(bool touchable) {
    touchable_ = touchable;
    touchChosen_ = true;
}

bool Node::answersTaps() const {
    return touchable_ && handlers_ && (handlers_->tap || handlers_->touch);
}

Claim Node::claim(const Touch& touch) {
    return touchable_ && covers(touch.position) ? Claim::swallow : Claim::ignore;
}

void Node::touched(const Touch& touch) {
    if (!handlers_) return;
    handlers_->touch(touch);
    // A pressed button shrinks, so the place of the press counts too.
    const bool onNode = covers(touch.position) || touch.travel().length() < dragThreshold;
    if (touch.phase != Touch::Phase::ended || !onNode || !touchable_ || !handlers_->tap) return;
    stage().tapped(*this);
    handlers_->tap();
}

void Node::setPlacement(std::shared_ptr<const Placement> placement) {
    placement_ = std::move(placement);
    invalidateLayout();
}

bool Node::placedByParent() const {
    return parent_ && (placement_ || parent_->flows());
}

Size Node::measure(Constraint constraint) const {
    // A given side wins over a fixed one, and that over the content. With only the width fixed at
    // 50, a picture of 200 by 100 measures 50 by 25.
    if (!constraint.width) constraint.width = fixedSize_.width;
    if (!constraint.height) constraint.height = fixedSize_.height;
    const Size content = constraint.width && constraint.height ? Size{} : measureContent(constraint);
    return {constraint.width.value_or(content.width), constraint.height.value_or(content.height)};
}

void Node::setFrame(const Rect& frame) {
    const Vec2 place = frame.origin + Vec2{anchor_.x * frame.size.width, anchor_.y * frame.size.height};
    // Moves by the change of place, so an offset added meanwhile stays: at 110 while placed at
    // 100, a new place of 150 gives 160.
    position_ += place - std::exchange(placedAt_, place);
    resize(frame.size);
}

void Node::resize(Size size) {
    layoutDirty_ |= std::exchange(size_, size) != size;
}

void Node::contentChanged() {
    // A node placed by its parent gets its size through `setFrame`, so it does not choose one
    // itself.
    if (!placedByParent()) resize(measure({}));
    invalidateLayout();
}

void Node::invalidateLayout() {
    // Marks up to the root, because `layOut` turns back at the first clean node.
    for (Node* node = this; node; node = node->parent_) node->layoutDirty_ = true;
}

void Node::arrange() {
    for (Node* node : children_) {
        if (node->placement_) placeByPins(*node, size_);
    }
}

void Node::layOut() {
    if (!layoutDirty_) return;
    if (!placedByParent()) resize(measure({}));
    arrange();
    // Cleared before the children are visited: if one of them marks the tree again while it is
    // laid out, the next pass sees it.
    layoutDirty_ = false;
    // Goes by index, as the children may grow in number meanwhile.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->layOut();
}

void Node::settle() {
    if (parent_) return parent_->settle();
    // A list builds its rows while it is laid out, which calls for another pass.
    constexpr int mostPasses = 4;
    for (int pass = 0; pass < mostPasses && layoutDirty_; ++pass) layOut();
}

}  // namespace gb
