/*
 * Follows the camp battle from the player's side: the record holds the own camp's figures and the
 * other's, while broadcasts and duels arrive by camp number and are sorted here. The sorting rests
 * on `getSelfcamp`, which reads the stored record, so `keepData` has to come first; before it the
 * camp is 0, and fighters of camps 1 and 2 all count as strangers. The member lists, duel results
 * and own feed are kept beside that record.
 */
#include "cache/camp.h"

#include <algorithm>

#include "cache/player.h"
#include "cache/registry.h"
#include "conf/camp/camp.h"
#include "conf/registry.h"

namespace gb {

void CampCache::setautoMatchStatu(int value) {
    if (state_.data) state_.data->selfUserInfo.autoMatchStatu = value;
}

void CampCache::updateData(const CampJoinReply& reply) {
    if (!state_.data) return;
    CampInfoReply& data = *state_.data;
    // A reply with camp 0 leaves the camp and its figures as they are; the time below is still
    // looked at.
    if (reply.camp != 0) {
        data.selfUserInfo.camp = reply.camp;
        data.campPlayerCount = reply.campPlayerCount;
        data.campScore = reply.campScore;
        data.dfCampPlayerCount = reply.dfCampPlayerCount;
        data.dfCampScore = reply.dfCampScore;
    }
    // Joined before the start: the main screen counts the battle's half hour down from here.
    constexpr int battleSeconds = 1800;
    if (data.timeStatu == 0) data.leftTime = battleSeconds;
}

void CampCache::updateSelfrewrd(const CampBroadcast& record) {
    if (!state_.data) return;
    CampInfoReply& data = *state_.data;
    data.jb_count = record.jb_count;
    data.hz_count = record.hz_count;
    // The broadcast gives camp 1 and then camp 2, the record gives own and then other. For a
    // player of camp 2, a broadcast of 300 against 450 is stored as `campScore` 450 and
    // `dfCampScore` 300.
    const bool ownIsFirst = data.selfUserInfo.camp == 1;
    const CampFigures first{record.campScore, record.campPlayerCount};
    const CampFigures second{record.dfCampScore, record.dfCampPlayerCount};
    const CampFigures& own = ownIsFirst ? first : second;
    const CampFigures& other = ownIsFirst ? second : first;
    data.campScore = own.campScore;
    data.campPlayerCount = own.campPlayerCount;
    data.dfCampScore = other.campScore;
    data.dfCampPlayerCount = other.campPlayerCount;
    data.topWinner = record.topWinner;
}

// The pointers lead into `fighters` and hold only as long as that list does. Either is null when
// its side is missing.
std::pair<const CampFighter*, const CampFighter*> CampCache::sides(
    const std::vector<CampFighter>& fighters) const {
    const int camp = getSelfcamp();
    const CampFighter* own = nullptr;
    const CampFighter* opponent = nullptr;
    for (const CampFighter& fighter : fighters) (fighter.camp == camp ? own : opponent) = &fighter;
    return {own, opponent};
}

void CampCache::updateMainInfo(const CampDuelPush& record) {
    const int camp = getSelfcamp();
    if (state_.data) {
        CampPlayer& self = state_.data->selfUserInfo;
        for (const CampFighter& fighter : record.vsUserInfo) {
            if (fighter.camp != camp) continue;
            self.maxConWinCount = fighter.maxConWinCount;
            self.curConWinCount = fighter.curConWinCount;
            self.winCount = fighter.winCount;
            self.loseCount = fighter.loseCount;
        }
    }
    // `isWin` speaks for camp 1: above 0 that camp has won, otherwise camp 2. A player without a
    // camp never wins.
    state_.win = (record.isWin > 0 && camp == 1) || (record.isWin <= 0 && camp == 2);
    const auto [own, opponent] = sides(record.vsUserInfo);
    // The pay and the streaks need both fighters; the result above is set even without them.
    if (!own || !opponent) return;
    const int streak = own->curConWinCount;
    const int ended = opponent->curConWinCount;
    if (streak > 0) {
        const CampPay pay = conf().Camp->duelPay(true, streak, ended);
        state_.jb = pay.jb;
        state_.zs = pay.zs;
    }
    state_.selfwin = streak;
    state_.otherwin = ended;
}

// The streaks are unset before the first duel and read as 0 then.
CampWinReward CampCache::getWinReward() const {
    return {.gold = state_.jb,
            .badges = state_.zs,
            .ownStreak = state_.selfwin.value_or(0),
            .endedStreak = state_.otherwin.value_or(0)};
}

CampFigures CampCache::getDataBycamp(int camp) const {
    if (!state_.data) return {};
    const CampInfoReply& data = *state_.data;
    // Both numbers are folded to 1 or 2 before they are compared. A player of camp 2 who asks for
    // 2 gets the own figures, and `dfCampScore` and its count when asking for 1.
    const int own = data.selfUserInfo.camp == 1 ? 1 : 2;
    const int asked = camp == 1 ? 1 : 2;
    return asked == own ? CampFigures{data.campScore, data.campPlayerCount}
                        : CampFigures{data.dfCampScore, data.dfCampPlayerCount};
}

int CampCache::getMaxpageByType(int type) const {
    if (!state_.members) return 1;
    const int pages = type == camp_list::camp1 ? state_.members->jusMaxPage : state_.members->eviMaxPage;
    return pages;
}

void CampCache::keepZhengYing(const CampMembersReply& reply, const CampMembersRequest& request) {
    const int camp = getSelfcamp();
    const Id64 self = cache().Player->getRoleId();
    // The own entry is taken out of the server's lists, so that the player does not appear a
    // second time below the leading entry or on a later page.
    const auto notSelf = [&](const CampMember& member) { return member.roleId != self; };
    // This request replaces both lists, and other requests append to them.
    if (request.type == camp_list::bothFirst) {
        CampMembersReply lists = reply;
        // A reference into `lists`, so it must be filled before `lists` is moved into the state.
        std::vector<CampMember>& own = camp == 1 ? lists.jusList : lists.eviList;
        std::vector<CampMember> mine;
        // The leading entry comes from the battle record, not from the reply; without a record the
        // list starts with the others.
        if (state_.data) {
            const CampPlayer& player = state_.data->selfUserInfo;
            mine.push_back({.roleId = self,
                            .roleName = player.roleName,
                            .power = player.power,
                            .camp = player.camp,
                            .roleIcon = player.roleIcon,
                            .vipLevel = player.vipLevel});
        }
        std::ranges::copy_if(own, std::back_inserter(mine), notSelf);
        own = std::move(mine);
        state_.members = std::move(lists);
        return;
    }
    // A later page may come without a first one and then starts from empty lists. Its page counts
    // are not taken over.
    if (!state_.members) state_.members.emplace();
    CampMembersReply& lists = *state_.members;
    // Only the own camp's list can hold the own entry, so the other is appended unfiltered.
    for (const CampMember& member : reply.jusList) {
        if (camp != 1 || notSelf(member)) lists.jusList.push_back(member);
    }
    for (const CampMember& member : reply.eviList) {
        if (camp != 2 || notSelf(member)) lists.eviList.push_back(member);
    }
}

std::optional<std::string> CampCache::keepNoticeSelf(const std::vector<CampFighter>& fighters) {
    const int camp = getSelfcamp();
    // Takes the first fighter of the camp, where `sides` takes the last.
    const auto own = std::ranges::find(fighters, camp, &CampFighter::camp);
    if (own == fighters.end()) return std::nullopt;
    // Room is made before the new record goes in, so the list never exceeds its limit: with 21
    // kept, the oldest leaves and the new one is the 21st again.
    if (state_.ownRecords.size() >= mostOwnRecords) state_.ownRecords.pop_front();
    state_.ownRecords.push_back(own->events);
    return own->events;
}

}  // namespace gb
