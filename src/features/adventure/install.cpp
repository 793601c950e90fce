/*
 * Registers the adventure's proxy and view, sends message 112001 whenever the role has loaded, and
 * passes purchase news on to the view. Both radio handlers look the view up at each signal and
 * skip it when there is none.
 */
#include "features/adventure/adventure_proxy.h"
#include "features/adventure/adventure_view.h"
#include "features/login/login_proxy.h"
#include "features/player/radio_proxy.h"
#include "frame/game.h"

namespace gb {

void installAdventure(Game& game) {
    game.addProxy(proxy().adventure);
    proxy().Login->roleLoaded.connect(&game, [] { proxy().adventure->sendMessage112001(); });
    game.addViews(_viewname::ADVENTUREVIEW);
    RadioProxy& radio = *proxy().Radio;
    radio.bought.connect(&game, [](const BuyCountReply&) {
        if (auto* view = mgr().ViewMgr->get(_viewname::ADVENTUREVIEW)) view->setData();
    });
    radio.ticketPurchasesLeft.connect(&game, [](int left) {
        if (auto* view = mgr().ViewMgr->get(_viewname::ADVENTUREVIEW)) view->SeverCallbackCountOver(left);
    });
}

}  // namespace gb
