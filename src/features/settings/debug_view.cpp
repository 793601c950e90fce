/*
 * Wires the debug panel's buttons to the fight scene, the SDK and a command window, and measures
 * the frame rate. The command window sends the typed text to the server and can print how often
 * each tile code occurs in the big world.
 */
#include "features/settings/debug_view.h"

#include <map>

#include "conf/big_world/big_world.h"
#include "features/common/screen.h"
#include "features/login/sdk_bridge.h"
#include "frame/scene_mgr.h"
#include "net/net_mgr.h"

namespace gb {

void DebugView::init() {
    onTap("Button_console", [] { mgr().ViewMgr->showView(_viewname::DEBUG_TEST); });
    onTap("Button_fight", [] {
        globals().fight_test = true;
        mgr().SceneMgr->LoadingScene(_scenename::FIGHT);
    });
    onTap("Button_results", [] {
        mgr().sdk->showResults();
        G_TipsOfstr("aaaa1");
    });
    onTap("Button_logout", [] {
        mgr().sdk->logout();
        G_TipsOfstr("bbb");
    });
    everyFrame([this](float seconds) { countFrame(seconds); });
}

void DebugView::countFrame(float seconds) {
    ++frames_;
    // The window closes on the first frame at or past one second, so the count is divided by the
    // time really elapsed: 61 frames in 1.02 s show 59.8 fps.
    if ((elapsed_ += seconds) < 1) return;
    label("Text_frames").setText(fmt::format("{:.1f} fps", float(frames_) / elapsed_));
    frames_ = 0;
    elapsed_ = 0;
}

void DebugTestView::init() {
    onTap("Button_send", [this] { mgr().NetMgr->testCommand(child<EditBox>("Edit_command").text()); });
    onTap("Button_map", [this] {
        std::map<int, int> counts;
        // A code met for the first time starts at 0, and the map keeps the printed codes in
        // ascending order.
        for (const int code : conf().BigWorld->tiles()) ++counts[code];
        std::string text;
        for (const auto& [code, count] : counts) text += fmt::format("{}:{} ", code, count);
        Label& cells = label("Text_cells");
        cells.setText(text);
        cells.setVisible(true);
    });
}

}  // namespace gb
