#include "features/guild/guild_member_view.h"
#include "features/guild/guild_notice_views.h"
#include "features/guild/guild_proxy.h"
#include "features/guild/guild_science.h"
#include "features/guild/guild_screens.h"
#include "features/guild/guild_search_view.h"
#include "features/guild/guild_view.h"
#include "features/player/radio_proxy.h"
#include "frame/game.h"

namespace gb {
namespace {

/// The hall shows the guild's level and the player's contribution; an open tech page reads itself again.
void followThePlayer(Game& game, RadioProxy& radio) {
    radio.propertiesStored.connect(&game, [](const PropertyMap& pushed) {
        // Level 0 comes as the player leaves, and the hall closes with the reply that follows.
        if (pushed.get(guildLevelProperty) > 0) guild_screens::redrawHall();
        if (mgr().ViewMgr->get(_viewname::GUILD_SCIENCE))
            proxy().guild->send_117501({guild_tech_op::state, 0});
    });
    radio.moneyStored.connect(&game, [](const Money& money) {
        if (money.moneyGx) guild_screens::redrawHall();
    });
}

}  // namespace

void installGuild(Game& game) {
    game.addProxy(proxy().guild);
    game.addViews(_viewname::GUILD_VIEW, _viewname::GUILD_BAR, _viewname::GUILD_LIST, _viewname::GUILD_CREATE,
                  _viewname::GUILD_MEMBER, _viewname::GUILD_RENMING, _viewname::GUILD_CHANGE,
                  _viewname::GUILD_JOB, _viewname::GUILD_DT);
    followThePlayer(game, *proxy().Radio);
}

}  // namespace gb
