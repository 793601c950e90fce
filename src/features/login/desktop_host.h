#pragma once

#include "engine/host/native_host.h"

namespace gb {

/// The host where there is no channel: Escape asks to quit, and a payment takes no money. Only a stand-in
/// server on this machine credits it.
class DesktopHost final : public NativeHost, public Owner {
public:
    DesktopHost();

    std::string getSdkParams() const override { return R"({"platformStr":"win32"})"; }
    void setDelegate(Callback<int, const std::string&> delegate) override { delegate_ = std::move(delegate); }
    void login() override {}
    void setPay(const std::string& order) override;
    void extFunc(int code, std::string_view text) override;
    void setWakeLock(bool) override {}
    std::string getProjVersion() const override { return "1.0.1"; }

private:
    Callback<int, const std::string&> delegate_;
};

}  // namespace gb
