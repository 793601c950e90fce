/*
 * Follows the second contest through its rounds: betting on matches, a finalist's words, the group
 * and video lists, and the worship of the champion. The console command "second" puts the contest
 * into a round and a phase, and each test picks those it needs, since the same request is refused
 * or accepted depending on them. Moving on to a later round also settles what was open, which is
 * how the bets are paid and the losers known.
 */
#include "devserver/role.h"
#include "devserver/server.h"
#include "message/battle.h"
#include "message/cross.h"
#include "support/stand_in_test.h"

namespace gb::dev {
namespace {

class SecondContestRules : public StandInTest {
protected:
    // Gold is plentiful, so a bet that is refused is refused for its time, match or stake and not
    // for its price.
    SecondContestRules() { role().setBalance(Currency::gold, 10'000'000); }

    // place is the bracket place betted on, and stake is the number of a stake rather than an
    // amount: stake 2 costs 30000 gold.
    int32_t bet(int place, int stake) {
        return ann->ask<SecondBetReply>(SecondBetRequest{place, stake}).status;
    }
    int32_t speak(std::string words) { return ann->ask<SecondWordsReply>(SecondWordsRequest{words}).status; }
};

TEST_F(SecondContestRules, BetsAreTakenOnceAMatchWhileItsBetsAreOpenAndPayTwiceOnTheWinner) {
    command("second 2 2");
    EXPECT_EQ(bet(1, 1), cross_status::notBetting) << "the knockout is not drawn yet";
    command("second 3 3");
    EXPECT_EQ(bet(1, 1), cross_status::notBetting) << "the round is being fought";

    // Of the three phases tried here this is the one in which bets are open.
    command("second 3 2");
    EXPECT_EQ(bet(1, 4), status::illegal) << "no fourth stake";
    const int64_t gold = role().balance(Currency::gold);
    const SecondBetReply taken = ann->ask<SecondBetReply>(SecondBetRequest{1, 2});
    ASSERT_EQ(taken.status, status::ok);
    EXPECT_EQ(taken.jbIndex, 30000) << "the reply carries the gold staked";
    // Places 1 and 16 meet in this round, so a bet on 16 would be a second one on the match
    // already taken.
    EXPECT_EQ(bet(16, 1), cross_status::alreadyBet) << "one bet a match, on either side";
    const SecondBetInfoReply info = ann->ask<SecondBetInfoReply>(SecondBetInfoRequest{1, 16});
    EXPECT_EQ(info.jcAb, 1);
    EXPECT_EQ(info.tarAsj, 30000);
    EXPECT_EQ(ann->ask<SecondBetInfoReply>(SecondBetInfoRequest{1, 9}).status, cross_status::notBetting)
        << "not a match of the bracket";

    // Going on to round 4 decides the match and pays at once. The stake of 30000 comes back
    // doubled, which leaves the role 30000 above its first balance.
    command("second 4 2");
    EXPECT_EQ(role().balance(Currency::gold), gold - 30000 + 60000) << "place 1 went through";
    EXPECT_EQ(bet(16, 1), cross_status::notBetting) << "place 16 is out";
}

TEST_F(SecondContestRules, OnlyAFinalistWhoseMatchIsToComeSpeaks) {
    command("second 3 2");
    // The role is no finalist yet, so its words are refused although the phase is the right one.
    EXPECT_EQ(speak("我来了"), cross_status::notBetting);
    command("second finalist");
    // The limit is 50, tried from both sides: 51 letters are refused and 50 are taken.
    EXPECT_EQ(speak(std::string(51, 'a')), status::illegal);
    EXPECT_EQ(speak(std::string(50, 'a')), status::ok);
    // The words are shown to those who look at the match, as part of its bet information.
    EXPECT_EQ(ann->ask<SecondBetInfoReply>(SecondBetInfoRequest{1, 16}).tarAstr, std::string(50, 'a'));
    command("second 7 5");
    EXPECT_EQ(speak("冠军"), cross_status::notBetting) << "no match is left";
}

TEST_F(SecondContestRules, TheListsComeInPagesOfTheirGroupsAndEachVideoPlays) {
    command("second 3 2");
    // isSelf chooses between the list of all groups, 0, and the role's own group, 1.
    const auto groups = [&](int isSelf, int page) {
        return ann->ask<SecondGroupsReply>(SecondGroupsRequest{isSelf, page});
    };
    const SecondGroupsReply first = groups(0, 1);
    EXPECT_EQ(first.maxPage, 5);
    EXPECT_EQ(first.lwdsArrays.size(), 10u);
    EXPECT_EQ(first.selfRank, 4);
    // The last of five pages is a short one with 8 entries instead of 10, and a page past the end
    // is empty rather than an error.
    EXPECT_EQ(groups(0, 5).lwdsArrays.size(), 8u);
    EXPECT_TRUE(groups(0, 6).lwdsArrays.empty());
    const SecondGroupsReply own = groups(1, 1);
    ASSERT_EQ(own.lwdsArrays.size(), 6u);
    // Ranks count from one, so selfRank 4 is the entry at index 3.
    EXPECT_EQ(own.lwdsArrays[3].roleId, role().profile().id);
    const CrossCompareReply compared = ann->ask<CrossCompareReply>(
        CrossCompareRequest{cross_target::role, role().profile().id, own.lwdsArrays[0].roleId});
    EXPECT_EQ(compared.status, status::ok);
    EXPECT_EQ(compared.tarBName, own.lwdsArrays[0].preRoleName);

    const SecondVideosReply videos = ann->ask<SecondVideosReply>(SecondVideosRequest{0, 1});
    EXPECT_EQ(videos.maxPage, 3);
    ASSERT_FALSE(videos.videoArrays.empty());
    const auto replay = [&](Id64 frId) {
        return ann->ask<CrossFinalVideoReply>(CrossFinalVideoRequest{frId});
    };
    EXPECT_EQ(replay(videos.videoArrays[0].frId).status, status::ok);
    // An id that belongs to no video is refused, even though it has the form of one.
    EXPECT_EQ(replay({7100, 999}).status, status::illegal);

    command("second 4 2");
    // Round 3 is over now and place 9 has lost to place 8, so the games of their match can be
    // asked for by the loser's place.
    const SecondMatchVideosReply games = ann->ask<SecondMatchVideosReply>(SecondMatchVideosRequest{9});
    ASSERT_EQ(games.frList.size(), 3u) << "9 and 8 are neighbouring seeds";
    // The last two digits of win give the place that won the game: 8 took the first and 9 the
    // second, so a third decides.
    EXPECT_EQ(games.frList[0].win % 100, 8);
    EXPECT_EQ(games.frList[1].win % 100, 9) << "the loser takes the second game";
    EXPECT_EQ(replay(games.frList[2].frId).status, status::ok);
    EXPECT_EQ(ann->ask<SecondMatchVideosReply>(SecondMatchVideosRequest{8}).status, cross_status::notBetting)
        << "place 8 is still in";
}

TEST_F(SecondContestRules, NobodyHasWorshippedBeforeTheChampionIsCrowned) {
    command("second 3 2");
    const SecondWorshipInfoReply uncrowned = ann->ask<SecondWorshipInfoReply>(SecondWorshipInfoRequest{});
    EXPECT_TRUE(uncrowned.tzzzName.empty());
    EXPECT_EQ(uncrowned.mbrs, 0);
    // Without a champion the request is refused, where the information above still answers with an
    // empty name and a count of 0.
    EXPECT_EQ(ann->ask<SecondWorshipReply>(SecondWorshipRequest{}).status, cross_status::notStarted);
    command("second 7 5");
    const SecondWorshipInfoReply crowned = ann->ask<SecondWorshipInfoReply>(SecondWorshipInfoRequest{});
    ASSERT_FALSE(crowned.tzzzName.empty());
    EXPECT_GT(crowned.mbrs, 0) << "others have worshipped the champion already";
    EXPECT_EQ(ann->ask<SecondWorshipReply>(SecondWorshipRequest{}).mbrs, crowned.mbrs + 1);
}

TEST_F(SecondContestRules, ItsChampionIsNotTheKingsWarsChampion) {
    command("second 7 5");
    // Both contests are brought to their champions on the same server, so that the two names exist
    // side by side.
    command("kings 4");
    const std::string champion = ann->ask<SecondWorshipInfoReply>(SecondWorshipInfoRequest{}).tzzzName;
    const std::string king = ann->ask<KingsWorshipInfoReply>(KingsWorshipInfoRequest{}).zqwzName;
    ASSERT_FALSE(champion.empty());
    ASSERT_FALSE(king.empty());
    // The names are compared from the dot on, so that a different part before it cannot hide the
    // same champion: "1.Lee" and "2.Lee" would count as equal. A name without a dot makes substr
    // throw and fails the test.
    EXPECT_NE(champion.substr(champion.find('.')), king.substr(king.find('.')));
}

}  // namespace
}  // namespace gb::dev
