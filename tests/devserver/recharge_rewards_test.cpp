/*
 * Pays through the server's console and checks which reward tiers open, how often each can be
 * claimed and what the badge properties count. Single tiers look at the amount of one payment,
 * cumulative ones at the sum, and the first recharge has four tiers of its own. The badges sum
 * over several activities, so the fixture closes those that would add to the numbers. Each test
 * then pays, reads the state, claims and reads it again.
 */
#include <gtest/gtest.h>

#include "devserver/role.h"
#include "message/activity.h"
#include "message/recharge.h"
#include "message/recharge_rewards.h"
#include "message/rich_rank.h"
#include "support/bare_client.h"
#include "support/driver.h"

namespace gb::dev {
namespace {

using namespace property_index;

class RechargeRules : public testing::Test {
protected:
    RechargeRules() {
        // The server is built on the folder and the clock of this fixture, and the client on the
        // server. The members are declared in that order, so they are destroyed the other way
        // round and none outlives what it uses.
        server.emplace(Server::Options{.dataFolder = data.path()}, clock);
        ann.emplace(*server);
        ann->enter("ann");
        // The rich rank's praises, the egg's hammers, the free lucky bags and the prize wheels' draws count
        // in the limited counter too; these count tiers.
        for (const char* line : {"activity 3001 close", "activity 3002 close", "activity 3012 close"})
            server->command("ann", line);
        for (const char* line : {"activity 3007 close", "activity 3014 close", "activity 3015 close"})
            server->command("ann", line);
        ann->settle();
    }

    void pay(int yuan) {
        // The command answers with an empty text when it succeeds. A failed ASSERT leaves only
        // this helper and not the test that called it.
        ASSERT_EQ(server->command("ann", fmt::format("pay {}", yuan)), "");
        ann->settle();
    }
    int property(int id) { return server->role("ann").property(id); }

    LogWatch logs;
    TempFolder data;
    SteppedClock clock{Driver::startTime, Driver::utcOffset};
    std::optional<Server> server;
    std::optional<BareClient> ann;
};

TEST_F(RechargeRules, SingleTiersCountEachPaymentOfTheirAmountUpToTheirCount) {
    pay(30);
    pay(1000);
    pay(1000);
    const auto state = ann->ask<CrazyFeedBackInfoReply>(CrazyFeedBackInfoRequest{});
    ASSERT_EQ(state.status, status::ok);
    // canAwards holds the claims that payments have earned: one payment of 30 and two of 1000.
    EXPECT_EQ(state.canAwards, (IntMap{{2001, 1}, {2006, 2}}));
    // awards holds how many claims the tier still allows. It falls with each claim, from 4 here to
    // 2 after the two below.
    EXPECT_EQ(state.awards.at(2006), 4);
    // The badge counts tiers and not claims: three claims wait, but in two tiers.
    EXPECT_EQ(property(REAND_DANCHONG), 2);

    EXPECT_EQ(ann->ask<RechargeAwardReply>(RechargeAwardRequest{tier_kind::single, 2006}).status, status::ok);
    EXPECT_EQ(ann->ask<RechargeAwardReply>(RechargeAwardRequest{tier_kind::single, 2006}).status, status::ok);
    EXPECT_NE(ann->ask<RechargeAwardReply>(RechargeAwardRequest{tier_kind::single, 2006}).status, status::ok)
        << "two payments, two claims";
    // Nothing was paid that matches tier 2002, so it has no claim to give.
    EXPECT_NE(ann->ask<RechargeAwardReply>(RechargeAwardRequest{tier_kind::single, 2002}).status, status::ok);
    const auto after = ann->ask<CrazyFeedBackInfoReply>(CrazyFeedBackInfoRequest{});
    EXPECT_EQ(after.awards.at(2006), 2);
    EXPECT_EQ(after.canAwards.at(2006), 0);
    EXPECT_EQ(property(REAND_DANCHONG), 1);
}

TEST_F(RechargeRules, CumulativeTiersOpenWithTheSumAndTheLimitedOnesStartAgainEachDay) {
    pay(30);
    pay(30);
    const auto count = ann->ask<ChargeCountInfoReply>(ChargeCountInfoRequest{});
    // Sums are kept at ten for each yuan, so two payments of 30 make 600.
    EXPECT_EQ(count.sumMoney, 600);
    EXPECT_EQ(count.awards, (IntMap{{1001, 1}, {1002, 1}}));
    const auto limited = ann->ask<LimitedCountInfoReply>(LimitedCountInfoRequest{});
    EXPECT_EQ(limited.awards, (IntMap{{1001, 1}, {1002, 1}, {1003, 1}}));
    EXPECT_GT(limited.actTime, limited.lastTime);
    EXPECT_EQ(property(RICHRANKNUM), 3 + 1) << "and the 30-yuan single tier";

    const auto claim = ann->ask<LimitedTierClaimReply>(LimitedTierClaimRequest{tier_kind::cumulative, 1003});
    ASSERT_EQ(claim.status, status::ok);
    EXPECT_FALSE(claim.items.empty());
    EXPECT_EQ(property(RICHRANKNUM), 3);

    // A day later the limited tiers are empty although two were unclaimed, and the badge drops to
    // 0. The cumulative sum belongs to a longer period and keeps its 600.
    clock.set(clock.now() + 86400);
    ann->settle();
    EXPECT_TRUE(ann->ask<LimitedCountInfoReply>(LimitedCountInfoRequest{}).awards.empty());
    EXPECT_EQ(ann->ask<ChargeCountInfoReply>(ChargeCountInfoRequest{}).sumMoney, 600);
    EXPECT_EQ(property(RICHRANKNUM), 0);
}

TEST_F(RechargeRules, TheFirstRechargeMarksItsTiersAndCountsThem) {
    EXPECT_EQ(property(FIRST), 0);
    EXPECT_NE(ann->ask<FirstChargeClaimReply>(FirstChargeClaimRequest{1}).status, status::ok);
    pay(30);
    EXPECT_EQ(property(FIRST), 1);
    EXPECT_EQ(property(FIRST_RED), 2);
    // Tier 2 is claimed before tier 1 on purpose: the tiers do not have to be taken in order.
    const auto claim = ann->ask<FirstChargeClaimReply>(FirstChargeClaimRequest{2});
    ASSERT_EQ(claim.status, status::ok);
    EXPECT_EQ(claim.signMap, (IntMap{{2, 1}}));
    EXPECT_NE(ann->ask<FirstChargeClaimReply>(FirstChargeClaimRequest{2}).status, status::ok);
    // 30 yuan open only the first two tiers, so the third is refused until more is paid.
    EXPECT_NE(ann->ask<FirstChargeClaimReply>(FirstChargeClaimRequest{3}).status, status::ok);
    ASSERT_EQ(ann->ask<FirstChargeClaimReply>(FirstChargeClaimRequest{1}).status, status::ok);
    EXPECT_EQ(property(FIRST_LEVEL), first_recharge::claimed);
    EXPECT_EQ(property(FIRST_RED), 0);
    EXPECT_EQ(ann->ask<FirstChargeOfferReply>(FirstChargeOfferRequest{}).czZs, 300);
    // The second payment brings the sum to 230 yuan, and the two remaining tiers open together.
    pay(200);
    EXPECT_EQ(property(FIRST_RED), 2);
    for (const int tier : {3, 4}) ann->ask<FirstChargeClaimReply>(FirstChargeClaimRequest{tier});
    // Once all four tiers are claimed the badge no longer counts but holds 999, which differs from
    // the 0 seen when nothing waits for now.
    EXPECT_EQ(property(FIRST_RED), 999);
}

}  // namespace
}  // namespace gb::dev
