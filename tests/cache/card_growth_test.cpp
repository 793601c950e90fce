/*
 * Pins the arithmetic of card growth to exact numbers. tigerAt builds one card at a chosen stage,
 * step and level, from which stats, reached levels and the rebirth refund are computed. The last
 * two tests leave that card and check gene rows, where pack stock feeds the cost check.
 */
#include "cache/card_rebirth.h"
#include "cache/genes.h"
#include "cache/pack.h"
#include "cache/red_points.h"
#include "conf/battle/skill.h"
#include "support/model_test.h"

namespace gb {
namespace {

using CardRules = ModelTest;

/// Its growth line is 10000.
constexpr int tiger = 231006001;

ItemRecord tigerAt(int stage, int step, int level) {
    return cardAt({.mId = tiger, .propertys = {{property_index::LV, level}}}, stage, step);
}

TEST_F(CardRules, StatsAddTheLevelEveryFinishedStageAndTheSteps) {
    const int64_t base = formProperties(tiger, 2).get(property_index::ATK);
    // 59004 is two tenths of the 295020 that a finished stage adds, one tenth for each of the two
    // steps.
    EXPECT_EQ(G_getCardPro(tigerAt(2, 2, 22)).base_atk, base + 18480 + 2 * 295020 + 59004 + 168000);
    // With no devour counts, the composed stats ignore step 9 and level 50 and equal those of a
    // fresh card.
    EXPECT_EQ(G_getCardPro(tigerAt(0, 0, 1)), G_getCardPro_compose(tigerAt(0, 9, 50), {}));
    const DevourCounts counts = DevourCounts::parse({"231006001_10", "junk", "7_", "5_3"});
    EXPECT_EQ(G_getCardPro_compose(tigerAt(2, 0, 1), counts).base_atk, base + 295022);
}

TEST_F(CardRules, ExperienceFillsLevelsUpToTheTop) {
    // 1090 and 1091 stand on both sides of the threshold for level 2; two billion stops at 220.
    for (const auto& [exp, level] :
         {std::pair{1090, 1}, {1091, 2}, {138023 - 543, 22}, {2'000'000'000, 220}}) {
        EXPECT_EQ(levelReachedWith(tigerAt(0, 0, 1), exp), level) << exp;
    }
}

TEST_F(CardRules, TalentsOpenByStageAndStep) {
    constexpr int cases[][3] = {{0, 1, 1}, {0, 2, 2}, {0, 5, 3},  {1, 0, 4},
                                {1, 5, 5}, {2, 4, 6}, {2, 10, 7}, {3, 0, 8}};
    for (const auto& [stage, step, open] : cases) EXPECT_EQ(openTalentCount(stage, step), open);
}

TEST_F(CardRules, AFullRebirthReturnsAllThatWasSpent) {
    const ItemRecord card = tigerAt(2, 3, 10);
    EXPECT_EQ(fullRebirthPrice(card), 26);
    // The 23 cards and 23 gold payments match two stages of ten steps plus three more. The rewards
    // compare as a vector, so their order counts too.
    const std::vector<Reward> refund{
        {221033001, 5612 + 8419}, {221033002, 13286}, {tiger, 23}, {goldItemId, 23 * 625'000 + 30003 - 543}};
    EXPECT_EQ(cardRefund(card, rebornCard(card, true)), refund);
}

TEST_F(CardRules, EveryBuffThatAGeneGivesExists) {
    for (int level = 1; level <= geneTopLevel; ++level) {
        for (const int buff : conf().geneConf->getGeneLevel(geneKey(1000, 2, level))->buff_id)
            EXPECT_NE(conf().Skill->getBuffInfo(buff), nullptr) << buff;
    }
}

TEST_F(CardRules, AFieldedCardLightsAGenesDotButDoesNotPay) {
    const GeneCost cost = conf().geneConf->getGeneLevel(10000100)->cost.front();
    cache().Pack->addItem(std::make_shared<ItemRecord>(ItemRecord{
        .index = 200001, .mId = cost.mId, .amount = 1, .propertys = {{item_property::battleSlot, 1}}}));
    EXPECT_EQ(stockFor(cost), 0);
    geneCheckRedPoint check;
    check.getServerGeneAwaken({}, {{1, 0, 1}}, 1000);
    EXPECT_EQ(check.getRedPointList()[0], plainDot);
    // The same check object is filled again, so this call must also clear the dot left by the one
    // before.
    check.getServerGeneAwaken({{item_property::geneSwitch, 0}}, {{1, 0, 1}}, 1000);
    EXPECT_FALSE(check.any());
}

}  // namespace
}  // namespace gb
