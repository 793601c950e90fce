/*
 * Runs the end-of-battle screen: a glow that pulses without end, clips and a caption in one
 * animation layer, value rows, and the tap that leaves. Leaving takes two steps: notePress judges
 * a press when it begins, and the tap handler then spends that verdict. Until acceptTaps has run,
 * a tap does nothing.
 */
#include "features/battle/result_view.h"

#include "engine/scene/touch.h"
#include "features/chat/horn_tips_view.h"
#include "features/common/screen.h"
#include "features/task/task_banner.h"
#include "frame/bone_load_mgr.h"

namespace gb {

void ResultView::init() {
    child("Panel_touch").onTouch({this, [this](const Touch& touch) { notePress(touch); }});
    onTap("Panel_touch", [this] { onPanelClickHandler(); });
    const auto breathe = [](int opacity, float scale) {
        return act::parallel({act::fadeTo(1, opacity), act::scaleTo(1, scale)});
    };
    child("Image_glow").run(act::forever(act::sequence({breathe(100, 0.95f), breathe(255, 1.2f)})));
}

Armature& ResultView::playClip(int effectId, int clip, int depth, Vec2 position) {
    Armature& armature = child("Animation").adopt(mgr().BoneLoad->loadArmature(effectId, clip));
    armature.setZOrder(depth);
    armature.setPosition(position);
    return armature;
}

void ResultView::PlayWenzi(std::string_view image, float height, Callback<> onLanded) {
    constexpr int captionDepth = 1000;
    Sprite& caption = child("Animation").add<Sprite>(image);
    caption.setName("Caption");
    caption.setZOrder(captionDepth);
    caption.setPosition({0, 200});
    // The steps are offsets from the height: for 100 the caption goes from 200 to 60, 130, 70, 100
    // and 80. The callback runs after these moves, 0.4 seconds in all.
    const auto to = [height](double seconds, float y) { return act::moveTo(seconds, {0, height + y}); };
    caption.run(act::sequence({to(0.08, -40), to(0.12, 30), to(0.05, -30), to(0.1, 0), to(0.05, -20),
                               act::call(std::move(onLanded))}));
}

Node& ResultView::showAmount(std::string_view row, int64_t amount) {
    Node& shown = child(row);
    shown.setVisible(true);
    shown.child<Label>("Text_value").setNumber(amount);
    return shown;
}

void ResultView::acceptTaps() {
    isCanClick_ = true;
    child("Text_hint").setVisible(true);
}

void ResultView::notePress(const Touch& touch) {
    // Taps that go on from the battle, on its skip button or anywhere, would close the result unseen: only a
    // press that begins once the screen takes taps, after the finger has rested a moment, leaves it.
    constexpr double rest = 0.5;
    // Read the rest flag before it is cleared below, or no press could ever leave.
    if (touch.phase == Touch::Phase::began) pressLeaves_ = isCanClick_ && fingerRested_;
    if (touch.phase == Touch::Phase::moved) return;
    fingerRested_ = false;
    // A timer left from an earlier touch would report rest too soon.
    restTimer_.cancel();
    restTimer_ = after(rest, [this] { fingerRested_ = true; });
}

void ResultView::onPanelClickHandler() {
    // The first test short-circuits, so a refused press leaves isCanClick_ set for the next one.
    // An accepted press clears both, so a second tap cannot take the exit route again.
    if (!std::exchange(pressLeaves_, false) || !std::exchange(isCanClick_, false)) return;
    takeExitRoute(won_);
    if (auto* ticker = mgr().ViewMgr->get(_viewname::HORNTIPS)) ticker->showRedBag();
    onCloseSelfView();
}

void ResultView::onCloseSelfView() {
    closeSelfView();
    G_TaskShow(true);
}

}  // namespace gb
