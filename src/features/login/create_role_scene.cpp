/*
 * Opens the role creation view when its scene loads, and brings a player to the starter choice
 * from whichever scene is current.
 */
#include "features/login/create_role_scene.h"

#include "features/login/create_role_view.h"
#include "features/navigation/navigation.h"
#include "frame/managers.h"
#include "frame/scene_mgr.h"
#include "frame/view_mgr.h"
#include "net/proxies.h"

namespace gb {

void CreateRoleScene::loading(Callback<> done) {
    addView(mgr().ViewMgr->createView(_viewname::CREATE_ROLE));
    done();
}

void enterStarterChoice() {
    const auto choose = [] {
        // The view is looked up when this runs, perhaps after a scene load, and may be absent.
        if (auto* view = mgr().ViewMgr->get(_viewname::CREATE_ROLE)) view->FightOver();
    };
    if (mgr().SceneMgr->checkCurScene() == _scenename::ROLE) return choose();
    mgr().SceneMgr->LoadingScene(_scenename::ROLE, {.completeCallFun = {&mgr(), choose}});
}

}  // namespace gb
