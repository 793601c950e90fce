#pragma once

#include <memory>

#include "engine/host/native_host.h"

namespace gb {

/// The moments at which the channel is told about the role.
enum class RoleReport { entered = 3001, created = 3002, levelUp = 3003 };

/// The one object that talks to the distribution channel: its login, its payments and its events.
class SdkBridge : public Owner {
public:
    struct Product {
        /// In yuan.
        double price = 0;
        std::string name;
        std::string desc;
    };

    /// Uses the `Current<NativeHost>`, or the desktop's when there is none.
    SdkBridge();

    /// Opens the channel's own account login.
    void login() { host_.login(); }
    /// Has the channel vouch for its account; its answer leads to `_login`.
    void loginGame();
    /// Logs in to the chosen server, connecting first if need be.
    void _login();
    /// Forgets the player and returns to the update check.
    void logout();

    void pay(const Product& product);
    /// `roleId` is for a role that has just been created.
    void extendInfoSubmit(RoleReport type, const std::string& roleId = {});
    void onSwitchAccount();
    void onBack();
    void userCenter();
    void share();
    void thumb();
    void setWakeLock(bool awake) { host_.setWakeLock(awake); }
    std::string getProjectVersion() const { return host_.getProjVersion(); }
    NativeHost& host() const { return host_; }

    void onResult(int code, const std::string& text);
    /// For debugging: every later result is shown in a toast instead of being acted on.
    void showResults();

    /// Raised with the price in yuan when the channel has taken a payment.
    Signal<int> paid;

private:
    void onChannelLogin(const std::string& text);
    void onAccountSwitched();

    std::unique_ptr<NativeHost> desktopHost_;
    NativeHost& host_;
};

}  // namespace gb
