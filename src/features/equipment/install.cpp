/*
 * Registers the equipment proxy, the strengthening view and the message view with the game.
 */
#include "features/equipment/equipment_message_view.h"
#include "features/equipment/equipment_proxy.h"
#include "features/equipment/strengthen_view.h"
#include "frame/game.h"

namespace gb {

void installEquipment(Game& game) {
    game.addProxy(proxy().Equipment);
    game.addViews(_viewname::EQUIPMENT_QH, _viewname::EQUIPMENT_MESSAGE);
}

}  // namespace gb
