#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gb {

namespace user_default_keys {
inline constexpr const char* ACT2_CHOU_CHECK = "act2_chou_check";
inline constexpr const char* BIGWORLD_OPEN = "bigworld_open";
inline constexpr const char* BIGWORLD_POS = "bigworld_pos";
inline constexpr const char* CHATICON_POS = "chat_icon_position";
inline constexpr const char* CLIMB_TOWER_JUMP_FIGHT = "climb_tower_jump_fight";
inline constexpr const char* CREATE_DAY = "create_day";
inline constexpr const char* CROSS_SH = "cross_sh";
inline constexpr const char* DIG_FRIST = "dig_first";
inline constexpr const char* FIGHT_SPEED = "fight_speed";
inline constexpr const char* FIRST_ADV = "first_adv";
inline constexpr const char* FIRST_TOWER = "first_tower";
inline constexpr const char* GAME_11CHOU_DAY = "game_11chou_day";
inline constexpr const char* GAME_ADVENTTURE_DAY = "game_adventture_day";
inline constexpr const char* GAME_LOGIN_USER_ACCOUNT_KEY = "game_login_user_account_key";
inline constexpr const char* GAME_LOGIN_USER_PASSWORD_KEY = "game_login_user_password_key";
inline constexpr const char* GAME_SPRITE_DAY = "game_sprite_day";
inline constexpr const char* GAME_ZHAICAI_DAY = "game_zhaocai_day";
inline constexpr const char* ISCUP = "0";
inline constexpr const char* IS_6COUT = "is_6cout";
inline constexpr const char* KEY_OF_APPVERSION = "apk_version";
inline constexpr const char* LAST_LOGIN = "last_login";
inline constexpr const char* MUSIC_VOLUME = "music_volume";
inline constexpr const char* NEWBIE_OPEN = "newbie_open";
inline constexpr const char* OPEN_MUSIC = "open_music";
inline constexpr const char* OPEN_SOUND = "open_sound";
inline constexpr const char* REDBAG_POS = "redbag_pos";
inline constexpr const char* REDBAG_SHOW = "redBag_show";
inline constexpr const char* SCREEN_LOCK = "screen_lock";
inline constexpr const char* SOUND_VOLUME = "sound_volume";
inline constexpr const char* TOWER_INSPIRE = "TOWER_INSPIRE";
inline constexpr const char* TUNSHI_7S = "tunshi_7s";
}  // namespace user_default_keys

/// The player's preferences. Every change is on disk before its setter returns.
namespace MyUserDefault {

/// The account, server and channel in force, which the four calls below put in front of their key.
std::string getKey();
/// 0 when none is stored.
int64_t getIntegerForKey(std::string_view key);
void setIntegerForKey(std::string_view key, int64_t value);
/// Empty when none is stored.
std::string getStringForKey(std::string_view key);
void setStringForKey(std::string_view key, std::string_view value);

/// These belong to the device, whoever is logged in.
std::string getAcount(std::string_view key);
void setAcount(std::string_view key, std::string_view value);
std::string getProjectVersion(std::string_view key);
void setProjectVersion(std::string_view key, std::string_view value);

}  // namespace MyUserDefault

}  // namespace gb
