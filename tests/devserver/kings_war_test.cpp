/*
 * Follows a knockout bracket through its rounds and checks who may bet, speak or worship at each
 * stage. Time drives the first test: a round takes bets for five hours and is fought in the sixth,
 * and the bracket is asked for again after each move of the clock. The second test jumps ahead by
 * console command to a fought round and then to a champion. The helpers return just the status, so
 * a test that needs amounts sends the request itself.
 */
#include "devserver/role.h"
#include "devserver/server.h"
#include "message/cross.h"
#include "support/stand_in_test.h"

namespace gb::dev {
namespace {

constexpr int hour = 3600;

class KingsWarRules : public StandInTest {
protected:
    // Enough gold that no bet in these tests fails for want of it.
    KingsWarRules() { role().setBalance(Currency::gold, 10'000'000); }

    KingsWarReply bracket() { return ann->ask<KingsWarReply>(KingsWarRequest{}); }
    // The stake is a choice from 1 to 3, not an amount: stake 2 costs 60000 gold.
    int32_t bet(int place, int stake) {
        return ann->ask<KingsBetReply>(KingsBetRequest{place, stake}).status;
    }
    int32_t speak(std::string words) { return ann->ask<KingsWordsReply>(KingsWordsRequest{words}).status; }
    int32_t worship() { return ann->ask<KingsWorshipReply>(KingsWorshipRequest{}).status; }
};

TEST_F(KingsWarRules, BetsAndWordsAreTakenOnceWhileTheRoundsBetsAreOpenAndTheWinnersPayTwice) {
    command("kings finalist");
    const KingsWarReply opening = bracket();
    EXPECT_EQ(opening.state, 1);
    EXPECT_EQ(opening.nextTime, 5 * hour) << "the bets close an hour before the round is fought";
    EXPECT_EQ(opening.day, 1);

    EXPECT_EQ(bet(1, 4), status::illegal) << "no fourth stake";
    // Read after the refused bet and before the accepted one, so the sum at the end covers a
    // single stake.
    const int64_t gold = role().balance(Currency::gold);
    const KingsBetReply taken = ann->ask<KingsBetReply>(KingsBetRequest{1, 2});
    ASSERT_EQ(taken.status, status::ok);
    EXPECT_EQ(taken.moneyJb, 60000);
    EXPECT_EQ(bet(16, 1), cross_status::alreadyBet) << "one bet a match, on either side";
    const MatchBetInfoReply info = ann->ask<MatchBetInfoReply>(MatchBetInfoRequest{1, 16});
    EXPECT_EQ(info.jcAb, 1);
    EXPECT_EQ(info.tarAsj, 60000);
    EXPECT_EQ(info.selfAb, 1);
    // First-round opponents' places add up to 17, as with 1 and 16 or 8 and 9, so 1 and 9 do not
    // meet.
    EXPECT_EQ(ann->ask<MatchBetInfoReply>(MatchBetInfoRequest{1, 9}).status, cross_status::notBetting)
        << "not a match of the bracket";
    EXPECT_EQ(speak(std::string(51, 'a')), status::illegal);
    // Fifty letters are the longest words taken; the refused 51 must not use up the turn to speak.
    EXPECT_EQ(speak(std::string(50, 'a')), status::ok);

    clock.advance(5 * hour);
    const KingsWarReply fighting = bracket();
    EXPECT_EQ(fighting.state, 2);
    EXPECT_EQ(fighting.nextTime, hour);
    EXPECT_EQ(bet(2, 1), cross_status::notBetting) << "the round is being fought";
    EXPECT_EQ(speak("来战"), cross_status::notBetting);

    clock.advance(hour);
    const KingsWarReply next = bracket();
    EXPECT_EQ(next.state, 1);
    EXPECT_EQ(next.day, 2);
    // The stake left the balance when the bet was made and comes back doubled without a claim, a
    // gain of 60000 in all.
    EXPECT_EQ(role().balance(Currency::gold), gold - 60000 + 120000) << "place 1 went through";
    // The winners of 1 against 16 and 8 against 9 meet next, so this pair is now a match.
    EXPECT_EQ(ann->ask<MatchBetInfoReply>(MatchBetInfoRequest{1, 8}).tarAstr, "") << "words last a round";
    EXPECT_EQ(bet(16, 1), cross_status::notBetting) << "place 16 is out";
}

TEST_F(KingsWarRules, AFoughtMatchShowsItsGamesAndTheChampionIsWorshippedOnceADay) {
    EXPECT_EQ(ann->ask<KingsMatchVideosReply>(KingsMatchVideosRequest{9}).status, cross_status::notBetting)
        << "not fought yet";
    EXPECT_EQ(worship(), cross_status::notStarted) << "no champion yet";

    command("kings 1");
    const KingsMatchVideosReply games = ann->ask<KingsMatchVideosReply>(KingsMatchVideosRequest{9});
    ASSERT_EQ(games.status, status::ok);
    ASSERT_EQ(games.frList.size(), 3u) << "neighbouring seeds play three games";
    // The last two digits of win are the winner's place, so place 8 takes the match by two games
    // to one.
    EXPECT_EQ(games.frList[0].win % 100, 8);
    EXPECT_EQ(games.frList[1].win % 100, 9);
    EXPECT_EQ(games.frList[2].win % 100, 8);
    EXPECT_EQ(ann->ask<KingsMatchVideosReply>(KingsMatchVideosRequest{16}).frList.size(), 1u);

    // Four rounds bring sixteen places down to one: 16, 8, 4, 2, 1. Worship needs that champion.
    command("kings 4");
    const int64_t coins = role().balance(Currency::crossCoins);
    const KingsWorshipReply done = ann->ask<KingsWorshipReply>(KingsWorshipRequest{});
    ASSERT_EQ(done.status, status::ok);
    EXPECT_EQ(done.todayMb, 1);
    EXPECT_EQ(role().balance(Currency::crossCoins), coins + done.mbzs);
    EXPECT_EQ(worship(), cross_status::alreadyWorshipped);
    // The refused second worship must not have raised the count.
    EXPECT_EQ(ann->ask<KingsWorshipInfoReply>(KingsWorshipInfoRequest{}).mbrs, done.mbrs);
}

}  // namespace
}  // namespace gb::dev
