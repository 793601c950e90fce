#include "message/draw.h"

#include "devserver/rules.h"

namespace gb::dev {
namespace {

// TODO(draw): draw cards, and keep the time of the free draw
DrawReply draw(Role&, const DrawRequest& request) {
    require(request.ctype == 0);
    return {};
}

}  // namespace

void installDraw(Rules& rules) {
    rules.on(draw);
}

}  // namespace gb::dev
