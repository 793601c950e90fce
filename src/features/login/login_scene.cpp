/*
 * Shows one view at a time, first the update check and then the login screen, with replaceView()
 * closing the one before.
 */
#include "features/login/login_scene.h"

#include "features/login/login_view.h"
#include "features/login/sdk_bridge.h"
#include "features/update/update_check_view.h"
#include "frame/managers.h"
#include "frame/view_mgr.h"

namespace gb {

void LoginScene::checkLoginUpdate() {
    auto& update = mgr().ViewMgr->createView(_viewname::UPDATE_VIEW);
    update.setAppVersion(mgr().sdk->getProjectVersion());
    replaceView(update);
}

void LoginScene::createLoginView() {
    mgr().sdk->login();
    replaceView(mgr().ViewMgr->createView(_viewname::LOGIN));
}

void LoginScene::replaceView(BaseView& view) {
    // The check for the same view keeps a view that is already shown from being closed just before
    // it is added again.
    if (view_ && view_.get() != &view) view_->closeSelfView();
    view_ = view;
    addView(view);
}

}  // namespace gb
