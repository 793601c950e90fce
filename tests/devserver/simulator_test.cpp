/*
 * Fights whole battles with fixed seeds and checks the reports against rules that must hold
 * whatever the dice say. A report lists its bouts in order, so the hit points at any moment can be
 * worked out again from a shortened copy. Other tests build fighters by hand to single out
 * restraint, revival and the effect of the seed.
 */
#include "devserver/battle/simulator.h"

#include "conf/battle/skill.h"
#include "conf/card.h"
#include "conf/formation/role_xl.h"
#include "support/battles.h"
#include "support/model_test.h"

namespace gb {
namespace {

using Simulator = ModelTest;

TEST_F(Simulator, TheDeadTakeNoPartAndTheGradeFollowsTheSurvivors) {
    for (int seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        // The second argument runs through 1 to 6 as the seeds go on; seed 7, for example, gives
        // 2.
        const FightReport report = seededBattle(seed, seed % 6 + 1);
        FightReport soFar = report;
        // This copy is emptied and filled again bout by bout, so its final hit points are those
        // just before the bout being checked. The bout is added only after the checks, since it
        // may kill its own target.
        soFar.bouts.clear();
        for (const FightBout& bout : report.bouts) {
            const std::map<int, int> hp = dev::finalHitPoints(soFar);
            ASSERT_GT(hp.at(bout.atk), 0);
            ASSERT_TRUE(conf().Skill->getInfoById(bout.skillId));
            for (const FightTarget& target : bout.targets) ASSERT_GT(hp.at(target.tar), 0);
            soFar.bouts.push_back(bout);
        }
        const auto isLivingEnemy = [](const auto& unit) {
            return !battle_slot::isOwn(unit.first) && unit.second > 0;
        };
        // The battle is won exactly when no enemy is left alive, so a fight that ends with living
        // enemies counts as lost.
        EXPECT_EQ(report.won(), std::ranges::none_of(dev::finalHitPoints(report), isLivingEnemy));
        EXPECT_LE(std::abs(report.start), 3);
    }
}

TEST_F(Simulator, RestraintFollowsItsTableAndGrowsWithTraining) {
    constexpr int fire = 631500301, wood = 631501301, water = 631500101;
    const auto bonusOfFirstHit = [](int attacker, int target, int trained) {
        // Each call starts from the same seed, so two results differ only through the cards and
        // the training.
        Random random(1);
        const dev::Fighter striker{.cardId = attacker, .attack = 10'000, .restraintBonus = trained};
        const FightReport report = dev::simulate({striker}, {{.cardId = target}}, random);
        // A copy is taken because operator[] adds a missing entry, which a const report would not
        // allow. A hit without restraint therefore reads as 0.
        IntMap hurts = report.bouts.at(0).targets.at(0).hurts;
        return hurts[hurt_code::restraint];
    };
    constexpr int cycleSetting = 3;
    const std::pair<int, int> cycle[] = {{fire, wood}, {wood, water}, {water, fire}};
    // The entries of the setting are numbered from 1, in the order of the pairs above.
    for (int entry = 1; const auto& [strong, weak] : cycle) {
        EXPECT_EQ(conf().RoleXl->getValue(cycleSetting).at(entry++).wholes(),
                  (std::vector{conf().Card->getKzType(strong), conf().Card->getKzType(weak)}));
        EXPECT_GT(bonusOfFirstHit(strong, weak, 0), 0);
        // Training of 1000 doubles the bonus. Hurts are whole numbers, so the doubled value may be
        // off by a little rounding.
        EXPECT_NEAR(bonusOfFirstHit(strong, weak, 1000), 2 * bonusOfFirstHit(strong, weak, 0), 2);
        // Training strengthens a restraint that exists but creates none against the card that has
        // the upper hand.
        EXPECT_EQ(bonusOfFirstHit(weak, strong, 1000), 0);
    }
}

TEST_F(Simulator, ATrainedCardComesBackOnce) {
    // With a chance that cannot fail, a count of one shows that the revival is limited and not
    // merely unlikely to repeat.
    constexpr int card = 631500301, certain = 10'000;
    Random random(1);
    const FightReport report = dev::simulate({{.cardId = card, .reviveChance = certain}},
                                             {{.cardId = card, .attack = 100, .maxHp = 10'000}}, random);
    const auto revives = [](const FightBout& bout) {
        return !bout.targets.empty() && bout.targets[0].hurts.contains(hurt_code::revive);
    };
    EXPECT_EQ(std::ranges::count_if(report.bouts, revives), 1);
    EXPECT_FALSE(report.won());
}

TEST_F(Simulator, ASeedAlwaysGivesTheSameBattle) {
    // Comparing the written reports covers every field in them. The second check makes sure that
    // the seed has an effect at all.
    EXPECT_EQ(json::write(seededBattle(7, 6)), json::write(seededBattle(7, 6)));
    EXPECT_NE(json::write(seededBattle(7, 6)), json::write(seededBattle(8, 6)));
}

}  // namespace
}  // namespace gb
