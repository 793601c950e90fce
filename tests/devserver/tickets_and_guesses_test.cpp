#include "message/cash.h"
#include "message/ticket_lottery.h"
#include "support/stand_in_test.h"

namespace gb::dev {
namespace {

using namespace property_index;

constexpr int hour = 3600;

class TicketAndGuessRules : public StandInTest {
protected:
    TicketAndGuessRules() {
        command("activity 3011 open 604800");
        command("activity 3023 open 604800");
    }
    /// The day starts at noon.
    void at(int secondsAfterNoon) {
        // Settles the client after the jump, so that a test reads the role only once the effects
        // of the new time have arrived.
        clock.set(Driver::startTime + secondsAfterNoon);
        ann->settle();
    }
    CashGuessReply guess(int number) { return ann->ask<CashGuessReply>(CashGuessRequest{number}); }
};

TEST_F(TicketAndGuessRules, ARechargeBuysTicketsAndTheEveningDrawSharesThePoolInFiveTiers) {
    command("pay 30");
    const auto info = ann->ask<LotteryInfoReply>(LotteryInfoRequest{});
    ASSERT_EQ(info.status, status::ok);
    // Thirty paid make 300 tickets, ten for each unit. Noon plus the nine hours below puts the
    // draw at 21:00.
    EXPECT_EQ(info.tickyNum, 300);
    EXPECT_EQ(info.peiod, 1);
    EXPECT_EQ(info.awardDownTime, 9 * hour);
    EXPECT_EQ(info.lastSpecialTickey, 0);
    const auto first = ann->ask<MyTicketsReply>(MyTicketsRequest{1});
    ASSERT_EQ(first.tickeyList.size(), 28u);
    // Eleven pages of 28: a page beyond them answers with the last.
    const auto last = ann->ask<MyTicketsReply>(MyTicketsRequest{99});
    EXPECT_EQ(last.pageNum, 11);
    EXPECT_EQ(last.tickeyNum, 300);
    // Ten full pages take 280 of the 300 tickets, which leaves 20 for the eleventh.
    EXPECT_EQ(last.tickeyList.size(), 300u - 10 * 28);

    // Forces a ticket of this role into the second place, which is index 1 of the winners below.
    command("lottery ticket 2");
    const int diamonds = role().balance(Currency::diamonds);
    at(9 * hour);
    const auto drawn = ann->ask<LotteryInfoReply>(LotteryInfoRequest{});
    EXPECT_EQ(drawn.peiod, 2);
    EXPECT_EQ(drawn.tickyNum, 0) << "a new period starts without tickets";
    EXPECT_EQ(drawn.awardDownTime, 24 * hour);
    const auto winners = ann->ask<LotteryWinnersReply>(LotteryWinnersRequest{});
    EXPECT_EQ(winners.peiod, 1);
    ASSERT_EQ(winners.awardUsers.size(), 17u);
    // Each winner's share of the pool in hundredths, by place.
    const int shares[] = {45, 20, 8, 8, 3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (size_t place = 0; place < std::size(shares); ++place) {
        EXPECT_EQ(winners.awardUsers[place].rank, int(place + 1));
        // Multiplies before it divides, since 45 / 100 is 0 in whole numbers. The pool is the one
        // read before the draw; the later reply already belongs to period 2.
        EXPECT_EQ(winners.awardUsers[place].gotZs, info.zsPool * shares[place] / 100) << place;
    }
    const LotteryWinner& own = winners.awardUsers[1];
    EXPECT_EQ(own.tickey, first.tickeyList[0]) << "the forced place";
    EXPECT_EQ(own.roleName, role().profile().name);
    EXPECT_EQ(role().balance(Currency::diamonds), diamonds + own.gotZs) << "only the forced ticket won";
    EXPECT_EQ(drawn.lastSpecialTickey, winners.awardUsers[0].tickey);
    EXPECT_EQ(drawn.specGotZs, winners.awardUsers[0].gotZs);
    const auto previous = ann->ask<DrawnTicketsReply>(DrawnTicketsRequest{1});
    EXPECT_EQ(previous.tickeyNum, 300);
    EXPECT_EQ(previous.tickeyList, first.tickeyList);
}

TEST_F(TicketAndGuessRules, GuessesAreRefusedOutsideTheWindowTheRangeOrTheStock) {
    at(-hour);
    EXPECT_EQ(ann->ask<CashPuzzleReply>(CashPuzzleRequest{}).status, status::ok);
    EXPECT_EQ(guess(5).status, status::illegal) << "before the first period no puzzle runs";

    at(10);
    command("lottery guess 40");
    const auto puzzle = ann->ask<CashPuzzleReply>(CashPuzzleRequest{});
    EXPECT_EQ(puzzle.curMaxValue, 100);
    EXPECT_EQ(puzzle.leftFree, 3);
    EXPECT_EQ(puzzle.coinNum, 0);
    // 0 and 101 lie just outside 1 to 100. Refusing them must not use up a free guess, because the
    // next line needs all three.
    for (const int outside : {0, 101}) EXPECT_EQ(guess(outside).status, status::illegal) << outside;
    for (const int low : {10, 20, 30}) EXPECT_EQ(guess(low).guestResult, guess_result::tooLow) << low;
    EXPECT_EQ(role().property(CASH_AWARD), 0) << "no free guess and no coin is left";
    EXPECT_EQ(guess(35).status, status::notEnoughCount);

    command("pay 6");
    EXPECT_EQ(role().property(CASH_AWARD), 1);
    const auto high = guess(50);
    EXPECT_EQ(high.guestResult, guess_result::tooHigh);
    EXPECT_EQ(high.coinNum, 14);
    const auto fifth = guess(45);
    // The five are 10, 20, 30, 50 and 45; the refused 0, 101 and 35 leave no trace in the list.
    EXPECT_EQ(fifth.hisNumList.size(), 5u);
    EXPECT_TRUE(ann->ask<CashPuzzleReply>(CashPuzzleRequest{}).hisNumList.empty())
        << "the fifth miss ended it";

    // The next puzzle is fetched after a miss ends one: a hit there widens the range and scores.
    command("lottery guess 7");
    // The forced 7 holds for the next puzzle only, so the running one is given up and another
    // fetched before the guess.
    ann->ask<CashPuzzleReply>(CashPuzzleRequest{puzzle_request::giveUp});
    ann->ask<CashPuzzleReply>(CashPuzzleRequest{});
    const auto hit = guess(7);
    EXPECT_EQ(hit.guestResult, guess_result::hit);
    EXPECT_EQ(hit.items.size(), 2u);
    EXPECT_EQ(hit.curMaxValue, 130);
    const auto info = ann->ask<CashInfoReply>(CashInfoRequest{});
    EXPECT_EQ(info.curScore, 1);
    ASSERT_FALSE(info.rankInfo.empty());
    // The clock stands at ten seconds past noon, hence hour 12.
    EXPECT_EQ(info.rankInfo[0].hour, 12);
    EXPECT_EQ(info.rankInfo[0].name, role().profile().name);

    // Guessing closes five minutes before the period ends.
    ann->ask<CashPuzzleReply>(CashPuzzleRequest{});
    // 3600 + 3300 seconds after noon is 13:55:00, so the first second of the closed stretch is
    // refused too. The number 1 is within the range and cannot be the cause.
    at(hour + 55 * 60);
    EXPECT_EQ(guess(1).status, status::illegal);
}

}  // namespace
}  // namespace gb::dev
