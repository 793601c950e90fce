#include "support/big_world.h"

#include "conf/activity/active.h"
#include "features/big_world/game_dec_view.h"

namespace gb {

DWorldMainView& WorldJourney::enter() {
    tap("MainTopLayerView/Tab_5");
    tap(fmt::format("Tile_{}", int(hub_mode::bigWorld)));
    DWorldMainView& map = view(_viewname::DWORLD_MAIN);
    if (isOpen(_viewname::DWORLD_DEC)) tap("DWorldGameDec/Button_close");
    return map;
}

void WorldJourney::typeInto(std::string_view field, std::string_view digits) {
    tap(fmt::format("DWorldMainView/{}", field));
    for (const char digit : digits) tap(fmt::format("DWorldMainView/Keypad/Button_{}", digit));
    tap("DWorldMainView/Keypad/Button_close");
}

}  // namespace gb
