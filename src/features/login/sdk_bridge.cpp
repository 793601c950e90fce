/*
 * Sends the game's requests to the native host as numbered calls and turns its numbered results
 * into actions. The constructor picks the host, takes over its platform and channel and registers
 * `onResult`, which acts by code. A channel login runs from `loginGame` through the result
 * `loggedIn` to `onChannelLogin` and `_login`, while the desktop calls `_login` directly. These
 * steps share their data through `g_var()`, so its fields must be filled before `_login` sends
 * them.
 */
#include "features/login/sdk_bridge.h"

#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/login/waresid.h"
#include "engine/host/engine.h"
#include "features/common/json_number.h"
#include "features/common/screen.h"
#include "features/login/desktop_host.h"
#include "features/login/login_proxy.h"
#include "features/login/pre_scene.h"
#include "features/login/sdk_codes.h"
#include "features/navigation/navigation.h"
#include "frame/scene_mgr.h"
#include "frame/sound_mgr.h"
#include "message/login.h"

namespace gb {
namespace {

struct HostParameters {
    std::string platformStr = "win32";
    JsonNumber channel;
};
BOOST_DESCRIBE_STRUCT(HostParameters, (), (platformStr, channel))

struct ChannelLogin {
    std::string nick_name;
    std::string account;
    std::string flag;
    JsonNumber time;
    JsonNumber channel;
};
BOOST_DESCRIBE_STRUCT(ChannelLogin, (), (nick_name, account, flag, time, channel))

/// A role report or a payment order: the role and its server, and the fields of the one or the other.
struct RoleMessage {
    // These initialisers read the caches and `g_var()` whenever a message is built, so it holds
    // the values of that moment and the caller sets only what differs.
    std::string roleId = cache().Player->getRoleIdStr();
    std::string roleName = cache().Player->getName();
    int roleLevel = cache().Player->getLevel();
    int roleVip = cache().Player->getVip();
    int64_t roleLeftMoney = cache().Fortune->getZs();
    std::string roleGuild = cache().Player->getGuildId().key();
    int serverId = g_var().server_id;
    std::string serverIp = g_var().debug_ip;
    std::string serverPort = g_var().debug_port;
    std::string serverName = g_var().debug_name;
    int area_id = g_var().area_id;

    // A report sets `type` and `serverTime`; an order sets the fields from `money` on. The other
    // group stays empty.
    std::optional<int> type;
    std::optional<int64_t> serverTime;

    std::optional<double> money;
    std::optional<std::string> productName, productDesc, waresid;
};
BOOST_DESCRIBE_STRUCT(RoleMessage, (),
                      (roleId, roleName, roleLevel, roleVip, roleLeftMoney, roleGuild, serverId, serverIp,
                       serverPort, serverName, area_id, type, serverTime, money, productName, productDesc,
                       waresid))

void sendLogin() {
    const LoginFields& fields = g_var();
    // A `_bt` field that is not 0 takes the place of the ordinary one: `account_bt` 1234 sends the
    // account "1234", and 0 sends `debug_accountId`.
    proxy().Login->reqLogin(
        {.accountId = fields.account_bt ? std::to_string(fields.account_bt) : fields.debug_accountId,
         .accountName = fields.debug_accountName,
         .channelId = fields.channel_bt ? fields.channel_bt : fields.channel_id,
         .serverId = fields.server_bt ? fields.server_bt : fields.server_id,
         .md5Time = static_cast<int32_t>(fields.time),
         .md5Flag = fields.flag});
}

/// Masks the signature of a login; a login that cannot be read is left out whole.
std::string describeResult(int code, const std::string& text) {
    if (code != sdk_result::loggedIn) return fmt::format("code>>{}>>json>>{}", code, text);
    ChannelLogin login;
    const bool readable = json::read(text, login);
    // Masked after the read, which would otherwise put the real value back.
    login.flag = "***";
    return fmt::format("code>>{}>>json>>{}", code, readable ? json::write(login) : login.flag);
}

void askToExit() {
    // The dialog that is open may be the only way on, so it is not replaced.
    if (mgr().ViewMgr->get(_viewname::TIPS)) return;
    // With the network dialog, over the guide and whatever else is open.
    showTips({.richtext = tr("SYS_DEC10"),
              .sure = {&mgr(), [] { engine().requestExit(); }},
              .cancel = Callback<>{}},
             Band::net);
}

void playIntro() {
    if (PreScene* scene = mgr().SceneMgr->getAs(_scenename::PRE)) scene->playVoide();
}

}  // namespace

// `desktopHost_` is declared before `host_` and so is built first; the reference can then bind to
// it. Swapping the two members would bind it to an object that is not there yet.
SdkBridge::SdkBridge()
    : desktopHost_(Current<NativeHost>::find() ? nullptr : std::make_unique<DesktopHost>()),
      host_(desktopHost_ ? *desktopHost_ : Current<NativeHost>::get()) {
    HostParameters parameters;
    // Parameters that cannot be read, or that name `win32`, leave the platform and the channel as
    // they were.
    if (json::read(host_.getSdkParams(), parameters) && parameters.platformStr != "win32") {
        g_var().platform = parameters.platformStr;
        g_var().channel_id = int(wholeOf(parameters.channel).value_or(g_var().channel_id));
    }
    host_.setDelegate({this, [this](int code, const std::string& text) { onResult(code, text); }});
    stage().backPressed.connect(this, [this] { onBack(); });
}

void SdkBridge::loginGame() {
    host_.extFunc(sdk_call::gameLogin, "cplogin");
}

void SdkBridge::_login() {
    // Without a connection, `sendLogin` is handed over as the callback. It reads `g_var()` when it
    // runs, not when `_login` is called.
    mgr().NetMgr->isConnect() ? sendLogin() : mgr().NetMgr->quickConnect({this, sendLogin});
}

void SdkBridge::logout() {
    G_RestGame();
    mgr().SceneMgr->LoginSceneWithUpdateCheck({this, [] { g_var().debug_accountId.clear(); }});
}

void SdkBridge::pay(const Product& product) {
    // The `waresid` depends on both the channel and the price. Without one, the player gets a
    // toast and no order reaches the host.
    const auto waresid = conf().Waresid->getWaresid(g_var().channel_id, product.price);
    if (!waresid) return G_TipsOfstr(tr("ROLE_GONGHUI"));
    const std::string order = json::write(RoleMessage{.money = product.price,
                                                      .productName = product.name,
                                                      .productDesc = product.desc,
                                                      .waresid = waresid});
    log::debug("payment order {}", order);
    host_.setPay(order);
}

void SdkBridge::extendInfoSubmit(RoleReport type, const std::string& roleId) {
    RoleMessage report{.type = int(type), .serverTime = g_var().serverTime};
    // A new role replaces the cached values with fixed ones: level 1, VIP 1, no money and a
    // default guild id. The name and the server still come from the initialisers.
    if (type == RoleReport::created) {
        report.roleId = roleId;
        report.roleLevel = 1;
        report.roleVip = 1;
        report.roleLeftMoney = 0;
        report.roleGuild = Id64{}.key();
    }
    host_.extFunc(sdk_call::roleReport, json::write(report));
}

void SdkBridge::onSwitchAccount() {
    host_.extFunc(sdk_call::switchAccount, "CODE_SWITCH_ACCOUNT");
}

void SdkBridge::onBack() {
    // Opens no dialog itself; `askToExit` runs only when the host sends `exitRequested`.
    host_.extFunc(sdk_call::back, "{}");
}

void SdkBridge::userCenter() {
    host_.extFunc(sdk_call::userCenter, "{}");
}

void SdkBridge::share() {
    host_.extFunc(sdk_call::FACEBOOK_SHARE, "FACEBOOK_SHARE");
}

void SdkBridge::thumb() {
    host_.extFunc(sdk_call::FACEBOOK_THUMB, "FACEBOOK_THUMB");
}

void SdkBridge::onResult(int code, const std::string& text) {
    using namespace sdk_result;
    log::debug("channel result {}", describeResult(code, text));
    // A code without a case is logged above and otherwise ignored.
    switch (code) {
        case loggedIn: return onChannelLogin(text);
        case accountSwitched: return onAccountSwitched();
        case paused:
        case stopped: g_var().ignore_heart = true; return;
        case resumed:
        case restarted:
            // The silence is reset while `ignore_heart` is still set; the flag falls only after
            // that.
            mgr().NetMgr->resetSilence();
            g_var().ignore_heart = false;
            return;
        case exitRequested: return askToExit();
        // The texts "101" and "105" pass false, any other text passes true.
        case sound: return mgr().Sound->sdkSound(text != "101" && text != "105");
        // Qualified, because inside the class a bare `paid` names the signal and not the code.
        case sdk_result::paid:
            // Only the part before the first comma or dot counts: "6.00" and "6,00" both raise
            // `paid` with 6. Without either, `npos` makes `substr` take the whole text. A text
            // that gives no whole number raises nothing.
            if (const auto yuan = wholeOf(text.substr(0, text.find_first_of(",.")))) this->paid(int(*yuan));
            return;
        case sdk_result::exit: return engine().requestExit();
        case playVideo:
            if (globals().quor.onIos()) playIntro();
            return;
    }
}

void SdkBridge::showResults() {
    // Takes the place of the delegate set in the constructor, so the host no longer reaches
    // `onResult`.
    host_.setDelegate(
        {this, [](int code, const std::string& text) { G_TipsOfstr(describeResult(code, text)); }});
}

void SdkBridge::onChannelLogin(const std::string& text) {
    ChannelLogin result;
    // Returns before `g_var()` is touched, so an unreadable result changes no login field and
    // sends no login.
    if (!json::read(text, result)) return log::debug("the channel's login result cannot be read");
    LoginFields& fields = g_var();
    fields.debug_accountName = result.nick_name;
    fields.debug_accountId = result.account;
    fields.flag = result.flag;
    fields.time = wholeOf(result.time).value_or(0);
    // A channel that is no whole number keeps the present id, whereas such a time becomes 0.
    fields.channel_id = int(wholeOf(result.channel).value_or(fields.channel_id));
    _login();
}

void SdkBridge::onAccountSwitched() {
    // On the login scene it is enough to open the channel's login. Elsewhere the connection is
    // closed before `logout` resets the game and changes the scene.
    if (mgr().SceneMgr->checkCurScene() == _scenename::LOGIN) return login();
    mgr().NetMgr->closeNoView();
    logout();
}

}  // namespace gb
