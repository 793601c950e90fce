/*
 * Clears the player's session state, and plays the tutorial battle, which leads to the starter
 * choice whatever flag it reports.
 */
#include "cache/tick.h"
#include "features/battle/battle_gateway.h"
#include "features/common/screen.h"
#include "features/login/create_role_scene.h"
#include "features/navigation/navigation.h"

namespace gb {

void G_RestGame() {
    cache().clear();
    globals().NEW_ITEM_APCK_AMOUNT = {};
    oneSecondTick().stop();
}

void G_EnterNewerFight() {
    proxy().battle->playTutorial({.back = [](bool) { enterStarterChoice(); }});
}

}  // namespace gb
