#include "features/contest/contest_group_view.h"
#include "features/contest/contest_proxy.h"
#include "features/contest/contest_reward_view.h"
#include "features/contest/contest_view.h"
#include "frame/game.h"

namespace gb {

void installContest(Game& game) {
    game.addProxy(proxy().Contest);
    game.addViews(_viewname::CONTEST_MAIN, _viewname::CONTEST_GROUP, _viewname::CONTEST_REWARD);
}

}  // namespace gb
