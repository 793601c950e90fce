#include "features/profile/role_view.h"
#include "features/profile/title_proxy.h"
#include "frame/game.h"

namespace gb {

void installProfile(Game& game) {
    game.addProxy(proxy().Title);
    game.addViews(_viewname::ROLE);
}

}  // namespace gb
