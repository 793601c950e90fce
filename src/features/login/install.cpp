/*
 * Registers the login proxy, scenes and views with the game, and connects the proxy's signals to
 * the views and the SDK bridge that act on them.
 */
#include "features/login/create_pet_view.h"
#include "features/login/create_role_scene.h"
#include "features/login/create_role_view.h"
#include "features/login/login_proxy.h"
#include "features/login/login_scene.h"
#include "features/login/login_view.h"
#include "features/login/pre_scene.h"
#include "features/login/sdk_bridge.h"
#include "features/update/update_check_view.h"
#include "frame/game.h"

namespace gb {
namespace {

// The handlers look up their view when the signal fires, since it may not be open then; in that
// case the signal has no effect on it.
void listenTo(LoginProxy& login) {
    login.roleMissing.connect(&login, [] {
        if (auto* view = mgr().ViewMgr->get(_viewname::LOGIN)) view->resCreateRole();
    });
    login.roleCreated.connect(
        &login, [](const std::string& roleId) { mgr().sdk->extendInfoSubmit(RoleReport::created, roleId); });
    login.nameAccepted.connect(&login, [] {
        if (auto* view = mgr().ViewMgr->get(_viewname::CREATE_ROLE)) view->setNext();
    });
}

}  // namespace

void installLogin(Game& game) {
    mgr().create(mgr().sdk);
    game.addProxy(proxy().Login);
    // Follows addProxy() because listenTo() needs the proxy object itself.
    listenTo(*proxy().Login);
    game.addScene(_scenename::PRE);
    game.addScene(_scenename::LOGIN);
    game.addScene(_scenename::ROLE);
    game.addViews(_viewname::UPDATE_VIEW, _viewname::LOGIN, _viewname::CREATE_ROLE,
                  _viewname::CREATE_ROLE_PET);
}

}  // namespace gb
