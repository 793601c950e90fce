#include "features/guild/guild_proxy.h"
#include "frame/game.h"

namespace gb {

void installGuild(Game& game) {
    game.addProxy(proxy().guild);
}

}  // namespace gb
