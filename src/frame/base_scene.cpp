/*
 * Builds one node per band under the root layer and sorts views into them.
 */
#include "frame/base_scene.h"

#include "frame/loading.h"
#include "frame/managers.h"
#include "frame/view_mgr.h"

namespace gb {

BaseScene::BaseScene() : rootLayer_(add()) {
    setSize(screenSize());
    rootLayer_.setSize(screenSize());
    for (const BandRow& row : bandTable) {
        Node& band = rootLayer_.add();
        band.setName(row.name);
        band.setSize(screenSize());
        band.setZOrder(row.depth);
        // Stored by enum value, which is how band() looks it up.
        bands_[size_t(row.band)] = &band;
    }
}

void BaseScene::addView(BaseView& view, std::optional<Band> band) {
    const std::optional<view_show_type> type = view.presentation().showtype;
    // A band named by the opener wins, then the show type; a view with neither goes to the page
    // band.
    const Band chosen = band ? *band : type ? bandOf(*type) : Band::page;
    mgr().ViewMgr->place(view, this->band(chosen));
}

void BaseScene::addLoading(bool) {
    Loading& overlay = mgr().ViewMgr->createView(_viewname::LOADING_VIEW);
    overlay.setData(false);
    addView(overlay);
}

void BaseScene::changeSceneCompleteCall(Callback<> callback) {
    // An empty callback leaves the one set earlier in place.
    if (callback) changeComplete_ = std::move(callback);
}

void BaseScene::onEnter() {
    G_ClearTexture____();
    changeComplete_();
}

void BaseScene::onExit() {
    // Dropped here so that entering the scene again does not repeat it.
    changeComplete_ = {};
    mgr().ViewMgr->rescueFrom(*this);
}

}  // namespace gb
