/*
 * Reads and writes preferences as text in the device store. The calls ending in ForKey prefix the
 * key with the current account, server and channel, while the rest use it bare.
 */
#include "cache/preferences.h"

#include <fmt/core.h>

#include <charconv>

#include "cache/globals.h"
#include "engine/io/key_value_store.h"

namespace gb::MyUserDefault {

std::string getKey() {
    // Built anew on each call, so a change of account takes effect at once. Changing the format
    // would orphan stored values.
    return fmt::format("{}{}{}", g_var().debug_accountId, g_var().server_id, g_var().channel_id);
}

int64_t getIntegerForKey(std::string_view key) {
    const std::string text = getStringForKey(key);
    int64_t value = 0;
    // Text without a leading number, or a number too large, leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void setIntegerForKey(std::string_view key, int64_t value) {
    setStringForKey(key, std::to_string(value));
}

std::string getStringForKey(std::string_view key) {
    return deviceStore().get(getKey().append(key));
}

void setStringForKey(std::string_view key, std::string_view value) {
    deviceStore().set(getKey().append(key), value);
}

std::string getAcount(std::string_view key) {
    return deviceStore().get(key);
}

void setAcount(std::string_view key, std::string_view value) {
    deviceStore().set(key, value);
}

std::string getProjectVersion(std::string_view key) {
    return deviceStore().get(key);
}

void setProjectVersion(std::string_view key, std::string_view value) {
    deviceStore().set(key, value);
}

}  // namespace gb::MyUserDefault
