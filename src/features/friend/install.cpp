#include "features/chat/chatting_proxy.h"
#include "features/friend/friend_info_view.h"
#include "features/friend/friend_proxy.h"
#include "features/friend/friend_view.h"
#include "frame/game.h"

namespace gb {

void installFriend(Game& game) {
    game.addProxy(proxy().friend_);
    game.addViews(_viewname::FRIEND, _viewname::FRIENDINFO);
    // A card asked for anywhere opens over whatever is shown.
    proxy().Chat->cardArrived.connect(&game, [](const PlayerCardReply& card) {
        mgr().ViewMgr->showView(_viewname::FRIENDINFO, Band::over).setData(card);
    });
}

}  // namespace gb
