#include "features/guide/spotlight.h"

#include "conf/guide/guide.h"
#include "engine/scene/search.h"
#include "engine/scene/stage.h"
#include "engine/ui/scroll_view.h"
#include "features/guide/guide_view.h"
#include "frame/effect_mgr.h"
#include "frame/managers.h"

namespace gb {
namespace {

void scrollIntoSight(const Node& control) {
    for (Node* above = control.parent(); above; above = above->parent()) {
        auto* list = dynamic_cast<ScrollView*>(above);
        if (list && !dynamic_cast<PageView*>(list)) list->reveal(control);
    }
}

bool canBeTapped(const Node& control, Node& scene) {
    const Vec2 middle = control.worldBounds().center();
    const Node* target = TouchDispatcher::target(scene, middle);
    if (!target || !Rect{{}, screenSize()}.contains(middle)) return false;
    // A step may also name a mark that a button shows, to find the button in that state.
    return target->isWithin(control) || (control.parent() == target && target->answersTaps());
}

std::optional<Rect> windowOf(const GuideRow& step) {
    if (step.controls.empty()) return step.rect->on(screenSize());
    Node* scene = stage().scene();
    if (!scene) return std::nullopt;
    scene->settle();
    const std::vector<Node*> nodes = shownNodes(*scene);
    for (const std::string& path : step.controls) {
        const auto control =
            std::ranges::find_if(nodes, [&](const Node* node) { return matchesPath(*node, path); });
        if (control == nodes.end()) continue;
        scrollIntoSight(**control);
        if (canBeTapped(**control, *scene)) return (*control)->worldBounds();
    }
    return std::nullopt;
}

/// The hand reaches down and to the right of its fingertip; near those edges it is mirrored to stay in sight.
void pointAt(Node& finger, Vec2 target) {
    constexpr float reach = 110;
    finger.setPosition(finger.parent()->toLocal(target));
    finger.setScale(target.x > screenSize().width - reach ? -1 : 1, target.y < reach ? -1 : 1);
}

}  // namespace

Spotlight::Spotlight() : finger_(add()) {
    setName("Spotlight");
    mgr().effect->playOn(finger_, guide_effect::id, guide_effect::finger);
    everyFrame([this](float) { follow(); });
    follow();
}

void Spotlight::aimAt(const GuideRow* step) {
    step_ = step;
    follow();
}

void Spotlight::follow() {
    // Or the search would find every control covered by the old window.
    window_.reset();
    if (step_) window_ = windowOf(*step_);
    finger_.setVisible(window_.has_value());
    if (window_) pointAt(finger_, window_->center());
}

Claim Spotlight::claim(const Touch& touch) {
    if (!window_) return Claim::ignore;
    const Vec2 at = touch.position;
    const bool inside = at.x > window_->left() && at.x < window_->right() && at.y > window_->bottom() &&
                        at.y < window_->top();
    return inside ? Claim::ignore : Claim::swallow;
}

}  // namespace gb
