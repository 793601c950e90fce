/*
 * Registers the card proxy and then the lineup, CHANGE_FORMATION and CRADFRIEND views with the
 * game that the caller passes in.
 */
#include "features/formation/card_friend.h"
#include "features/formation/card_proxy.h"
#include "features/formation/change_formation_view.h"
#include "features/formation/formation_view.h"
#include "frame/game.h"

namespace gb {

void installFormation(Game& game) {
    game.addProxy(proxy().card);
    game.addViews(_viewname::FORMATION, _viewname::CHANGE_FORMATION, _viewname::CRADFRIEND);
}

}  // namespace gb
