/*
 * Tests two games of chance, the lucky bags and the hatching eggs, by comparing what a reply says
 * was won or charged with the change in the role's balances. Console commands fix a prize where an
 * exact result is needed; elsewhere the tests accept any prize that the pool allows and reckon it
 * into the sums. The clock is moved on to finish an egg or to reach the next day, when the bags'
 * counters start again. Free openings, prices and refreshes depend on what was done before, so the
 * order of requests within a test matters.
 */
#include <set>

#include "message/activity.h"
#include "message/hatch.h"
#include "support/stand_in_test.h"

namespace gb::dev {
namespace {

using namespace property_index;

constexpr int hatchOrder = 221015028;
constexpr int diamondsItem = 221051002;

class LotteryRules : public StandInTest {
protected:
    int diamonds() { return role().balance(Currency::diamonds); }
    void later(int64_t seconds) {
        clock.set(clock.now() + seconds);
        ann->settle();
    }
};

// gotStatus maps a bag's number to the library of the prize it gave; a closed bag has no entry
// above 0.
int openedBags(const IntMap& gotStatus) {
    return int(std::ranges::count_if(gotStatus, [](const auto& entry) { return entry.second > 0; }));
}

TEST_F(LotteryRules, BagsAreFreeThenPricedAndTheSixthBringsANewPool) {
    command("money 2 10000");
    const auto info = ann->ask<LuckyBagsReply>(LuckyBagsRequest{});
    ASSERT_EQ(info.status, status::ok);
    ASSERT_EQ(info.luckyBags.size(), 6u);
    std::set<int> libraries;
    for (const LuckyBagPrize& prize : info.luckyBags) {
        EXPECT_GT(prize.libId, 0);
        libraries.insert(prize.libId);
    }
    // A set drops duplicates, so six entries prove that no two prizes share a library. The lookups
    // by libId below rely on that.
    EXPECT_EQ(libraries.size(), 6u) << "the screen finds a bag's prize by its library";
    EXPECT_GE(info.zeroLeftTime, 2);
    EXPECT_GT(info.actLeftTime, info.zeroLeftTime);
    const int work = role().property(RICHRANKNUM);

    // The command counts prizes from 1, so 5 forces luckyBags[4]. It names the prize and not the
    // bag: bag 2 is the one opened.
    command("lottery bag 5");
    const auto first = ann->ask<LuckyBagOpenReply>(LuckyBagOpenRequest{2});
    ASSERT_EQ(first.status, status::ok);
    EXPECT_EQ(first.gotStatus.at(2), info.luckyBags[4].libId) << "the forced prize";
    ASSERT_EQ(first.items.size(), 1u);
    EXPECT_EQ(first.items[0].mId, info.luckyBags[4].mid);
    EXPECT_EQ(ann->ask<LuckyBagOpenReply>(LuckyBagOpenRequest{2}).status, status::illegal) << "open already";
    // Bags run from 1 to 6.
    EXPECT_EQ(ann->ask<LuckyBagOpenReply>(LuckyBagOpenRequest{7}).status, status::illegal);

    // Read after the first opening, whose own prize may change the balance.
    const int before = diamonds();
    // The costs of openings 4, 5 and 6: the free ones first, then the list from its start.
    const int paid[] = {0, 0, 50, 100, 150};
    int won = 0;
    for (int bag : {1, 3, 4, 5, 6}) {
        const auto reply = ann->ask<LuckyBagOpenReply>(LuckyBagOpenRequest{bag});
        ASSERT_EQ(reply.status, status::ok) << bag;
        // The sixth opening alone brings a list of prizes, that of the new pool; bag 6 is opened
        // last, so its number can stand for it.
        EXPECT_EQ(reply.luckyBags.empty(), bag != 6) << bag;
        // Looked up in the list fetched at the start, because the last reply already carries the
        // next pool.
        const auto given = std::ranges::find(info.luckyBags, reply.gotStatus.at(bag), &LuckyBagPrize::libId);
        ASSERT_NE(given, info.luckyBags.end()) << bag;
        ASSERT_EQ(reply.items.size(), 1u);
        EXPECT_EQ(std::pair(reply.items[0].mId, reply.items[0].amount), std::pair(given->mid, given->amount))
            << "bag " << bag << " gave the prize of its library";
        if (given->mid == diamondsItem) won += given->amount;
    }
    // Diamonds won hide part of the price and are added back: with 80 won the balance falls by
    // 220, and 220 + 80 is the 300 that three paid openings cost.
    EXPECT_EQ(before - diamonds() + won, paid[2] + paid[3] + paid[4]);
    EXPECT_EQ(role().property(RICHRANKNUM), work - 3) << "the free openings were the hub's work";
    const auto renewed = ann->ask<LuckyBagsReply>(LuckyBagsRequest{});
    EXPECT_EQ(openedBags(renewed.gotStatus), 0);
    EXPECT_EQ(renewed.costLottryTimes, 0) << "a new pool starts the prices again";
    EXPECT_EQ(renewed.freeLotteryTimes, 3);
}

TEST_F(LotteryRules, RefreshesAreCountedPricedAndRefusedWithoutDiamondsOrOnceUsedUp) {
    // The five prices below add up to exactly 300, so the refreshes can be paid even if the first
    // bag gives no diamonds.
    command("money 2 300");
    // One bag is opened first, so that the check after the refreshes can show that they close it
    // again.
    ASSERT_EQ(ann->ask<LuckyBagOpenReply>(LuckyBagOpenRequest{1}).status, status::ok);
    for (const int price : {20, 40, 60, 80, 100}) {
        const int before = diamonds();
        const auto refresh = ann->ask<LuckyBagsRefreshReply>(LuckyBagsRefreshRequest{});
        ASSERT_EQ(refresh.status, status::ok) << price;
        EXPECT_EQ(before - diamonds(), price);
        EXPECT_EQ(refresh.luckyBags.size(), 6u);
    }
    EXPECT_EQ(openedBags(ann->ask<LuckyBagsReply>(LuckyBagsRequest{}).gotStatus), 0);
    EXPECT_NE(ann->ask<LuckyBagsRefreshReply>(LuckyBagsRefreshRequest{}).status, status::ok) << "five a day";

    // These use up the free openings, which refreshes do not renew. The balance is emptied
    // afterwards, since either bag may give diamonds, and the fourth opening then has a price that
    // cannot be paid.
    for (int bag : {2, 3}) ann->ask<LuckyBagOpenReply>(LuckyBagOpenRequest{bag});
    command("money 2 0");
    EXPECT_EQ(ann->ask<LuckyBagOpenReply>(LuckyBagOpenRequest{4}).status, status::notEnoughDiamonds);

    // A full day is sure to cross the daily reset, whatever the hour at which the test began.
    later(86400);
    const auto tomorrow = ann->ask<LuckyBagsReply>(LuckyBagsRequest{});
    EXPECT_EQ(tomorrow.freeLotteryTimes, 0);
    EXPECT_EQ(tomorrow.costRfeTimes, 0);
    EXPECT_EQ(openedBags(tomorrow.gotStatus), 0);
}

TEST_F(LotteryRules, AnEggHatchesForItsTimeAndPaysEachCurrencyDoubledAfterARecharge) {
    // Egg 2 needs a hatch order, which ann does not have yet; egg 1 starts without one.
    EXPECT_EQ(ann->ask<HatchStartReply>(HatchStartRequest{2}).status, status::notEnoughItems);
    const auto started = ann->ask<HatchStartReply>(HatchStartRequest{1});
    ASSERT_EQ(started.status, status::ok);
    EXPECT_EQ(started.state, hatch_state::hatching);
    EXPECT_EQ(started.finishTime, 3600);
    EXPECT_NE(ann->ask<HatchStartReply>(HatchStartRequest{1}).status, status::ok) << "one egg at a time";
    EXPECT_NE(ann->ask<HatchCollectReply>(HatchCollectRequest{1}).status, status::ok) << "not hatched yet";

    later(1800);
    // finishTime is the time left, not a moment: half of 3600 seconds has passed.
    EXPECT_EQ(ann->ask<HatchInfoReply>(HatchInfoRequest{}).finishTime, 1800);
    later(1800);
    const auto hatched = ann->ask<HatchInfoReply>(HatchInfoRequest{});
    EXPECT_EQ(hatched.state, hatch_state::hatched);
    EXPECT_EQ(hatched.doubleReward, 0);

    // Forces the prizes before collecting, so that the list can be compared word for word.
    command("lottery egg 1");
    const int64_t gold = role().balance(Currency::gold);
    const auto collected = ann->ask<HatchCollectReply>(HatchCollectRequest{1});
    ASSERT_EQ(collected.status, status::ok);
    EXPECT_EQ(collected.itemList, (std::vector<std::string>{"221051001_15000", "221051003_150"}));
    EXPECT_EQ(role().balance(Currency::gold), gold + 15000);
    EXPECT_EQ(ann->ask<HatchInfoReply>(HatchInfoRequest{}).state, hatch_state::idle);

    command(fmt::format("give {} 1", hatchOrder));
    // The recharge comes before the egg is collected and doubles its prizes.
    command("pay 6");
    ASSERT_EQ(ann->ask<HatchStartReply>(HatchStartRequest{2}).status, status::ok);
    later(7200);
    const int64_t badges = role().balance(Currency::badges);
    const auto doubled = ann->ask<HatchCollectReply>(HatchCollectRequest{2});
    ASSERT_EQ(doubled.itemList.size(), 3u);
    EXPECT_EQ(doubled.doubleReward, 1);
    // An entry is the item and its amount joined by an underscore, so 221051003_500 gives 500.
    const int paidBadges = std::stoi(doubled.itemList[2].substr(doubled.itemList[2].find('_') + 1));
    EXPECT_GE(paidBadges, 450);
    EXPECT_LE(paidBadges, 600);
    // The list shows the amount before doubling: 500 in it means that 1000 badges are paid. The
    // range of 450 to 600 above applies to the listed amount.
    EXPECT_EQ(role().balance(Currency::badges), badges + 2 * paidBadges);
    // The single order given above went into the egg that was just collected.
    EXPECT_EQ(ann->ask<HatchStartReply>(HatchStartRequest{2}).status, status::notEnoughItems) << "used up";
}

}  // namespace
}  // namespace gb::dev
