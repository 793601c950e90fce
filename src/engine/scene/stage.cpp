/*
 * Runs one scene at a time and routes a single touch through it. A new scene waits as pending
 * until enterPendingScene swaps it in; advance and draw settle the tree before they use it. A
 * press asks the nodes under the finger, topmost first, who claims the touch, and keeps them as
 * weak followers. Moves go to these, or to one alone once it takes over; release and cancel empty
 * the list.
 */
#include "engine/scene/stage.h"

#include <limits>

#include "engine/base/current.h"
#include "engine/render/draw_list.h"

namespace gb {

// Lists nodes from bottom to top: children below zero, the node itself, then the rest. Children
// must be sorted by zOrder, since the first at zero or more ends the lower group. A clipping node
// drops its whole subtree when the position lies outside it.
void TouchDispatcher::collect(Node& node, Vec2 position, std::vector<Node*>& topmostLast) {
    if (!node.visible() || (node.clips() && !node.covers(position))) return;
    auto child = node.children().begin();
    const auto end = node.children().end();
    for (; child != end && (*child)->zOrder() < 0; ++child) collect(**child, position, topmostLast);
    topmostLast.push_back(&node);
    for (; child != end; ++child) collect(**child, position, topmostLast);
}

TouchDispatcher::Claimants TouchDispatcher::claimants(Node& root, const Touch& touch) {
    root.settle();
    std::vector<Node*> candidates;
    collect(root, touch.position, candidates);
    Claimants found;
    // Topmost first; once a panel shields the touch, only the nodes that hold that panel are asked on.
    const auto ask = [&](Node& node) {
        const Claim claim = node.claim(touch);
        if (claim == Claim::watch || claim == Claim::swallow) found.followers.push_back(&node);
        if (claim == Claim::swallow || (claim == Claim::shield && !found.stopper)) found.stopper = &node;
        return claim;
    };
    for (auto node = candidates.rbegin(); node != candidates.rend(); ++node) {
        const Claim claim = ask(**node);
        if (claim == Claim::swallow) return found;
        if (claim != Claim::shield) continue;
        // A shield ends the search underneath, but the panel's ancestors may still follow. A
        // swallow among them replaces the panel as stopper; another shield does not.
        for (Node* holder = (*node)->parent(); holder; holder = holder->parent()) {
            if (ask(*holder) == Claim::swallow) return found;
        }
        return found;
    }
    return found;
}

Node* TouchDispatcher::target(Node& root, Vec2 position) {
    return claimants(root, {Touch::Phase::began, position, position, position}).stopper;
}

void TouchDispatcher::tell(const Weak<Node>& follower, Touch touch) {
    Node* node = follower.get();
    if (!node) return;
    // A node that is hidden or off the stage hears cancelled instead. The touch is a copy, so
    // other followers still hear ended.
    if (touch.phase == Touch::Phase::ended && !(node->onStage() && node->shown()))
        touch.phase = Touch::Phase::cancelled;
    Callback<>{node, [&] { node->touched(touch); }}();
}

void TouchDispatcher::press(Node& root, Vec2 position) {
    cancel();
    touch_ = {Touch::Phase::began, position, position, position};
    takenOver_ = false;
    auto [found, stopper] = claimants(root, touch_);
    // When nothing stops the touch, the climb starts at the lowest follower. Draggable ancestors
    // join even if a child swallowed the touch, because offerTakeover chooses only among
    // followers.
    Node* const deepest = stopper ? stopper : found.empty() ? nullptr : found.back();
    for (Node* node = deepest ? deepest->parent() : nullptr; node; node = node->parent()) {
        if (node->drags() && !std::ranges::count(found, node)) found.push_back(node);
    }
    followers_.assign(found.begin(), found.end());
    for (Node* node : found) tell(node, touch_);
}

void TouchDispatcher::move(Vec2 position) {
    touch_ = {Touch::Phase::moved, position, touch_.position, touch_.start};
    if (!takenOver_) offerTakeover();
    // Goes through a copy, since a callback may press or cancel and change followers_.
    for (const auto& follower : std::vector(followers_)) tell(follower, touch_);
}

void TouchDispatcher::offerTakeover() {
    const auto taker =
        std::ranges::find_if(followers_, [&](const auto& node) { return node && node->takesOver(touch_); });
    if (taker == followers_.end()) return;
    takenOver_ = true;
    Node* const winner = taker->get();
    Touch cancelled = touch_;
    cancelled.phase = Touch::Phase::cancelled;
    // The winner alone is stored before the others are told, so a cancel from one of their
    // callbacks reaches only the winner.
    for (const auto& follower : std::exchange(followers_, {winner})) {
        if (follower.get() != winner) tell(follower, cancelled);
    }
}

void TouchDispatcher::release(Vec2 position) {
    touch_ = {Touch::Phase::ended, position, touch_.position, touch_.start};
    for (const auto& follower : std::exchange(followers_, {})) tell(follower, touch_);
}

void TouchDispatcher::cancel() {
    touch_.phase = Touch::Phase::cancelled;
    for (const auto& follower : std::exchange(followers_, {})) tell(follower, touch_);
}

void TouchDispatcher::wheel(Node& root, Vec2 position, float notches) {
    Node* node = target(root, position);
    while (node && !node->wheeled(notches)) node = node->parent();
}

Stage::~Stage() {
    clear();
}

void Stage::replaceScene(Owned<> scene) {
    pendingScene_ = std::move(scene);
}

void Stage::remove(const Node& scene) {
    if (&scene == pendingScene_.get()) pendingScene_.reset();
    if (&scene != scene_.get()) return;
    // Followers hear the cancel while their scene is still on the stage.
    touches_.cancel();
    scene_->leaveStage();
    scene_.reset();
}

void Stage::clear() {
    if (scene_) remove(*scene_);
    pendingScene_.reset();
    Node::destroyRetired();
}

void Stage::enterPendingScene() {
    if (!pendingScene_) return;
    if (scene_) remove(*scene_);
    scene_ = std::move(pendingScene_);
    scene_->setSize(screenSize_);
    scene_->enterStage();
}

void Stage::advance(double seconds, double clockSeconds) {
    if (!scene_) return;
    // Actions read where their nodes are when they start.
    scene_->settle();
    // The list is complete before any node runs, so nodes added meanwhile are not in it.
    activeNodes_.clear();
    scene_->collectActive(activeNodes_);
    for (Node* node : activeNodes_) node->advance(seconds, clockSeconds);
}

double Stage::nextDue(TimerList& (Node::*list)()) const {
    double due = std::numeric_limits<double>::infinity();
    if (!scene_) return due;
    std::vector<Node*> nodes;
    scene_->collectActive(nodes);
    for (Node* node : nodes) due = std::min(due, (node->*list)().nextDue());
    return due;
}

double Stage::nextTimerDue() const {
    return nextDue(&Node::timers);
}

double Stage::nextClockTimerDue() const {
    return nextDue(&Node::clockTimers);
}

void Stage::draw(DrawList& list) {
    if (!scene_) return;
    scene_->settle();
    // What lies wholly under an opaque page is not drawn; a page that slides, fades or leaves a gap hides
    // nothing.
    Cover cover{.skipUntil = cover_ && cover_->hidesAll(list) ? cover_.get() : nullptr};
    // Last frame's cover counts only if it still hides everything; the one found now serves the
    // next frame.
    scene_->render(list, {}, cover);
    cover_ = cover.found;
}

void Stage::press(Vec2 position) {
    // The old focus goes before the touch is handed on, so a focus set in answer to the press
    // stays.
    if (focus() && !focus()->covers(position)) setFocus(nullptr);
    if (scene_) touches_.press(*scene_, position);
}

void Stage::wheel(Vec2 position, float notches) {
    if (scene_) touches_.wheel(*scene_, position, notches);
}

TextInput* Stage::focus() const {
    // A hidden or removed input is only passed over here; focus_ keeps it, so it has the focus
    // again once shown.
    return focus_ && focus_->onStage() && focus_->shown() ? focus_.get() : nullptr;
}

void Stage::setFocus(TextInput* input) {
    TextInput* const previous = std::exchange(focus_, input).get();
    if (previous && previous != input) previous->focusLost();
}

Stage& stage() {
    return Current<Stage>::get();
}

Size screenSize() {
    return stage().screenSize();
}

}  // namespace gb
