#include "devserver/role.h"
#include "devserver/server.h"
#include "message/contest.h"
#include "support/stand_in_test.h"

namespace gb::dev {
namespace {

constexpr int64_t day = 86'400;
constexpr int luxury = 2;
constexpr int luxuryCost = 252;

class ChampionRules : public StandInTest {
protected:
    int32_t save(int type, int forDay) {
        return ann->ask<SaveLikeReply>(SaveLikeRequest{type, forDay}).status;
    }
};

TEST_F(ChampionRules, OnlyTheChampionSetsAndOnlyTheNextDayAndAtMostFive) {
    EXPECT_EQ(save(1, 1), status::illegal) << "a bot reigns";
    command("champion me");
    EXPECT_EQ(role().property(property_index::REAND_XUNSHOUWANGSET), 1);
    EXPECT_EQ(save(1, 2), status::illegal) << "day 1 comes first";
    // One diamond short, to test the edge of the price.
    role().setBalance(Currency::diamonds, luxuryCost - 1);
    EXPECT_EQ(save(luxury, 1), status::notEnoughDiamonds);
    EXPECT_EQ(ann->ask<LikeSettingsReply>(LikeSettingsRequest{}).awards.at(1), 0)
        << "the refusal set nothing";

    role().setBalance(Currency::diamonds, luxuryCost);
    const SaveLikeReply saved = ann->ask<SaveLikeReply>(SaveLikeRequest{luxury, 1});
    EXPECT_EQ(saved.today, 1);
    EXPECT_EQ(role().balance(Currency::diamonds), 0);
    // Day 1 is already paid for, so even the free type can't replace it.
    EXPECT_EQ(save(1, 1), status::illegal) << "a day is set once";
    // The balance is zero by now, so these saves also show that type 1 costs nothing.
    for (int next = 2; next <= 5; ++next) EXPECT_EQ(save(1, next), status::ok) << next;
    EXPECT_EQ(save(1, 6), status::illegal);
    // The property was 1 while days were left to set and drops to 0 after the fifth.
    EXPECT_EQ(role().property(property_index::REAND_XUNSHOUWANGSET), 0);
    EXPECT_EQ(ann->ask<ChampionReply>(ChampionRequest{}).zanType, luxury);
}

TEST_F(ChampionRules, DaysOfTheReignGoneByKeepTheFreePayoutAndALikeComesOnceADay) {
    command("champion bot");
    clock.advance(2 * day);
    const LikeSettingsReply settings = ann->ask<LikeSettingsReply>(LikeSettingsRequest{});
    // Two days after the start is day 3, as the first day counts as 1. Days 1 and 2 went by unset
    // and read as the free type, while today still reads 0.
    EXPECT_EQ(settings.currDay, 3);
    EXPECT_EQ(settings.awards.at(1), 1);
    EXPECT_EQ(settings.awards.at(2), 1);
    EXPECT_EQ(settings.awards.at(3), 0);

    const int gold = role().balance(Currency::gold);
    const LikeReply liked = ann->ask<LikeReply>(LikeRequest{});
    EXPECT_EQ(liked.isZan, 1);
    EXPECT_EQ(role().balance(Currency::gold), gold + 10'000) << "today pays the free type";
    EXPECT_EQ(role().property(property_index::REAND_XUNSHOUWANG), 0);
    // A second like on the same day is refused; the next day it counts again.
    EXPECT_EQ(ann->ask<LikeReply>(LikeRequest{}).status, status::illegal);
    clock.advance(day);
    EXPECT_EQ(ann->ask<LikeReply>(LikeRequest{}).zanCount, liked.zanCount + 1);

    command("champion none");
    EXPECT_EQ(ann->ask<ChampionReply>(ChampionRequest{}).status, contest_status::noChampion);
    EXPECT_EQ(ann->ask<LikeReply>(LikeRequest{}).status, contest_status::noChampion);
    EXPECT_EQ(ann->ask<ContestRankReply>(ContestRankRequest{}).status, contest_status::noChampion);
}

}  // namespace
}  // namespace gb::dev
