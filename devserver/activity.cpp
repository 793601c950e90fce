#include "message/activity.h"

#include "devserver/rules.h"

namespace gb::dev {
namespace {

// TODO(activity): open and close activities by the calendar
ActivitySwitchReply sendSwitches(Role&, const ActivitySwitchRequest&) {
    return {};
}

}  // namespace

void installActivity(Rules& rules) {
    rules.on(sendSwitches);
}

}  // namespace gb::dev
