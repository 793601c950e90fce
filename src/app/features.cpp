#include "app/features.h"

namespace gb {

// Each is defined in its feature's install.cpp.
void installCity(Game&);
void installSettings(Game&);

void installFeatures(Game& game) {
    installCity(game);
    installSettings(game);
}

}  // namespace gb
