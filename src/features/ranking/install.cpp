/*
 * Registers the ranking feature with the game: its two proxies, which take the server's replies,
 * then the six views that those replies fill or open.
 */
#include "features/ranking/guild_cmp_rank_view.h"
#include "features/ranking/rank_level_view.h"
#include "features/ranking/rich_rank_proxy.h"
#include "features/ranking/rich_rank_view.h"
#include "frame/game.h"
#include "net/proxies.h"

namespace gb {

void installRanking(Game& game) {
    game.addProxy(proxy().RichRank);
    game.addProxy(proxy().OpenAct);
    game.addViews(_viewname::ACTIVE_LEVEL, _viewname::ACTIVE_LEVEL_AWARD, _viewname::RICHRANK,
                  _viewname::OPENACTPRAISE, _viewname::OPEN_YESTERDAY_RANK, _viewname::CMPRANK);
}

}  // namespace gb
