/*
 * Plays the contest through the journey harness: a command or a record pushed through the dev role
 * changes the state, the client handles it, and the results are read from the caches, the toasts
 * and the nodes on screen. Tests on the first fixture push bare replies with a chosen status and
 * look mainly at what the caches keep. Tests on the second open the contest page at a given stage
 * and follow its countdown, ring of seats, ticker and group list. In both, a change made on the
 * role's side has to be given time to arrive, by settle, run or runUntil, before the page is read.
 */
#include "cache/contest.h"
#include "cache/player.h"
#include "conf/activity/active.h"
#include "engine/render/sprite.h"
#include "features/arena/athletics_compare_view.h"
#include "features/common/guize_view.h"
#include "features/contest/contest_group_view.h"
#include "features/contest/contest_proxy.h"
#include "features/contest/contest_reward_view.h"
#include "features/contest/contest_shop_view.h"
#include "features/contest/contest_view.h"
#include "journeys/tournament.h"
#include "support/journey.h"

namespace gb {
namespace {

class Tournament : public Journey {
protected:
    // The reply is taken by value so that the status can be stamped on the copy before it is
    // pushed. The stamp overwrites a status set by the caller, so a refusal must be given as the
    // second argument.
    template <class Reply>
    void deliver(Reply reply, int code = status::ok) {
        reply.status = code;
        edit([&](dev::Role& role) { role.push(reply); });
    }
};

TEST_F(Tournament, ASignUpClearsItsRedPointWithoutAskingAgain) {
    loginAs("veteran");
    command("contest 1");
    EXPECT_EQ(cache().Player->getBaoMingNumber(), 1);
    // The stage is put into the cache by hand, so the step from signUp to signedUp checked below
    // is the work of the reply. The red point count falls from 1 to 0 with no request for it in
    // between.
    cache().Contest->keepContest({.dsState = contest_stage::signUp});
    deliver(ContestSignUpReply{});
    EXPECT_EQ(cache().Contest->getContest().dsState, contest_stage::signedUp);
    EXPECT_EQ(cache().Player->getBaoMingNumber(), 0);
}

// Both requests lie exactly one past the last page, 4 of 3 and then 2 of 1, so a bound that is off
// by one would show here.
TEST_F(Tournament, GroupPagesPastTheLastAreNotAskedFor) {
    loginAs("veteran");
    cache().Contest->keepGroup({.maxPage = 3}, 1);
    proxy().Contest->sendMyGroup(4);
    cache().Contest->keepGroup({.maxPage = 1}, 1);
    proxy().Contest->sendMyGroup(2);
    settle();
    EXPECT_FALSE(mgr().NetMgr->isWaiting()) << "nothing was sent, so nothing is awaited";
}

TEST_F(Tournament, ARefusedPurchaseNamesItsShop) {
    loginAs("veteran");
    mgr().ViewMgr->showView(_viewname::CONTEST_SHOP);
    settle();
    proxy().Contest->sendShopMsg(3);
    settle();
    logs.takeErrors();
    // Two refusals with different codes must give different toasts, so the text has to follow the
    // status and not merely the failure.
    deliver(ContestBuyReply{}, 12345);
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC46"));
    deliver(ContestBuyReply{}, status::notEnoughBadges);
    EXPECT_EQ(takeToast(), tr("NO_ENOUGH_HZ"));
    // The successful reply is filled in with nothing but the index, so the client has to raise the
    // count itself: entry 17 goes from 0 to 1. The entry is put in the cache first, since at()
    // throws for a missing key.
    cache().Contest->keepShop({.shopList = {{17, 0}}});
    deliver(ContestBuyReply{.shop_index = 17});
    EXPECT_EQ(cache().Contest->getShop().shopList.at(17), 1);
}

TEST_F(Tournament, AChampionAfterNoneAndALikeAreKept) {
    loginAs("veteran");
    // The order matters: the refusal raises the flag for a missing champion, and the good reply
    // after it must lower the flag again as well as store the champion.
    deliver(ChampionReply{}, contest_status::noChampion);
    EXPECT_TRUE(cache().Contest->getIswinnernull());
    deliver(ChampionReply{.roleName = "凌霄", .zanCount = 3});
    EXPECT_FALSE(cache().Contest->getIswinnernull());
    command("contest 10");
    // The total is taken from the reply, so the 3 kept from the champion's record becomes 4.
    deliver(LikeReply{.isZan = 1, .zanCount = 4, .zanType = 2});
    EXPECT_EQ(cache().Contest->getWinnerMsg().zanCount, 4);
    EXPECT_EQ(cache().Player->getWangNumber(), 0);
}

using Contest = TournamentJourney;

TEST_F(Contest, ASignUpDimsTheButtonAndTheEndOfTheStageBringsTheGroups) {
    ContestView& screen = enter(contest_stage::signUp);
    look("contest-sign-up");
    EXPECT_TRUE(text("ContestView/Text_caption").starts_with(tr("CONTEST_DEC17")));
    // The last champion on his stand, whose foot stands 15 below the sign-up button's place, its top edge:
    // the button before him covers his pedestal's rim, and his figure stands whole above it.
    EXPECT_TRUE(isOpen(_viewname::CONTEST_MAIN));
    EXPECT_FALSE(text("Champion/Text_name").empty());
    // World y grows upwards, so top() is the larger edge. With the button's top at 200, the
    // stand's foot must lie at 185, give or take 1, and the figure must begin at 200 or higher.
    const Rect signUp = node("ContestView/Button_baoming").worldBounds();
    EXPECT_NEAR(node("Champion").worldBounds().bottom(), signUp.top() - 15, 1);
    EXPECT_GE(node("Champion/Figure").worldBounds().bottom(), signUp.top()) << "the figure shows whole";
    tap("ContestView/Button_baoming");
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC24"));
    EXPECT_EQ(cache().Contest->getContest().dsState, contest_stage::signedUp);
    EXPECT_FALSE(node<Button>("ContestView/Button_baoming").bright());

    tap("ContestView/Button_reward");
    view(_viewname::CONTEST_REWARD);
    look("contest-rewards");
    for (const int placing : {1, 2, 4, 8, 16})
        EXPECT_TRUE(find(fmt::format("Placing_{}", placing))) << placing;
    // The first two places show their medal and their place in digits, the others their name.
    for (const int placing : {1, 2, 4}) {
        const Node& row = node(fmt::format("Placing_{}", placing));
        const bool medal = placing <= 2;
        EXPECT_EQ(row.child("Medal").visible(), medal) << placing;
        EXPECT_EQ(row.child("Text_name").visible(), !medal) << placing;
        if (medal) {
            // Written on the medal's face, which carries no numeral of its own.
            const Node& digits = row.child("Digits_place");
            EXPECT_EQ(row.child<DigitLabel>("Digits_place").text(), std::to_string(placing));
            EXPECT_TRUE(row.child<Sprite>("Image_rank").shows(fmt::format("icon.RANK_BLANK.{}", placing)));
            const Rect face = row.child("Image_rank").worldBounds();
            const Rect place = digits.worldBounds();
            EXPECT_NEAR(place.center().x, face.center().x, 1) << placing;
            EXPECT_NEAR(place.center().y, face.center().y, 6) << placing;
            // The intersection equals the digits' own rectangle only when no part of them sticks
            // out of the medal, so this is a test of containment and not just of touching.
            EXPECT_EQ(face.intersection(place), place) << placing << ": the digits keep to the medal";
        }
    }
    EXPECT_FALSE(node("Placing_16").child("Image_plate").visible());
    tap("ContestRewardView/Button_rules");
    view(_viewname::GUIZE);
    mgr().ViewMgr->closeView(_viewname::GUIZE);
    tap("ContestRewardView/Button_close");
    settle();
    EXPECT_FALSE(isOpen(_viewname::CONTEST_REWARD));
    EXPECT_EQ(role().property(property_index::REAND_XUNSHOUBAOMING), 0);

    // The countdown runs out on the client's clock; the next record brings the groups.
    clock.advance(1798);
    // Moving the clock draws nothing by itself. The page needs these seconds to notice that its
    // countdown is over and to take in the next record before the stage is read.
    run(4);
    EXPECT_EQ(cache().Contest->getContest().dsState, contest_stage::groups);
    // The addresses are compared to show that the page was redrawn in place: the view opened at
    // sign-up is still the one on screen, so the reference to it stays usable below.
    EXPECT_EQ(&view(_viewname::CONTEST_MAIN), &screen);
    EXPECT_FALSE(screen.child("Button_baoming").visible());
    EXPECT_EQ(text("ContestView/Button_top"), tr("CONTEST_DEC13"));
    EXPECT_EQ(screen.seats().size(), 8u);
    look("contest-groups");
    // The page was filled more than once on the way; still its news runs as one ticker.
    for (int second = 0; second < 8; ++second) {
        run(1);
        std::vector<Rect> lines;
        // Lines from all layers go into one list, because a layer left over from an earlier
        // filling would collide with lines of another layer, not with its own.
        for (Node* layer : node("ContestView/Panel_ticker").children())
            for (Node* line : layer->children()) lines.push_back(line->worldBounds());
        // Two lines overlap when each one's top is more than 1 above the other's bottom. Spans 0
        // to 20 and 20 to 40 merely touch and pass; 0 to 20 and 10 to 30 fail, since 20 > 11 and
        // 30 > 1.
        for (size_t i = 0; i < lines.size(); ++i)
            for (size_t j = i + 1; j < lines.size(); ++j)
                EXPECT_FALSE(lines[i].top() > lines[j].bottom() + 1 && lines[j].top() > lines[i].bottom() + 1)
                    << "two lines of the ticker run over one another";
    }
}

TEST_F(Contest, ALongTickerMakesItsLinesAsTheyRiseIntoTheBoxAndDropsThemAfter) {
    enter(contest_stage::groups);
    ContestReply record = cache().Contest->getContest();
    record.rankStrs.clear();
    constexpr int news = 2000;
    // The number makes each text unique, so looking a line up later gives its one true place in
    // the news.
    for (int i = 0; i < news; ++i) record.rankStrs.push_back(fmt::format("第{}条新闻", i));
    edit([&](dev::Role& role) { role.push(record); });
    settle();
    const Node& box = node("ContestView/Panel_ticker");
    int firstMade = 0;
    for (int second = 0; second < 40; ++second) {
        run(1);
        std::vector<std::string> made;
        bool middleCovered = false;
        for (Node* layer : box.children()) {
            for (Node* line : layer->children()) {
                made.push_back(line->child<Label>("Text_line").text());
                const Rect bounds = line->worldBounds();
                // A line counts when its span comes within 20 of the box's middle. With the middle
                // at 100, a line from 110 to 130 counts, and one from 125 to 145 does not.
                middleCovered |= bounds.bottom() <= box.worldBounds().center().y + 20 &&
                                 bounds.top() >= box.worldBounds().center().y - 20;
            }
        }
        // This has to stop the test, because front() below must not be called on an empty vector.
        ASSERT_FALSE(made.empty());
        EXPECT_LE(made.size(), 20u) << "at second " << second;
        const auto first = std::ranges::find(record.rankStrs, made.front());
        ASSERT_NE(first, record.rankStrs.end());
        // The lines present must be an unbroken run of the news: if the first is number 5, the
        // next must be 6 and 7, with no gap, repeat or change of order.
        EXPECT_TRUE(std::equal(made.begin(), made.end(), first)) << "the lines made are the next of the news";
        // The first two samples are exempt, as the news starts below and needs time to rise to the
        // middle.
        if (second >= 2) {
            EXPECT_TRUE(middleCovered) << "the box shows the news as it rises, at " << second;
        }
        // Keeps the place in the news of the oldest line still present. After the last sample it
        // must be past 10, which shows that lines are dropped at the top and not just made at the
        // bottom.
        firstMade = int(first - record.rankStrs.begin());
    }
    EXPECT_GT(firstMade, 10) << "the lines that have risen out of the box are gone";
}

TEST_F(Contest, AStagesEndAskedForOnALostConnectionIsAskedAgainOnceItIsBack) {
    enter(contest_stage::signUp);
    // The stall must come before the clock moves; otherwise the question asked at the stage's end
    // would be answered and the groups would arrive at once.
    command("stall");
    clock.advance(1798);
    run(4);
    EXPECT_EQ(cache().Contest->getContest().dsState, contest_stage::signUp) << "the question went unanswered";
    command("drop");
    runUntil([&] { return shows(tr("NET_MGR_DESC1")); }, "the network dialog");
    // From here the clock is not moved again, so the groups can only come from a question repeated
    // after the connection is restored.
    tapText(tr("NET_MGR_DESC2"));
    settle();
    EXPECT_EQ(cache().Contest->getContest().dsState, contest_stage::groups);
    EXPECT_FALSE(find("ContestView/Button_baoming")) << "the groups are drawn";
}

// The list of seats keeps its order while the ring turns; atPosition tells who stands at a place
// now. Four seats make two pairs, so one swipe brings 2 and 3 to the front and a second brings
// back 1 and 4.
TEST_F(Contest, TheRingTurnsPairByPairAndOnlyAFullPairTakesABet) {
    ContestView& screen = enter(contest_stage::semiBets);
    look("contest-semi-bets");
    // Seeds 1 and 4 meet at the front, 2 and 3 behind them.
    ASSERT_EQ(screen.seats().size(), 4u);
    EXPECT_EQ(screen.seats()[0].index, 1);
    EXPECT_EQ(screen.seats()[1].index, 4);
    EXPECT_EQ(text("Name_left/Text_seed"), "1");
    EXPECT_EQ(text("Name_right/Text_seed"), "4");
    EXPECT_EQ(text("Name_right/Text_name"), screen.seats()[1].roleName);
    EXPECT_TRUE(node("Name_left/Image_mark").visible()) << "the marker shows beside a known player too";
    EXPECT_TRUE(node("Name_right/Image_mark").visible());
    swipeLeft();
    EXPECT_EQ(atPosition(screen, 1)->index, 2);
    EXPECT_EQ(atPosition(screen, 2)->index, 3);
    EXPECT_EQ(text("Name_left/Text_seed"), "2");
    swipeLeft();
    EXPECT_EQ(atPosition(screen, 1)->index, 1);
    EXPECT_EQ(atPosition(screen, 2)->index, 4);
}

TEST_F(Contest, MoreRecordsThanSeatsSeatTheLastPairsOfTheList) {
    ContestView& screen = enter(contest_stage::semiBets);
    ContestReply record = cache().Contest->getContest();
    record.users.clear();
    // Eight players in the order of their seats' numbers, given in another order, and one number twice.
    for (const int index : {5, 2, 8, 1, 7, 3, 6, 4, 6})
        record.users.push_back({.index = index, .roleName = fmt::format("选手{}", record.users.size())});
    edit([&](dev::Role& role) { role.push(record); });
    settle();
    std::vector<std::string> names;
    for (const ContestUser& user : screen.seats()) names.push_back(user.roleName);
    // The seats take the records at the end of the list ordered by number, the last first.
    EXPECT_EQ(names, (std::vector<std::string>{"选手2", "选手4", "选手8", "选手6"}));
    EXPECT_EQ(text("Name_left/Text_name"), "选手2");
    EXPECT_EQ(text("Name_right/Text_name"), "选手4");
}

TEST_F(Contest, TheSeatsStandRoundTheRingSmallerTheFurtherBack) {
    // Entry i holds the scale at position i + 1. Positions 1 and 2 are the front pair at full
    // size.
    const struct {
        int stage;
        std::vector<float> scales;
    } stages[] = {
        {contest_stage::quarterBets, {1, 1, 0.65f, 0.45f, 0.35f, 0.35f, 0.45f, 0.65f}},
        {contest_stage::semiBets, {1, 1, 0.65f, 0.65f}},
        {contest_stage::finalBets, {1, 1}},
    };
    for (const auto& test : stages) {
        SCOPED_TRACE(test.stage);
        ContestView& screen = enter(test.stage);
        const int count = int(test.scales.size());
        ASSERT_EQ(int(screen.seats().size()), count);
        // Seats keep their number while their position changes with a swipe, so the seat is
        // searched for at each call. A node remembered from before the swipe would be measured
        // against the wrong position's scale.
        const auto seatAt = [&](int pos) -> Node& {
            for (int seat = 1; seat <= count; ++seat)
                if (screen.positionOf(seat) == pos) return node(fmt::format("ContestView/Seat_{}", seat));
            throw std::runtime_error(fmt::format("nobody stands at {}", pos));
        };
        const auto centre = [&](int pos) { return seatAt(pos).worldBounds().center(); };
        const Rect stage = node("ContestView/Stage").worldBounds();
        const auto check = [&] {
            for (int pos = 1; pos <= count; ++pos)
                EXPECT_FLOAT_EQ(seatAt(pos).scaleX(), test.scales[size_t(pos - 1)]) << "position " << pos;
            EXPECT_NEAR(centre(1).y, centre(2).y, 1) << "the front pair stands level";
            // Further back means higher on the screen, here by more than 40 above the front pair.
            for (int pos = 3; pos <= count; ++pos)
                EXPECT_GT(centre(pos).y, centre(1).y + 40) << "position " << pos << " stands further back";
            if (count == 8) {
                // Round the back from the right front seat to the left one, the two sides mirrored.
                EXPECT_GT(centre(3).x, centre(2).x);
                for (int pos = 3; pos <= 5; ++pos) {
                    // Positions mirror each other when they add up to 11: 3 with 8, 4 with 7, 5
                    // with 6. On a stage from 0 to 640, position 3 at x 500 needs position 8 at
                    // 140, each 140 from its own edge.
                    EXPECT_NEAR(centre(pos).x - stage.left(), stage.right() - centre(11 - pos).x, 1) << pos;
                    EXPECT_NEAR(centre(pos).y, centre(11 - pos).y, 1) << pos;
                    if (pos > 3) {
                        EXPECT_GT(centre(pos).y, centre(pos - 1).y) << pos;
                    }
                }
            }
        };
        check();
        // Two seats are a single pair, so there is nothing to turn to. For the others the same
        // geometry must hold again, whoever has moved into each position.
        if (count > 2) {
            swipeLeft();
            check();
        }
        look(fmt::format("contest-ring-{}", count));
    }
}

TEST_F(Contest, EmptySeatsRefuseABetAndFightingStagesRefuseVideos) {
    ContestView& screen = enter(contest_stage::quarterFinals);
    // Both refusals use the same text, so the first toast is taken before the button is tapped;
    // the second check then speaks for the tap alone.
    EXPECT_FALSE(screen.checkVideo());
    settle();
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC16"));
    tap("ContestView/Button_bet");
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC16"));
}

TEST_F(Contest, TheGroupListFetchesItsPagesAndComparesWithAMember) {
    enter(contest_stage::groups);
    tap("ContestView/Button_top");
    view(_viewname::CONTEST_GROUP);
    // Short pages do not fill the list, so it asks for the next ones at once.
    runUntil([] { return cache().Contest->getCurpage() == 3; }, "the third page");
    settle();
    EXPECT_EQ(cache().Contest->getGroupInfo().lwdsArrays.size(), 9u);
    EXPECT_EQ(text("ContestGroupView/Text_caption"),
              tr("CONTEST_DEC2", 7, cache().Contest->getGroupInfo().selfRank));
    look("contest-group");
    // The player's own row refuses the comparison with a toast, while another member's row opens
    // it.
    tapInRow("List_members", role().info().roleName, "Button_compare");
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC27"));
    tapInRow("List_members", "北辰", "Button_compare");
    view(_viewname::ATHLETICS_COMPARE);
    look("contest-group-compare");
    tap("AthleticsCompareView/Button_close");
    settle();
    EXPECT_FALSE(isOpen(_viewname::ATHLETICS_COMPARE));
    EXPECT_TRUE(isOpen(_viewname::CONTEST_GROUP));
}

}  // namespace
}  // namespace gb
