/*
 * Supplies the fight to be played: the report inside the last server reply, or a built-in one when
 * that kind of reply has none. The built-in report is the debug loop's until newerGuideFightData
 * swaps in the tutorial's, which then stays until init. Two scripts spell these reports out
 * through the small helpers at the top.
 */
#include "cache/fight.h"

namespace gb {
namespace {

using namespace hurt_code;

FightTarget hit(int slot, int amount, int restraintBonus = 0) {
    FightTarget target{.tar = slot, .hurts = {{damage, amount}}};
    // The bonus is a second entry beside the damage and is not added to it: hit(21, 190, 85) holds
    // damage 190 and restraint 85, while hit(23, 211) has no restraint entry.
    if (restraintBonus > 0) target.hurts[restraint] = restraintBonus;
    return target;
}

FightTarget crit(int slot, int amount) {
    return {.tar = slot, .hurts = {{critical, amount}}};
}

FightBout bout(int atk, int round, int skillId, std::vector<int32_t> guide,
               std::vector<FightTarget> targets = {}) {
    return {.atk = atk,
            .bout = round,
            .skillId = skillId,
            .guide = std::move(guide),
            .targets = std::move(targets)};
}

/// The player's side is empty: guide steps bring its units in.
FightReport tutorialRecord() {
    // Bouts without targets strike nobody and are there for their guide ids.
    return {
        .targetArmy = {{21, 631701601, 1690, 0, fullAnger},
                       {22, 631701602, 4500, 0, fullAnger},
                       {23, 631701603, 1600, 0, fullAnger},
                       {25, 631701604, 10000, 0, fullAnger}},
        .bouts = {
            bout(11, 1, 403122, {1918, 1904}),
            bout(11, 1, 403122, {1906}),
            bout(13, 1, 403122, {1907}),
            bout(15, 1, 403122, {1908}),
            bout(16, 1, 403122, {1909}),
            bout(11, 1, 403122, {}, {hit(21, 190, 85), hit(22, 190, 87), hit(23, 211)}),
            bout(21, 0, 403753, {}, {hit(11, 690), hit(13, 681), hit(15, 650)}),
            bout(22, 0, 403135, {}, {hit(11, 500), hit(13, 510), hit(15, 530)}),
            bout(13, 0, 403102, {}, {hit(22, 255, 112), hit(25, 291, 132)}),
            bout(23, 0, 403102, {}, {hit(11, 1511, 623)}),
            bout(15, 0, 403222, {}, {hit(25, 600, 286)}),
            bout(25, 0, 403455, {1910}, {crit(11, 1210), crit(13, 1402), crit(15, 1309)}),
            bout(11, 1, 403125, {1912, 1919, 1901}, {hit(21, 1500, 726), hit(22, 1550, 762), hit(23, 1480)}),
            bout(13, 1, 403105, {1913, 1920, 1902}, {hit(22, 2538, 1124), hit(25, 2610, 1084)}),
            bout(15, 1, 403225, {1914, 1921, 1903}, {hit(25, 6999, 2812)}),
            bout(15, 1, 403122, {1915}),
        }};
}

/// What the debug panel's battle loop plays. Nobody stays dead, so it can go round for ever.
FightReport FightTestData() {
    constexpr int hp = 20000;
    constexpr int burning = 501004;
    // What the bouts take they also give back: 21, 22, 23 and 25 are hurt in the first and third
    // and healed by a full 20000 in the last, and 12 is revived in the same bout that costs it all
    // its health. A new hit here needs its own heal, or the loop wears that unit down.
    FightReport report{
        .bouts =
            {
                bout(11, 1, 403122, {}, {hit(21, 900, 200), hit(22, 800), crit(23, 1600)}),
                bout(22, 1, 403102, {}, {{.tar = 12, .hurts = {{blocked, hp}, {revive, hp}}}}),
                bout(13, 1, 403225, {}, {{.tar = 25, .hurts = {{damage, 700}}, .buffs = {{burning, 0}}}}),
                bout(24, 1, 403222, {}, {{.tar = 14, .hurts = {{dodge, 0}}}}),
                bout(26, 2, 403765, {},
                     {{.tar = 21, .hurts = {{heal, hp}}},
                      {.tar = 22, .hurts = {{heal, hp}}},
                      {.tar = 23, .hurts = {{heal, hp}}},
                      {.tar = 25, .hurts = {{heal, hp}}}}),
            },
        .start = 3};
    // Fills six places on both sides; place 2 gets the ids 631500203 and 631600203.
    for (int place = 1; place <= 6; ++place) {
        report.selfArmy.push_back({battle_slot::ownBase + place, 631500003 + place * 100, hp, 0, fullAnger});
        report.targetArmy.push_back(
            {battle_slot::enemyBase + place, 631600003 + place * 100, hp, 0, fullAnger});
    }
    return report;
}

}  // namespace

FightCache::FightCache() : data_(FightTestData()) {}

void FightCache::init() {
    static_cast<FightFlags&>(*this) = {};
    fightData_ = {};
    data_ = FightTestData();
}

void FightCache::setData(BattleReply reply) {
    fightData_ = std::move(reply);
}

bool isPlayable(const FightReport& report, FightType type) {
    // However many a record lists, six stand on each side at most.
    constexpr size_t mostOnTheField = 12;
    // Bounds a record's length by its fight type: with a limit of 10 rounds, 120 bouts pass and
    // 121 do not.
    return report.bouts.size() <= mostOnTheField * mostRounds(type);
}

const FightReport& FightCache::getFightReport() const {
    const auto reportOf = [this](const auto& reply) -> const FightReport& {
        // Chosen at compile time for each kind of reply. The returned reference points into this
        // cache, so the next setData or init can invalidate it.
        if constexpr (requires { reply.fightReport; }) return reply.fightReport;
        return data_;
    };
    return std::visit(reportOf, fightData_);
}

const FightReport& FightCache::newerGuideFightData() {
    // Dropping the held reply makes getFightReport fall back to data_, provided that the variant's
    // first alternative carries no report.
    fightData_ = {};
    data_ = tutorialRecord();
    return data_;
}

}  // namespace gb
