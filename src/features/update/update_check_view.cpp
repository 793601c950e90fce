/*
 * Decides whether an update check is needed and shows its progress. startChecking either hands
 * over to the checker, which reports back through the public methods here, or goes straight to the
 * login. The checker also calls it to try again after a failure.
 */
#include "features/update/update_check_view.h"

#include "engine/host/engine.h"
#include "features/common/screen.h"
#include "frame/game.h"

namespace gb {

void UpdateCheckView::init() {
    // Both fades take no time, so the dots blink: half a second gone, half a second there.
    const Action pause = act::delay(0.5);
    child("Text_dots").run(act::forever(act::sequence({act::fadeOut(0), pause, act::fadeIn(0), pause})));
    onTap("Panel_restart", [] { engine().requestExit(); });
    // init runs before the view is registered, and a check that is not needed ends at once in
    // updateComplete, so the start is left to a timer.
    after(0, [this] { startChecking(); });
}

void UpdateCheckView::startChecking() {
    setWordMiddle(tr("UPDATE_DEC12"));
    game().reloadVersion();
    // Windows needs g_win_update as well; elsewhere debug_check_version alone decides.
    const bool needed = globals().quor.platform != platform_type::windows || globals().g_win_update;
    needed&& globals().version.debug_check_version ? checker_.checkCurrentServerVersion() : updateComplete();
}

void UpdateCheckView::setWordMiddle(std::string_view text) {
    child("Panel_update").setVisible(true);
    child("Panel_progress").setVisible(false);
    label("Text_info").setText(text);
}

void UpdateCheckView::showVersions(int64_t local, int64_t newest) {
    label("Text_local").setText(tr("UPDATE_LOCAL_VERSION", local));
    label("Text_server").setText(tr("UPDATE_SERVER_VERSION", newest));
}

void UpdateCheckView::updateIng(std::string_view text, double percent) {
    child("Panel_progress").setVisible(true);
    label("Text_info").setText(text);
    child<ProgressBar>("Bar").setPercent(percent);
}

void UpdateCheckView::showFailure() {
    child("Panel_update").setVisible(false);
}

void UpdateCheckView::restartCheck() {
    child("Panel_restart").setVisible(true);
}

void UpdateCheckView::updateComplete() {
    setWordMiddle(tr("UPDATE_SKIPPED"));
    cache().clear();
    mgr().SceneMgr->getNowShowScene()->createLoginView();
}

}  // namespace gb
