#include "features/activity/active_proxy.h"
#include "features/activity/active_view.h"
#include "features/activity/every_day_gift_view.h"
#include "features/activity/level_gift_view.h"
#include "features/activity/month_card_view.h"
#include "features/activity/rank_entry_view.h"
#include "features/activity/start_server_view.h"
#include "features/activity/zhaocai_proxy.h"
#include "features/activity/zhaocai_view.h"
#include "frame/game.h"

namespace gb {

void installActivity(Game& game) {
    game.addProxy(proxy().Active);
    game.addProxy(proxy().zhaocai);
    game.addProxy(proxy().EveryDayGift);
    game.addProxy(proxy().LevelGift);
    game.addProxy(proxy().StartServer);
    game.addViews(_viewname::ACTIVITY, _viewname::RANKENTY, _viewname::ACTIVITYTIME,
                  _viewname::ACTIVITYZHAOCAI, _viewname::ACTIVEMONTH, _viewname::ACT2MONTHCARD,
                  _viewname::EVERYDAYGIFT, _viewname::LEVELBIGIFT, _viewname::STARTSERVERVIEW);
}

}  // namespace gb
