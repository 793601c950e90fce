#include "frame/toast.h"

#include "conf/colors.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/ui/layout.h"
#include "frame/managers.h"
#include "frame/scene_mgr.h"

namespace gb {
namespace {

constexpr const char* toastName = "tips";
constexpr int aboveEveryView = 100;

Action riseIn() {
    const Vec2 top = screenSize().center() + Vec2{0, 100};
    return act::sequence({act::parallel({act::fadeIn(0.5), act::moveTo(1, top)}), act::delay(0.5)});
}

/// Null while there is no scene.
Node* addBar(std::vector<TextRun> runs, const Action& action) {
    BaseScene* scene = mgr().SceneMgr->getNowShowScene();
    if (!scene) return nullptr;
    Node& bar = scene->adopt(layouts().make("Toast", "Bar"));
    bar.setZOrder(aboveEveryView);
    bar.child<Label>("Text").setRuns(std::move(runs));
    bar.run(act::sequence({action, act::removeSelf()}));
    return &bar;
}

}  // namespace

void showToast(std::string_view text) {
    G_TipsAction(text, riseIn(), 0);
}

void G_TipsAction(std::string_view text, const Action& action, std::optional<int> opacity) {
    Node* bar = addBar({{std::string(text)}}, action);
    if (!bar) return;
    const auto& siblings = bar->parent()->children();
    const auto previous = std::ranges::find(siblings, toastName, &Node::name);
    if (previous != siblings.end()) (*previous)->removeFromParent();
    bar->setName(toastName);
    if (opacity) bar->setOpacity(*opacity);
}

void G_TipsMoveUpStr(std::string_view text) {
    G_TipsAction(text, act::parallel({act::moveTo(1, {screenSize().width / 2, 800}), act::fadeOut(1)}));
}

void G_TipsOfzs(std::string_view text, int64_t amount, std::string_view icon) {
    addBar({{std::string(text)}, {.image = std::string(icon)}, {std::to_string(amount), COLOR[2]}}, riseIn());
}

}  // namespace gb
