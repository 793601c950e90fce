#include "features/adventure/adventure_proxy.h"
#include "features/adventure/adventure_view.h"
#include "frame/game.h"

namespace gb {

void installAdventure(Game& game) {
    game.addProxy(proxy().adventure);
    game.addViews(_viewname::ADVENTUREVIEW);
}

}  // namespace gb
