/*
 * Keeps the last replies of the cross-server contests and edits them in place as fights, purchases
 * and the one-second tick come in. The steps after a fight share the ladder record: isDwUp
 * compares against the stored tier, which resetself overwrites, so isDwUp has to run first.
 * Brackets are filtered once on arrival, and the paged lists grow while their tab stays the same.
 */
#include "cache/cross.h"

#include <algorithm>
#include <array>

#include "cache/fortune.h"
#include "cache/registry.h"
#include "conf/item.h"
#include "conf/props.h"
#include "conf/registry.h"
#include "engine/base/log.h"

namespace gb {
namespace {

/// The games of a series in the order they are played: the keys "1" to "5" that the map has.
template <class Visit>
void eachGame(IntMap& games, Visit visit) {
    for (int game = 1; game <= series::longest; ++game) {
        if (auto found = games.find(game); found != games.end()) visit(found->second);
    }
}

template <class List>
void mergePage(List& kept, std::optional<int>& keptTab, const List& reply, int tab, int page, auto rows) {
    // A first page, another tab or an empty cache starts the list anew. With tab 1 kept, page 2 of
    // tab 1 is appended, while page 2 of tab 2 replaces everything.
    if (!keptTab || page == 1 || *keptTab != tab) {
        kept = reply;
    } else {
        (kept.*rows).insert((kept.*rows).end(), (reply.*rows).begin(), (reply.*rows).end());
        kept.maxPage = reply.maxPage;
        if constexpr (requires { kept.selfRank; }) {
            kept.selfRank = reply.selfRank;
            kept.groupId = reply.groupId;
        }
    }
    keptTab = tab;
}

/// Keeps the first entry of each of the bracket's places. An entry of no place, or a second one of the same,
/// names nothing that the bracket shows, and is dropped as it comes: a list as long as a count allows then
/// costs the bracket no more than its sixteen places.
template <class Record>
Record showable(Record record) {
    std::vector<Finalist>& entries = record.rankUkings;
    // One slot more than there are places, so that an index of 1 to 16 serves as it is.
    std::array<bool, bracketPlaces + 1> seen{};
    size_t kept = 0;
    for (Finalist& entry : entries) {
        // The range tests come first, because they guard the lookup in seen. Places 3, 3, 20, 5
        // leave 3 and 5, in that order.
        if (entry.index < 1 || entry.index > bracketPlaces || seen[size_t(entry.index)]) continue;
        seen[size_t(entry.index)] = true;
        // Until something is dropped, entry already sits at kept, and moving it onto itself could
        // empty it.
        if (&entries[kept] != &entry) entries[kept] = std::move(entry);
        ++kept;
    }
    if (const size_t dropped = entries.size() - kept; dropped > 0) {
        log::debug("{} bracket entries that name no place of the bracket are dropped", dropped);
        entries.resize(kept);
    }
    return record;
}

}  // namespace

void CrossCache::setKFdata(LadderReply record) {
    state_.ladder = std::move(record);
    state_.hasLadder = true;
}

void CrossCache::reduceBuy() {
    const int perPurchase = conf().Item->getExp(props::crossTicket);
    // Widened so that the subtraction can't overflow, and held at 0 when less than one purchase's
    // worth remains.
    state_.ladder.canBuyCount =
        int32_t(std::max<int64_t>(0, int64_t{state_.ladder.canBuyCount} - perPurchase));
}

void CrossCache::isDwUp(std::optional<int> newTier) {
    if (!newTier) return;
    const int old = state_.ladder.roleDw;
    state_.isup = *newTier > old   ? tier_change::promoted
                  : *newTier < old ? tier_change::demoted
                                   : tier_change::none;
}

void CrossCache::resetDjs(bool won) {
    bool marked = false;
    eachGame(state_.ladder.djs, [&](int32_t& game) {
        // Later pending games stay pending: 1, 2, 0, 0 with a win becomes 1, 2, 1, 0.
        if (marked || game != series::pending) return;
        game = won ? series::won : series::lost;
        marked = true;
    });
}

bool CrossCache::getlastDjs() const {
    const IntMap& games = state_.ladder.djs;
    // Without a game 1 there is no series, yet none_of on an empty map would answer true.
    if (!games.contains(1)) return false;
    return std::ranges::none_of(games, [](const auto& game) { return game.first > 0 && game.second == 0; });
}

void CrossCache::resetself(const CrossFightReply& result) {
    LadderReply& ladder = state_.ladder;
    // The sum is made in 64 bits and cut to the range 0 to INT32_MAX; the purse then gets the new
    // balance, not the gain.
    ladder.shenhuen = int32_t(std::clamp<int64_t>(int64_t{ladder.shenhuen} + result.shVal, 0, INT32_MAX));
    cache().Fortune->setSh(ladder.shenhuen);
    if (result.roleDw) ladder.roleDw = *result.roleDw;
    ladder.pointShu = result.pointShu;
    ladder.winRate = result.winRate;
    ladder.figthCount = result.pwCount;
}

void CrossCache::regainFights(int limit, int interval) {
    if (!state_.hasLadder) return;
    LadderReply& ladder = state_.ladder;
    if (ladder.figthCount >= limit) {
        // At the limit the countdown is held at its full length, so the wait starts whole once a
        // fight is spent.
        ladder.nextFightCountTime = interval;
        return;
    }
    // Lowered by one, a fight comes back once the countdown goes below 0.
    if (ladder.nextFightCountTime <= 0) {
        // From a countdown of 2, two ticks reach 0 and the third adds the fight and starts the
        // next countdown.
        ++ladder.figthCount;
        ladder.nextFightCountTime = interval;
    } else {
        --ladder.nextFightCountTime;
    }
}

void CrossCache::setWinData(KingsWarReply record) {
    state_.kingsWar = showable(std::move(record));
}

void CrossCache::setWin_2_Data(SecondContestReply record) {
    state_.second = showable(std::move(record));
}

void CrossCache::countDownBrackets() {
    for (int32_t* left : {&state_.kingsWar.nextTime, &state_.second.nextTime})
        *left = *left > 0 ? *left - 1 : 0;
}

void CrossCache::setPageData(const SecondGroupsReply& reply, int tab, int page) {
    mergePage(state_.groups, state_.groupTab, reply, tab, page, &SecondGroupsReply::lwdsArrays);
}

void CrossCache::setPageVideoData(const SecondVideosReply& reply, int tab, int page) {
    mergePage(state_.videos, state_.videoTab, reply, tab, page, &SecondVideosReply::videoArrays);
}

void CrossCache::removeEntries(const std::vector<DrawBagEntry>& removed) {
    std::vector<DrawBagEntry>& items = state_.machine.items;
    for (const DrawBagEntry& entry : removed) {
        const auto found = std::ranges::find(items, entry.index, &DrawBagEntry::index);
        if (found != items.end()) items.erase(found);
    }
}

}  // namespace gb
