/*
 * Takes the login and role replies into the player's record, and derives from them the property
 * map and the list of locked features.
 */
#include "cache/player.h"

#include <charconv>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "message/login.h"

namespace gb {

void PlayerCache::init() {
    role_ = {};
    login_ = {};
}

void PlayerCache::setInfo(const LoginReply& reply) {
    setLoginSign(reply.loginSign);
    setRoleIdStr(reply.roleIdStr);
    setAuth(reply.auth);
    setVersionId(reply.versionId);
}

void PlayerCache::setRoleInfo(const RoleInfo& roleInfo) {
    // The login reply has told the id already, and a server need not repeat it.
    std::string id = roleInfo.roleIdStr.empty() ? role_.roleIdStr : roleInfo.roleIdStr;
    static_cast<RoleInfo&>(role_) = roleInfo;
    // Comes after the assignment, which has overwritten the id.
    setRoleIdStr(std::move(id));

    role_.Property.clear();
    // Moves the pairs into the map and leaves the list empty; a type that is repeated keeps its
    // last value.
    for (const auto& [type, value] : std::exchange(role_.roleProperty, {})) role_.Property[type] = value;
}

void PlayerCache::openFuncData(const Table<OpenFuncRow>& unlocks) {
    unOpenList.clear();
    for (const OpenFuncRow& row : unlocks) {
        // A row for level 10 is open at level 10 and locked at 9.
        if (row.level <= getLevel()) continue;
        unOpenList[row.win_name] = row;
        log::debug("Locked until level {}: {}", row.level, row.win_name);
    }
}

void PlayerCache::_setChatNumber(int count) {
    chatNumber_ = count;
    chatNumberChanged(count);
}

void PlayerCache::setShowRedBag(std::string_view hiddenAt) {
    uint32_t time = 0;
    showRedBag_ = true;
    // Text that is not a number, "" included, leaves the red packets shown.
    if (std::from_chars(hiddenAt.data(), hiddenAt.data() + hiddenAt.size(), time).ec != std::errc()) return;
    const Date then = wallClock().toDate(time);
    const Date today = wallClock().toDate(wallClock().now());
    // Compares calendar days, not hours: hidden at 23:50, they are back after midnight.
    showRedBag_ = then.year != today.year || then.month != today.month || then.day != today.day;
}

}  // namespace gb
