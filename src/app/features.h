#pragma once

namespace gb {

class Game;

void installFeatures(Game& game);

}  // namespace gb
