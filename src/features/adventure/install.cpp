#include "features/adventure/adventure_proxy.h"
#include "features/adventure/adventure_view.h"
#include "features/login/login_proxy.h"
#include "frame/game.h"

namespace gb {

void installAdventure(Game& game) {
    game.addProxy(proxy().adventure);
    proxy().Login->roleLoaded.connect(&game, [] { proxy().adventure->sendMessage112001(); });
    game.addViews(_viewname::ADVENTUREVIEW);
}

}  // namespace gb
