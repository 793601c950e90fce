/*
 * Registers the activity proxies and screens with the game and ties the switch request to the
 * login. It needs to run before the role is loaded, as the connection made here is what sends that
 * request.
 */
#include "features/activity/active_proxy.h"
#include "features/activity/active_view.h"
#include "features/activity/eat_chicken_view.h"
#include "features/activity/every_day_gift_view.h"
#include "features/activity/expansion_view.h"
#include "features/activity/gift_pack_code_view.h"
#include "features/activity/invitation_view.h"
#include "features/activity/juexing_award_view.h"
#include "features/activity/level_gift_view.h"
#include "features/activity/login_award_view.h"
#include "features/activity/lucky_bags_view.h"
#include "features/activity/month_card_view.h"
#include "features/activity/old_play_view.h"
#include "features/activity/rank_entry_view.h"
#include "features/activity/start_server_view.h"
#include "features/activity/touzi_view.h"
#include "features/activity/year_celebrate_view.h"
#include "features/activity/zhaocai_proxy.h"
#include "features/activity/zhaocai_view.h"
#include "features/login/login_proxy.h"
#include "frame/game.h"

namespace gb {

void installActivity(Game& game) {
    game.addProxy(proxy().Active);
    // The request waits for the signal instead of going out at install. The handler looks the
    // proxy up when it runs, so it holds no pointer of its own.
    proxy().Login->roleLoaded.connect(&game, [] { proxy().Active->reqSwitchesAtLogin(); });
    game.addProxy(proxy().zhaocai);
    game.addProxy(proxy().EveryDayGift);
    game.addProxy(proxy().LevelGift);
    game.addProxy(proxy().StartServer);
    game.addProxy(proxy().eatChicken);
    game.addProxy(proxy().OldPlay);
    game.addProxy(proxy().Invatate);
    // A hub can open a screen by name only if some feature has added it; otherwise host returns
    // null. A new entry in a hub's table therefore needs its view added here or by the feature it
    // belongs to.
    game.addViews(_viewname::ACTIVITY, _viewname::RANKENTY, _viewname::ACTIVITYTIME,
                  _viewname::ACTIVITYZHAOCAI, _viewname::ACTIVEMONTH, _viewname::ACT2MONTHCARD,
                  _viewname::EVERYDAYGIFT, _viewname::LEVELBIGIFT, _viewname::STARTSERVERVIEW);
    // ExpansionView sends through the Active proxy added above, so it brings none of its own.
    game.addViews(_viewname::ACTIVE_EXPANSION, _viewname::JUEXINAWARD, _viewname::ACTIVE_LOGIN,
                  _viewname::ACTIVE_TOUZI, _viewname::EATCHICKEN, _viewname::OLDPLAY, _viewname::GIFTPACKCODE,
                  _viewname::INVITATEFRIEND, _viewname::INVITATEDFRIENDLIST, _viewname::INVITATEAWARD,
                  _viewname::ACTIVE_YEAR_CELEB, _viewname::ACTIVENEWABAG);
}

}  // namespace gb
