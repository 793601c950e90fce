#include "app/features.h"

namespace gb {

// Each is defined in its feature's install.cpp.
void installBattle(Game&);
void installCity(Game&);
void installSettings(Game&);
void installLogin(Game&);
void installGuide(Game&);

void installFeatures(Game& game) {
    installLogin(game);
    installGuide(game);
    installCity(game);
    installBattle(game);
    installSettings(game);
}

}  // namespace gb
