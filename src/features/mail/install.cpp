/*
 * Registers both mail proxies with the game, then its three mail views under their view names.
 */
#include "features/mail/mail_proxy.h"
#include "features/mail/mail_view.h"
#include "features/mail/private_email_view.h"
#include "frame/game.h"

namespace gb {

void installMail(Game& game) {
    game.addProxy(proxy().Mail);
    game.addProxy(proxy().PrivateEmail);
    game.addViews(_viewname::MAILVIEW, _viewname::MAILVIEWBACK, _viewname::PRIVATEEMAIL);
}

}  // namespace gb
