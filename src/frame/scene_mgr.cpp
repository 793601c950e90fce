/*
 * Builds a scene from its registered maker, lets it load, then hands it to the stage. `entering_`
 * owns the scene from `createScene` to `runScene`, and so doubles as the lock that makes
 * `LoadingScene` drop a second change. `scenes_` and `current_` hold weak references, so a lookup
 * gives null once a scene is gone.
 */
#include "frame/scene_mgr.h"

#include "cache/globals.h"
#include "engine/scene/stage.h"

namespace gb {

BaseScene* SceneMgr::get(std::string_view name) const {
    const auto found = scenes_.find(name);
    return found == scenes_.end() ? nullptr : found->second.get();
}

std::string_view SceneMgr::checkCurScene() const {
    return current_ ? std::string_view(current_->name()) : "";
}

void SceneMgr::LoadingScene(std::string_view name, const SceneChange& change) {
    if (checkCurScene() == name || entering_) return;
    changing(name);
    BaseScene* scene = createScene(name);
    if (!scene) return;
    // A false value covers the loading only: `ready` sets it back to true before the scene takes
    // the stage.
    globals().load_main_view = change.loadMainView;

    const auto entered = [scene, callback = change.completeCallFun] {
        callback();
        scene->checkLoginUpdate();
    };
    const auto ready = [this, scene, entered] {
        globals().load_main_view = true;
        runScene(*scene);
        scene->changeSceneCompleteCall({scene, entered});
    };
    try {
        scene->loading({scene, ready});
    } catch (...) {
        // Or no scene could ever be entered again.
        entering_.reset();
        throw;
    }
}

void SceneMgr::LoginSceneWithUpdateCheck(Callback<> callback) {
    LoadingScene(_scenename::LOGIN, {.completeCallFun = std::move(callback)});
}

// Goes around `LoadingScene`, which would drop a change from the login scene to itself. So there
// is no loading step and `changing` is not raised.
void SceneMgr::updateEnterScene() {
    BaseScene* scene = createScene(_scenename::LOGIN);
    if (!scene) return;
    scene->changeSceneCompleteCall({scene, [scene] { scene->createLoginView(); }});
    runScene(*scene);
}

BaseScene* SceneMgr::createScene(std::string_view name) {
    const auto maker = makers_.find(name);
    if (maker == makers_.end()) {
        log::debug("there is no scene \"{}\"", name);
        return nullptr;
    }
    // One of this name can still be on the stage, left in this very frame. Its views must not be reused.
    if (BaseScene* leaving = get(name)) stage().remove(*leaving);

    log::debug("Scene:{}被创建", name);
    BaseScene* scene = maker->second();
    entering_.reset(scene);
    scene->setName(name);
    scenes_[scene->name()] = scene;
    return scene;
}

void SceneMgr::runScene(BaseScene& scene) {
    current_ = scene;
    // Giving the scene away empties `entering_`, which lets the next change begin.
    stage().replaceScene(std::move(entering_));
}

}  // namespace gb
