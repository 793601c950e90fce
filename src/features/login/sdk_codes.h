#pragma once

namespace gb {

/// What the game asks of the host through `extFunc`.
namespace sdk_call {
enum Code : int {
    roleReport = 11,
    switchAccount = 17,
    gameLogin = 18,
    scheduleNotification = 100,
    cancelNotification = 101,
    back = 1001,
    FACEBOOK_THUMB = 1002,
    FACEBOOK_SHARE = 1003,
    userCenter = 1004,
};
}

/// What the host tells the game through the delegate.
namespace sdk_result {
enum Code : int {
    loggedIn = 6,
    accountSwitched = 10,
    paused = 12,
    stopped = 13,
    resumed = 14,
    restarted = 15,
    exitRequested = 16,
    sound = 19,
    paid = 402,
    exit = 999,
    playVideo = 1005,
};
}

}  // namespace gb
