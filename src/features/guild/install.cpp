#include "features/guild/guild_member_view.h"
#include "features/guild/guild_notice_views.h"
#include "features/guild/guild_proxy.h"
#include "features/guild/guild_search_view.h"
#include "features/guild/guild_view.h"
#include "frame/game.h"

namespace gb {

void installGuild(Game& game) {
    game.addProxy(proxy().guild);
    game.addViews(_viewname::GUILD_VIEW, _viewname::GUILD_BAR, _viewname::GUILD_LIST, _viewname::GUILD_CREATE,
                  _viewname::GUILD_MEMBER, _viewname::GUILD_RENMING, _viewname::GUILD_CHANGE,
                  _viewname::GUILD_JOB, _viewname::GUILD_DT);
}

}  // namespace gb
