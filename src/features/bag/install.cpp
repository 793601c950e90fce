/*
 * Registers the bag's proxy and views with the game and refreshes an open bag's materials tab when
 * the materials page has been read.
 */
#include "features/bag/get_item_view.h"
#include "features/bag/map_view.h"
#include "features/bag/pack_proxy.h"
#include "features/bag/pack_view.h"
#include "features/common/materials_proxy.h"
#include "frame/game.h"

namespace gb {

void installBag(Game& game) {
    game.addProxy(proxy().pack);
    game.addViews(_viewname::PACK, _viewname::PACK_MAP, _viewname::PACKGETITEM);
    proxy().Materials->read.connect(&game, [](int page) {
        auto* bag = mgr().ViewMgr->get(_viewname::PACK);
        // Other pages leave the bag as it is.
        if (!bag || page != MaterialsProxy::materialsPage) return;
        bag->initPageData();
        bag->initAllPanle(PackView::materialsTab);
    });
}

}  // namespace gb
