/*
 * Registers the battle's proxy and scene with the game and creates the manager behind mgr().Fight.
 */
#include "features/battle/battle_gateway.h"
#include "features/battle/fight_mgr.h"
#include "features/battle/fight_scene.h"
#include "frame/game.h"

namespace gb {

void installBattle(Game& game) {
    game.addProxy(proxy().battle);
    game.addScene(_scenename::FIGHT);
    mgr().create(mgr().Fight);
}

}  // namespace gb
