/*
 * Updates the stored tournament replies where a plain replacement is not enough: merging group
 * pages, running the countdown and patching single fields after a player's action.
 */
#include "cache/contest.h"

#include <algorithm>

namespace gb {
namespace {

/// The payout type that costs the champion nothing.
constexpr int freePayout = 1;

}  // namespace

void ContestCache::countDown(int seconds) {
    int& left = state_.contest.lastTime;
    left = int(std::max<int64_t>(0, int64_t(left) - seconds));
}

void ContestCache::keepGroup(const ContestGroupReply& record, int page) {
    state_.groupPage = page;
    ContestGroupReply& group = state_.group;
    // A later page that arrives before any other is also taken whole, as there is no list to
    // extend.
    if (page <= 1 || !state_.hasGroup) {
        group = record;
        state_.hasGroup = true;
        return;
    }
    group.maxPage = record.maxPage;
    group.selfRank = record.selfRank;
    for (const ContestGroupMember& member : record.lwdsArrays) {
        // A member sent on two pages is listed once, and the entry kept first stays.
        const bool listed = std::ranges::any_of(
            group.lwdsArrays, [&](const ContestGroupMember& known) { return known.roleId == member.roleId; });
        if (!listed) group.lwdsArrays.push_back(member);
    }
}

std::optional<int> ContestCache::getMaxPage() const {
    return state_.hasGroup ? std::optional(state_.group.maxPage) : std::nullopt;
}

void ContestCache::keepWinnerMsg(ChampionReply record) {
    state_.champion = std::move(record);
    state_.noChampion = false;
}

void ContestCache::resetWinnerMsg(const LikeReply& record) {
    state_.champion.isZan = record.isZan;
    state_.champion.zanCount = record.zanCount;
    state_.champion.zanType = record.zanType;
}

void ContestCache::keepSetMsg(LikeSettingsReply record) {
    for (auto& [day, payout] : record.awards) {
        // Only past days are filled in. With current day 3, payouts {1: 0, 2: 5, 3: 0} become {1:
        // 1, 2: 5, 3: 0}.
        if (day < record.currDay && payout == 0) payout = freePayout;
    }
    state_.likeSettings = std::move(record);
}

void ContestCache::resetSetMsg(const SaveLikeReply& record) {
    state_.likeSettings.currDay = record.today;
    state_.likeSettings.awards[record.today] = record.zanType;
}

void ContestCache::updateBuy(int index) {
    IntMap& goods = state_.shop.shopList;
    // An index that the shop does not list is ignored rather than added.
    if (auto found = goods.find(index); found != goods.end()) found->second = 1;
}

}  // namespace gb
