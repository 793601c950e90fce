#include "features/common/jumps.h"
#include "features/navigation/item_details.h"
#include "features/navigation/navigation.h"
#include "frame/game.h"

namespace gb {

void installNavigation(Game&) {
    Jumps& jumps = mgr().create(mgr().jumps);
    jumps.recharge = [] { G_GoReCharge(); };
    jumps.goTo = G_GoToView;
    jumps.showItem = G_openItem;
    jumps.lineupRunes = showLineupRunes;
}

}  // namespace gb
