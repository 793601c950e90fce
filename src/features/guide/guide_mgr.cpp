/*
 * Tracks which guide step the player is on and drives the overlay that shows it. guideId_ is the
 * current step and lastGuideId_ the furthest one known at login; steps advance by consecutive ids
 * until the table has no row or a row ends the guide. Finishing sets both to the finished mark and
 * tells the server.
 */
#include "features/guide/guide_mgr.h"

#include "conf/guide/guide.h"
#include "features/common/screen.h"
#include "features/guide/guide_view.h"
#include "frame/scene_mgr.h"
#include "message/guide.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

constexpr int newcomerPlot = 1904;

const GuideRow* rowOf(int step) {
    return conf().guide->getGuideById(step);
}

GuideView& addGuideView(BaseScene& scene) {
    // One on a scene that is being left would go with that scene.
    const GuideView* open = mgr().ViewMgr->get(_viewname::GUIDE_VIEW);
    if (open && !open->isWithin(scene)) mgr().ViewMgr->closeView(_viewname::GUIDE_VIEW);
    GuideView& view = mgr().ViewMgr->createView(_viewname::GUIDE_VIEW);
    scene.addView(view);
    return view;
}

}  // namespace

void GuideMgr::initGuideId(int furthest) {
    if (globals().g_ios_state == 0) globals().no_guide = true;
    guideId_ = lastGuideId_ = furthest == 0 ? firstStep : furthest;
    if (guideId_ == finished) return;
    const GuideRow* row = rowOf(guideId_);
    if (!row || !rowOf(row->start)) return finish();
    // Resumes at the row's start, not in mid-sequence: a furthest step of 1010 whose start is 1008
    // goes back to 1008, while lastGuideId_ stays 1010.
    guideId_ = row->start;
}

bool GuideMgr::isRunning() const {
    return !globals().no_guide && guideId_ != finished;
}

void GuideMgr::startGuide() {
    BaseScene* scene = mgr().SceneMgr->get(_scenename::MAIN);
    if (isRunning() && scene) addGuideView(*scene).enterGuide({guideId_});
}

void GuideMgr::continueGuide__(std::initializer_list<int> steps) {
    if (isRunning() && std::ranges::count(steps, guideId_) > 0) continueGuide();
}

void GuideMgr::continueGuide() {
    // Read first, because _checkNowGuide moves guideId_ on to another row.
    const int pause = rowOf(guideId_)->pause;
    if (!_checkNowGuide() || pause == GuideRow::ends) return killGuide();
    GuideView* overlay = mgr().ViewMgr->get(_viewname::GUIDE_VIEW);
    if (overlay && pause != GuideRow::waits) overlay->enterGuide({guideId_});
}

bool GuideMgr::_checkNowGuide() {
    while (const GuideRow* row = rowOf(++guideId_)) {
        // With lastGuideId_ at 1010, a once step 1009 is skipped on the replay but 1010 itself is
        // shown; reports to the server begin at 1011.
        if (row->no_multi == GuideRow::never || (row->no_multi == GuideRow::once && guideId_ < lastGuideId_))
            continue;
        if (guideId_ > lastGuideId_) mgr().NetMgr->send(GuideStepRequest{guideId_});
        return true;
    }
    return false;
}

void GuideMgr::checkGuideEnd() {
    const GuideRow* row = rowOf(guideId_);
    if (row && row->pause == GuideRow::ends) finish();
}

// Leaves the overlay open: GuideView closes itself after checkGuideEnd, and killGuide closes it
// explicitly.
void GuideMgr::finish() {
    guideId_ = lastGuideId_ = finished;
    mgr().NetMgr->send(GuideStepRequest{finished});
}

void GuideMgr::killGuide() {
    finish();
    pauseGuide();
}

void GuideMgr::pauseGuide() {
    mgr().ViewMgr->closeView(_viewname::GUIDE_VIEW);
}

void GuideMgr::startFightPlot(const GuideEntry& entry) {
    BaseScene* scene = mgr().SceneMgr->getNowShowScene();
    // With no scene to play over, the callback still runs, so the caller can carry on.
    if (!scene) return entry.endPlotCall();
    GuideView& overlay = addGuideView(*scene);
    overlay.enterGuide(entry);
    if (entry.id == newcomerPlot) overlay.playNewerEffect();
}

}  // namespace gb
