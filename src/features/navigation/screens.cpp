/*
 * Maps the screen names that lower folders may use to the view constants of the features above
 * them. Callers then need just the navigation header, while the includes of all those features
 * stay in this one source. The function returns references to constants and opens nothing itself;
 * a value without a screen gives an empty name and a line in the log.
 */
#include "features/activity/rank_entry_view.h"
#include "features/arena/athletics_view.h"
#include "features/campaign/chapter_view.h"
#include "features/compose/compose_view.h"
#include "features/contest/contest_compare_view.h"
#include "features/contest/contest_group_view.h"
#include "features/contest/contest_winner_main.h"
#include "features/contest/contest_winner_rank.h"
#include "features/cross/cross_rank_view.h"
#include "features/dungeon/day_fuben_view.h"
#include "features/friend/friend_info_view.h"
#include "features/fruit/fruit_page_view.h"
#include "features/guessing/cash_views.h"
#include "features/guild/guild_reward_view.h"
#include "features/guild/guild_search_view.h"
#include "features/island/dig_main_frame.h"
#include "features/island/dig_progress_view.h"
#include "features/island/dig_set_view.h"
#include "features/navigation/navigation.h"
#include "features/profile/role_view.h"
#include "features/shop/shop_buy_view.h"

namespace gb {

const AnyViewName& nameOf(Screen screen) {
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a new screen is added without its view.
    switch (screen) {
        case Screen::arena: return _viewname::ATHLETICS;
        case Screen::campaignChapter: return _viewname::COPY_CHAPTER;
        case Screen::contestComparison: return _viewname::CONTEST_COMPARE;
        case Screen::contestGroups: return _viewname::CONTEST_GROUP;
        case Screen::contestWinners: return _viewname::CONTEST_WIN_MIAN;
        case Screen::contestWinnerRanks: return _viewname::CONTEST_WIN_RANK;
        case Screen::crossLadderRanks: return _viewname::CROSS_RANK;
        case Screen::dailyDungeon: return _viewname::FUBEN_DAY;
        case Screen::dailyDungeonRewards: return _viewname::FUBEN_DAY_REWARD;
        case Screen::friendCard: return _viewname::FRIENDINFO;
        // The same view that a chapter jump closes before it shows the chapter.
        case Screen::fruitTree: return _viewname::FRUIT_COMPOSE_PAGE;
        case Screen::guessingAwards: return _viewname::ACTIVE_CASH_AWARD;
        case Screen::guildCreation: return _viewname::GUILD_CREATE;
        case Screen::guildDungeonRewards: return _viewname::GUILD_FB_REWARD;
        case Screen::guildList: return _viewname::GUILD_LIST;
        case Screen::islandChoice: return _viewname::DIG_CHOOSE;
        case Screen::islands: return _viewname::DIG_MIAN;
        case Screen::islandSpeedUp: return _viewname::DIG_JIASU_SECOND;
        // The limited hub goes by the name of the rank entry view, so look for that one when
        // tracing it.
        case Screen::limitedHub: return _viewname::RANKENTY;
        case Screen::role: return _viewname::ROLE;
        case Screen::shopPurchase: return _viewname::SHOP_BUY;
        case Screen::workshop: return _viewname::COMPOSE;
        // The count is no screen; it has a case only to make the switch complete, and leaves it
        // for the fallback below.
        case Screen::count: break;
    }
    // Static because the function returns a reference, which must outlive the call.
    static constexpr AnyViewName none;
    // Also reached by a number cast to Screen that matches no enumerator. Passing `count` itself
    // logs 22.
    log::error("no screen {}", int(screen));
    return none;
}

}  // namespace gb
