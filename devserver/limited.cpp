/*
 * Answers the hub's requests from records kept on the role: today's spending and palace purchases,
 * and lasting totals of recharges, claims and used hammers. `countEvent` feeds the spending and
 * recharge totals, and the state functions compare them with configured quotas. A claim or a
 * strike records its use before it works out the states in its reply, so the reply shows the
 * position after it. `countBadges` asks the same state functions as the pages do, which keeps
 * badges and pages in agreement. `installLimited` connects the handlers, hooks and console
 * commands to the rules.
 */
#include <algorithm>
#include <ranges>

#include "conf/activity/active.h"
#include "conf/activity/active_var.h"
#include "conf/activity/activity_ids.h"
#include "conf/activity/ranking.h"
#include "conf/registry.h"
#include "conf/sys.h"
#include "devserver/activities.h"
#include "devserver/command.h"
#include "devserver/rules.h"
#include "devserver/wall_time.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "message/activity.h"
#include "message/consume_gift.h"
#include "message/login.h"
#include "message/rich_rank.h"

// The limited hub's spending and purchase pages: the daily spend gifts, the update gifts, the purchase
// palaces and the egg.

namespace gb::dev {
namespace {

using namespace property_index;

namespace refusal {
constexpr int32_t soldOut = 21070027;
}  // namespace refusal

/// Diamonds recharged since the role began, which `rechargedDiamonds` gives.
struct Recharged {
    // Written only by `countEvent`. The update gifts and the egg's hammers are both measured
    // against it, so nothing here may reset it for one of them alone.
    int diamonds = 0;
};
// Boost.Describe sees just the members listed here, so a new field has to be added to the list as
// well as to the struct.
BOOST_DESCRIBE_STRUCT(Recharged, (), (diamonds))

// The daily spend gifts.

struct SpentToday {
    int diamonds = 0;
    // Holds tier ids, whereas the map sent in replies is keyed by the tier's quota.
    std::vector<int> claimed;
};
BOOST_DESCRIBE_STRUCT(SpentToday, (), (diamonds, claimed))

int32_t spendTierState(Role& role, const QuotaGiftRow& tier) {
    const SpentToday& spent = role.today<SpentToday>();
    // Claimed is tested first, so a taken tier stays claimed even if `setSpentToday` later puts
    // the day's spending below its quota.
    if (std::ranges::count(spent.claimed, tier.id)) return spend_tier::claimed;
    return spent.diamonds >= tier.quota ? spend_tier::claimable : spend_tier::notReached;
}

IntMap spendTierStates(Role& role) {
    IntMap signs;
    for (const QuotaGiftRow* tier : conf().active->getXfhl())
        signs[tier->quota] = spendTierState(role, *tier);
    return signs;
}

// The time left is whichever ends sooner, the day or the activity, because the spending that
// counts is today's.
ConsumeGiftReply sendSpendGifts(Role& role, const ConsumeGiftRequest&) {
    require(activityOpen(role, activity_id::spendGifts));
    return {.dayCostZs = role.today<SpentToday>().diamonds,
            .awardSigns = spendTierStates(role),
            .leftTime = int32_t(std::min(dailyCountdown(), activityTimeLeft(role, activity_id::spendGifts)))};
}

ConsumeGiftClaimReply claimSpendGift(Role& role, const ConsumeGiftClaimRequest& request) {
    require(activityOpen(role, activity_id::spendGifts));
    const auto tiers = conf().active->getXfhl();
    // The request numbers tiers from 0 while ids are compared one higher: a `gotType` of 2 finds
    // the tier with id 3. The table holds pointers, hence the double dereference of the iterator
    // below.
    const auto tier =
        std::ranges::find_if(tiers, [&](const QuotaGiftRow* row) { return row->id - 1 == request.gotType; });
    // The test against `end()` has to stay on the left, since the right side dereferences the
    // iterator.
    require(tier != tiers.end() && spendTierState(role, **tier) == spend_tier::claimable);
    // Recorded before the reply is built, so that `awardSigns` already shows this tier as claimed.
    role.today<SpentToday>().claimed.push_back((*tier)->id);
    role.replyFirst();
    role.pushAgain(READND_XFHL_REDP);
    return {
        .awardSigns = spendTierStates(role), .gotType = request.gotType, .items = role.grant((*tier)->gifts)};
}

// The update gifts.

struct UpdateGifts {
    std::vector<int> claimed;
};
BOOST_DESCRIBE_STRUCT(UpdateGifts, (), (claimed))

IntMap updateGiftStates(Role& role) {
    IntMap signs;
    // A gift that is neither claimed nor within reach gets no entry in the map. With 500 diamonds
    // recharged, an unclaimed gift of quota 300 is claimable and one of quota 1000 is left out.
    for (const QuotaGiftRow& gift : conf().active->update_gift) {
        if (std::ranges::count(role.state<UpdateGifts>().claimed, gift.id))
            signs[gift.id] = update_gift::claimed;
        else if (role.state<Recharged>().diamonds >= gift.quota)
            signs[gift.id] = update_gift::claimable;
    }
    return signs;
}

// Type 1 claims the gift named by `index` and type 0 only looks; other types do not pass. Both
// then share the same ending, where the map is worked out after a possible claim and so includes
// it.
UpdateGiftReply answerUpdateGift(Role& role, const UpdateGiftRequest& request) {
    require(activityOpen(role, activity_id::updateGift));
    UpdateGiftReply reply{.type = request.type};
    if (request.type == 1) {
        const QuotaGiftRow& gift = required(conf().active->update_gift.find(request.index));
        // Covers both conditions at once: the quota is reached and the gift has not been taken
        // before.
        require(updateGiftStates(role)[gift.id] == update_gift::claimable);
        role.state<UpdateGifts>().claimed.push_back(gift.id);
        reply.itemList = role.grant(gift.gifts);
        role.replyFirst();
        role.pushAgain(UPDATE_GIFT_RP);
    } else {
        require(request.type == 0);
    }
    reply.remainTime = int32_t(activityTimeLeft(role, activity_id::updateGift));
    reply.signMap = updateGiftStates(role);
    return reply;
}
// The purchase palaces: their counts start afresh each day.

struct PalacePurchases {
    /// By palace activity, then by row.
    std::map<int, IntMap> bought;
};
BOOST_DESCRIBE_STRUCT(PalacePurchases, (), (bought))

const PalaceTableConf& palaceTable(int palace) {
    // Any id other than the limited palace's gets the open palace's table, so a further palace
    // would need its own case here.
    if (palace == activity_id::limitedPalace) return *conf().Palace;
    return *conf().OpenActJHSD;
}

// Subtracts today's purchases from each row's limit: a row with a count of 5 and 2 bought has 3
// left. The floor of 0 covers a limit that is smaller than what was already bought.
IntMap purchasesLeft(Role& role, int palace) {
    IntMap left;
    IntMap& bought = role.today<PalacePurchases>().bought[palace];
    for (const PalaceRow& row : palaceTable(palace).getData())
        left[row.id] = std::max(row.count - bought[row.id], 0);
    return left;
}

// Serves both palaces, whose replies are distinct types with the same field names. `todayTime` is
// the time until the counts start afresh or the palace closes, whichever is sooner: 5000 left in
// the day and 3000 in the activity give 3000.
template <class Reply>
Reply sendPalace(Role& role, int palace) {
    const int64_t left = activityTimeLeft(role, palace);
    require(left > 0);
    return {.canBuys = purchasesLeft(role, palace),
            .lastTime = int32_t(left),
            .todayTime = int32_t(std::min(dailyCountdown(), left))};
}

template <class Reply, class Request>
Reply buyInPalace(Role& role, const Request& request, int palace) {
    require(activityOpen(role, palace));
    // Purchases go one at a time, so the limit test below need only ask whether one more fits, and
    // the price is not multiplied.
    require(request.buyCount == 1);
    const PalaceRow& row = required(palaceTable(palace).find(request.buyId));
    // A reference into the day's record, so the increment below is what stores the purchase.
    int& bought = role.today<PalacePurchases>().bought[palace][row.id];
    // With a count of 3, purchases pass at 0, 1 and 2 bought and stop at 3. The test stands before
    // the payment so that a sold-out row costs nothing.
    require(bought < row.count, refusal::soldOut);
    role.spend(Currency::diamonds, row.price, status::notEnoughDiamonds);
    ++bought;
    return {.items = role.grant(row.gifts)};
}

PalaceInfoReply sendLimitedPalace(Role& role, const PalaceInfoRequest&) {
    return sendPalace<PalaceInfoReply>(role, activity_id::limitedPalace);
}

PalaceBuyReply buyInLimitedPalace(Role& role, const PalaceBuyRequest& request) {
    return buyInPalace<PalaceBuyReply>(role, request, activity_id::limitedPalace);
}

OpenPalaceInfoReply sendOpenPalace(Role& role, const OpenPalaceInfoRequest&) {
    return sendPalace<OpenPalaceInfoReply>(role, activity_id::openPalace);
}

OpenPalaceBuyReply buyInOpenPalace(Role& role, const OpenPalaceBuyRequest& request) {
    return buyInPalace<OpenPalaceBuyReply>(role, request, activity_id::openPalace);
}
// The egg: recharge steps pay hammers, and a strike spends them for prizes drawn by weight.

struct EggHammers {
    // Only the hammers used are stored. Those earned are worked out afresh from recharges by
    // `hammersLeft`, so a change to the steps' table also changes what existing roles have left.
    int used = 0;
    /// The next strike's blows all land on a prize that can be critical, and are.
    bool critical = false;
};
BOOST_DESCRIBE_STRUCT(EggHammers, (), (used, critical))

/// An entry of the egg's prizes: item, amount, chance of a critical in percent, its bonus in percent,
/// weight.
struct EggPrize {
    int mId;
    int amount;
    int critical;
    int bonus;
    int weight;
};

// Reads positions 1 to 5 of each entry in the order of the members of `EggPrize`. A missing table
// gives an empty list, which `strikeEgg` checks for before it draws.
std::vector<EggPrize> eggPrizes() {
    std::vector<EggPrize> prizes;
    const ConfValue* entries = conf().ActiveVar->getValueByName("zadan");
    if (!entries) return prizes;
    for (const ConfValue& entry : entries->list())
        prizes.push_back({entry.at(1).whole(), entry.at(2).whole(), entry.at(3).whole(), entry.at(4).whole(),
                          entry.at(5).whole()});
    return prizes;
}

// Takes a roll from 1 to the total weight and subtracts weights until it reaches 0 or less. With
// weights 3, 5 and 2, a roll of 7 becomes 4, then -1, and picks the second prize. The list must
// not be empty, and the result points into it, so it must outlive the pointer.
const EggPrize* drawPrize(const std::vector<EggPrize>& prizes) {
    int total = 0;
    for (const EggPrize& entry : prizes) total += entry.weight;
    // The lower bound of 1 keeps the range valid when the weights add up to 0. The roll then never
    // reaches 0 and the last prize is returned.
    int roll = rng().between(1, std::max(total, 1));
    for (const EggPrize& entry : prizes) {
        if ((roll -= entry.weight) <= 0) return &entry;
    }
    return &prizes.back();
}

/// The first prize that can be critical, or the last.
const EggPrize* luckyPrize(const std::vector<EggPrize>& prizes) {
    const auto found = std::ranges::find_if(prizes, [](const EggPrize& entry) { return entry.critical > 0; });
    return found != prizes.end() ? &*found : &prizes.back();
}

bool stepReached(Role& role, const HitEggRow& step) {
    return role.state<Recharged>().diamonds >= step.money_zs;
}

// Adds up the hammers of the steps reached and takes off those used: steps paying 2 and 3, with 4
// used, leave 1.
int hammersLeft(Role& role) {
    int earned = 0;
    for (const HitEggRow* step : conf().HitEgg->getMoneyData())
        if (stepReached(role, *step)) earned += step->hammer;
    return std::max(earned - role.state<EggHammers>().used, 0);
}

HitEggInfoReply sendEgg(Role& role, const HitEggInfoRequest&) {
    const int64_t left = activityTimeLeft(role, activity_id::hitEgg);
    require(left > 0);
    HitEggInfoReply reply{.zdCount = hammersLeft(role),
                          .lastTime = int32_t(left),
                          .sumMoneyZs = role.state<Recharged>().diamonds};
    for (const HitEggRow* step : conf().HitEgg->getMoneyData())
        reply.awards[step->id] = stepReached(role, *step);
    return reply;
}

// A strike is 1 or 10 blows, each costing a hammer and drawing on its own. The checks come before
// the hammers are counted as used, so a strike that fails them takes none.
HitEggReply strikeEgg(Role& role, const HitEggRequest& request) {
    constexpr int32_t noHammers = 21070026;
    require(activityOpen(role, activity_id::hitEgg), activityEnded);
    require(request.dztype == 1 || request.dztype == 10);
    require(hammersLeft(role) >= request.dztype, noHammers);
    const std::vector<EggPrize> prizes = eggPrizes();
    require(!prizes.empty());
    role.state<EggHammers>().used += request.dztype;
    // Reads and clears the flag in one step, so it covers this one strike, including all 10 blows
    // of a big one.
    const bool lucky = std::exchange(role.state<EggHammers>().critical, false);
    HitEggReply reply;
    for (int blow = 0; blow < request.dztype; ++blow) {
        const EggPrize* prize = lucky ? luckyPrize(prizes) : drawPrize(prizes);
        // A lucky strike skips the percentage roll but still needs a prize with a critical chance.
        // `luckyPrize` falls back to the last prize when none has one, and that blow is then an
        // ordinary one.
        const bool critical = prize->critical > 0 && (lucky || rng().between(1, 100) <= prize->critical);
        // The bonus adds a percentage in whole numbers, and at least 1: an amount of 10 with a
        // bonus of 50 gives 15, and an amount of 1 gives 2 rather than staying at 1.
        const int amount =
            critical ? prize->amount + std::max(prize->amount * prize->bonus / 100, 1) : prize->amount;
        // One grant can come back as several entries, so `bjs` gets a value for each of them to
        // stay in step with `awards`.
        for (const RewardInfo& granted : role.grant(prize->mId, amount)) {
            reply.awards.push_back(granted);
            reply.bjs.push_back(critical ? prize->bonus : 0);
        }
    }
    reply.zdCount = hammersLeft(role);
    role.replyFirst();
    role.pushAgain(RICHRANKNUM);
    return reply;
}
// The badges.

void countBadges(Role& role) {
    // A closed activity counts from an empty map, so its badge is set to 0 instead of keeping an
    // old number.
    const bool spending = activityOpen(role, activity_id::spendGifts);
    const IntMap spendSigns = spending ? spendTierStates(role) : IntMap{};
    role.setProperty(READND_XFHL_REDP,
                     int(std::ranges::count(spendSigns | std::views::values, spend_tier::claimable)));
    const IntMap giftSigns = activityOpen(role, activity_id::updateGift) ? updateGiftStates(role) : IntMap{};
    role.setProperty(UPDATE_GIFT_RP,
                     int(std::ranges::count(giftSigns | std::views::values, update_gift::claimable)));
    setLimitedWork(role, activity_id::hitEgg,
                   activityOpen(role, activity_id::hitEgg) ? hammersLeft(role) : 0);
}

// `times` is an amount here: diamonds for a spend, and yuan for a recharge, which is converted.
// Spending goes to the day's record and recharges to the lasting one.
void countEvent(Role& role, Event event, int times) {
    if (event == Event::spendDiamonds) role.today<SpentToday>().diamonds += times;
    if (event == Event::recharge) role.state<Recharged>().diamonds += times * diamondsAYuan;
}

/// egg critical: the next strike's prizes are critical.
void makeEggCritical(const Command& line) {
    require(line.word(1) == "critical");
    line.role().state<EggHammers>().critical = true;
}

/// spent DIAMONDS: what the role has spent today.
void setSpentToday(const Command& line) {
    // Replaces the day's total rather than adding to it, and leaves the claimed tiers alone.
    line.role().today<SpentToday>().diamonds = line.number(1);
}

}  // namespace

int rechargedDiamonds(Role& role) {
    return role.state<Recharged>().diamonds;
}

void installLimited(Rules& rules) {
    rules.on(sendSpendGifts);
    rules.on(claimSpendGift);
    rules.on(answerUpdateGift);
    rules.on(sendLimitedPalace);
    rules.on(buyInLimitedPalace);
    rules.on(sendOpenPalace);
    rules.on(buyInOpenPalace);
    rules.on(sendEgg);
    rules.on(strikeEgg);
    rules.onEvent.add(countEvent);
    rules.onChange.add(countBadges);
    rules.command("spent DIAMONDS", setSpentToday);
    rules.command("egg critical", makeEggCritical);
}

}  // namespace gb::dev
