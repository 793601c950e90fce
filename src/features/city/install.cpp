#include "features/city/main_scene.h"
#include "frame/game.h"

namespace gb {

void installCity(Game& game) {
    game.addScene(_scenename::MAIN);
}

}  // namespace gb
