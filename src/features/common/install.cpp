/*
 * Registers this folder's proxies, layout kinds and views with the game, so that layouts and
 * screens can use them.
 */
#include "features/common/adv_get_item_view.h"
#include "features/common/guize_view.h"
#include "features/common/item_cell.h"
#include "features/common/materials_proxy.h"
#include "features/common/pet_ui.h"
#include "features/common/title_proxy.h"
#include "frame/game.h"

namespace gb {

void installCommon(Game& game) {
    game.addProxy(proxy().Materials);
    game.addProxy(proxy().Title);
    defineItemKinds();
    // Uses the default constructor, so the figure has no picture until it is given one.
    layouts().define("Pet", [](const Attributes&) { return makeNode<PetUi>(); });
    game.addViews(_viewname::GUIZE, _viewname::ADVGETITEM);
}

}  // namespace gb
