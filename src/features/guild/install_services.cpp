#include "features/guild/guild_fb.h"
#include "features/guild/guild_fb_award.h"
#include "features/guild/guild_fb_enter.h"
#include "features/guild/guild_qifu.h"
#include "features/guild/guild_reward_view.h"
#include "features/guild/guild_routes.h"
#include "features/guild/guild_science.h"
#include "features/guild/guild_shop_view.h"
#include "features/guild/guild_two_rank.h"
#include "features/guild/guild_zhanji_view.h"
#include "frame/game.h"

namespace gb {

/// The dungeon with its rewards, log and rankings, the prayer, the tech cups and the shop. After
/// `installGuild`.
void installGuildServices(Game& game) {
    game.addViews(_viewname::GUILD_FB_ENTER, _viewname::GUILD_FB, _viewname::GUILD_FB_AWARD,
                  _viewname::GUILD_FB_REWARD, _viewname::GUILD_ZHANJI, _viewname::GUILD_TWO_RABK,
                  _viewname::GUILD_SHOP, _viewname::GUIILD_QIFU, _viewname::GUIILD_REWARAD,
                  _viewname::GUILD_SCIENCE, _viewname::GUILD_TEC_RECORD);
    connectGuildScreens();
}

}  // namespace gb
