/*
 * Registers the contest feature with the game: its proxy and the names of its ten views, which its
 * other code then uses to open or look up those views.
 */
#include "features/contest/contest_compare_view.h"
#include "features/contest/contest_group_view.h"
#include "features/contest/contest_proxy.h"
#include "features/contest/contest_reward_view.h"
#include "features/contest/contest_shop_view.h"
#include "features/contest/contest_video_view.h"
#include "features/contest/contest_view.h"
#include "features/contest/contest_winner_main.h"
#include "features/contest/contest_winner_rank.h"
#include "features/contest/contest_winner_set.h"
#include "frame/game.h"

namespace gb {

void installContest(Game& game) {
    game.addProxy(proxy().Contest);
    // Both steps of the champion's settings are listed, since the first opens the second by a name
    // of its own.
    game.addViews(_viewname::CONTEST_MAIN, _viewname::CONTEST_GROUP, _viewname::CONTEST_REWARD,
                  _viewname::CONTEST_COMPARE, _viewname::CONTEST_VIDEO, _viewname::CONTEST_SHOP,
                  _viewname::CONTEST_WIN_MIAN, _viewname::CONTEST_WIN_RANK, _viewname::CONTEST_WIN_SET,
                  _viewname::CONTEST_WIN_SET_SECOND);
}

}  // namespace gb
