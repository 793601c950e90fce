/*
 * Follows the ticket lottery from the hub entry through a recharge, the paging of tickets, a draw
 * and the list of winners. The fixture finds the way to the screen and turns ticket positions into
 * node paths. Some tests move the clock or the activity's end with console commands and let the
 * countdown run across that moment; others hand data straight to an open view, to reach cases that
 * are awkward to play out. Time commands are followed by leaving the lottery's hub entry and
 * coming back, or come before its first opening.
 */
#include "cache/player.h"
#include "conf/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls.h"
#include "features/activity/rank_entry_view.h"
#include "features/ticket_lottery/award_rank_view.h"
#include "support/journey.h"

namespace gb {
namespace {

/// The journey starts at noon; the draw falls at nine in the evening.
constexpr int secondsToDraw = 9 * 3600;

class TicketLottery : public Journey {
protected:
    // Can be called from the city or with the hub already open. In the city the hub's button may
    // be missing, and then the first tab is chosen to bring it up. With the hub open only the
    // entry is tapped, which is how a test comes back from another entry.
    void openLottery() {
        if (!isOpen(_viewname::RANKENTY)) {
            if (!find("MainView/haoLiBtn")) tap("MainTopLayerView/Tab_1");
            tap("MainView/haoLiBtn");
            view(_viewname::RANKENTY);
        }
        tap("RichRankEntryView/Entry_3011");
        view(_viewname::AWARDRANK);
    }
    /// Shown or not.
    template <class View>
    static Node& part(const ViewName<View>& screen, std::string_view path) {
        // Asks the view itself for the child, so that a hidden node can be had and its visible()
        // checked. The screen must be open already.
        return mgr().ViewMgr->get(screen)->child(path);
    }
    // Positions count from 1 and run four to a row: position 6 gives 5 / 4 + 1 = 2 and 5 % 4 + 1 =
    // 2, so Row_2/Text_4_2, and position 28 gives Row_7/Text_4_4.
    std::string ticket(int position) {
        return text(
            fmt::format("Award_pageView/Row_{}/Text_4_{}", (position - 1) / 4 + 1, (position - 1) % 4 + 1));
    }
};

TEST_F(TicketLottery, ARechargeBuysTicketsThatArePagedAndTheDrawPaysTheSpecialPrize) {
    loginAs("veteran");
    command("pay 6");
    openLottery();
    look("ticket-lottery");
    EXPECT_EQ(text("AwardRankView/AtlasLabel_1"), "1");
    EXPECT_FALSE(part(_viewname::AWARDRANK, "AtlasLabel_2").visible()) << "nothing has been drawn yet";
    run(2);
    EXPECT_EQ(text("RichRankEntryView/Text_diamonds"), tr("ACT2_AWARD_RANK_DESC8", 60));

    // Sixty tickets make three pages; the buttons stop at either end.
    tap("AwardRankView/Button_1");
    view(_viewname::AWARD_PAGE);
    look("ticket-lottery-own-tickets");
    EXPECT_EQ(text("Award_pageView/Text_5_2"), "1/3");
    EXPECT_EQ(text("Award_pageView/Text_1_4"), tr("ACT2_AWARD_RANK_DESC18", 60));
    EXPECT_TRUE(node<Sprite>("Award_pageView/Image_12_8").shows("font.CAIPIAO.1"));
    // Kept for the checks after the draw, where the same number must appear as the winning ticket,
    // in the old period's page and in the winners' list.
    const std::string first = ticket(1);
    EXPECT_FALSE(first.empty());
    tap("Award_pageView/Button_pre_2");
    EXPECT_EQ(text("Award_pageView/Text_5_2"), "1/3");
    tap("Award_pageView/Button_next_4");
    tap("Award_pageView/Button_next_4");
    EXPECT_EQ(text("Award_pageView/Text_5_2"), "3/3");
    EXPECT_FALSE(ticket(4).empty());
    EXPECT_TRUE(ticket(5).empty()) << "the last page holds four of the sixty";
    tap("Award_pageView/Button_next_4");
    EXPECT_EQ(text("Award_pageView/Text_5_2"), "3/3");
    tap("Award_pageView/Button_close_6");

    // Before the first draw the winners' rows keep their captions and no amounts.
    tap("AwardRankView/Button_2");
    view(_viewname::MAINLOTTERY);
    EXPECT_EQ(text("MainLotteryView/Winner_17/Text_2_1_36"), tr("ACT2_AWARD_RANK_DESC12"));
    EXPECT_FALSE(find("MainLotteryView/Tier_1/Image_16_0"));
    tap("MainLotteryView/Button_6_2");

    // At the draw the screen asks again: the player's first ticket takes the special prize.
    command(fmt::format("clock {}", startTime + secondsToDraw - 8));
    // The clock now stands eight seconds before the draw. Going to another entry and back opens
    // the lottery at the new time.
    tap("RichRankEntryView/Entry_3013");
    openLottery();
    EXPECT_NE(text("AwardRankView/Text_time"), tr("ACT2_AWARD_RANK_DESC40"));
    // The winning ticket has to be settled before the draw falls, and the balance read before it
    // pays.
    command("lottery ticket 1");
    const int diamonds = role().balance(dev::Currency::diamonds);
    // Nine seconds carry the countdown past the draw eight seconds away; settle then lets the new
    // period's data arrive.
    run(9);
    settle();
    EXPECT_EQ(text("AwardRankView/AtlasLabel_1"), "2");
    EXPECT_EQ(text("AwardRankView/AtlasLabel_2"), first);
    EXPECT_FALSE(part(_viewname::AWARDRANK, "Image_q").visible());
    EXPECT_EQ(text("AwardRankView/Text_23"), role().profile().name);
    const int prize = std::stoi(text("AwardRankView/AtlasLabel_3"));
    EXPECT_GT(prize, 0);
    EXPECT_EQ(role().balance(dev::Currency::diamonds), diamonds + prize);
    look("ticket-lottery-drawn");

    tap("AwardRankView/Button_1_0");
    view(_viewname::AWARD_PAGE);
    // The page of the drawn period uses the same view as the current one but another caption and
    // picture: DESC19 and font.CAIPIAO.4 in place of DESC18 and font.CAIPIAO.1.
    EXPECT_EQ(text("Award_pageView/Text_1_4"), tr("ACT2_AWARD_RANK_DESC19", 60));
    EXPECT_EQ(ticket(1), first);
    EXPECT_TRUE(node<Sprite>("Award_pageView/Image_7_10").shows("font.CAIPIAO.4"));
    tap("Award_pageView/Button_close_6");

    tap("AwardRankView/Button_2");
    view(_viewname::MAINLOTTERY);
    look("ticket-lottery-winners");
    EXPECT_EQ(text("MainLotteryView/AtlasLabel_6_2"), "1");
    EXPECT_EQ(text("MainLotteryView/Winner_1/Text_2_2_38"), first);
    EXPECT_EQ(text("MainLotteryView/Winner_1/Text_2_0_34"), role().profile().name);
    EXPECT_EQ(text("MainLotteryView/Tier_1/Text_16_0_27_14"), std::to_string(prize));
    EXPECT_FALSE(text("MainLotteryView/Tier_5/Text_16_0_27_14").empty());
}

TEST_F(TicketLottery, WinnersAreShownInRankOrderAndMissingPlacesWait) {
    loginAs("veteran");
    openLottery();
    tap("AwardRankView/Button_2");
    view(_viewname::MAINLOTTERY);
    auto& winners = *mgr().ViewMgr->get(_viewname::MAINLOTTERY);
    // The ranks come as 4, 1, 3, 2 and each ticket is 11 times its rank, so place 3 must show 33
    // if the view sorts them. Rank 4 has no gotZs, and its tier must stay without an amount.
    winners.setData({.peiod = 3,
                     .awardUsers = {{.rank = 4, .tickey = 44, .roleName = "白露"},
                                    {.rank = 1, .tickey = 11, .roleName = "凌霄", .gotZs = 450},
                                    {.rank = 3, .tickey = 33, .roleName = "北辰", .gotZs = 80},
                                    {.rank = 2, .tickey = 22, .roleName = "苏小满", .gotZs = 200}}});
    settle();
    look("ticket-lottery-four-winners");
    for (int place = 1; place <= 4; ++place)
        EXPECT_EQ(text(fmt::format("MainLotteryView/Winner_{}/Text_2_2_38", place)),
                  std::to_string(11 * place));
    EXPECT_EQ(text("MainLotteryView/Tier_3/Text_16_0_27_14"), "80");
    EXPECT_FALSE(find("MainLotteryView/Tier_4/Image_16_0"));
    EXPECT_EQ(text("MainLotteryView/Winner_5/Text_2_1_36"), tr("ACT2_AWARD_RANK_DESC21"));
    EXPECT_FALSE(part(_viewname::MAINLOTTERY, "Winner_5/Text_2_0_34").visible());
    // A fuller list refills the same rows.
    winners.setData({.peiod = 4, .awardUsers = {{.rank = 5, .tickey = 55, .roleName = "阿岩", .gotZs = 30}}});
    // Rows follow the sorted order, not the rank itself: a lone rank 5 takes the first row and the
    // first tier.
    EXPECT_EQ(text("MainLotteryView/Winner_1/Text_2_2_38"), "55");
    EXPECT_FALSE(find("MainLotteryView/Tier_4/Image_16_0"));
    EXPECT_EQ(text("MainLotteryView/Tier_1/Text_16_0_27_14"), "30");
}

TEST_F(TicketLottery, AfterTheLastDrawTheScreenShowsTheLastPeriodAndNoCountdown) {
    loginAs("veteran");
    command("activity 3011 open 3600");
    openLottery();
    look("ticket-lottery-ended");
    EXPECT_EQ(text("AwardRankView/AtlasLabel_1"), "7");
    EXPECT_EQ(text("AwardRankView/Text_time"), tr("ACT2_AWARD_RANK_DESC40"));
    EXPECT_EQ(text("AwardRankView/Image_3/Text_3"), "0");
    // A countdown still running would write over the closing text within these seconds.
    run(3);
    EXPECT_EQ(text("AwardRankView/Text_time"), tr("ACT2_AWARD_RANK_DESC40"));
    // The activity's own end returns the player to the city.
    command("activity 3011 open 2");
    // The end is now two seconds off; the lottery is opened again to take it up, and three seconds
    // run past it.
    tap("RichRankEntryView/Entry_3013");
    tap("RichRankEntryView/Entry_3011");
    run(3);
    EXPECT_FALSE(isOpen(_viewname::AWARDRANK));
    EXPECT_FALSE(isOpen(_viewname::RANKENTY));
}

TEST_F(TicketLottery, APageHoldsTwentyEightTicketsAndItsArrowsGreyAtEitherEnd) {
    loginAs("veteran");
    command("pay 6");
    openLottery();
    tap("AwardRankView/Button_1");
    auto& page = view(_viewname::AWARD_PAGE);
    // The totals lie on and just past the page limit: 28 tickets fill one page, 29 need a second,
    // and none at all still reads 1/1.
    const struct {
        int tickets;
        int pageNum;
        std::string shown;
        bool earlier, later;
    } cases[] = {
        {0, 1, "1/1", false, false}, {28, 1, "1/1", false, false}, {29, 1, "1/2", false, true},
        {29, 2, "2/2", true, false}, {60, 2, "2/3", true, true},
    };
    for (const auto& [tickets, pageNum, shown, earlier, later] : cases) {
        TicketPage sent{.pageNum = pageNum, .tickeyNum = tickets};
        // The last page gets what is left, other pages 28: for 29 tickets, page 2 gets 29 - 28 =
        // 1, numbered 128; for 60, page 2 gets 28, numbered 128 to 155.
        for (int i = 0; i < std::min(tickets - (pageNum - 1) * 28, 28); ++i)
            sent.tickeyList.push_back(100 + (pageNum - 1) * 28 + i);
        // One view takes the cases in turn, so cells filled by a fuller page must be emptied by
        // the next.
        page.setData(sent, ticket_page::own);
        EXPECT_EQ(text("Award_pageView/Text_5_2"), shown);
        EXPECT_EQ(node<Button>("Award_pageView/Button_pre_2").bright(), earlier) << shown;
        EXPECT_EQ(node<Button>("Award_pageView/Button_next_4").bright(), later) << shown;
        // The last cell is filled only if the total reaches the end of this page: 60 reaches 56 on
        // page 2, 29 does not.
        EXPECT_EQ(ticket(28).empty(), tickets < pageNum * 28) << shown;
        EXPECT_EQ(ticket(1).empty(), tickets == 0) << shown;
    }
}

TEST_F(TicketLottery, ARefusedFirstInfoLeavesTheScreenUnfilledAndItsCountdownsIdle) {
    loginAs("veteran");
    // The refusal has to be arranged before the lottery opens, so that it meets the first request.
    command("fail 116156 21050005");
    openLottery();
    EXPECT_EQ(takeToast(), tr("SHOP_TIME_OUT"));
    const std::string hubTime = text("RichRankEntryView/Text_time");
    run(3);
    EXPECT_EQ(text("AwardRankView/AtlasLabel_1"), "");
    EXPECT_EQ(text("AwardRankView/Text_time"), "");
    EXPECT_EQ(text("RichRankEntryView/Text_time"), hubTime);
    // The next answer fills it and starts both countdowns.
    tap("RichRankEntryView/Entry_3013");
    tap("RichRankEntryView/Entry_3011");
    settle();
    EXPECT_EQ(text("AwardRankView/AtlasLabel_1"), "1");
    run(2);
    // The same label that stood still for three seconds after the refusal must now have moved.
    EXPECT_NE(text("RichRankEntryView/Text_time"), hubTime);
}

}  // namespace
}  // namespace gb
