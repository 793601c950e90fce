/*
 * Works out what each badge shows from the player's counters, the bag and the configuration. Each
 * function reads the caches afresh and stores nothing, so it can be called whenever a signal
 * reports a change. Results are either a count or the negative plainDot, which is why tests for
 * "something waits" compare with 0 instead of asking for more than 0.
 */
#include "cache/red_points.h"

#include <numeric>

#include "cache/globals.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "cache/registry.h"
#include "conf/activity/active.h"
#include "conf/item.h"
#include "conf/registry.h"

namespace gb {
namespace {

using namespace property_index;

/// A counter below 0 counts as none, so that it hides no other.
int sumOf(std::initializer_list<Id> counters) {
    // Summed as a double so that several large counters cannot overflow an int before the cap
    // below. Counters of 3, -2 and 4 give 7.
    double sum = 0;
    for (const Id id : counters) sum += std::max(cache().Player->getProperty(id), 0.0);
    return int(std::min<double>(sum, INT32_MAX));
}

bool isUntouchedCard(const PropertyMap& card) {
    using namespace item_property;
    return card.get(battleSlot) < 1 && card.get(partnerSlot) <= 0 && card.get(stage) <= 0 &&
           card.get(evolutionSteps) <= 0 && card.get(LV) <= 1;
}

bool isUntouchedPiece(const PropertyMap& piece) {
    return piece.get(item_property::refineLevel) <= 0 && piece.get(item_property::strengthenLevel) <= 0;
}

// Counts untouched items by quality and stops at the fifth of one quality. Four of quality 3 and
// four of quality 4 are not a set.
bool holdsASet(pack_type::Kind kind, bool (*isUntouched)(const PropertyMap&)) {
    constexpr int setSize = 5;
    constexpr int topQuality = 7;
    std::map<int, int> byQuality;
    for (const auto& [slot, item] : cache().Pack->getTypePackInfo(kind)) {
        // An item without a known quality is given 7 and so falls out of the count, like those of
        // top quality.
        const int quality = conf().Item->getItemQuality(item->mId).value_or(topQuality);
        // The count goes up only after both tests before it have passed, so their order matters.
        if (quality < topQuality && isUntouched(item->propertys) && ++byQuality[quality] == setSize)
            return true;
    }
    return false;
}

}  // namespace

bool G_getRedPointAtIdx(int64_t flags, int index) {
    // Drops one digit per step: 120 at index 1 becomes 12, whose last digit is 2, so the flag is
    // not set. An index below 0 acts like 0.
    for (; index > 0 && flags != 0; --index) flags /= 10;
    return flags % 10 == 1;
}

bool G_IsCompose() {
    return holdsASet(pack_type::SPRITE, isUntouchedCard) || holdsASet(pack_type::EQUIPMENT, isUntouchedPiece);
}

int red_point::bag() {
    const auto& arrivals = globals().NEW_ITEM_APCK_AMOUNT;
    return std::accumulate(arrivals.begin(), arrivals.end(), cache().Pack->getSptypeCount());
}

int red_point::guild() {
    constexpr int dungeonLevel = 30;
    const PlayerCache& player = *cache().Player;
    const bool dungeonReward = player.getGongHFuBJLNumber() > 0 && player.getLevel() >= dungeonLevel;
    return dotIf(player.getGuildId() && (dungeonReward || player.getGongHJLNumber() > 0 ||
                                         player.getGongHTongGJLNumber() > 0 || player.getShenHeNumber() > 0));
}

int red_point::giftEvents(bool inCashWindow) {
    const int waiting = sumOf({RICHRANKNUM, READND_XFHL_REDP, LUCKY_STAR, LUCKY_STAR2, ACT_AWAK, YAER_CHARGE,
                               YAER_TASK, YAER_SHOP, LIMIT_LOGIN, UPDATE_GIFT_RP});
    const PlayerCache& player = *cache().Player;
    // ATT_40915 stays out of the sum but has the same effect; the cash award counts only in its
    // window.
    return dotIf(waiting > 0 || player._getATT_40915() > 0 || (inCashWindow && player.getCashAward() > 0));
}

int red_point::lineup() {
    return dotIf(std::ranges::any_of(cache().Pack->getEquipCards(), [](const ItemPtr& card) {
        return G_getRedPointAtIdx(cache().Player->getFruitRedpoint(),
                                  card->propertys.get(item_property::battleSlot));
    }));
}

int red_point::hubMode(int mode) {
    const PlayerCache& player = *cache().Player;
    switch (mode) {
        // Without the floor at 0, a negative counter would pass the `!= 0` test in hub().
        case hub_mode::arena: return std::max(player.getAthleticsCout(), 0);
        case hub_mode::tower: return dotIf(player.getTowerNumber() == 1);
        case hub_mode::tournament: return std::max(player.getBaoMingNumber(), 0);
        case hub_mode::islands: return dotIf(player.getDigNumber() > 0);
        case hub_mode::campBattle: return dotIf(player.getCamp() > 0);
        case hub_mode::crossLadder: return dotIf(player.getCrossRedpoint() > 0);
        case hub_mode::dailyDungeons: return dotIf(player.getDayFubenNumber() > 0);
        default: return 0;
    }
}

int red_point::hub() {
    using namespace hub_mode;
    // The level is checked before the tile, so a mode below its level cannot light the hub.
    const auto waits = [](int mode, int fromLevel) {
        return cache().Player->getLevel() >= fromLevel && hubMode(mode) != 0;
    };
    return dotIf(waits(arena, 17) || waits(tower, 35) || waits(tournament, 25) ||
                 waits(islands, std::max(32, activeConf::getFBOpenLevel())) ||
                 (waits(dailyDungeons, 50) && waits(crossLadder, 50)));
}

int red_point::activities() {
    constexpr int monthCardsDone = 3;
    constexpr int rewardReady = 2;
    const PlayerCache& player = *cache().Player;
    const int counted = sumOf({REAND_ZHAOCAI, REAND_CHIJI, REAND_DENGJIJL, REAND_DANCHONG, REAND_LEICHONG,
                               REAND_MEIRICHONGZHI, OPEN_ACT_PRAISE, READND_TTHL_REDP, OLDPLAYER, RANK_LEVEL,
                               RANK_POWER, EXPANSION, ACT_CRYSTAL, TOUZHI_DAY});
    // 1 and 2 count as they are, 3 counts as 0, and 5 is clamped to 2.
    const int monthCards = player.getMonth() == monthCardsDone ? 0 : std::clamp(player.getMonth(), 0, 2);
    // `counted` may already be INT32_MAX, so the additions run in 64 bits and are capped
    // afterwards.
    return int(std::min<int64_t>(
        int64_t{counted} + monthCards + (player.get100() == rewardReady) + (player.getFirst40303() == 1),
        INT32_MAX));
}

}  // namespace gb
