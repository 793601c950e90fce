/*
 * Exercises the island expedition cache and the tables beside it. The cache holds two lists, the
 * player's own islands and those of another player, and twoIslands gives both the same ids, so a
 * test can tell which list a call changed. Records come in whole through keepMainMsg and
 * keepOtherMainMsg, where bad and repeated ids are dropped, and are then patched one island at a
 * time. Event lines and guardians are checked without the cache.
 */
#include "cache/dig.h"

#include "cache/tick.h"
#include "conf/card.h"
#include "conf/dig/dig.h"
#include "conf/item.h"
#include "conf/text.h"
#include "support/model_test.h"

namespace gb {
namespace {

using Islands = ModelTest;

constexpr int card = 231005001;
constexpr int goldCrystal = 221015052, diamondCrystal = 221015057, badgeCrystal = 221015062;

// Island 1 is busy with 90 seconds left and island 2 is idle at 0. The record is returned by
// value, so a test may alter its copy.
IslandsRecord twoIslands() {
    return {.helpCount = 1,
            .qdCount = 4,
            .wkList = {{.daoId = 1, .state = 12, .mId = goldCrystal, .cardId = card, .lastTime = 90},
                       {.daoId = 2, .lastTime = 0}}};
}

TEST_F(Islands, MergingTakesTheNewStateAndTimeAndFreesTheCardOfAnIdleIsland) {
    DigCache& dig = *cache().Dig;
    dig.keepMainMsg(twoIslands());

    const IslandRecord* merged = dig.updateDaoId({.daoId = 1,
                                                  .state = 2,
                                                  .mId = goldCrystal,
                                                  .cardId = card,
                                                  .lastTime = 40,
                                                  .totalLastTime = 45,
                                                  .awardState = 1,
                                                  .awardJb = 999,
                                                  .loseCount = 2,
                                                  .cheerName = "阿澈"});
    // The merge writes into the held record and returns a pointer to it, which is why it equals
    // getOneMsg(1) afterwards.
    ASSERT_EQ(merged, dig.getOneMsg(1));
    EXPECT_EQ(
        std::tuple(merged->state, merged->lastTime, merged->awardState, merged->loseCount, merged->cheerName),
        std::tuple(2, 40, 1, 2, std::string("阿澈")));
    EXPECT_EQ(merged->awardJb, 0) << "the merge takes only what it names";

    // State 0 frees the island: the card is cleared although this reply still names it, and mId
    // goes with it.
    merged = dig.updateDaoId({.daoId = 1, .state = 0, .cardId = card});
    EXPECT_EQ(std::tuple(merged->state, merged->cardId, merged->mId), std::tuple(0, 0, 0));
    EXPECT_FALSE(dig.isRunKuang());
    // An id that is not held gives null and adds no island.
    EXPECT_EQ(dig.updateDaoId({.daoId = 5, .state = 2}), nullptr);
    EXPECT_EQ(dig.getMainData().wkList.size(), 2u);

    dig.keepOtherMainMsg(twoIslands());
    const IslandRecord* other = dig.updateOtherInfo({.daoId = 1, .state = 0, .cardId = 7, .lastTime = 5});
    EXPECT_EQ(std::tuple(other->state, other->cardId, other->lastTime), std::tuple(0, card, 5))
        << "the other player's island keeps its card";
    // The 0 comes from the earlier merge that sent no time; the 5 went to the other list.
    EXPECT_EQ(dig.getOneMsg(1)->lastTime, 0) << "the own islands are not touched";
}

TEST_F(Islands, ARecordOfNoIslandOfTheMapOrOfAnIslandAgainIsDroppedAsItComes) {
    IslandsRecord islands = twoIslands();
    // After island 1 come ids outside the map, 7, 0 and -1, and a second record of 1. Of those
    // added at the end, 6 is still a valid id, and the second 2, with state 14, loses to the
    // first.
    islands.wkList.insert(
        islands.wkList.begin() + 1,
        {{.daoId = 7, .state = 2}, {.daoId = 0, .state = 2}, {.daoId = 1, .state = 0}, {.daoId = -1}});
    islands.wkList.push_back({.daoId = 6, .state = 11});
    islands.wkList.push_back({.daoId = 2, .state = 14});
    const auto ids = [](const IslandsRecord& record) {
        std::vector<std::pair<int, int>> kept;
        for (const IslandRecord& island : record.wkList) kept.emplace_back(island.daoId, island.state);
        return kept;
    };
    const std::vector<std::pair<int, int>> firstOfEach{{1, 12}, {2, 0}, {6, 11}};
    DigCache& dig = *cache().Dig;
    dig.keepMainMsg(islands);
    EXPECT_EQ(ids(dig.getMainData()), firstOfEach);
    dig.keepOtherMainMsg(islands);
    EXPECT_EQ(ids(dig.getOtherMsg()), firstOfEach);
    EXPECT_EQ(dig.getOneMsg(1)->cardId, card);
}

TEST_F(Islands, CountsAndQueriesOfTheOwnIslands) {
    DigCache& dig = *cache().Dig;
    dig.setQdCount();
    EXPECT_EQ(dig.getQdCount(), 0) << "nothing counts robs before the islands arrive";
    EXPECT_EQ(dig.getMaxDaoid(true), 1);
    EXPECT_FALSE(dig.isRunKuang());

    dig.keepMainMsg(twoIslands());
    // These setters take no value and step the count instead: robs go from 4 to 5, and help from 1
    // to 0, where the second call leaves it.
    dig.setQdCount();
    dig.setHelpCount();
    dig.setHelpCount();
    EXPECT_EQ(std::tuple(dig.getQdCount(), dig.getHelpCount()), std::tuple(5, 0));
    EXPECT_TRUE(dig.isRunKuang());
    EXPECT_TRUE(dig.isMid(card));
    EXPECT_FALSE(dig.isMid(card + 1));
    EXPECT_FALSE(dig.isBqd());
    dig.getOneMsg(2)->bqc = 1;
    EXPECT_TRUE(dig.isBqd());

    dig.insertDao(3);
    dig.insertDao(3);
    EXPECT_EQ(dig.getMainData().wkList.size(), 4u) << "an island is appended even when it is there";
    EXPECT_EQ(dig.getMaxDaoid(true), 3);
    EXPECT_EQ(dig.getMaxDaoid(false), 1);

    dig.init();
    EXPECT_TRUE(dig.getMainData().wkList.empty());
    EXPECT_EQ(dig.getCurDaoId(), 0);
}

TEST_F(Islands, TheSelectedIslandTakesTheGuardAndTheRescue) {
    DigCache& dig = *cache().Dig;
    const IslandFriend guard{.roleName = "阿澈", .hasInvite = 2, .score = 3100};
    EXPECT_EQ(dig.updateInfoCheer(guard), nullptr);
    EXPECT_EQ(dig.updateHelpStatue(), nullptr);

    dig.keepMainMsg(twoIslands());
    dig.keepOtherMainMsg(twoIslands());
    // Both updates below find their island through this id, which must be set first.
    dig.keepCurDaoId(1);
    const IslandRecord* guarded = dig.updateInfoCheer(guard);
    ASSERT_NE(guarded, nullptr);
    EXPECT_EQ(std::tuple(guarded->cheerName, guarded->cheerScore), std::tuple(std::string("阿澈"), 3100));
    EXPECT_EQ(dig.updateHelpStatue()->state, island_state::rescued);
    EXPECT_EQ(dig.getOtherOnsMsg()->state, island_state::rescued);
    EXPECT_EQ(dig.getOneMsg(1)->state, 12) << "the rescue is on the other player's island";
}

TEST_F(Islands, TheTickTakesOneSecondOffEachOwnExpeditionHoweverLongItWaited) {
    DigCache& dig = *cache().Dig;
    dig.keepMainMsg(twoIslands());
    dig.keepOtherMainMsg(twoIslands());
    OneSecondTick tick;
    tick.G_onesecond();
    // The clock jumps 30 seconds, yet two ticks take only 2 off 90, giving 88. Island 2 is at 0
    // and must not go negative.
    clock_.set(clock_.now() + 30);
    tick.G_onesecond();
    EXPECT_EQ(std::tuple(dig.getOneMsg(1)->lastTime, dig.getOneMsg(2)->lastTime), std::tuple(88, 0));
    EXPECT_EQ(dig.getOtherMsg().wkList[0].lastTime, 90);
}

TEST_F(Islands, EventLinesFillTheirTemplates) {
    Texts texts;
    // Stands before the first tr call, since the expected strings below are built from these
    // texts.
    const Current<Texts> currentTexts{texts};
    const DigConf& events = *conf().Dig;
    const std::string monster = tr("DIG_DEC_BOSS12");
    const std::string cardName = conf().Card->getName(card);
    // An entry is a five-digit id, a time and then its fields, split by #. A monster's number is
    // appended to a text key, so 12 gives DIG_DEC_BOSS12, and a positive change gains a plus sign:
    // 10 becomes +10%.
    const struct {
        std::string entry;
        std::vector<std::string> parts;
    } cases[] = {
        {"40101#09:00#" + cardName, {"09:00", cardName}},
        {"40102#09:10#" + std::to_string(card) + "#" + std::to_string(diamondCrystal) + "#30",
         {cardName, conf().Item->getName(221051002), "X30"}},
        {"40103#10:00#12", {monster}},
        {"40104#10:05#阿澈#12#-5", {"阿澈", monster, "-5%"}},
        {"40105#10:06#阿澈#12#10", {"阿澈", monster, "+10%"}},
        {"40106#10:07#12#5", {monster, "+5%"}},
        {"40107#10:08#12#-5", {monster, "-5%"}},
        {"40109#11:00#小满#" + std::to_string(badgeCrystal) + "#200", {"小满", tr("MONEY_HZ"), "X200"}},
        {"40109#11:01#小满#" + std::to_string(goldCrystal) + "#200", {"小满", tr("MONEY_JB"), "X200"}},
        {"40109#11:02#小满#" + std::to_string(diamondCrystal) + "#2", {"小满", tr("MONEY_ZS"), "X2"}},
        {"40110#11:05#小满#阿澈", {"小满", "阿澈"}},
        {"40111#11:06#小满", {"小满"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.entry);
        const std::optional<std::string> line = events.eventLine(test.entry);
        ASSERT_TRUE(line);
        // Skipping the five digits and the # puts the time at offset 6, five characters long.
        EXPECT_TRUE(line->starts_with(test.entry.substr(6, 5)));
        for (const std::string& part : test.parts) EXPECT_NE(line->find(part), std::string::npos) << *line;
        // Searching from the last character asks whether the line ends in a percent sign, which
        // should be so only when the last part does.
        EXPECT_EQ(line->find('%', line->size() - 1) != std::string::npos, test.parts.back().ends_with('%'));
    }
    EXPECT_TRUE(log_.takeErrors().empty()) << "each template has exactly the placeholders it is given";

    EXPECT_EQ(events.eventLine("40199#12:00#x"), std::nullopt);
    // With no fields the monster key loses its suffix and the change counts as 0%.
    EXPECT_EQ(events.eventLine("40104#12:00").value_or(""),
              "12:00好友前来救援，却败给了" + tr("DIG_DEC_BOSS") + "，岛屿加成变化0%")
        << "missing fields are empty";
    EXPECT_TRUE(log_.takeErrors().empty());
}

TEST_F(Islands, GuardiansStandBeforeIslandsTwoToSix) {
    const TongConf& guardians = *conf().Tong;
    for (int island = 2; island <= islandCount; ++island) {
        const IslandGuardianRow* row = guardians.getItemMsg(TongConf::firstStage + island);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(conf().Card->getName(row->boss_id).empty());
        EXPECT_GE(row->awards.size(), 2u);
    }
    EXPECT_EQ(guardians.getItemMsg(TongConf::firstStage + 3)->power, 116800);
    // Island 1 has no guardian, so the rows start at 2.
    EXPECT_EQ(guardians.getItemMsg(TongConf::firstStage + 1), nullptr);
}

}  // namespace
}  // namespace gb
