#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/callback.h"

namespace gb {

/// What the application around the game offers: a distribution channel's SDK, and a few functions of the
/// device. A phone's host implements it and holds a `Current<NativeHost>`. Long texts are JSON.
class NativeHost {
public:
    struct Notification {
        int64_t time = 0;
        std::string content;
        std::string open;
        int type = 0;
    };

    virtual ~NativeHost() = default;

    /// {platformStr, channel}
    virtual std::string getSdkParams() const = 0;
    /// Every result and event comes through it, on the game's thread, as a code and a text.
    virtual void setDelegate(Callback<int, const std::string&> delegate) = 0;
    virtual void login() = 0;
    virtual void setPay(const std::string& order) = 0;
    virtual void extFunc(int code, std::string_view text) = 0;

    virtual void setWakeLock(bool awake) = 0;
    /// The version of the installed application.
    virtual std::string getProjVersion() const = 0;
    /// Only iOS has this form; the others take a notification through `extFunc`.
    virtual void setLocalNofication(const Notification&) {}
};

}  // namespace gb
