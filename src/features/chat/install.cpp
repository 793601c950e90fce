/*
 * Registers the chat feature's proxies and views with the game, and runs the Chat proxy's init
 * again each time the chat cache signals that it was cleared.
 */
#include "cache/chat.h"
#include "features/chat/chatting_proxy.h"
#include "features/chat/chatting_view.h"
#include "features/chat/horn_proxy.h"
#include "features/chat/horn_tips_view.h"
#include "features/chat/horn_view.h"
#include "frame/game.h"

namespace gb {

void installChat(Game& game) {
    game.addProxy(proxy().Chat);
    game.addProxy(proxy().Horn);
    game.addViews(_viewname::CHATTING, _viewname::FACIALS, _viewname::HORN, _viewname::HORNTIPS);
    cache().Chat->cleared.connect(&game, [] { proxy().Chat->init(); });
}

}  // namespace gb
