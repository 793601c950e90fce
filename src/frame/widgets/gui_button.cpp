/*
 * Finds or adds a badge child on a node, then shows it as a count, a bare dot or not at all.
 */
#include "frame/widgets/gui_button.h"

#include "cache/red_points.h"
#include "engine/text/label.h"
#include "engine/ui/layout.h"

namespace gb {
namespace {

constexpr const char* badgeName = "Badge";
constexpr int64_t mostShown = 99;

Node& addRedPoint(Node& button, Vec2 inset) {
    Node& badge = button.adopt(layouts().make("Badge", badgeName));
    const Length edge{1, true};
    badge.setPlacement(std::make_shared<Placement>(Placement{
        .x = {.at = edge, .offset = -inset.x}, .y = {.at = edge, .offset = -inset.y}, .floats = true}));
    return badge;
}

}  // namespace

GUIButton::GUIButton(Node& button, Vec2 inset) {
    // A child of this name is reused, so handles on the same button share one badge.
    const auto own = std::ranges::find(button.children(), badgeName, &Node::name);
    badge_ = own != button.children().end() ? **own : addRedPoint(button, inset);
}

void GUIButton::setNumber(int64_t number) const {
    if (!badge_) return;
    const bool dot = number == plainDot;
    // plainDot is tested apart from the count, so it shows even if it is not above 0.
    badge_->setVisible(dot || number > 0);
    badge_->setScale(dot ? 0.7f : 1);
    Label& count = badge_->child<Label>("num");
    count.setVisible(!dot);
    // 150 shows as 99.
    if (!dot) count.setNumber(std::clamp<int64_t>(number, 0, mostShown));
}

}  // namespace gb
