#include "frame/loading.h"

#include "engine/render/renderer.h"
#include "frame/managers.h"
#include "frame/scene_mgr.h"
#include "frame/view_mgr.h"

namespace gb {

void Loading::init() {
    constexpr double shortestStay = 1;
    after(shortestStay, [this] {
        ready_ = true;
        if (onDone_) finish();
    });
}

void Loading::setData(bool transparent) {
    child("Panel_1").setVisible(!transparent);
}

void Loading::loadEnd(Callback<> onDone) {
    if (onDone) onDone_ = std::move(onDone);
    // A follow-up that is waiting for its second must not be lost to another wait's end.
    if (ready_ || !onDone_) finish();
}

void Loading::finish() {
    const auto onDone = std::exchange(onDone_, std::nullopt);
    closeSelfView();
    if (onDone) (*onDone)();
}

void G_Loading(bool show, Callback<> onDone, bool transparent) {
    Loading* overlay = mgr().ViewMgr->get(_viewname::LOADING_VIEW);
    BaseScene* scene = mgr().SceneMgr->getNowShowScene();
    if (show && !overlay && scene) scene->addLoading(transparent);
    // Another reply may have taken the overlay down; what waited behind it must still happen.
    if (!show) overlay ? overlay->loadEnd(std::move(onDone)) : onDone();
}

void G_ClearTexture____() {
    freeUnusedTextures();
}

}  // namespace gb
