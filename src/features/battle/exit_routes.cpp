/*
 * Leads the player out of a battle into the main scene. The gateway's exit record chooses between
 * its own way back and reopening the page that holds the battle, and the cached level-up mark
 * decides whether a level-up display comes first. The main scene loads without its main view, so
 * the callback has to open a page.
 */
#include "features/battle/battle_gateway.h"
#include "features/battle/fight_over_view.h"
#include "features/battle/fight_scene.h"
#include "features/battle/fight_view.h"
#include "features/battle/fight_win_view.h"
#include "features/battle/result_view.h"
#include "features/common/screen.h"
#include "features/common/unlocks.h"
#include "features/navigation/navigation.h"
#include "frame/scene_mgr.h"

namespace gb {
namespace {

void enterMainScene(Callback<>::Function openPage) {
    mgr().SceneMgr->LoadingScene(_scenename::MAIN,
                                 {.loadMainView = false, .completeCallFun = {&mgr(), std::move(openPage)}});
}

}  // namespace

void G_FightFromEnd(int kind) {
    if (kind != fight_state::campaign && kind != fight_state::arena) return;
    const std::function<void()>* reopen = proxy().battle->returnOf(kind);
    if (!reopen) return;
    // The function is copied into the callback, so the scene change cannot leave it pointing into
    // the gateway's storage.
    enterMainScene([reopen = *reopen] {
        reopen();
        // Taking the mark out as it is read lets one level-up call openFunc once, after the page
        // has reopened.
        if (std::exchange(cache().Fight->fightLevelUp, fight_state::none) > 0) openFunc();
    });
}

int battleOnStageHolding() {
    const FightScene* scene = mgr().SceneMgr->checkCurScene() == _scenename::FIGHT
                                  ? mgr().SceneMgr->getAs(_scenename::FIGHT)
                                  : nullptr;
    if (!scene) return fight_state::none;
    // Being in the battle scene is not enough: the HUD must show or a result view must be open.
    const bool stands = scene->hud().visible() || mgr().ViewMgr->get(_viewname::FIGHT_WIN) ||
                        mgr().ViewMgr->get(_viewname::FIGHT_OVER);
    return stands ? proxy().battle->exit().heldBy : fight_state::none;
}

void takeExitRoute(bool won) {
    const FightCache& fight = *cache().Fight;
    const BattleExit& exit = proxy().battle->exit();
    if (exit.heldBy == fight_state::none) {
        return enterMainScene([back = exit.back, won] { back ? back(won) : G_mainView(); });
    }
    if (fight.fightLevelUp == fight_state::none) return G_FightFromEnd(exit.heldBy);
    exit.showLevelUp ? exit.showLevelUp() : G_FightFromEnd(exit.heldBy);
}

}  // namespace gb
