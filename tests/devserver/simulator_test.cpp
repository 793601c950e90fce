#include "devserver/battle/simulator.h"

#include "conf/battle/skill.h"
#include "support/battles.h"
#include "support/model_test.h"

namespace gb {
namespace {

using Simulator = ModelTest;

TEST_F(Simulator, TheDeadTakeNoPartAndTheGradeFollowsTheSurvivors) {
    for (int seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        const FightReport report = seededBattle(seed, seed % 6 + 1);
        FightReport soFar = report;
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
        EXPECT_EQ(report.won(), std::ranges::none_of(dev::finalHitPoints(report), isLivingEnemy));
        EXPECT_LE(std::abs(report.start), 3);
    }
}

TEST_F(Simulator, ASeedAlwaysGivesTheSameBattle) {
    EXPECT_EQ(json::write(seededBattle(7, 6)), json::write(seededBattle(7, 6)));
    EXPECT_NE(json::write(seededBattle(7, 6)), json::write(seededBattle(8, 6)));
}

}  // namespace
}  // namespace gb
