/*
 * Registers the gift-code proxy and the settings view with the game.
 */
#include "features/common/gift_code_proxy.h"
#include "features/settings/settings_view.h"
#include "frame/game.h"

namespace gb {

void installSettings(Game& game) {
    game.addProxy(proxy().GiftPackCode);
    game.addViews(_viewname::SETTINGS);
}

}  // namespace gb
