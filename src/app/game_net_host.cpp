/*
 * Lets the network layer act on the game's screens and state: the loading veil, the reconnect
 * dialog, the fight flags and the login. It keeps no pointer to the dialog but asks the view
 * manager for it by name each time, so a dialog closed elsewhere is noticed at once.
 */
#include "app/game_net_host.h"

#include "cache/fight.h"
#include "cache/player.h"
#include "features/login/sdk_bridge.h"
#include "frame/dialogs/net_rest_tips_view.h"
#include "frame/game.h"
#include "frame/loading.h"

namespace gb {
namespace {

// Null while no such dialog is open, so callers test it before use.
NetRestTipsView* dialog() {
    return mgr().ViewMgr->get(_viewname::NET_REST_TIPS);
}

}  // namespace

NetHost::Place GameNetHost::place() const {
    const std::string_view scene = mgr().SceneMgr->checkCurScene();
    return scene == _scenename::LOGIN   ? Place::login
           : scene == _scenename::FIGHT ? Place::fight
                                        : Place::elsewhere;
}

void GameNetHost::showVeil(bool quiet) {
    G_Loading(true, {}, quiet);
}

void GameNetHost::hideVeil() {
    G_Loading(false);
}

void GameNetHost::showDialog(const NetTips& tips) {
    BaseScene* scene = mgr().SceneMgr->getNowShowScene();
    // Without a scene there is nothing to attach the dialog to, and the tips are dropped.
    if (!scene) return;
    // One on a scene that is being left would go with that scene.
    if (dialog() && !dialog()->isWithin(*scene)) closeDialog();
    NetRestTipsView& view = mgr().ViewMgr->createView(_viewname::NET_REST_TIPS);
    scene->addView(view);
    // An unset `cancel` is passed as nullopt, so the view does not get an optional that holds an
    // unset value.
    view.setData({.richtext = tips.text,
                  .sure = tips.sure,
                  .cancel = tips.cancel ? std::optional(tips.cancel) : std::nullopt,
                  .surestr = tips.sureCaption});
}

void GameNetHost::closeDialog() {
    if (dialog()) dialog()->closeSelfView();
}

bool GameNetHost::hasDialog() const {
    return dialog() != nullptr;
}

bool GameNetHost::dialogIsReconnecting() const {
    return dialog() && dialog()->isReConnet();
}

// Clears only the click flag; the fight state is reset separately by clearFightState.
void GameNetHost::releaseFightButton() {
    cache().Fight->isClickFight = false;
}

void GameNetHost::clearFightState() {
    cache().Fight->fightState = fight_state::none;
}

std::string GameNetHost::loginSign() const {
    return cache().Player->getLoginSign();
}

void GameNetHost::logout() {
    mgr().sdk->logout();
}

}  // namespace gb
