/*
 * Runs a role's climb up the tower: battles and sweeps clear floors, cleared floors bring stars
 * and courage, courage buys battle bonuses, and stars unlock awards that put boxes on sale.
 * TowerClimb holds the climb in hand and is wiped by a reset, TowerRecords keeps the bests by
 * difficulty across resets, and TowerResets counts the day's resets. Handlers get the climb by
 * reference from climbOf, so a reply filled in after a change carries the new totals. Won battles
 * and sweeps both go through clearFloor, and claim has to come before openBoxes, which sells at
 * the award claimed last.
 */
#include "message/tower.h"

#include "conf/buy_price.h"
#include "conf/campaign/copy.h"
#include "conf/registry.h"
#include "conf/sys.h"
#include "devserver/battle/battle.h"
#include "devserver/bots.h"
#include "devserver/chance.h"
#include "devserver/player.h"
#include "devserver/rules.h"
#include "message/battle.h"

namespace gb::dev {
namespace {

using namespace tower;

constexpr int livesPerClimb = 3;
constexpr int resetsPrivilege = 40338;
constexpr int wholeChance = 10'000;

struct TowerClimb {
    /// 0 until the first climb begins.
    int difficulty = 0;
    // Goes one past topFloor when the last floor is cleared, which updateRedPoint takes as nothing
    // left to climb.
    int floor = 1;
    // A running total: awards are measured against it and do not use it up, while courage is
    // spent.
    int stars = 0;
    int courage = 0;
    int attackPercent = 0;
    int hpPercent = 0;
    int lives = livesPerClimb;
    /// Indexes of star awards.
    std::vector<int> claimed;
    /// Boxes are on sale at the award claimed last.
    int boxesBought = 0;
};
BOOST_DESCRIBE_STRUCT(TowerClimb, (),
                      (difficulty, floor, stars, courage, attackPercent, hpPercent, lives, claimed,
                       boxesBought))

/// Both by difficulty.
struct TowerRecords {
    // The best total of a single climb, untouched by resets. The ranking reads this and not the
    // stars of the climb in hand.
    IntMap mostStars;
    /// The highest floor whose hard opponent has been beaten.
    IntMap sweepFloor;
};
BOOST_DESCRIBE_STRUCT(TowerRecords, (), (mostStars, sweepFloor))

struct TowerResets {
    int made = 0;
};
BOOST_DESCRIBE_STRUCT(TowerResets, (), (made))

/// Of the tuple {item id, amount, two unused numbers, weight}.
struct BoxEntry {
    int id = 0, amount = 0, limit = 0, spare = 0, weight = 0;
};
BOOST_DESCRIBE_STRUCT(BoxEntry, (), (id, amount, limit, spare, weight))

struct TowerBoxRow {
    std::vector<BoxEntry> items;
};
BOOST_DESCRIBE_STRUCT(TowerBoxRow, (), (items))

TowerClimb& climbOf(Role& role) {
    TowerClimb& climb = role.state<TowerClimb>();
    // The role's power settles the difficulty once. It then holds for the whole climb, however the
    // power changes, until a reset puts it back to 0.
    if (!climb.difficulty)
        climb.difficulty = conf().Copy->towerDifficultyFor(role.property(property_index::POWER));
    return climb;
}

int positionOf(const TowerClimb& climb) {
    return position(climb.difficulty, climb.floor);
}

int sweepFloorOf(Role& role) {
    return role.state<TowerRecords>().sweepFloor[climbOf(role).difficulty];
}

std::vector<int> unclaimedAwards(const TowerClimb& climb) {
    std::vector<int> indexes;
    // Award n, counted from 0, stands for (n + 1) * starsPerAward stars. Awards not yet reached
    // are listed too.
    for (int index = 0; index < topFloor * opponents / starsPerAward; ++index) {
        if (std::ranges::count(climb.claimed, index) == 0) indexes.push_back(index);
    }
    return indexes;
}

int awardDue(const TowerClimb& climb) {
    const std::vector<int> open = unclaimedAwards(climb);
    // The list ascends, so its front is the lowest unclaimed award. With stars for two awards and
    // award 0 claimed, 1 < 2 makes award 1 due; with both claimed, 2 < 2 fails and none is.
    return !open.empty() && open.front() < climb.stars / starsPerAward ? open.front() : noStarAward;
}

void append(std::vector<RewardInfo>& all, const std::vector<RewardInfo>& more) {
    all.insert(all.end(), more.begin(), more.end());
}

void resetClimb(Role& role) {
    // A reference to the day's count, so the increment below both records the reset and asks for
    // its price: the day's first reset is priced as number 1.
    int& made = role.today<TowerResets>().made;
    require(awardDue(climbOf(role)) == noStarAward, tower_status::awardUnclaimed);
    require(made < vipLimit(role, resetsPrivilege), status::notEnoughCount);
    role.spend(Currency::diamonds, conf().buyprice->getTowerPrice(++made));
    // This clears the difficulty as well, so the next climbOf picks one from the power the role
    // has by then.
    climbOf(role) = {};
}

TowerReply describeClimb(Role& role, const TowerRequest& request) {
    // The reset goes first so that the reply describes the fresh climb.
    if (request.isRest) resetClimb(role);
    const TowerClimb& climb = climbOf(role);
    const int resets = role.today<TowerResets>().made;
    // The console can set more resets than the privilege allows, hence the floor of 0 for those
    // remaining. The sweep limit is sent as the id of the last opponent on the highest floor that
    // can be swept.
    return {.currPass = positionOf(climb),
            .maxStart = role.state<TowerRecords>().mostStars[climb.difficulty],
            .start = climb.stars,
            .guts = climb.courage,
            .atk = climb.attackPercent,
            .hp = climb.hpPercent,
            .lastCount = climb.lives,
            .restCount = std::max(vipLimit(role, resetsPrivilege) - resets, 0),
            .buyCount = resets,
            .maxSaodanId = position(climb.difficulty, sweepFloorOf(role)) + opponents,
            .startAward = awardDue(climb)};
}

/// The opponent that the id names on the floor where the role stands.
const TowerStageRow& opponentAt(const TowerClimb& climb, int stageId) {
    // Ids on one floor differ only in their last digit, which picks the opponent: 12341 and 12343
    // both give 1234.
    require(stageId / 10 == positionOf(climb) / 10);
    // Sweeps pass through here too, so they need a life left although they do not use one up.
    require(climb.lives > 0, status::notEnoughCount);
    return required(conf().Copy->getTowerInfo(stageId));
}

std::vector<RewardInfo> clearFloor(Role& role, const TowerStageRow& opponent) {
    TowerClimb& climb = climbOf(role);
    TowerRecords& records = role.state<TowerRecords>();
    climb.stars += opponent.start;
    climb.courage += opponent.guts;
    records.mostStars[climb.difficulty] = std::max(records.mostStars[climb.difficulty], climb.stars);
    // The floor is recorded before it is advanced below, so the record names the floor just
    // beaten. The maximum keeps a climb on lower floors from shrinking it.
    if (opponent.start == opponents)
        records.sweepFloor[climb.difficulty] = std::max(sweepFloorOf(role), climb.floor);
    ++climb.floor;

    std::vector<Reward> drops;
    for (const auto& [id, amount, chance] : opponent.awards) {
        // Each award is rolled on its own, in ten-thousandths: 2500 drops one time in four, 0
        // never and 10000 every time.
        if (rng().between(1, wholeChance) <= chance) drops.push_back({id, amount});
    }
    return role.grant(drops);
}

TowerFightReply fightFloor(Role& role, const TowerFightRequest& request) {
    TowerClimb& climb = climbOf(role);
    const TowerStageRow& opponent = opponentAt(climb, request.fId);
    const BattleRules bonuses{.attackPercent = climb.attackPercent, .hpPercent = climb.hpPercent};
    TowerFightReply reply{.fightReport = fight(role, monsters(opponent.army, opponent.power), bonuses),
                          .fId = request.fId};
    if (reply.fightReport.won()) {
        reply.items = clearFloor(role, opponent);
        reply.guts = opponent.guts;
        reply.thisStart = opponent.start;
    } else {
        // A defeat costs a life and leaves the floor as it is, but still earns the opponent's
        // consolation courage.
        --climb.lives;
        climb.courage += reply.guts = opponent.lose_guts;
    }
    reply.totalGuts = climb.courage;
    reply.totalStart = climb.stars;
    reply.lastCount = climb.lives;
    reply.startAward = awardDue(climb);
    role.did(Event::challengeTower);
    return reply;
}

CourageReply spendCourage(Role& role, const CourageRequest& request) {
    TowerClimb& climb = climbOf(role);
    // Of an offer's entries, 1 is the price in courage, 2 the attack percent and 3 the HP percent.
    // Bonuses add up over the climb: two purchases of 10 percent make 20.
    const ConfValue& offer = conf().Sys->getValue("pata_guts_use").at(request.index);
    require(offer.isList());
    require((climb.courage -= offer.at(1).whole()) >= 0, tower_status::notEnoughCourage);
    return {.atk = climb.attackPercent += offer.at(2).whole(),
            .hp = climb.hpPercent += offer.at(3).whole(),
            .gust = climb.courage};
}

std::vector<RewardInfo> claim(Role& role, int index) {
    TowerClimb& climb = climbOf(role);
    const std::vector<StarAward> awards = conf().Copy->getTowerStarAward(climb.difficulty);
    // The index counts from 0 and entryAt is asked for one more. Adding in 64 bits keeps the
    // largest index a client can send from overflowing.
    const StarAward& award = required(entryAt(awards, index + 1LL));
    require(award.stars <= climb.stars && std::ranges::count(climb.claimed, index) == 0);
    climb.claimed.push_back(index);
    // The sale moves to the new award with its full number of boxes, and what was left at the one
    // before lapses.
    climb.boxesBought = 0;
    return role.grant(award.items);
}

StarAwardReply claimAward(Role& role, const StarAwardRequest& request) {
    claim(role, request.startIndex);
    return {};
}

int boxesLeft(const TowerClimb& climb) {
    // Nothing is on sale before the first claim. This also shields openBoxes, which reads the last
    // claimed award.
    return climb.claimed.empty() ? 0 : mostBoxes - climb.boxesBought;
}

int priceOfBoxes(const TowerClimb& climb, int count) {
    // An order larger than the remainder is priced as the remainder: ten boxes with four left cost
    // what four do.
    return towerBoxPrice(climb.difficulty, std::min(count, boxesLeft(climb)), climb.boxesBought);
}

std::vector<RewardInfo> openBoxes(Role& role, const Table<TowerBoxRow>& boxes, int count) {
    TowerClimb& climb = climbOf(role);
    // Payment comes before boxesBought changes, because the price depends on how many were bought
    // already. The same cap is then applied to the count, so the role gets as many as it paid for.
    role.spend(Currency::diamonds, priceOfBoxes(climb, count));
    count = std::min(count, boxesLeft(climb));
    climb.boxesBought += count;

    // Rows are keyed by difficulty and by the stars of the award: difficulty 2 with award 0
    // claimed last gives 20000 + starsPerAward. At least one award must have been claimed.
    const int key = climb.difficulty * 10'000 + (climb.claimed.back() + 1) * starsPerAward;
    // Equal items from several boxes are summed here and granted as one amount.
    IntMap amounts;
    while (count-- > 0) {
        const BoxEntry& entry = weightedChoice(required(boxes.find(key)).items, &BoxEntry::weight);
        amounts[entry.id] += entry.amount;
    }
    std::vector<RewardInfo> items;
    for (const auto& [id, amount] : amounts) append(items, role.grant(id, amount));
    return items;
}

TowerBoxOfferReply offerBoxes(Role& role, const TowerBoxOfferRequest&) {
    return {.buyMoney = priceOfBoxes(climbOf(role), 1), .canBuyCount = boxesLeft(climbOf(role))};
}

TowerBoxReply buyBoxes(Role& role, const TowerBoxRequest& request) {
    const TowerClimb& climb = climbOf(role);
    require((request.count == 1 || request.count == 10) && boxesLeft(climb) > 0);
    // The fields are filled in order, so the boxes are opened first and the prices and remainder
    // after them are those of the next purchase.
    return {.items = openBoxes(role, Table<TowerBoxRow>("pata_box"), request.count),
            .buyMoney = priceOfBoxes(climb, 1),
            .buyMoney10 = priceOfBoxes(climb, 10),
            .canBuyCount = boxesLeft(climb)};
}

FloorSweepReply sweepFloor(Role& role, const FloorSweepRequest& request) {
    const TowerClimb& climb = climbOf(role);
    // Only floors up to the highest one whose hard opponent was beaten at this difficulty can be
    // swept.
    require(climb.floor <= sweepFloorOf(role));
    const TowerStageRow& opponent = opponentAt(climb, request.fId);
    role.did(Event::challengeTower);
    // clearFloor runs while the items are filled in, so the totals after it include this floor.
    return {.fId = request.fId,
            .guts = opponent.guts,
            .thisStart = opponent.start,
            .items = clearFloor(role, opponent),
            .totalStart = climb.stars,
            .totalGuts = climb.courage};
}

TowerSweepReply sweep(Role& role, const TowerSweepRequest& request) {
    const TowerClimb& climb = climbOf(role);
    require(request.boxNum >= 0 && request.boxNum <= mostBoxes);
    const Table<TowerBoxRow> boxes("pata_box");
    TowerSweepReply reply;
    // The first pass is made without a check, so that sweepFloor refuses the request when there is
    // nothing to sweep.
    do {
        // Counted before the floor is cleared. If two awards were reached and this floor brings
        // the third, its index is 2, the old count.
        const int awardsReached = climb.stars / starsPerAward;
        const FloorSweepReply floor = sweepFloor(role, {positionOf(climb) + opponents});
        reply.guts += floor.guts;
        reply.thisStart += floor.thisStart;
        append(reply.items, floor.items);
        // In a do-while loop this jumps to the condition below, so the sweep still stops at its
        // limit.
        if (climb.stars / starsPerAward == awardsReached) continue;
        append(reply.items, claim(role, awardsReached));
        append(reply.items, openBoxes(role, boxes, request.boxNum));
    } while (climb.floor <= sweepFloorOf(role));
    reply.currPass = positionOf(climb);
    reply.totalGuts = climb.courage;
    return reply;
}

TowerRankingReply rank(Role& role, const TowerRankingRequest& request) {
    constexpr int starsPerBotLevel = 3;
    const int difficulty = request.startType;
    require(difficulty >= 1 && difficulty <= difficulties);
    std::vector<TowerRankInfo> entries;
    for (const Role& bot : bots()) {
        // Bots have no climbs, so their stars follow from their level: level 40 has 120 at
        // difficulty 1. Higher difficulties take levels off first, and bots left with nothing drop
        // out.
        const int stars = starsPerBotLevel * (bot.level() - starsPerAward * (difficulty - 1));
        if (stars > 0) entries.push_back({.uName = bot.profile().name, .totalStart = stars});
    }
    if (const int stars = role.state<TowerRecords>().mostStars[difficulty])
        entries.push_back({.uName = role.profile().name, .totalStart = stars, .isSelf = 1});
    // The player was added last and the sort is stable, so a bot with equal stars ranks ahead.
    std::ranges::stable_sort(entries, std::greater(), &TowerRankInfo::totalStart);
    for (int place = 0; TowerRankInfo & entry : entries) {
        entry.index = ++place;
        entry.start = difficulty;
        entry.moneyZs = conf().Copy->getTowerAward(difficulty, place).value_or(0);
    }
    // The unclaimed awards are those of the climb in hand, whichever difficulty was asked for.
    return {.rankInfos = entries, .startInfos = unclaimedAwards(climbOf(role))};
}

/// Only the difficulty of the climb in hand pays.
void payRanking(Role& role) {
    // Reads the state directly, since climbOf would choose a difficulty for a role that has not
    // begun.
    if (!role.state<TowerClimb>().difficulty) return;
    for (const TowerRankInfo& entry : rank(role, {climbOf(role).difficulty}).rankInfos) {
        if (entry.isSelf) role.grant(Currency::diamonds, entry.moneyZs);
    }
}

void updateRedPoint(Role& role) {
    const TowerClimb& climb = role.state<TowerClimb>();
    const bool canClimb = climb.lives > 0 && climb.floor <= topFloor;
    role.setProperty(property_index::REAND_TOWER, canClimb || role.today<TowerResets>().made == 0);
}

}  // namespace

void installTower(Rules& rules) {
    rules.on(describeClimb);
    rules.on(fightFloor);
    rules.on(spendCourage);
    rules.on(claimAward);
    rules.on(offerBoxes);
    rules.on(buyBoxes);
    rules.on(sweepFloor);
    rules.on(sweep);
    rules.on(rank);
    rules.onNewDay.add(payRanking);
    rules.onChange.add(updateRedPoint);
    rules.onVeteran.add([](Role& role) {
        // Opens sweeping up to this floor at every difficulty without a battle having been won.
        constexpr int veteranSweepFloor = 30;
        for (int difficulty = 1; difficulty <= difficulties; ++difficulty)
            role.state<TowerRecords>().sweepFloor[difficulty] = veteranSweepFloor;
    });
    rules.command("floor N [STARS]", [](const Command& command) {
        TowerClimb& climb = climbOf(command.role());
        // With stars it is a fresh climb that has come so far: no award claimed and every life left.
        if (command.has(2)) climb = {.difficulty = climb.difficulty, .stars = command.number(2)};
        // Set last, because the fresh climb above starts again at floor 1.
        climb.floor = command.number(1);
    });
    rules.command("tower-resets COUNT", [](const Command& command) {
        command.role().today<TowerResets>().made = std::max(command.number(1), 0);
    });
}

}  // namespace gb::dev
