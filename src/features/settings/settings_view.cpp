/*
 * Runs the settings screen: four switches, the account buttons and a box for codes. A tap on a
 * switch flips the state where it is stored (sound manager, preferences or player cache), and
 * updateUi then reads it back, so the view keeps no copy that could go stale. Typed codes go
 * through submitCode, which tries the local codes before it asks the server. The fruit page is
 * hidden while the view is open and shown again on closing.
 */
#include "features/settings/settings_view.h"

#include "cache/player.h"
#include "cache/preferences.h"
#include "conf/format.h"
#include "engine/base/clock.h"
#include "features/common/gift_code_proxy.h"
#include "features/common/screen.h"
#include "features/fruit/fruit_page_view.h"
#include "features/login/sdk_bridge.h"
#include "features/navigation/navigation.h"
#include "features/settings/debug_view.h"
#include "frame/scene_mgr.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

constexpr int channelWithUserCentre = 535;
/// These channels' SDKs carry out a switch of accounts by themselves.
constexpr int selfSwitchingChannels[] = {548, 508};

enum ScreenLock { keepAwake = 1, letSleep = 2 };

// Puts the account's id before the key, so that accounts on one device keep separate switches:
// account 7 stores under "7_" and the key.
std::string accountKey(std::string_view key) {
    return fmt::format("{}_{}", g_var().debug_accountId, key);
}

bool keepsScreenAwake() {
    const int64_t stored = MyUserDefault::getIntegerForKey(accountKey(user_default_keys::SCREEN_LOCK));
    // Neither value of ScreenLock is 0, and a stored 0 counts as awake, so the first flip from
    // there writes letSleep.
    return stored == 0 || stored == keepAwake;
}

void flipScreenLock() {
    const bool awake = !keepsScreenAwake();
    MyUserDefault::setIntegerForKey(accountKey(user_default_keys::SCREEN_LOCK), awake ? keepAwake : letSleep);
    mgr().sdk->setWakeLock(awake);
}

void flipRedPackets() {
    // Hiding stores the moment it was done. The cache and the preferences get the same string, so
    // that they agree.
    const std::string hiddenAt = cache().Player->getShowRedbag() ? std::to_string(wallClock().now()) : "";
    cache().Player->setShowRedBag(hiddenAt);
    MyUserDefault::setStringForKey(accountKey(user_default_keys::REDBAG_SHOW), hiddenAt);
}

void switchAccount() {
    mgr().sdk->onSwitchAccount();
    // The listed channels stop here; for others the connection is closed and the SDK logged out as
    // well.
    if (std::ranges::count(selfSwitchingChannels, g_var().channel_id)) return;
    mgr().NetMgr->close();
    mgr().sdk->logout();
}

void backToLogin() {
    mgr().NetMgr->close();
    G_RestGame();
    mgr().SceneMgr->LoginSceneWithUpdateCheck();
}

void submitCode(const std::string& code) {
    if (code.empty()) return;
    // Without the needed auth this code is treated like other input and falls through to the tests
    // below.
    if (code == globals().fight_skip_code && cache().Player->getAuth() > 0) {
        g_var().fight_skip_bt = 1;
    } else if (code != globals().debug_panel_code) {
        proxy().GiftPackCode->reqGetGift(code);
    } else if (DebugView* panel = mgr().ViewMgr->get(_viewname::DEBUG)) {
        // Entering the panel's code a second time closes the panel again.
        panel->closeSelfView();
    } else {
        mgr().ViewMgr->showView(_viewname::DEBUG);
    }
}

void showFruitPage(bool shown) {
    // The page need not be open; then there is nothing to hide or show.
    if (BaseView* page = mgr().ViewMgr->get(_viewname::FRUIT_COMPOSE_PAGE)) page->setVisible(shown);
}

}  // namespace

void SettingsView::init() {
    bindSwitch("Button_music", [] { mgr().Sound->openMusic(!mgr().Sound->isOpenMusic()); });
    bindSwitch("Button_sound", [] { mgr().Sound->openSound(!mgr().Sound->isOpenSound()); });
    bindSwitch("Button_awake", flipScreenLock);
    bindSwitch("Button_redbag", flipRedPackets);
    onTap("Button_account", switchAccount);
    // The box is read at the moment of the tap, and spaces around a pasted code do not count.
    onTap("Button_code", [this] { submitCode(trimmed(child<EditBox>("Edit_code").text())); });
    onTap("Button_center", [] { mgr().sdk->userCenter(); });
    onTap("Button_login", backToLogin);

    child("Row_gift").setVisible(globals().g_ios_state != 0 && !globals().banshu);
    child("Row_channel").setVisible(g_var().channel_id == channelWithUserCentre);
    label("Text_account").setText(cache().Player->getName());
    updateUi();
    showFruitPage(false);
}

void SettingsView::bindSwitch(std::string_view name, void (*flip)()) {
    onTap(name, [this, flip] {
        flip();
        updateUi();
    });
}

void SettingsView::showSwitch(std::string_view name, bool on, const std::string& title) const {
    button(name).setHighlighted(on);
    button(name).setTitle(title);
}

void SettingsView::updateUi() {
    for (const auto& [name, on] : {std::pair{"Button_music", mgr().Sound->isOpenMusic()},
                                   {"Button_sound", mgr().Sound->isOpenSound()},
                                   {"Button_awake", keepsScreenAwake()}})
        showSwitch(name, on, on ? tr("HSUI_DESC13") : tr("HSUI_DESC14"));
    const bool shown = cache().Player->getShowRedbag();
    showSwitch("Button_redbag", shown, shown ? tr("HSUI_DESC15") : tr("HSUI_DESC16"));
}

void SettingsView::onCloseSelfView() {
    closeSelfView();
    showFruitPage(true);
    // The role's screen, from which the settings were opened.
    mgr().ViewMgr->showView(nameOf(Screen::role).path);
}

}  // namespace gb
