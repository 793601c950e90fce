#include "features/cross/cross_main_view.h"
#include "features/cross/cross_proxy.h"
#include "features/cross/cross_rank_view.h"
#include "frame/game.h"

namespace gb {

void installCross(Game& game) {
    game.addProxy(proxy().Cross);
    game.addViews(_viewname::CROSS_WAR_MAIN, _viewname::CROSS_WIN_TIPS, _viewname::CROSS_RANK,
                  _viewname::CROSS_VEDIO);
}

}  // namespace gb
