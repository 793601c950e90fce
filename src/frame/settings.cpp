/*
 * Lays JSON over structs field by field: the shipped file first, then the one in the writable
 * folder, then the overrides, so the last source that names a field wins. The field lists below
 * bound what each struct takes from them.
 */
#include "frame/settings.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace gb {

// What a settings file may set.
BOOST_DESCRIBE_STRUCT(Globals, (),
                      (g_debug_view, g_msg_pint, debug_panel_code, fight_skip_code, g_win_update, debug_unzip,
                       g_ios_state, banshu, stop, g_recharge, g_language, fight_speed, playspeed, fight_test,
                       fight_newer_state, no_guide))
BOOST_DESCRIBE_STRUCT(LoginFields, (),
                      (flag, account_bt, channel_bt, server_bt, platform_id_bt, server_list_url_bt,
                       fight_skip_bt))
BOOST_DESCRIBE_STRUCT(AppState, (), (platform))

BOOST_DESCRIBE_STRUCT(VersionRecord, (),
                      (apk_version, pkg_version, last_version, platform_id, server_list_url, server_url,
                       platform, debug_check_version))

namespace {

// Holds the two addresses apart from the rest of the record, so that a settings file cannot change
// the versions in it.
struct Addresses {
    std::string server_list_url;
    std::string server_url;
};
BOOST_DESCRIBE_STRUCT(Addresses, (), (server_list_url, server_url))

/// A file that is not there changes nothing, and neither does one with a fault.
template <class T>
void overlayFile(const std::string& path, T& target) {
    const auto text = readFile(path);
    // The text is read into a copy, because a fault halfway through could leave some fields
    // changed. A missing file counts as no fault and moves the unchanged copy back.
    T changed = target;
    const std::string fault = text ? json::readValue(*text, reflect::typeOf<T>, &changed) : "";
    if (fault.empty()) {
        target = std::move(changed);
    } else {
        log::info("{} is ignored: {}", path, fault);
    }
}

// With `fight_speed` 1 in the shipped file and 2 in the writable one, the target ends at 2 unless
// the overrides name it too.
template <class T>
void overlaySettings(std::string_view overrides, T& target) {
    overlayFile(fmt::format("{}res/{}", files().shippedPath(), settingsFile), target);
    overlayFile(fmt::format("{}{}", files().writablePath(), settingsFile), target);
    if (!overrides.empty() && !json::read(overrides, target)) log::error("bad settings: {}", overrides);
}

}  // namespace

// Reads the same sources once for each struct, so it relies on the reader passing over keys that a
// struct does not describe.
void applySettings(Globals& globals, std::string_view overrides) {
    overlaySettings(overrides, globals);
    overlaySettings(overrides, globals.g_var);
    overlaySettings(overrides, globals.quor);
}

VersionRecord readVersionRecord(std::string_view overrides) {
    VersionRecord record;
    for (const std::string& root : {files().shippedPath(), files().writablePath()})
        overlayFile(root + std::string(versionFile), record);
    // Starts from the record's own addresses, so one that no settings name keeps its value from
    // the version files.
    Addresses addresses{record.server_list_url, record.server_url};
    overlaySettings(overrides, addresses);
    record.server_list_url = std::move(addresses.server_list_url);
    record.server_url = std::move(addresses.server_url);
    return record;
}

}  // namespace gb
