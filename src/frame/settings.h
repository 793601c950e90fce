#pragma once

#include <string_view>

#include "cache/globals.h"

namespace gb {

inline constexpr std::string_view settingsFile = "settings.json";
inline constexpr std::string_view versionFile = "res/version.json";

/// Sets the developer's switches: from the shipped res/settings.json, then key by key from a
/// settings.json in the writable folder, then from the JSON `overrides`.
void applySettings(Globals& globals, std::string_view overrides);

/// The shipped record, under that of the last update, under the addresses that the settings give.
VersionRecord readVersionRecord(std::string_view overrides);

}  // namespace gb
