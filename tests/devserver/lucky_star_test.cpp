/*
 * Draws, opens boxes, praises and reads the ranking of the lucky star activity as a client would,
 * and compares the replies with the role's diamonds and its LUCKY_STAR property. GoogleTest builds
 * the fixture anew for each test, so both begin at the same level with 4000 diamonds. Inside a
 * test the order matters: the draws build up the luck that opens a box, and the last block of the
 * praise test moves the activity near its end.
 */
#include <gtest/gtest.h>

#include "devserver/role.h"
#include "message/activity.h"
#include "support/stand_in_test.h"

namespace gb::dev {
namespace {

using namespace property_index;

class LuckyStarRules : public StandInTest {
protected:
    LuckyStarRules() {
        command("level 60");
        command("money 2 4000");
    }

    int64_t diamonds() { return role().balance(Currency::diamonds); }
    LuckyStarReply state() { return ann->ask<LuckyStarReply>(LuckyStarRequest{}); }
};

TEST_F(LuckyStarRules, TheFreeDrawComesFirstAndEachDrawAddsLuckThatOpensEachBoxOnce) {
    EXPECT_EQ(role().property(LUCKY_STAR), 1) << "praises and a free draw wait";
    // The command counts places from one and the reply from zero, so 14 comes back as randIndex
    // 13.
    command("lottery star 14");
    const auto single = ann->ask<LuckyStarDrawReply>(LuckyStarDrawRequest{0});
    ASSERT_EQ(single.status, status::ok);
    EXPECT_EQ(single.randIndex, 13);
    ASSERT_EQ(single.itemList.size(), 1u);
    EXPECT_EQ(single.itemList[0].item.mId, 221033001);
    EXPECT_EQ(single.itemList[0].item.amount, 50);
    EXPECT_EQ(diamonds(), 4000) << "free";

    EXPECT_EQ(ann->ask<LuckyStarBoxReply>(LuckyStarBoxRequest{0}).status, status::illegal) << "not reached";
    // Kind 1 draws ten at once for 2000 diamonds. The luck below is one for the free draw and ten
    // for these, 11 in all.
    EXPECT_EQ(ann->ask<LuckyStarDrawReply>(LuckyStarDrawRequest{1}).itemList.size(), 10u);
    EXPECT_EQ(diamonds(), 2000);
    EXPECT_EQ(state().luckyValue, 11);
    // A box that can be opened has state 1, and an opened one has state 2, as the next reply
    // shows.
    EXPECT_EQ(state().treasureStateList, (IntMap{{0, 1}}));

    const auto box = ann->ask<LuckyStarBoxReply>(LuckyStarBoxRequest{0});
    ASSERT_EQ(box.status, status::ok);
    EXPECT_EQ(box.treasureStateList, (IntMap{{0, 2}}));
    EXPECT_EQ(box.itemList.size(), 3u);
    EXPECT_NE(ann->ask<LuckyStarBoxReply>(LuckyStarBoxRequest{0}).status, status::ok) << "once";

    ann->ask<LuckyStarDrawReply>(LuckyStarDrawRequest{0});
    EXPECT_EQ(diamonds(), 1800) << "the free draw is used";
    // A single draw has just taken 200, and the 1800 left do not cover the 2000 of a ten. The
    // balance is read again to show that a refusal takes nothing.
    EXPECT_EQ(ann->ask<LuckyStarDrawReply>(LuckyStarDrawRequest{1}).status, 20010005) << "too few diamonds";
    EXPECT_EQ(diamonds(), 1800);
}

TEST_F(LuckyStarRules, PraisesEarnFreeDrawsUpToTheirLimitAndTheLastDayOnlyShows) {
    const auto ranking = ann->ask<LuckyStarRankReply>(LuckyStarRankRequest{});
    ASSERT_EQ(ranking.rankList.size(), 3u);
    EXPECT_EQ(ranking.rankList[1].isPopKing, 1);
    EXPECT_EQ(ann->ask<LuckyStarPraiseReply>(LuckyStarPraiseRequest{Id64{0, 7}}).status, status::illegal)
        << "only the ranked";
    for (int praise = 0; praise < 3; ++praise) {
        const auto reply = ann->ask<LuckyStarPraiseReply>(LuckyStarPraiseRequest{ranking.rankList[0].roleId});
        ASSERT_EQ(reply.status, status::ok);
    }
    EXPECT_EQ(ann->ask<LuckyStarPraiseReply>(LuckyStarPraiseRequest{ranking.rankList[0].roleId}).status,
              21070025);
    const LuckyStarReply after = state();
    EXPECT_EQ(after.praiseTime, 3);
    EXPECT_EQ(after.praiseExFreeTime, 1);
    // Four praises were sent but the popularity rises by three, so the refused one did not count.
    EXPECT_EQ(ann->ask<LuckyStarRankReply>(LuckyStarRankRequest{}).rankList[0].popValue,
              ranking.rankList[0].popValue + 3);

    command("star 120");
    EXPECT_EQ(state().rank, 3) << "ahead of the third";
    EXPECT_EQ(ann->ask<LuckyStar2Reply>(LuckyStar2Request{}).luckyValue, 0) << "the editions keep apart";

    // 86000 seconds are just under a day of 86400, which puts the activity into its last day.
    command("activity 1032 open 86000");
    EXPECT_EQ(state().isShowType, 1);
    EXPECT_NE(ann->ask<LuckyStarDrawReply>(LuckyStarDrawRequest{0}).status, status::ok);
    EXPECT_NE(ann->ask<LuckyStarBoxReply>(LuckyStarBoxRequest{0}).status, status::ok);
    EXPECT_EQ(role().property(LUCKY_STAR), 0);
    EXPECT_EQ(ann->ask<LuckyStarRankReply>(LuckyStarRankRequest{}).status, status::ok)
        << "the ranking still shows";
}

}  // namespace
}  // namespace gb::dev
