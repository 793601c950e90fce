#include "features/limited/limited_tier_proxy.h"
#include "features/limited/limited_tier_view.h"
#include "frame/game.h"

namespace gb {

void installLimited(Game& game) {
    game.addProxy(proxy().LimitedTier);
    game.addViews(_viewname::ACT2CHARGECOUNT, _viewname::ACT2CHARGESINGLE);
}

}  // namespace gb
