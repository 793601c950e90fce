#include "support/panel_holes.h"

#include <fmt/format.h>

#include <array>
#include <unordered_map>

#include "engine/anim/armature.h"
#include "engine/render/sprite.h"
#include "engine/scene/search.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/ui/controls.h"
#include "frame/managers.h"
#include "frame/view_mgr.h"

namespace gb {
namespace {

/// The shares of a panel's width and height at which its frame is looked for, besides its gaps.
constexpr std::array samples{0.03f, 0.25f, 0.5f, 0.75f, 0.97f};
/// A panel narrower than this has no frame to speak of.
constexpr float leastSide = 8;

using Order = std::unordered_map<const Node*, size_t>;

/// The nodes in the order that they are drawn, which touches meet from the other end.
void drawingOrder(const Node& node, Order& order) {
    if (!node.visible()) return;
    auto child = node.children().begin();
    const auto end = node.children().end();
    for (; child != end && (*child)->zOrder() < 0; ++child) drawingOrder(**child, order);
    order.emplace(&node, order.size());
    for (; child != end; ++child) drawingOrder(**child, order);
}

bool drawsOrAnswers(const Node& node) {
    if (node.touchable()) return true;
    if (const auto* panel = dynamic_cast<const Panel*>(&node)) return panel->painted();
    if (const auto* label = dynamic_cast<const Label*>(&node)) return !label->text().empty();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->image() != nullptr;
    return dynamic_cast<const DigitLabel*>(&node) || dynamic_cast<const Shape*>(&node) ||
           dynamic_cast<const Armature*>(&node) || dynamic_cast<const ProgressBar*>(&node) ||
           dynamic_cast<const CheckBox*>(&node) || dynamic_cast<const EditBox*>(&node);
}

/// Whether something of the panel's own, drawn on it or answering, lies at the place.
bool ownContentAt(Node& panel, Vec2 place) {
    const std::vector<Node*> nodes = shownNodes(panel);
    return std::any_of(nodes.begin() + 1, nodes.end(),
                       [&](const Node* node) { return drawsOrAnswers(*node) && node->covers(place); });
}

Rect visiblePart(const Node& node) {
    Rect box = node.worldBounds().intersection({{}, screenSize()});
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clips()) box = box.intersection(above->worldBounds());
    }
    return box;
}

/// A grid over the panel, and the middles between its children side by side or one above the other.
std::vector<Vec2> placesToTry(const Node& panel, const Rect& box) {
    std::vector<Vec2> places;
    for (const float across : samples) {
        for (const float down : samples)
            places.push_back(box.origin + Vec2{box.size.width * across, box.size.height * down});
    }
    const Node* previous = nullptr;
    for (const Node* child : panel.children()) {
        if (!child->visible()) continue;
        if (previous)
            places.push_back((previous->worldBounds().center() + child->worldBounds().center()) * 0.5f);
        previous = child;
    }
    return places;
}

bool holds(const Node& holder, const Node& node) {
    return &holder == &node || node.isWithin(holder);
}

}  // namespace

std::string FramePoint::describe() const {
    return fmt::format("{} lets a touch at {:.0f}, {:.0f} through to {}", panel->path(), place.x, place.y,
                       reached ? reached->path() : "nothing");
}

std::vector<FramePoint> panelFrames(Node& scene) {
    scene.settle();
    Order order;
    drawingOrder(scene, order);
    std::vector<FramePoint> points;
    for (BaseView* view : mgr().ViewMgr->views()) {
        if (!view->onStage() || !view->shown()) continue;
        for (Node* node : shownNodes(*view)) {
            auto* panel = dynamic_cast<Panel*>(node);
            if (!panel || !panel->painted() || panel->switchedOff() || panel->answersTaps()) continue;
            const Rect box = visiblePart(*panel);
            if (box.size.width < leastSide || box.size.height < leastSide) continue;
            for (const Vec2 place : placesToTry(*panel, box)) {
                if (!box.contains(place) || ownContentAt(*panel, place)) continue;
                const Node* reached = TouchDispatcher::target(scene, place);
                const bool beneath = reached && !holds(*panel, *reached) && !holds(*reached, *panel) &&
                                     order.at(reached) < order.at(panel);
                points.push_back({panel, place, reached, beneath});
            }
        }
    }
    return points;
}

}  // namespace gb
