/*
 * Plays the monopoly activity through its requests: rolls, lap rewards, shop purchases and the
 * ranking. The fixture's helpers each wrap one request, and console commands arrange what would
 * otherwise take many rolls, such as finished laps or a shop. The tests then read the board again
 * after each refusal or payment, since a reply's status alone does not show whether diamonds,
 * position or score changed.
 */
#include "message/monopoly.h"
#include "support/stand_in_test.h"

namespace gb::dev {
namespace {

using namespace property_index;

constexpr int32_t tooFewDiamonds = 20010005;

class MonopolyRules : public StandInTest {
protected:
    int diamonds() { return role().balance(Currency::diamonds); }
    MonopolyReply board() { return ann->ask<MonopolyReply>(MonopolyRequest{}); }
    /// A single roll that shows `face`.
    MonopolyRollReply roll(int face) {
        // The face has to be fixed before the request goes out, because the roll is settled while
        // that request is answered.
        command(fmt::format("lottery dice {}", face));
        return ann->ask<MonopolyRollReply>(MonopolyRollRequest{1});
    }
    // The leading 1 asks for a purchase; a request with its default values only reads what the
    // shop has left.
    MonopolyShopReply buy(int good, int amount) {
        return ann->ask<MonopolyShopReply>(MonopolyShopRequest{1, good, amount});
    }
    // Here too the leading 1 claims, while the default request only lists the lap rewards.
    MonopolyTourReply claim(int lapReward) {
        return ann->ask<MonopolyTourReply>(MonopolyTourRequest{1, lapReward});
    }
};

TEST_F(MonopolyRules, FreeRollsGoFirstThenRollsCostAndATenThatCannotBePaidTakesNothing) {
    const MonopolyReply opening = board();
    ASSERT_EQ(opening.status, status::ok);
    EXPECT_EQ(opening.curStep, 1);
    EXPECT_EQ(opening.freeDiceTimes, 5);
    EXPECT_EQ(role().property(ATT_40915), 5);

    // The role is given diamonds before the free rolls, so that the unchanged 300 afterwards
    // proves that the free ones are used first.
    command("money 2 300");
    // Faces of 1 walk cells 2 to 6, none of which gives a roll or a die back.
    for (int free = 4; free >= 0; --free) {
        // Five rolls of 1 lead from cell 1 to cell 6, and the free rolls left go from 4 down to 0.
        const MonopolyRollReply rolled = roll(1);
        ASSERT_EQ(rolled.status, status::ok);
        EXPECT_EQ(rolled.freeDiceTimes, free);
    }
    EXPECT_EQ(diamonds(), 300) << "the free rolls cost nothing";
    EXPECT_EQ(board().curStep, 6);
    EXPECT_EQ(board().score, 15);

    // The cells' prizes may pay for later rolls of the ten, so it is refused only with no diamonds at all.
    command("money 2 0");
    EXPECT_EQ(ann->ask<MonopolyRollReply>(MonopolyRollRequest{10}).status, tooFewDiamonds);
    EXPECT_EQ(board().curStep, 6) << "a refused ten rolls moves nothing";
    EXPECT_EQ(board().score, 15);

    // With no free roll left a single one costs 50, hence 300 - 50 = 250, and a face of 3 leads
    // from cell 6 to cell 9.
    command("money 2 300");
    const MonopolyRollReply paid = roll(3);
    ASSERT_EQ(paid.status, status::ok);
    EXPECT_EQ(diamonds(), 250);
    EXPECT_EQ(paid.curStep, 9);
    EXPECT_EQ(paid.luckyDiceTimes, 1) << "cell 9 gives a lucky die";
    EXPECT_EQ(paid.awards.size(), 1u) << "and one prize of its list";
    EXPECT_NE(ann->ask<MonopolyRollReply>(MonopolyRollRequest{2}).status, status::ok) << "one or ten rolls";
}

TEST_F(MonopolyRules, LapRewardsAndTheShopsGoodsAreTakenOnce) {
    command("laps 2");
    const MonopolyTourReply laps = ann->ask<MonopolyTourReply>(MonopolyTourRequest{});
    // In this map 1 marks a reward that waits and 0 one that is claimed. tourAwardTimes counts the
    // waiting ones, so it goes from 2 to 1 with the claim.
    EXPECT_EQ(laps.awards, (IntMap{{1, 1}, {2, 1}}));
    EXPECT_EQ(board().tourAwardTimes, 2);
    const MonopolyTourReply claimed = claim(1);
    ASSERT_EQ(claimed.status, status::ok);
    EXPECT_FALSE(claimed.items.empty());
    EXPECT_EQ(claimed.awards, (IntMap{{1, 0}, {2, 1}}));
    EXPECT_NE(claim(1).status, status::ok);
    EXPECT_NE(claim(3).status, status::ok) << "five laps are not run yet";
    EXPECT_EQ(board().tourAwardTimes, 1);

    EXPECT_TRUE(ann->ask<MonopolyShopReply>(MonopolyShopRequest{}).leftTimesMap.empty()) << "no shop yet";
    command("board 1 0 1");
    command("money 2 1000");
    const MonopolyShopReply bought = buy(1001, 1);
    ASSERT_EQ(bought.status, status::ok);
    EXPECT_EQ(bought.leftTimesMap.at(1001), 0);
    EXPECT_EQ(bought.leftTimesMap.at(1002), 1);
    EXPECT_EQ(diamonds(), 1000 - 640);
    EXPECT_NE(buy(1001, 1).status, status::ok);
    EXPECT_NE(buy(1002, 2).status, status::ok) << "no more than are left";
    // 360 diamonds are left after the first purchase, too few for this good. The balance below
    // must stay as it was after all three refusals.
    EXPECT_EQ(buy(1003, 1).status, tooFewDiamonds);
    EXPECT_EQ(diamonds(), 1000 - 640);
    // No die is rolled in this test, so the score can only come from the purchase.
    EXPECT_EQ(board().score, 2) << "what is bought scores";
}

TEST_F(MonopolyRules, TheLastTwoHoursOnlyLookBack) {
    // The lucky dice and the lap are arranged while the activity still runs, so that the closing
    // phase has something to refuse and something to pay.
    command("board 1 2 1");
    command("laps 1");
    // 7000 seconds lie just inside the last two hours, which are 7200.
    command("activity 1044 open 7000");
    // The lap reward that waits is not part of this number, nor are the free rolls that made it 5
    // in the first test.
    EXPECT_EQ(role().property(ATT_40915), 2) << "only the lucky dice count";
    EXPECT_NE(ann->ask<MonopolyRollReply>(MonopolyRollRequest{1}).status, status::ok);
    EXPECT_NE(ann->ask<MonopolyLuckyDiceReply>(MonopolyLuckyDiceRequest{3}).status, status::ok);
    EXPECT_NE(buy(1001, 1).status, status::ok);
    EXPECT_EQ(board().luckyDiceTimes, 2);
    EXPECT_EQ(claim(1).status, status::ok) << "a lap reward is still paid";
    EXPECT_EQ(ann->ask<MonopolyRankReply>(MonopolyRankRequest{}).paradeRank.size(), 8u);
}

}  // namespace
}  // namespace gb::dev
