/*
 * Plays the knockout part of the contest: betting on a pair, watching replays from the video
 * lists, and buying in the contest's shops. A test enters at a chosen stage and moves on with
 * nextStage, which lets the clock run while the game is paused. Expected names, seats and balances
 * are copied from the client before an action and compared after it. Some tests go past the
 * buttons and send requests through the proxy or push replies from the server, to reach cases that
 * the screen itself would not offer.
 */
#include "cache/contest.h"
#include "cache/fight.h"
#include "cache/fortune.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "conf/contest/lwds.h"
#include "engine/ui/scroll_view.h"
#include "features/arena/athletics_compare_view.h"
#include "features/battle/fight_mgr.h"
#include "features/battle/fight_win_view.h"
#include "features/contest/contest_compare_view.h"
#include "features/contest/contest_proxy.h"
#include "features/contest/contest_shop_view.h"
#include "features/contest/contest_video_view.h"
#include "features/contest/contest_view.h"
#include "features/login/sdk_bridge.h"
#include "features/login/sdk_codes.h"
#include "frame/scene_mgr.h"
#include "journeys/tournament.h"
#include "net/net_mgr.h"
#include "support/journey.h"

namespace gb {
namespace {

using namespace contest_stage;

// Thirty minutes, the time that nextStage lets pass at once.
constexpr int stageSeconds = 30 * 60;

class Knockout : public TournamentJourney {
protected:
    /// The player puts the game away until the stage is over; back in it, the countdown asks for the next.
    void nextStage() {
        // The old stage is remembered before the pause, since the wait at the end looks for a
        // change from it. The clock is moved between pause and resume, so the client learns of the
        // time only on coming back.
        const int stage = cache().Contest->getContest().dsState;
        mgr().sdk->onResult(sdk_result::paused, "");
        clock.advance(stageSeconds);
        mgr().sdk->onResult(sdk_result::resumed, "");
        runUntil([stage] { return cache().Contest->getContest().dsState != stage; }, "the next stage");
        settle();
    }

    ContestCompareView& openBet() {
        tap("ContestView/Button_bet");
        ContestCompareView& bet = view(_viewname::CONTEST_COMPARE);
        // The confirm button carries a placeholder text until the stakes have arrived. Tapping
        // earlier would test a view without data. The reference returned is good while that view
        // stays open.
        runUntil([this] { return text("Button_confirm") != tr("CONTEST_TEXT7"); }, "the pair's stakes");
        return bet;
    }

    /// Scrolls the video list to each row in turn, from the top, and back to the top.
    void walkVideos(const std::function<void(Node& row)>& each) {
        auto& list = node<TableView>("ContestVideoView/List");
        for (size_t index = 0; index < list.count(); ++index) {
            // The last rows cannot be brought to the top, so the offset is held at the list's end.
            // A row exists as a node only while it is in sight, hence the null check, and callers
            // copy what they need out of it.
            list.setOffset(std::min(list.offsetOf(index), list.maxOffset()));
            if (Node* row = list.row(index)) each(*row);
        }
        list.setOffset(0);
    }

    /// The stage titles of the video list, from the top.
    std::vector<std::string> headings() {
        std::vector<std::string> titles;
        walkVideos([&](Node& row) {
            // Only the first row of a stage shows a title, so the result has one entry for each
            // stage and not one for each record.
            if (row.child("Panel_title").visible()) titles.push_back(row.child<Label>("Text_heading").text());
        });
        return titles;
    }

    /// The rows of the video list, from the top.
    std::vector<std::string> listed() {
        std::vector<std::string> rows;
        walkVideos([&](Node& row) { rows.push_back(row.name()); });
        return rows;
    }

    /// Scrolls the record's row into sight; false when it is not listed.
    bool showRecord(int frIndex) {
        // On success the list is left where the row was found, so that the caller can go on to
        // read or tap it. A search for another record starts from the top again.
        auto& list = node<TableView>("ContestVideoView/List");
        for (size_t index = 0; index < list.count(); ++index) {
            list.setOffset(std::min(list.offsetOf(index), list.maxOffset()));
            const Node* row = list.row(index);
            if (row && row->name() == fmt::format("Record_{}", frIndex)) return true;
        }
        return false;
    }

    /// The player's own battles of the group stage, in the order they were fought.
    static std::vector<ContestVideoEntry> ownGroupGames() {
        // The stage is the number without its last four digits: 160003 / 10000 is 16 and belongs
        // here, while 80004 / 10000 is 8 and is dropped. Sorting by number gives the order of the
        // battles, and the cached list is copied, not changed.
        constexpr int groupStage = 16;
        std::vector<ContestVideoEntry> games = cache().Contest->getVideo().selfVideo;
        std::erase_if(games,
                      [](const ContestVideoEntry& game) { return game.frIndex / 10000 != groupStage; });
        std::ranges::sort(games, {}, &ContestVideoEntry::frIndex);
        return games;
    }

    /// Skips the replay and leaves its result.
    void watchToTheEnd() {
        // Waits for the battle scene before skipping, because there is nothing to skip until then.
        // The winner's view is required, so use it for a replay that ends in a win. It returns
        // once the main scene is back.
        runUntil([] { return mgr().SceneMgr->checkCurScene() == _scenename::FIGHT; }, "the replay");
        run(1);
        mgr().Fight->jumpFight();
        view(_viewname::FIGHT_WIN);
        node("Text_hint");
        tapAt({20, 60});
        runUntil([] { return mgr().SceneMgr->checkCurScene() == _scenename::MAIN; }, "the main scene");
        settle();
    }
};

TEST_F(Knockout, ABetOnAQuarterFinalIsChargedShownAgainAndPaidDoubleOnTheWayToTheChampion) {
    ContestView& screen = enter(quarterBets);
    swipeLeft();
    // Copies, because the seats shown change as the stages move on.
    const ContestUser left = *atPosition(screen, 1);
    const ContestUser right = *atPosition(screen, 2);
    // Quarter-final opponents add up to nine, such as 2 and 7 or 4 and 5.
    ASSERT_EQ(std::pair(left.index, right.index), std::pair(2, 7)) << "the second pair is at the front";

    ContestCompareView& bet = openBet();
    EXPECT_EQ(text("Side_left/Text_name"), left.roleName);
    // Confirming is tried twice too early, first without a side and then without a stake, and each
    // has its own toast. The view stays open both times.
    tap("Button_confirm");
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC4"));
    tap("Side_left/Button_pick");
    EXPECT_FALSE(find("Side_right/Button_pick"));
    EXPECT_EQ(text("Stake_1/Text_amount"), "3000");
    EXPECT_EQ(text("Stake_3/Text_amount"), "30000");
    tap("Button_confirm");
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC5"));
    // Tapping the chosen side again takes the choice back.
    tap("Stake_2");
    tap("Side_left/Button_pick");
    EXPECT_FALSE(find("Panel_stake"));
    EXPECT_EQ(bet.chosenIndex(), 0);
    tap("Side_left/Button_pick");
    EXPECT_EQ(bet.chosenStake(), 0) << "a side chosen again starts without a stake";
    tap("Stake_3");
    // The gain shown is twice the third stake, 2 * 30000.
    EXPECT_EQ(text("Text_gain"), "60000");
    look("contest-bet");

    const int64_t gold = cache().Fortune->getJb();
    tap("Button_confirm");
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC32"));
    EXPECT_FALSE(isOpen(_viewname::CONTEST_COMPARE));
    EXPECT_EQ(cache().Fortune->getJb(), gold - 30000);

    // A newly opened view, as the confirmed one has closed. It has to rebuild the bet from the
    // server's reply: side, amount and stake number 3.
    ContestCompareView& placed = openBet();
    EXPECT_EQ(text("Button_confirm"), tr("CONTEST_DEC11"));
    node("Side_left/Image_done");
    EXPECT_FALSE(find("Side_right/Image_done"));
    EXPECT_EQ(text("Text_placed"), "30000");
    EXPECT_EQ(placed.chosenStake(), 3);
    EXPECT_FALSE(find("Side_left/Button_pick"));
    look("contest-bet-placed");
    tap("Button_confirm");
    settle();
    EXPECT_FALSE(isOpen(_viewname::CONTEST_COMPARE));

    nextStage();
    EXPECT_EQ(cache().Contest->getContest().dsState, quarterFinals);
    // During the fights themselves no bet can be opened.
    tap("ContestView/Button_bet");
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC16"));
    nextStage();
    EXPECT_EQ(cache().Contest->getContest().dsState, semiBets);
    // The stake of 30000 was paid and 60000 came back, which leaves 30000 more than before the
    // bet.
    EXPECT_EQ(cache().Fortune->getJb(), gold + 30000) << "the seat bet on went through";
    EXPECT_EQ(screen.seats().size(), 4u);
    // Each step has to land on the very next stage, so one that is skipped or repeated fails at
    // its own position.
    for (const int stage : {semiFinals, finalBets, final, ended}) {
        nextStage();
        EXPECT_EQ(cache().Contest->getContest().dsState, stage);
    }
    EXPECT_EQ(text("Champion/Text_name"), cache().Player->getName()) << "the strongest lineup won it all";
    look("contest-ended");
}

TEST_F(Knockout, ABetOnTheRightSideIsShownThereAndTheLineupsPutTheLowerSeatLeft) {
    ContestView& screen = enter(quarterBets);
    // Without a swipe the first pair is at the front, unlike in the test before.
    const ContestUser left = *atPosition(screen, 1);
    const ContestUser right = *atPosition(screen, 2);
    openBet();
    tap("Button_lineup");
    view(_viewname::ATHLETICS_COMPARE);
    EXPECT_EQ(text("Left/Text_player"), left.roleName);
    EXPECT_EQ(text("Right/Text_player"), right.roleName);
    tap("AthleticsCompareView/Button_close");
    settle();
    ASSERT_TRUE(isOpen(_viewname::CONTEST_COMPARE)) << "the comparison only closes";

    // Taken from its parent and not by a search, because the caption is not yet shown when its
    // height is first measured.
    const Node& caption = view(_viewname::CONTEST_COMPARE).child("Panel_placed");
    // The lower edges of the parts that have to move together, the caption first. They are read
    // again after the reply and compared in the same order.
    const auto heights = [&] {
        std::vector<float> bottoms{caption.worldBounds().bottom()};
        for (const char* part : {"Side_left/Frame", "Side_right/Text_name", "Image_vs", "Button_lineup"})
            bottoms.push_back(node(part).worldBounds().bottom());
        return bottoms;
    };
    const std::vector<float> before = heights();
    // Pushed as though a bet on the right side already existed, so no gold is spent on the way.
    // Its atype of 2 names the second award, which is why the amount reads 10000 and the chosen
    // stake is 2.
    edit([&](dev::Role& role) {
        role.push(ContestBetInfoReply{
            .winIndex = right.index, .awards = {{1, 3000}, {2, 10000}, {3, 30000}}, .atype = 2});
    });
    settle();
    std::vector<float> lowered = before;
    for (float& bottom : lowered) bottom -= 100;
    EXPECT_EQ(heights(), lowered) << "a placed bet brings its caption, the sides and the lineup down by 100";
    node("Panel_placed");
    look("contest-bet-placed-right");
    // Measured from the frame's lower left corner, so the stamp is checked against its own side
    // wherever the frame now stands.
    const Vec2 stamp = node("Side_right/Image_done").worldBounds().center();
    const Rect frame = node("Side_right/Frame").worldBounds();
    EXPECT_NEAR(stamp.x - frame.left(), 25, 0.5) << "the stamp stands on the frame of the side bet on";
    EXPECT_NEAR(stamp.y - frame.bottom(), 80, 0.5);
    EXPECT_FALSE(find("Side_left/Image_done"));
    EXPECT_EQ(text("Text_placed"), "10000");
    EXPECT_EQ(view(_viewname::CONTEST_COMPARE).chosenStake(), 2);
    const int64_t gold = cache().Fortune->getJb();
    tap("Button_confirm");
    settle();
    EXPECT_FALSE(isOpen(_viewname::CONTEST_COMPARE));
    // The button only closes the view now.
    EXPECT_EQ(cache().Fortune->getJb(), gold) << "a bet placed is not placed again";
}

TEST_F(Knockout, TheServerTakesOneBetAPairAndOnlyWhileBetsAreOpen) {
    enter(semiBets);
    // Copied at the start, so the same role ids are used after the stage has changed. Seats 0 and
    // 1 are one pair, and seat 2 belongs to the other.
    const std::vector<ContestUser> seats = view(_viewname::CONTEST_MAIN).seats();
    const int64_t gold = cache().Fortune->getJb();
    proxy().Contest->sendCai(1, seats[0].roleId);
    settle();
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC32"));
    proxy().Contest->sendCai(2, seats[1].roleId);
    settle();
    EXPECT_EQ(takeToast(), "") << "the other side of the same pair";
    // The first bet cost 20000 and the second nothing, so one payment covers both attempts.
    EXPECT_EQ(cache().Fortune->getJb(), gold - 20000);
    command("money 1 10");
    proxy().Contest->sendCai(1, seats[2].roleId);
    settle();
    EXPECT_EQ(takeToast(), tr("NO_ENOUGH_JB"));
    // There is gold enough again, so that the closed stage is the one thing left to refuse the
    // last bet.
    command("money 1 100000");
    command("contest 7");
    proxy().Contest->sendCai(1, seats[2].roleId);
    settle();
    EXPECT_EQ(cache().Fortune->getJb(), 100000) << "the semi-finals are being fought";
}

TEST_F(Knockout, AReplayFromAPlayersVideosComesBackToTheSameListAndCaption) {
    ContestView& screen = enter(semiBets);
    // Name and caption are kept as copies, because the replay tears down the main scene along with
    // this screen.
    const ContestUser right = *atPosition(screen, 2);
    tap("ContestView/Seat_2/Figure");
    view(_viewname::CONTEST_VIDEO);
    const std::string caption = tr("CONTEST_DEC31", right.roleName);
    EXPECT_EQ(text("Text_other"), caption);
    EXPECT_FALSE(find("Tabs"));
    // The quarter-final, seat 4 against seat 5, comes before the groups.
    EXPECT_EQ(headings(), (std::vector{tr("CONTEST_DEC7"), tr("CONTEST_DEC6")}));
    EXPECT_EQ(text("Record_80004/Text_result"), tr("CONTEST_DEC14", right.roleName));
    look("contest-videos-other");

    tap("Record_80004/Button_replay");
    // After the replay nothing is opened by hand: the contest and the list over it must come back
    // by themselves, with the same player's caption and record.
    watchToTheEnd();
    EXPECT_TRUE(isOpen(_viewname::CONTEST_MAIN));
    view(_viewname::CONTEST_VIDEO);
    EXPECT_EQ(text("Text_other"), caption);
    EXPECT_TRUE(find("Record_80004"));
}

TEST_F(Knockout, ThePlayersOwnVideosHaveTheKnockoutOnASecondTab) {
    enter(ended);
    tap("ContestView/Button_top");
    view(_viewname::CONTEST_VIDEO);
    EXPECT_FALSE(find("Panel_other"));
    const std::vector<ContestVideoEntry> own = ownGroupGames();
    ASSERT_GE(own.size(), 2u);
    // The first has expired, the second was won without a battle.
    ASSERT_TRUE(showRecord(own[1].frIndex));
    EXPECT_FALSE(find(fmt::format("Record_{}/Button_replay", own[1].frIndex)));
    EXPECT_EQ(own[1].win, contest_win::sideAUnfought);
    look("contest-videos-own");
    ASSERT_TRUE(showRecord(own[0].frIndex));
    tap(fmt::format("Record_{}/Button_replay", own[0].frIndex));
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC15"));
    EXPECT_TRUE(isOpen(_viewname::CONTEST_VIDEO));

    tap("ContestVideoView/Tab_2");
    // By their numbers: the final, the semi-finals, the quarter-finals.
    EXPECT_EQ(headings(), (std::vector{tr("CONTEST_DEC9"), tr("CONTEST_DEC8"), tr("CONTEST_DEC7")}));
    const std::vector<std::string> knockout = listed();
    EXPECT_TRUE(std::ranges::count(knockout, "Record_80001") && std::ranges::count(knockout, "Record_40002"));
    EXPECT_FALSE(std::ranges::count(knockout, fmt::format("Record_{}", own[0].frIndex)));
    ASSERT_TRUE(showRecord(20001));
    EXPECT_EQ(text("Record_20001/Text_result"), tr("CONTEST_DEC28", cache().Player->getName()));
    look("contest-videos-knockout");
}

TEST_F(Knockout, TheLineupsDecideEveryBattleAndAReplayEndsAsItsRecordSays) {
    ContestView& screen = enter(semiBets);
    const std::string& own = cache().Player->getName();
    const auto seat = std::ranges::find(screen.seats(), own, &ContestUser::roleName);
    ASSERT_NE(seat, screen.seats().end())
        << "the strongest lineup came through the groups and the quarter-final";
    EXPECT_EQ(seat->sex, cache().Player->getRoleSex());
    tap("ContestView/Button_top");
    view(_viewname::CONTEST_VIDEO);
    const std::vector<ContestVideoEntry> games = ownGroupGames();
    ASSERT_EQ(games.size(), 4u);
    for (const ContestVideoEntry& game : games) {
        // The player may have fought on either side, so the winner's name is taken from side A or
        // side B according to the result, and has to be the player's each time.
        const bool aWon = game.win == contest_win::sideA || game.win == contest_win::sideAUnfought;
        EXPECT_EQ(aWon ? game.roleAName : game.roleBName, own) << game.frIndex;
    }
    // The third game, because the first has expired and the second was won without a battle, so
    // neither can be replayed.
    const ContestVideoEntry& fought = games[2];
    ASSERT_TRUE(showRecord(fought.frIndex));
    tap(fmt::format("Record_{}/Button_replay", fought.frIndex));
    runUntil([] { return mgr().SceneMgr->checkCurScene() == _scenename::FIGHT; }, "the replay");
    // The replay is fought from side A's point of view, so its report says "won" exactly when the
    // record names side A.
    EXPECT_EQ(cache().Fight->getFightReport().won(), fought.win == contest_win::sideA);
}

TEST_F(Knockout, OwnRecordsComeStageByStageWithTheLastFightOfAStageFirst) {
    loginAs("veteran");
    // Builds a record whose number also serves as its video id. The names are the same in all of
    // them, so the winner shown depends on the result alone: 0 names side B.
    const auto record = [](int frIndex, int win) {
        return ContestVideoEntry{.frIndex = frIndex,
                                 .videoId = {.low = uint32_t(frIndex)},
                                 .win = win,
                                 .roleAName = "凌霄",
                                 .roleBName = "北辰"};
    };
    // Deliberately out of order. Stages come by rising number, 2, 8 and 16, while within a stage
    // the higher number comes first, so 160003 stands before 160001.
    ContestVideoListReply reply{.selfVideo = {record(20001, 0), record(160003, 1),
                                              record(160001, contest_win::sideAUnfought), record(80002, 1)}};
    // The player's own, asked for while the stand-in has none.
    proxy().Contest->sendVideo(cache().Player->getRoleId(), cache().Player->getName());
    settle();
    edit([&](dev::Role& role) { role.push(reply); });
    view(_viewname::CONTEST_VIDEO);
    node("ContestVideoView/Tab_1");
    EXPECT_EQ(headings(), (std::vector{tr("CONTEST_DEC9"), tr("CONTEST_DEC7"), tr("CONTEST_DEC6")}));
    EXPECT_EQ(listed(),
              (std::vector<std::string>{"Record_20001", "Record_80002", "Record_160003", "Record_160001"}));
    ASSERT_TRUE(showRecord(20001));
    EXPECT_EQ(text("Record_20001/Text_result"), tr("CONTEST_DEC28", "北辰"));
    ASSERT_TRUE(showRecord(160001));
    EXPECT_FALSE(find("Record_160001/Button_replay")) << "won without a battle";
    EXPECT_FALSE(find("ContestVideoView/Tab_2")) << "no second list";
    // A list that comes back under no name stays the player's own, titled by its tab.
    view(_viewname::CONTEST_VIDEO).setOther("");
    EXPECT_FALSE(find("ContestVideoView/Panel_other"));
    EXPECT_TRUE(find("ContestVideoView/Tab_1"));
}

TEST_F(Knockout, TheShopSellsInThePlayersOwnShopOnlyAndEachGoodOnce) {
    enter(signUp);
    tap("ContestView/Button_shop");
    view(_viewname::CONTEST_SHOP);
    runUntil([] { return cache().Contest->getShop().refreshTime > 0; }, "the shop's goods");
    run(1.2);
    look("contest-shop");
    // Having only taken part, the player buys in the last shop.
    tap("Good_1/Button_buy");
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC44"));
    // No request is pending, so the refusal came from the client itself.
    EXPECT_FALSE(mgr().NetMgr->isWaiting());

    // In the numbers used here a shop n starts at good 8 * (n - 1) + 1, which makes 33 the first
    // good of shop 5 and 17 the first of shop 3.
    tap("Shop_5");
    runUntil([this] { return find("Good_33"); }, "the last shop");
    const LwdsShopItemRow& goods = *conf().Contest->getShopItemById(33);
    const int64_t badges = cache().Fortune->getHz();
    const int64_t held = cache().Pack->getItemAmountByMid(pack_type::PRO, goods.itemid);
    tap("Good_33/Button_buy");
    EXPECT_EQ(takeToast(), tr("BUY_SUCCESS"));
    // The price comes from the configuration row, so the check holds when the price is changed.
    // The cached balance, the text on the view and the item count all have to agree.
    EXPECT_EQ(cache().Fortune->getHz(), badges - goods.buyprice);
    EXPECT_EQ(text("Text_badge"), std::to_string(badges - goods.buyprice));
    EXPECT_EQ(cache().Pack->getItemAmountByMid(pack_type::PRO, goods.itemid), held + 1);
    EXPECT_FALSE(node<Button>("Good_33/Button_buy").bright());
    look("contest-shop-bought");

    // Shown again, a good bought stays dimmed; the server refuses it a second time.
    tap("Shop_4");
    tap("Shop_5");
    runUntil([this] { return find("Good_33"); }, "the last shop again");
    EXPECT_FALSE(node<Button>("Good_33/Button_buy").bright());
    // Sent through the proxy because the dimmed button would stop it. This shows that the server
    // keeps the rule as well.
    proxy().Contest->sendBuy(33);
    settle();
    EXPECT_EQ(takeToast(), tr("DEC_ERR_13"));
}

TEST_F(Knockout, APlacingOutsideTheShopsBuysEverywhereAndTheShopRefreshesOnceOnItsCountdown) {
    loginAs("veteran");
    // The fourth place may buy in the third shop but not in the first.
    command("placing 4");
    command("money 3 1000000");
    mgr().ViewMgr->showView(_viewname::CONTEST_SHOP);
    runUntil([this] { return find("Good_1"); }, "the first shop");
    tap("Good_1/Button_buy");
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC44"));
    tap("Shop_3");
    runUntil([this] { return find("Good_17"); }, "the shop of the last four");
    tap("Good_17/Button_buy");
    EXPECT_EQ(takeToast(), tr("BUY_SUCCESS"));

    // With the ninth place no shop is the player's own. Purchases then go through in the fourth
    // shop, and Good_17 is for sale again although it was bought before.
    command("placing 9");
    tap("Shop_4");
    runUntil([this] { return find("Good_25"); }, "the shop of the last eight");
    tap("Good_25/Button_buy");
    EXPECT_EQ(takeToast(), tr("BUY_SUCCESS"));
    tap("Shop_3");
    runUntil([this] { return find("Good_17"); }, "the shop of the last four again");
    EXPECT_TRUE(node<Button>("Good_17/Button_buy").bright()) << "bought, but this placing buys anything";

    Contest_shopView& shop = view(_viewname::CONTEST_SHOP);
    // A copy of the cached reply with two seconds left, handed straight to the view, so that the
    // countdown runs out within the test and the cache keeps its own value.
    ContestShopReply soon = cache().Contest->getShop();
    soon.refreshTime = 2;
    shop.setData(soon);
    run(1);
    EXPECT_EQ(text("Text_time"), "00:00:02");
    run(2);
    EXPECT_EQ(text("Text_time"), "00:00:00");
    // The cached time is read after the countdown has reached zero; a different value shows that a
    // new reply has come.
    const int before = cache().Contest->getShop().refreshTime;
    runUntil([before] { return cache().Contest->getShop().refreshTime != before; }, "the shop's refresh");
    const int refreshed = cache().Contest->getShop().refreshTime;
    // A second countdown ends at once without a shop having been selected in between. Three
    // seconds leave room for another reply, and the cached time must not change.
    soon.refreshTime = 0;
    shop.setData(soon);
    run(3);
    EXPECT_EQ(cache().Contest->getShop().refreshTime, refreshed)
        << "one refresh for each selection of a shop";
}

}  // namespace
}  // namespace gb
