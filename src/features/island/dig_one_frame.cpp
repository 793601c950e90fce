/*
 * Frames one island and keeps the screen that fits its state open with it. `setData` stores the
 * island, swaps the inner screen and works out how far paging may go. A swipe does not change the
 * island here: it goes to the map as a tap, and the frame changes when `setData` is called again.
 */
#include "features/island/dig_one_frame.h"

#include "cache/dig.h"
#include "engine/base/log.h"
#include "features/common/screen.h"
#include "features/island/dig_challenge_view.h"
#include "features/island/dig_main_frame.h"
#include "features/island/dig_progress_view.h"
#include "features/island/dig_set_view.h"
#include "frame/widgets/scoll_layer.h"

namespace gb {

void DigOneFrame::init() {
    onTap("Panel_3/Button_10", [this] { onCloseSelfView(); });
    auto& swipe = child<ScollLayer>("Panel_2/Swipe");
    swipe.setMoveLeftCalllBack({this, [this] { page(1); }});
    swipe.setMoveRightCalllBack({this, [this] { page(-1); }});
}

void DigOneFrame::setData(const IslandRecord& island, bool own, Id64 roleId) {
    if (island.daoId < 1 || island.daoId > islandCount) {
        log::debug("there is no island {}", island.daoId);
        return onCloseSelfView();
    }
    cache().Dig->keepCurDaoId(island.daoId);
    island_ = island;
    own_ = own;
    roleId_ = roleId;
    sprite("Panel_3/Image_title").setImage(assetAt("font.DIG_NAME", island.daoId));
    openSubView();
    // One past the highest island is allowed, for the one next to unlock: a highest of 3 gives 4,
    // while 6 stays at `islandCount`.
    highest_ = std::min(cache().Dig->getMaxDaoid(own) + 1, islandCount);
    showArrows();
}

void DigOneFrame::openSubView() {
    closeSubView();
    const int state = island_.state;
    if (state == island_state::idle) {
        mgr().ViewMgr->showView(_viewname::DIG_SET).setData(island_);
        subView_ = _viewname::DIG_SET.path;
        return;
    }
    // States not caught here or above, `nextToUnlock` among them, fall through to the challenge
    // screen.
    if (state == island_state::running || state == island_state::rescued || island_state::isAttacked(state)) {
        mgr().ViewMgr->showView(_viewname::DIG_PROGRESS).setData(own_, island_, roleId_);
        subView_ = _viewname::DIG_PROGRESS.path;
        return;
    }
    mgr().ViewMgr->showView(_viewname::DIG_CHALLENGE).setData(island_);
    subView_ = _viewname::DIG_CHALLENGE.path;
}

void DigOneFrame::closeSubView() {
    // `exchange` empties `subView_` before `closeView` runs, so a second call finds nothing left
    // to close.
    if (!subView_.empty()) mgr().ViewMgr->closeView(std::exchange(subView_, {}));
}

void DigOneFrame::showArrows() {
    auto& left = child("Image_left");
    auto& right = child("Image_right");
    left.setVisible(true);
    right.setVisible(true);
    if (highest_ <= island_.daoId) {
        right.setVisible(false);
    } else if (island_.daoId == 1) {
        left.setVisible(false);
    }
}

// Does nothing when the map is not open or the target lies outside 1 to `highest_`.
void DigOneFrame::page(int step) {
    const int target = island_.daoId + step;
    if (target < 1 || target > highest_) return;
    if (auto* map = mgr().ViewMgr->get(_viewname::DIG_MIAN)) map->callByid(target);
}

void DigOneFrame::onCloseSelfView() {
    closeSubView();
    closeSelfView();
}

}  // namespace gb
