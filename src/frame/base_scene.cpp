#include "frame/base_scene.h"

#include "frame/loading.h"
#include "frame/managers.h"
#include "frame/view_mgr.h"

namespace gb {

BaseScene::BaseScene() : rootLayer_(add()) {
    setSize(screenSize());
    rootLayer_.setSize(screenSize());
}

void BaseScene::addView(BaseView& view, int) {
    mgr().ViewMgr->place(view, rootLayer_);
}

void BaseScene::addLoading(bool) {
    Loading& overlay = mgr().ViewMgr->createView(_viewname::LOADING_VIEW);
    overlay.setData(false);
    mgr().ViewMgr->place(overlay, *this);
}

void BaseScene::changeSceneCompleteCall(Callback<> callback) {
    if (callback) changeComplete_ = std::move(callback);
}

void BaseScene::onEnter() {
    G_ClearTexture____();
    changeComplete_();
}

void BaseScene::onExit() {
    changeComplete_ = {};
    mgr().ViewMgr->rescueFrom(*this);
}

}  // namespace gb
