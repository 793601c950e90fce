#include "features/bag/get_item_view.h"
#include "features/bag/map_view.h"
#include "features/bag/pack_proxy.h"
#include "features/bag/pack_view.h"
#include "frame/game.h"

namespace gb {

void installBag(Game& game) {
    game.addProxy(proxy().pack);
    game.addViews(_viewname::PACK, _viewname::PACK_MAP, _viewname::PACKGETITEM);
}

}  // namespace gb
