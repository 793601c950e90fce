/*
 * Plays through the contest champion's page by tapping nodes by path, and checks what the screen
 * shows against the client cache, the config tables and the role's balances. Each test logs in
 * first, then sets its scene in one of three ways: a command, a reply pushed to the role, or a
 * record written straight into the contest cache. The pushed reply and the cached record give
 * exact control over one view's input, while the commands take the route a player would. From the
 * page the tests go on to the ranking, the shop and the settings, where a day's type is picked and
 * confirmed in a second view.
 */
#include "cache/contest.h"
#include "cache/player.h"
#include "conf/activity/active.h"
#include "conf/colors.h"
#include "conf/contest/lwds.h"
#include "conf/item.h"
#include "engine/ui/scroll_view.h"
#include "features/arena/athletics_compare_view.h"
#include "features/bag/get_item_view.h"
#include "features/city/main_scene.h"
#include "features/city/main_view.h"
#include "features/common/item_cell.h"
#include "features/contest/contest_proxy.h"
#include "features/contest/contest_shop_view.h"
#include "features/contest/contest_view.h"
#include "features/contest/contest_winner_main.h"
#include "features/contest/contest_winner_rank.h"
#include "features/contest/contest_winner_set.h"
#include "features/mail/mail_view.h"
#include "support/journey.h"

namespace gb {
namespace {

class Champion : public Journey {
protected:
    // Needs the city's main view on screen, as it is right after login. The returned page is the
    // open instance, so a test can keep it and later check that it is still the same one.
    Contest_WinnerMain& enterFromCity() {
        tap("MainView/Panel_xunshou");
        return view(_viewname::CONTEST_WIN_MIAN);
    }

    // Sets one day from start to end. The settings view must already be open and a day must still
    // be unset, or the second view does not appear. The reward popup is closed at the end so that
    // the next call can tap the settings again.
    void setDay(int type) {
        tap(fmt::format("Contest_WinnerSet/Button_type_{}", type));
        view(_viewname::CONTEST_WIN_SET_SECOND);
        tap("Contest_WinnerSetSecView/Button_sure");
        view(_viewname::PACKGETITEM);
        EXPECT_EQ(takeToast(), tr("CONTEST_DEC39"));
        EXPECT_FALSE(isOpen(_viewname::CONTEST_WIN_SET_SECOND));
        mgr().ViewMgr->closeView(_viewname::PACKGETITEM);
        settle();
    }
};

TEST_F(Champion, TheCitysTabLeadsBackOutOfThePage) {
    loginAs("veteran");
    enterFromCity();
    EXPECT_FALSE(node<Button>("MainTopLayerView/Tab_1").highlighted()) << "no tab owns the page";
    // The page was entered from the city, yet the city's own tab must still respond and close it.
    tap("MainTopLayerView/Tab_1");
    EXPECT_FALSE(isOpen(_viewname::CONTEST_WIN_MIAN));
    EXPECT_TRUE(isOpen(_viewname::MAIN));
}

TEST_F(Champion, ALikePaysTheShownGoldOnceAndTheListComparesWithAPastChampion) {
    loginAs("veteran");
    // This count drives the like: 1 while it is still to be given, 0 once it has been paid.
    EXPECT_EQ(cache().Player->getWangNumber(), 1);
    Contest_WinnerMain& page = enterFromCity();
    look("champion");
    const ChampionReply& king = cache().Contest->getWinnerMsg();
    EXPECT_EQ(text("Contest_WinnerMain/Text_name"), king.roleName);
    EXPECT_EQ(text("Contest_WinnerMain/Text_count"), tr("CONTEST_DEC37", king.zanCount));
    EXPECT_EQ(text("Contest_WinnerMain/Text_type"), tr(fmt::format("CONTEST_DEC_{}", king.zanType)));
    // Kept as text before the tap, because the toast, the balance and the later repeat are all
    // measured against the amount promised here.
    const std::string shown = text("Contest_WinnerMain/Text_reward");

    const int64_t gold = role().balance(dev::Currency::gold);
    tap("Contest_WinnerMain/Button_like");
    std::string toast;
    // The toast is stored inside the condition, so the text that ends the wait is the very one
    // compared below.
    runUntil([&] { return !(toast = takeToast()).empty(); }, "the like's toast", 5);
    EXPECT_EQ(toast, tr("CONTEST_DEC35", std::stoi(shown)));
    EXPECT_EQ(role().balance(dev::Currency::gold), gold + std::stoi(shown));
    EXPECT_FALSE(node<Button>("Contest_WinnerMain/Button_like").bright());
    EXPECT_EQ(text("Contest_WinnerMain/Text_count"), tr("CONTEST_DEC37", king.zanCount));
    EXPECT_EQ(cache().Player->getWangNumber(), 0);
    // Comparing addresses shows that the like refreshed the open page instead of replacing it with
    // a new one.
    EXPECT_EQ(&view(_viewname::CONTEST_WIN_MIAN), &page);

    tap("Contest_WinnerMain/Button_rank");
    view(_viewname::CONTEST_WIN_RANK);
    look("champion-ranks");
    // The server lists the oldest reign first; the list starts with the reigning champion's medal.
    EXPECT_EQ(text("Rank_1/Text_name"), king.roleName);
    EXPECT_TRUE(find("Rank_1/Image_medal"));
    // Ranks with a medal show no need for digits; rank 5 has no medal and gets its number written
    // out instead.
    EXPECT_FALSE(find("Rank_5/Image_medal"));
    EXPECT_EQ(text("Rank_5/Digits_rank"), "5");
    tap("Rank_2/Button_compare");
    view(_viewname::ATHLETICS_COMPARE);
    tap("AthleticsCompareView/Button_close");
    settle();
    EXPECT_TRUE(isOpen(_viewname::CONTEST_WIN_RANK)) << "the reply went to the list, not to the page";
    tap("Contest_WinnerRank/Button_close");
    settle();
    tap("Contest_WinnerMain/Button_shop");
    view(_viewname::CONTEST_SHOP);

    // A second like the same day is refused by the server too.
    proxy().Contest->sendDianzhan();
    settle();
    EXPECT_EQ(role().balance(dev::Currency::gold), gold + std::stoi(shown));
}

TEST_F(Champion, TheListGoesByRankWithMedalsGuildsAndDivisionBadges) {
    loginAs("veteran");
    enterFromCity();
    // Sex 1, VIP 16, division 20, frame 1, head 11; and one below the badges' first division.
    constexpr int divisionTwenty = 116'200'111;
    // Same digits as above except the division: 1, 16, 10, 01, 11 instead of 1, 16, 20, 01, 11.
    // Only the badge should differ.
    constexpr int divisionTen = 116'100'111;
    // The ranks come as 5, 1, 3, so the order read back proves that the list sorts them. Only rank
    // 5 has a guild; the others test the text for having none.
    const ContestRankReply reply{
        .ranks = {{.rank = 5, .roleName = "远山", .guildName = "晨星会", .sex = divisionTwenty},
                  {.rank = 1, .roleName = "凌霄", .sex = divisionTen},
                  {.rank = 3, .roleName = "白露", .sex = divisionTen}}};
    // Pushing the reply is enough to open the list; no button is tapped.
    edit([&](dev::Role& role) { role.push(reply); });
    Contest_WinnerRank& list = view(_viewname::CONTEST_WIN_RANK);
    std::vector<std::string> order;
    for (const Node* row : list.child<ListView>("List_ranks").content().children())
        order.push_back(row->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Rank_1", "Rank_3", "Rank_5"}));
    EXPECT_TRUE(find("Rank_3/Image_medal"));
    EXPECT_EQ(text("Rank_5/Digits_rank"), "5");
    EXPECT_EQ(text("Rank_5/Text_guild"), tr("GUILD_DEC57", "晨星会"));
    EXPECT_EQ(text("Rank_1/Text_guild"), tr("GUILD_DEC57", tr("GUILD_DEC58")));
    EXPECT_TRUE(find("Rank_5/Head/Image_dw"));
    EXPECT_FALSE(find("Rank_1/Head/Image_dw"));
}

TEST_F(Champion, WithoutAChampionThePageIsEmptyAndRefusesEveryAction) {
    loginAs("veteran");
    // Given before the page is opened, so the page is built without a champion from the start.
    command("champion none");
    enterFromCity();
    EXPECT_TRUE(cache().Contest->getIswinnernull());
    EXPECT_FALSE(find("Contest_WinnerMain/Image_namebg"));
    EXPECT_FALSE(find("Contest_WinnerMain/Text_rewardLead"));
    EXPECT_EQ(text("Contest_WinnerMain/Text_type"), tr("CONTEST_TEXT18"));
    look("champion-none");
    // These three refuse at once with the same toast. The settings button is left out because it
    // does open its view.
    for (const char* action : {"Button_like", "Button_rank", "Figure"}) {
        tap(fmt::format("Contest_WinnerMain/{}", action));
        EXPECT_EQ(takeToast(), tr("CONTEST_DEC42")) << action;
    }
    // Not the champion: the settings open, but the last step refuses.
    tap("Contest_WinnerMain/Button_set");
    view(_viewname::CONTEST_WIN_SET);
    tap("Contest_WinnerSet/Button_type_1");
    view(_viewname::CONTEST_WIN_SET_SECOND);
    tap("Contest_WinnerSetSecView/Button_sure");
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC38"));
}

TEST_F(Champion, TheChampionSetsFiveDaysOnePaidAndHisDotGoes) {
    loginAs("veteran");
    command("champion me");
    EXPECT_EQ(cache().Player->getWangSetNumber(), 1);
    // The result mail leads to the page, and marks itself read.
    tap("MainView/Panel_youxiang");
    view(_viewname::MAILVIEW);
    tapInRow("MailView/List", "驯兽师大赛战报", "Button_right");
    Contest_WinnerMain& page = view(_viewname::CONTEST_WIN_MIAN);
    EXPECT_TRUE(cache().Contest->getIsWinner());
    // On his own figure the champion gets a toast of its own, not the one for an empty page.
    tap("Contest_WinnerMain/Figure");
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC27"));
    EXPECT_TRUE(find("Contest_WinnerMain/Button_set/RedDot"));

    tap("Contest_WinnerMain/Button_set");
    view(_viewname::CONTEST_WIN_SET);
    look("champion-settings");
    EXPECT_EQ(text("Contest_WinnerSet/Text_day"), tr("CONTEST_DEC41", 1));
    tap("Contest_WinnerSet/Button_type_3");
    view(_viewname::CONTEST_WIN_SET_SECOND);
    look("champion-settings-dearest");
    EXPECT_EQ(text("Contest_WinnerSetSecView/Text_cost"), "2520");
    EXPECT_FALSE(find("Group_2")) << "the dearest type lists only its own rewards";
    // Cancelling must not use up the day: the next confirmation still sets day 1, and only then
    // does the label move to 2.
    tap("Contest_WinnerSetSecView/Button_cancel");
    settle();

    tap("Contest_WinnerSet/Button_type_2");
    view(_viewname::CONTEST_WIN_SET_SECOND);
    look("champion-settings-paid");
    EXPECT_EQ(text("Contest_WinnerSetSecView/Text_cost"), "252");
    EXPECT_EQ(text("Contest_WinnerSetSecView/Text_gold"), "30000");
    EXPECT_TRUE(find("Group_2"));
    // Each reward is named with its amount in its quality's colour, and its cell opens nothing.
    std::string dearest;
    // Builds the expected text in config order with nothing between entries, so rewards A of 2 and
    // B of 1 read "Ax2Bx1". The second group of the paid type must show the rewards of type 3.
    for (const Reward& reward : conf().Contest->getItemByIndex(3)->reward)
        dearest += fmt::format("{}x{}", conf().Item->getName(reward.id), reward.amount);
    EXPECT_EQ(text("Contest_WinnerSetSecView/Group_2/Rewards"), dearest);
    const Reward& first = conf().Contest->getItemByIndex(3)->reward.front();
    EXPECT_TRUE(node<Label>("Contest_WinnerSetSecView/Group_2/Rewards/Cell/Text_caption").style().color ==
                COLOR[qualityOf(first.id)]);
    EXPECT_FALSE(node("Contest_WinnerSetSecView/Group_2/Rewards/Cell").touchable());
    // Both amounts are read before confirming, so the checks measure the change: 252 diamonds
    // less, two props more.
    const int64_t diamonds = role().balance(dev::Currency::diamonds);
    const int props = role().count(221023010);
    tap("Contest_WinnerSetSecView/Button_sure");
    view(_viewname::PACKGETITEM);
    look("champion-settings-reward");
    EXPECT_EQ(role().balance(dev::Currency::diamonds), diamonds - 252);
    EXPECT_EQ(role().count(221023010), props + 2);
    EXPECT_EQ(text("Contest_WinnerSet/Text_day"), tr("CONTEST_DEC41", 2));
    // The popup has to go before the settings beneath it are tapped again.
    mgr().ViewMgr->closeView(_viewname::PACKGETITEM);
    settle();

    // Day 1 was set with the paid type, so four more calls fill the five days. The loop variable
    // only counts; the argument is the type.
    for (int day = 2; day <= 5; ++day) setDay(1);
    EXPECT_EQ(cache().Player->getWangSetNumber(), 0);
    // Read through the page kept from the mail, which stays open under the settings. The dot is
    // still a child there, only hidden.
    EXPECT_FALSE(page.child("Button_set/RedDot").visible());
    tap("Contest_WinnerSet/Button_type_1");
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC40"));
}

TEST_F(Champion, TheDayOfferedFollowsTheLastDaySet) {
    loginAs("veteran");
    enterFromCity();
    struct Case {
        LikeSettingsReply record;
        int offered;
    };
    // The offered day is the one after the last day set, but not before the current day and not
    // past 5. Row one has nothing set on day 3, so 3; row two has day 1 set, so 2; row four has
    // all five set, so it stays at 5.
    const Case cases[] = {
        // Past days never set count as set to the free type.
        {{.currDay = 3, .awards = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}}, 3},
        {{.currDay = 1, .awards = {{1, 2}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}}, 2},
        {{.currDay = 1, .awards = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}}, 1},
        {{.currDay = 4, .awards = {{1, 1}, {2, 3}, {3, 2}, {4, 1}, {5, 2}}}, 5},
    };
    for (const Case& sample : cases) {
        // The record goes in before setData, which works out the day from the cache.
        cache().Contest->keepSetMsg(sample.record);
        mgr().ViewMgr->showView(_viewname::CONTEST_WIN_SET).setData();
        EXPECT_EQ(view(_viewname::CONTEST_WIN_SET).setday(), sample.offered) << sample.record.currDay;
    }
    // Relies on the last row above, where all five days are set, so that row has to stay last.
    tap("Contest_WinnerSet/Button_type_2");
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC40"));
    EXPECT_FALSE(isOpen(_viewname::CONTEST_WIN_SET_SECOND));

    // Before the settings arrive nothing is guessed: the label is empty and a type asks again.
    cache().Contest->keepSetMsg({});
    Contest_WinnerSet& settings = mgr().ViewMgr->showView(_viewname::CONTEST_WIN_SET);
    settings.setData();
    EXPECT_EQ(text("Contest_WinnerSet/Text_day"), "");
    tap("Contest_WinnerSet/Button_type_1");
    EXPECT_FALSE(isOpen(_viewname::CONTEST_WIN_SET_SECOND));
    EXPECT_GT(cache().Contest->getSetMsg().currDay, 0) << "the settings came back";
}

TEST_F(Champion, TheStandOfTheSignUpShowsTheChampionAndOpensHisPage) {
    loginAs("veteran");
    command("champion me");
    command("contest 1");
    tap("MainTopLayerView/Tab_5");
    tap(fmt::format("Tile_{}", int(hub_mode::tournament)));
    view(_viewname::CONTEST_MAIN);
    // The command made this role the champion, so the stand must carry the player's own name.
    EXPECT_EQ(text("Champion/Text_name"), role().profile().name);
    tap("Champion/Figure");
    view(_viewname::CONTEST_WIN_MIAN);
    // The sign-up view closes as the page opens, so closing the page leads to the city and not
    // back to the sign-up.
    EXPECT_FALSE(isOpen(_viewname::CONTEST_MAIN));
    tap("Contest_WinnerMain/Button_close");
    settle();
    EXPECT_FALSE(isOpen(_viewname::CONTEST_WIN_MIAN));
    EXPECT_TRUE(isOpen(_viewname::MAIN));
}

}  // namespace
}  // namespace gb
