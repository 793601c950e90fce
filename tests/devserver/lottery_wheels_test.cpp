/*
 * Covers three more draws: the prize wheel paid in tools, the red packet that a player opens once,
 * and the pots that open one after another as the player recharges. Each test brings the role into
 * a known state by console command, draws, and checks the reply against the items, balances or
 * counters on the server. Forced outcomes make the exact sums possible, and a forced result has to
 * be set before the draw that uses it.
 */
#include "devserver/role.h"
#include "message/activity.h"
#include "message/cornucopia.h"
#include "message/rich_rank.h"
#include "support/stand_in_test.h"

namespace gb::dev {
namespace {

using namespace property_index;

// A draw costs one of each of these four, so the scarcest tool limits the number of draws.
constexpr int tools[] = {221015021, 221015022, 221015023, 221015024};

class LotteryWheelRules : public StandInTest {
protected:
    /// A console line that the stand-in knows.
    void command(const std::string& line) {
        // The console answers a known line with an empty string. A failed ASSERT leaves this
        // helper but not the test that called it, which goes on with its next line.
        ASSERT_EQ(server->command("ann", line), "");
        ann->settle();
    }
    // Counts on the server's own role, so the result does not depend on what the client was told.
    int held(int item) {
        int count = 0;
        server->edit("ann", [&](Role& role) { count = role.count(item); });
        return count;
    }
    std::vector<int32_t> potStates() { return ann->ask<CornucopiaReply>(CornucopiaRequest{}).stateIndexs; }
};

TEST_F(LotteryWheelRules, WheelDrawsTakeTheirToolsAheadOfTheReplyAndNeedEveryOne) {
    for (const int tool : tools) command(fmt::format("give {} 10", tool));
    // The command counts prizes from 1 and gotIndex from 0, so 4 comes back as 3.
    command("lottery wheel 4");
    const auto one = ann->ask<PrizeWheelDrawReply>(PrizeWheelDrawRequest{0});
    ASSERT_EQ(one.status, status::ok);
    EXPECT_EQ(one.gotIndex, 3);
    ASSERT_EQ(one.items.size(), 1u);
    // The reply must be the last message received, and more than one message shows that pushes
    // came before it.
    EXPECT_EQ(ann->ids().back(), PrizeWheelDrawReply::msgId) << "the tools' pushes come first";
    EXPECT_GT(ann->ids().size(), 1u);
    for (const int tool : tools) EXPECT_EQ(held(tool), 9);

    // The request's 0 asks for one draw and its 1 for ten.
    const auto short_ = ann->ask<PrizeWheelDrawReply>(PrizeWheelDrawRequest{1});
    EXPECT_NE(short_.status, status::ok) << "nine of each pay no ten draws";
    for (const int tool : tools) EXPECT_EQ(held(tool), 9) << "a refusal takes nothing";
    // One more of each makes exactly ten, so the draws that follow leave none.
    command(fmt::format("give {} 1", tools[0]));
    command(fmt::format("give {} 1", tools[1]));
    command(fmt::format("give {} 1", tools[2]));
    command(fmt::format("give {} 1", tools[3]));
    const auto ten = ann->ask<PrizeWheelDrawReply>(PrizeWheelDrawRequest{1});
    ASSERT_EQ(ten.status, status::ok);
    int prizes = 0;
    // Counts the entries with a positive amount, not the length of the list.
    for (const RewardInfo& item : ten.items) prizes += item.amount > 0;
    EXPECT_GE(prizes, 1);
    for (const int tool : tools) EXPECT_EQ(held(tool), 0);
}

TEST_F(LotteryWheelRules, APacketPaysAtMost999OnceAndLeavesTheLimitedCounter) {
    const int work = role().property(RICHRANKNUM);
    const auto before = ann->ask<RedPacketReelsReply>(RedPacketReelsRequest{});
    EXPECT_EQ(before.count, 0);
    EXPECT_GT(before.remainTime, 1);
    // Inside this test the name hides the helper held(); here it is the diamond balance before the
    // packet.
    const int64_t held = role().balance(Currency::diamonds);
    command("lottery packet 5000");
    const auto opened = ann->ask<RedPacketRollReply>(RedPacketRollRequest{});
    ASSERT_EQ(opened.status, status::ok);
    EXPECT_EQ(opened.diamond, 999) << "three reels show no more";
    EXPECT_EQ(opened.count, 1);
    EXPECT_EQ(role().balance(Currency::diamonds), held + 999);
    // An opened packet takes one from the counter.
    EXPECT_EQ(role().property(RICHRANKNUM), work - 1);
    EXPECT_NE(ann->ask<RedPacketRollReply>(RedPacketRollRequest{}).status, status::ok)
        << "one packet a player";
    const auto after = ann->ask<RedPacketReelsReply>(RedPacketReelsRequest{});
    EXPECT_EQ(after.diamond, 999);
    EXPECT_EQ(after.count, 1);

    // The forced amount was set for ann, so bob's packet is a real draw and can be checked just by
    // its range.
    BareClient bob(*server);
    bob.enter("bob");
    const auto drawn = bob.ask<RedPacketRollReply>(RedPacketRollRequest{});
    ASSERT_EQ(drawn.status, status::ok);
    EXPECT_GE(drawn.diamond, 66);
    EXPECT_LE(drawn.diamond, 666) << "within the table's ranges";
}

TEST_F(LotteryWheelRules, RechargesOpenThePotsDrawsOneAfterAnother) {
    using namespace pot_state;
    EXPECT_EQ(potStates(), (std::vector<int32_t>{locked, waiting, waiting}));
    EXPECT_NE(ann->ask<CornucopiaDrawReply>(CornucopiaDrawRequest{}).status, status::ok);
    command("pay 50");
    EXPECT_EQ(potStates(), (std::vector<int32_t>{open, waiting, waiting}));

    // The first draw stakes 500, so 400 are refused. The balance is set after the recharge, so
    // whatever that added does not disturb the sums.
    command("money 2 400");
    EXPECT_EQ(ann->ask<CornucopiaDrawReply>(CornucopiaDrawRequest{}).status, status::notEnoughDiamonds);
    command("money 2 500");
    command("lottery pot 1");
    const auto drawn = ann->ask<CornucopiaDrawReply>(CornucopiaDrawRequest{});
    ASSERT_EQ(drawn.status, status::ok);
    EXPECT_EQ(drawn.rangeIndex, 1);
    EXPECT_EQ(drawn.diamond, 1250) << "500 staked, 2.5 times";
    // The stake empties the balance of 500 and the prize fills it again: 500 - 500 + 1250.
    EXPECT_EQ(role().balance(Currency::diamonds), 1250);
    // Taking the first pot moves the second from waiting to locked, and a further recharge is what
    // opens it.
    EXPECT_EQ(drawn.stateIndexs, (std::vector<int32_t>{taken, locked, waiting}));
    command("pay 150");
    EXPECT_EQ(potStates(), (std::vector<int32_t>{taken, open, waiting}));
}

}  // namespace
}  // namespace gb::dev
