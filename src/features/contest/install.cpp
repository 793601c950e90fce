#include "features/contest/contest_proxy.h"
#include "frame/game.h"

namespace gb {

void installContest(Game& game) {
    game.addProxy(proxy().Contest);
}

}  // namespace gb
