/*
 * Holds two island lists, the player's own and another player's, with one selected id that is
 * looked up in either. Arriving lists are filtered to one record per island, later records are
 * merged into the entry of the same id, and the tick counts the own ones down. The lookups and
 * merges return pointers into these lists, so a pointer lasts only until its list is replaced or
 * grows.
 */
#include "cache/dig.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "conf/registry.h"
#include "conf/sys.h"
#include "engine/base/log.h"

namespace gb {
namespace {

IslandRecord* islandOf(IslandsRecord& islands, int daoId) {
    const auto found = std::ranges::find(islands.wkList, daoId, &IslandRecord::daoId);
    return found == islands.wkList.end() ? nullptr : &*found;
}

/// What both merges take: the state, the crystal and the time left.
IslandRecord* mergeInto(IslandsRecord& islands, const IslandRecord& record) {
    IslandRecord* island = islandOf(islands, record.daoId);
    if (!island) return nullptr;
    island->state = record.state;
    island->mId = record.mId;
    island->lastTime = record.lastTime;
    return island;
}

/// Keeps the first record of each of the six islands. A record of another island, or a second one of the
/// same, names nothing that a screen shows, and is dropped as it comes: a list as long as a count allows then
/// costs no screen more than six islands.
IslandsRecord showable(IslandsRecord islands) {
    std::array<bool, islandCount + 1> seen{};
    size_t kept = 0;
    for (IslandRecord& island : islands.wkList) {
        // The range tests must come before the lookup in seen, whose last slot is islandCount. Ids
        // 2, 7, 2, 5 leave 2 and 5.
        if (island.daoId < 1 || island.daoId > islandCount || seen[size_t(island.daoId)]) continue;
        seen[size_t(island.daoId)] = true;
        if (&islands.wkList[kept] != &island) islands.wkList[kept] = std::move(island);
        ++kept;
    }
    if (const size_t dropped = islands.wkList.size() - kept; dropped > 0) {
        log::debug("{} island records that name no island of the map are dropped", dropped);
        islands.wkList.resize(kept);
    }
    return islands;
}

}  // namespace

int expedition::cardAddOf(int64_t power) {
    // The power that earns half of the curve, the base and the cap, in percent.
    const ConfValue& rule = conf().Sys->getValue("dig_card_add");
    // The curve nears 100 as power grows. With rule values 1000, 5 and 90, a power of 3000 gives
    // 3000 * 100 / 4000 = 75, plus 5 makes 80, returned as 8000; a sum above 90 would return 9000.
    const double divisor = double(power) + rule.at(1).real();
    // A divisor of 0 or less counts as no curve, which leaves the base alone.
    const double curve = divisor > 0 ? double(power) * 100 / divisor : 0;
    return int(std::lround(std::min(curve + rule.at(2).real(), rule.at(3).real()) * 100));
}

void DigCache::keepMainMsg(IslandsRecord record) {
    state_.own = showable(std::move(record));
    state_.ownArrived = true;
}

void DigCache::keepOtherMainMsg(IslandsRecord record) {
    state_.other = showable(std::move(record));
}

int DigCache::getMaxDaoid(bool own) const {
    const IslandsRecord& islands = own ? state_.own : state_.other;
    int highest = 1;
    for (const IslandRecord& island : islands.wkList) highest = std::max(highest, int(island.daoId));
    return highest;
}

IslandRecord* DigCache::getOneMsg(int daoId) {
    return islandOf(state_.own, daoId);
}

IslandRecord* DigCache::getOtherOnsMsg() {
    // With nothing selected the id is 0, which the filter never keeps, so the result is null.
    return islandOf(state_.other, state_.selected);
}

bool DigCache::isRunKuang() const {
    return std::ranges::any_of(state_.own.wkList,
                               [](const IslandRecord& island) { return island.state > 0; });
}

bool DigCache::isMid(int cardId) const {
    return std::ranges::any_of(state_.own.wkList,
                               [&](const IslandRecord& island) { return island.cardId == cardId; });
}

bool DigCache::isBqd() const {
    return std::ranges::any_of(state_.own.wkList, [](const IslandRecord& island) { return island.bqc > 0; });
}

void DigCache::setHelpCount() {
    state_.own.helpCount = state_.own.helpCount > 0 ? state_.own.helpCount - 1 : 0;
}

void DigCache::setQdCount() {
    // Before the own record arrives there is no count to add to, and its arrival would overwrite
    // one anyway. At INT32_MAX the count stays put.
    if (state_.ownArrived && state_.own.qdCount < INT32_MAX) ++state_.own.qdCount;
}

void DigCache::insertDao(int daoId) {
    state_.own.wkList.push_back({.daoId = daoId});
}

IslandRecord* DigCache::updateDaoId(const IslandRecord& record) {
    IslandRecord* island = mergeInto(state_.own, record);
    if (!island) return nullptr;
    // An idle island gives its card up whatever the record says, so that isMid stops reporting
    // that card as out.
    island->cardId = record.state == island_state::idle ? 0 : record.cardId;
    island->awardState = record.awardState;
    island->loseCount = record.loseCount;
    island->cheerName = record.cheerName;
    return island;
}

IslandRecord* DigCache::updateOtherInfo(const IslandRecord& record) {
    // Only state, crystal and time are taken; the card and the guard stay as the full list gave
    // them.
    return mergeInto(state_.other, record);
}

IslandRecord* DigCache::updateInfoCheer(const IslandFriend& guard) {
    IslandRecord* island = islandOf(state_.own, state_.selected);
    if (!island) return nullptr;
    island->cheerName = guard.roleName;
    island->cheerScore = guard.score;
    return island;
}

IslandRecord* DigCache::updateHelpStatue() {
    IslandRecord* island = getOtherOnsMsg();
    if (island) island->state = island_state::rescued;
    return island;
}

void DigCache::countDown() {
    for (IslandRecord& island : state_.own.wkList)
        island.lastTime = island.lastTime > 0 ? island.lastTime - 1 : 0;
}

}  // namespace gb
