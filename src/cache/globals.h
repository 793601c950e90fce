#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/geometry.h"

namespace gb {

enum class platform_type { windows = 0, mac = 2, android = 3, iphone = 4, ipad = 5, winrt = 10, wp8 = 11 };

enum class LANGUAGE { CHINA = 1, CHINA_TW = 2 };

/// What the process knows of the device.
struct AppState {
    /// Every desktop counts as `windows`.
    platform_type platform = platform_type::windows;
    /// The intro video has started.
    bool isVoide = false;

    bool onIos() const { return platform == platform_type::iphone || platform == platform_type::ipad; }
    bool onPhone() const { return platform == platform_type::android || onIos(); }
};

/// The package that is running, and where its servers are. An update replaces it.
struct VersionRecord {
    std::string apk_version;
    int pkg_version = 0;
    int last_version = 0;
    int platform_id = 0;
    std::string server_list_url;
    /// The update root.
    std::string server_url;
    /// This platform's folder under the update root.
    std::string platform;
    /// False switches the update check off.
    bool debug_check_version = true;
};

/// Who is logged in, and where. A `_bt` field is a developer's override, used when it is not 0.
struct LoginFields {
    std::string debug_accountId;
    std::string debug_accountName;
    std::string debug_ip;
    std::string debug_port;
    std::string debug_name;
    int area_id = 1;
    int server_id = 0;
    int channel_id = 101;
    /// "win32" selects the typed-account login.
    std::string platform = "win32";
    /// The login signature. Keep it out of logs.
    std::string flag;
    int64_t time = 123456789;
    int64_t serverTime = 0;
    bool ignore_heart = false;

    int account_bt = 0;
    int channel_bt = 0;
    int server_bt = 0;
    int platform_id_bt = 0;
    std::string server_list_url_bt;
    int fight_skip_bt = 0;
};

/// The switches and variables of the whole game. The reload after an update starts them afresh.
struct Globals {
    AppState quor;
    VersionRecord version;
    LoginFields g_var;

    /// Shows the debug panel and the frame statistics.
    bool g_debug_view = false;
    /// Traces every message.
    bool g_msg_pint = false;
    /// The codes that open the debug panel and allow skipping any battle. An empty one matches nothing.
    std::string debug_panel_code;
    std::string fight_skip_code;
    /// Runs the update check on the desktop too.
    bool g_win_update = true;
    bool debug_unzip = false;

    /// 0 is a store's review mode: it hides purchases and turns the guide off.
    int g_ios_state = 1;
    /// The publisher's review mode.
    bool banshu = false;
    /// Closes some entries of the city and the harder campaigns.
    bool stop = false;
    bool g_recharge = true;
    LANGUAGE g_language = LANGUAGE::CHINA;

    /// The time scale of battles.
    float fight_speed = 0.9f;
    /// The speed of effects.
    float playspeed = 1;
    /// Replays the built-in test battle.
    bool fight_test = false;
    /// The scripted first battle is running.
    bool fight_guide = false;
    /// A new role plays the scripted first battle.
    bool fight_newer_state = true;
    bool no_guide = false;

    /// False while the main scene is being built for a caller who will open a page of its own.
    bool load_main_view = true;
    /// Where `CLICK_TO_CENTER` windows grow from.
    Vec2 g_click;
    /// How many items have arrived unseen, by `pack_type`; entry 0 is not used.
    std::array<int, 6> NEW_ITEM_APCK_AMOUNT{};
};

Globals& globals();
LoginFields& g_var();

}  // namespace gb
