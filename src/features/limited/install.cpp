#include "features/limited/limited_tier_view.h"
#include "features/limited/rich_rank_proxy.h"
#include "frame/game.h"

namespace gb {

void installLimited(Game& game) {
    game.addProxy(proxy().RichRank);
    game.addProxy(proxy().OpenAct);
    game.addViews(_viewname::ACT2CHARGECOUNT, _viewname::ACT2CHARGESINGLE);
}

}  // namespace gb
