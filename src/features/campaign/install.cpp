/*
 * Registers the campaign's proxy and its two pages, and makes battles held by
 * `fight_state::campaign` return through `reopenChapter`.
 */
#include "features/battle/battle_gateway.h"
#include "features/campaign/chapter_view.h"
#include "features/campaign/copy_proxy.h"
#include "features/campaign/copy_view.h"
#include "frame/game.h"

namespace gb {

void installCampaign(Game& game) {
    game.addProxy(proxy().copy);
    game.addViews(_viewname::COPY, _viewname::COPY_CHAPTER);
    proxy().battle->setReturn(fight_state::campaign, reopenChapter);
}

}  // namespace gb
