/*
 * Registers the red packet proxy and views with the game, and turns chat's grabAsked signal into a
 * grab request for that packet.
 */
#include "features/chat/chatting_proxy.h"
#include "features/redbag/redbag_proxy.h"
#include "features/redbag/redbag_views.h"
#include "frame/game.h"

namespace gb {

void installRedbag(Game& game) {
    game.addProxy(proxy().Redbag);
    game.addViews(_viewname::SEND_REDBAG, _viewname::RECEIVE_REDBAG, _viewname::REDBAG_DETAIL);
    proxy().Chat->grabAsked.connect(&game, [](Id64 hbId) { proxy().Redbag->reqGetRedbag(hbId); });
}

}  // namespace gb
