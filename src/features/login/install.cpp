#include "features/login/login_proxy.h"
#include "frame/game.h"

namespace gb {

void installLogin(Game& game) {
    game.addProxy(proxy().Login);
}

}  // namespace gb
