/*
 * Checks the camp war's model: scores as seen from the player's side, pay for duels, the player's
 * own records and the member lists. Most tests join a camp first, because the model sorts what
 * arrives into own and other by the player's camp number. Replies are then fed in one after
 * another, and later expectations build on what earlier replies left behind.
 */
#include "cache/camp.h"

#include "cache/player.h"
#include "conf/camp/camp.h"
#include "support/model_test.h"

namespace gb {
namespace {

class CampModel : public ModelTest {
protected:
    void joinAs(int campNumber) {
        camp.keepData(
            {.selfUserInfo = {.camp = campNumber, .roleName = "我"}, .timeStatu = 1, .leftTime = 600});
    }

    // The longest streak is one above the present one, so a mix-up of the two fields would show.
    static CampFighter fighter(int campNumber, int streak) {
        return {.camp = campNumber,
                .curConWinCount = streak,
                .maxConWinCount = streak + 1,
                .winCount = 7,
                .events = fmt::format("50101#{}", campNumber)};
    }

    CampCache& camp = *cache().Camp;
};

TEST_F(CampModel, ABroadcastPutsTheOwnCampFirst) {
    joinAs(2);
    camp.updateSelfrewrd({.jb_count = 900,
                          .campScore = 40,
                          .campPlayerCount = 3,
                          .dfCampScore = 55,
                          .dfCampPlayerCount = 4,
                          .topWinner = {{"凌霄", 5}}});
    const CampInfoReply& data = *camp.getData();
    // The broadcast gives camp 1 the plain fields and camp 2 the `df` ones. For a player of camp 2
    // they are swapped, 55 before 40, while getDataBycamp() still answers by camp number.
    EXPECT_EQ(data.campScore, 55);
    EXPECT_EQ(data.dfCampScore, 40);
    EXPECT_EQ(data.jb_count, 900);
    EXPECT_EQ(camp.getDataBycamp(1).campScore, 40);
    EXPECT_EQ(camp.getDataBycamp(2).campPlayerCount, 4);
}

TEST_F(CampModel, AJoinBeforeTheStartSetsTheHalfHourEvenWithoutACamp) {
    camp.keepData({.timeStatu = 0, .leftTime = 5});
    // Camp 0 means that no camp was joined: the score of 9 is not taken, but the time left goes
    // from 5 to 1800 seconds.
    camp.updateData({.camp = 0, .campScore = 9});
    EXPECT_EQ(camp.getData()->campScore, 0);
    EXPECT_EQ(camp.getData()->leftTime, 1800);
    camp.updateData({.camp = 2, .campScore = 9});
    EXPECT_EQ(camp.getSelfcamp(), 2);
    EXPECT_EQ(camp.getData()->campScore, 9);
}

TEST_F(CampModel, ADuelPaysByBothStreaksAndALossKeepsTheLastPay) {
    joinAs(1);
    // The rows run on one model. The second win pays 141000 gold and 1485 badges, and the loss
    // after it still reports that same pay.
    const struct {
        int isWin, own, other;
        bool won;
        CampPay pay;
    } cases[] = {
        {1, 3, 0, true, {7000, 120}},
        {1, 120, 95, true, {94000 + 47000, 990 + 495}},
        {0, 0, 4, false, {94000 + 47000, 990 + 495}},
    };
    for (const auto& [isWin, own, other, won, pay] : cases) {
        SCOPED_TRACE(own);
        camp.updateMainInfo({.isWin = isWin, .vsUserInfo = {fighter(1, own), fighter(2, other)}});
        EXPECT_EQ(camp.getSelfWin(), won);
        const CampWinReward reward = camp.getWinReward();
        EXPECT_EQ((CampPay{reward.gold, reward.badges}), pay);
        EXPECT_EQ(reward.ownStreak, own);
        EXPECT_EQ(camp.getData()->selfUserInfo.curConWinCount, own);
    }
    // Asked directly, the configuration does have a pay for a loss.
    EXPECT_EQ(conf().Camp->duelPay(false, 0, 9), (CampPay{5000, 100}));
}

TEST_F(CampModel, OwnRecordsKeepTheLatestTwentyOne) {
    joinAs(2);
    // One more duel than is kept, so record "1" drops out and "2" becomes the oldest. The own
    // fighter comes second in the pair and is found by camp, not by position.
    for (int duel = 1; duel <= 22; ++duel) {
        CampFighter own = fighter(2, duel);
        own.events = std::to_string(duel);
        EXPECT_EQ(camp.keepNoticeSelf({fighter(1, 0), own}), std::to_string(duel));
    }
    EXPECT_EQ(camp.getNoticeSelf().size(), CampCache::mostOwnRecords);
    EXPECT_EQ(camp.getNoticeSelf().front(), "2");
    // A duel without a fighter of the own camp returns nothing.
    EXPECT_FALSE(camp.keepNoticeSelf({fighter(1, 0)}));
}

TEST_F(CampModel, MemberPagesLeadWithThePlayerAndLeaveHimOutAfterwards) {
    joinAs(1);
    const Id64 self = cache().Player->getRoleId();
    const CampMember me{.roleId = self, .roleName = "我"};
    const CampMember other{.roleId = {0, 77}, .roleName = "他"};
    EXPECT_EQ(camp.getMaxpageByType(1), 1);
    // Type 0 fills both lists and sets the page counts, and the player moves to the front of his
    // own camp.
    camp.keepZhengYing({.jusMaxPage = 2, .eviMaxPage = 3, .jusList = {other, me}, .eviList = {other}},
                       {.type = 0});
    ASSERT_EQ(camp.getInfoData()->jusList.size(), 2u);
    EXPECT_EQ(camp.getInfoData()->jusList.front().roleId, self);
    // A further page is appended. The player is left out of his own camp's list, which grows from
    // 2 to 3, and the page count of 9 is ignored in favour of the earlier 2.
    camp.keepZhengYing({.jusMaxPage = 9, .jusList = {me, other}, .eviList = {me}}, {.type = 1, .page = 2});
    EXPECT_EQ(camp.getInfoData()->jusList.size(), 3u);
    EXPECT_EQ(camp.getInfoData()->eviList.size(), 2u) << "the other camp keeps whom it lists";
    EXPECT_EQ(camp.getMaxpageByType(1), 2);
    EXPECT_EQ(camp.getMaxpageByType(2), 3);
}

}  // namespace
}  // namespace gb
