#include "cache/guild.h"
#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/item.h"
#include "conf/props.h"
#include "devserver/guild.h"
#include "engine/ui/scroll_view.h"
#include "features/bag/change_name_view.h"
#include "features/city/main_view.h"
#include "features/friend/friend_info_view.h"
#include "features/guild/guild_member_view.h"
#include "features/guild/guild_notice_views.h"
#include "features/guild/guild_proxy.h"
#include "features/guild/guild_qifu.h"
#include "features/guild/guild_search_view.h"
#include "features/guild/guild_view.h"
#include "features/profile/role_view.h"
#include "frame/dialogs/tips_view.h"
#include "support/journey.h"

namespace gb {
namespace {

class GuildJourney : public Journey {
protected:
    // The same button leads to the guild list for a player without a guild and to the hall for a
    // member.
    void enterGuild() { tap("MainView/Panel_gonghui"); }

    // Sets the balance outright instead of adding to it, so a test knows exactly what is left
    // after a purchase.
    void giveDiamonds(int diamonds) {
        edit([diamonds](dev::Role& role) { role.setBalance(dev::Currency::diamonds, diamonds); });
    }

    // Expects the main view, a player without a guild and enough diamonds already on the account.
    // It checks no result itself; a refused founding shows only in the caller's later steps.
    void found(const std::string& name) {
        enterGuild();
        tap("GuildSearchView/Button_create");
        type("GuildCreateView/Edit_name", name);
        tap("GuildCreateView/Button_create");
    }

    // Takes the last part of the node's path, so "Entry_quit" taps GuildBar/Menu/Entry_quit.
    void openMenu(std::string_view entry) {
        tap("GuildBar/Button_manage");
        tap(fmt::format("GuildBar/Menu/{}", entry));
    }

    const GulildCache& guild() const { return *cache().Guild; }
};

TEST_F(GuildJourney, APlayerWithoutAGuildFoundsOneForDiamonds) {
    loginAs("ann");
    enterGuild();
    EXPECT_TRUE(isOpen(_viewname::GUILD_LIST));
    EXPECT_FALSE(isOpen(_viewname::GUILD_VIEW));
    EXPECT_EQ(takeToast(), "");
    look("guild-list");
    type("GuildSearchView/Edit_name", "无人之境");
    tap("GuildSearchView/Button_search");
    EXPECT_EQ(takeToast(), tr("GUILD_DEC22"));
    EXPECT_EQ(text("GuildSearchView/List/Empty"), tr("GUILD_SEARCH_NONE", "无人之境"))
        << "the empty list tells of the search, not of a server without guilds";
    look("guild-search-none");

    tap("GuildSearchView/Button_create");
    look("guild-create");
    // The empty name here and the two-character name after it get the same refusal. The
    // three-character name further down gets as far as the price.
    tap("GuildCreateView/Button_create");
    EXPECT_EQ(takeToast(), tr("GUILD_DEC2"));
    type("GuildCreateView/Edit_name", "晨星");
    tap("GuildCreateView/Button_create");
    EXPECT_EQ(takeToast(), tr("GUILD_DEC2"));

    // One diamond short is the nearest case that must fail. The refusal keeps the create window
    // open with its name, which is why the later attempt only taps the button again.
    giveDiamonds(guildFoundingPrice - 1);
    type("GuildCreateView/Edit_name", "晨星会");
    tap("GuildCreateView/Button_create");
    EXPECT_TRUE(shows(tr("NO_ENOUGH_ZS")));
    EXPECT_TRUE(isOpen(_viewname::GUILD_CREATE));
    tap("Button_cancel");

    // The extra 20 is what must remain, which shows that exactly the founding price was taken.
    giveDiamonds(guildFoundingPrice + 20);
    tap("GuildCreateView/Button_create");
    EXPECT_TRUE(isOpen(_viewname::GUILD_VIEW));
    EXPECT_TRUE(isOpen(_viewname::GUILD_BAR));
    EXPECT_FALSE(isOpen(_viewname::GUILD_LIST) || isOpen(_viewname::GUILD_CREATE));
    EXPECT_EQ(cache().Fortune->getZs(), 20);
    EXPECT_EQ(text("GuildView/Text_name"), "晨星会");
    EXPECT_EQ(cache().Player->getguildName(), "晨星会");
    EXPECT_NE(text("GuildBar/Text_rank"), tr("GUILD_BAR_RANK", 0)) << "a guild has its place, or none yet";
    look("guild-hall");
}

TEST_F(GuildJourney, TheOpenHallFollowsPushesOfTheGuildsLevelAndOfTheContribution) {
    loginAs("veteran");
    if (!cache().Player->getGuildId()) proxy().guild->sendCreate({.icon = 3, .guildName = "晨钟会"});
    settle();
    enterGuild();
    view(_viewname::GUILD_VIEW);
    // One above the current level, so the label can't pass by already showing the expected number.
    const int level = guild().getGuildBaseInfo()->guildLevel + 1;
    command(fmt::format("guild level {}", level));
    command(fmt::format("property {} {}", guildLevelProperty, level));
    EXPECT_EQ(text("GuildView/Digits_level"), std::to_string(level));
    command(fmt::format("money {} 777", int(dev::Currency::contribution)));
    EXPECT_EQ(text("GuildView/Text_points"), "777");
}

TEST_F(GuildJourney, ATapBesideTheOpenMenuClosesItAndReachesWhatItLandedOn) {
    loginAs("ann");
    giveDiamonds(guildFoundingPrice);
    found("晨星会");
    tap("GuildBar/Button_manage");
    ASSERT_TRUE(node("GuildBar/Menu").visible());
    look("guild-menu");
    // A single tap has to do both: close the menu and open the building beneath it.
    tap("GuildView/Building_prayer");
    EXPECT_FALSE(find("GuildBar/Menu"));
    view(_viewname::GUIILD_QIFU);
}

TEST_F(GuildJourney, AnApplicationWaitsUntilAGuildTakesThePlayerAndAQuitEndsAtTheCity) {
    loginAs("bob");
    enterGuild();
    // The second page comes as the list reaches its end.
    EXPECT_EQ(guild().getSearchData().size(), 10u);
    // The frame lets the list notice that it has reached its end and ask for more; settling then
    // waits for the answer. The row looked up next comes with that second page.
    node<TableView>("GuildSearchView/List").scrollToPercent(100);
    frame();
    settle();
    Node& far = row("GuildSearchView/List", "银河站");
    EXPECT_GT(guild().getSearchData().size(), 10u);
    tap(far.child("Button_apply"));
    EXPECT_EQ(takeToast(), tr("GUILD_DEC23"));
    EXPECT_EQ(textInRow("GuildSearchView/List", "银河站", "Button_apply"), tr("GUILD_DEC4"));
    // A second tap on the same button takes the application back, and the label returns to
    // GUILD_DEC5, the one that refused applications show too.
    tapInRow("GuildSearchView/List", "银河站", "Button_apply");
    EXPECT_EQ(textInRow("GuildSearchView/List", "银河站", "Button_apply"), tr("GUILD_DEC5"));

    tapInRow("GuildSearchView/List", "白露居", "Button_apply");
    EXPECT_EQ(takeToast(), tr("GUILD_JOINED")) << "a guild that admits at once has nobody to wait for";
    EXPECT_TRUE(isOpen(_viewname::GUILD_VIEW));
    EXPECT_FALSE(isOpen(_viewname::GUILD_LIST));
    EXPECT_EQ(text("GuildView/Text_name"), "白露居");
    look("guild-hall-member");

    // An ordinary member can tap the notice entry but gets only a toast.
    openMenu("Entry_notice");
    EXPECT_EQ(takeToast(), tr("GUILD_DEC9"));
    EXPECT_EQ(find("GuildBar/Menu/Entry_settings"), nullptr);
    openMenu("Entry_quit");
    tap("TestTipsView/Button_sure");
    EXPECT_TRUE(isOpen(_viewname::MAIN));
    EXPECT_FALSE(cache().Player->getGuildId());
    EXPECT_FALSE(logs.logged("没有这个配置")) << "the hall that closes is not drawn for a guild of level 0";
    // The profile's guild button leads to the list as well.
    tap("HeadView/Button_Figure");
    tap("RoleView/Button_guild");
    EXPECT_TRUE(isOpen(_viewname::GUILD_LIST));
    EXPECT_FALSE(isOpen(_viewname::ROLE));
    // Straight after quitting, an application is turned down with GUILD_DEC18, where an accepted
    // one would give GUILD_DEC23.
    tapInRow("GuildSearchView/List", "糖果屋", "Button_apply");
    EXPECT_EQ(takeToast(), tr("GUILD_DEC18"));
}

TEST_F(GuildJourney, TheStandInsLeadersAnswerAnApplicationSoonByTheirGuildsRules) {
    // Long enough for the leader's answer to come with the next heartbeat.
    constexpr double answerArrives = 16;
    loginAs("bob");
    enterGuild();
    // A function and not a value, so that each call reads the current count: two refusals must
    // raise it by 2.
    const auto mails = [] { return cache().Player->getProperty(property_index::REAND_YOUJIAN); };
    const int64_t mailsBefore = mails();
    // 追风营 takes nobody below level 25, and 茉莉园 has no room left.
    for (const char* name : {"追风营", "茉莉园"}) {
        tapInRow("GuildSearchView/List", name, "Button_apply");
        EXPECT_EQ(takeToast(), tr("GUILD_DEC23"));
        EXPECT_EQ(textInRow("GuildSearchView/List", name, "Button_apply"), tr("GUILD_DEC4"));
    }
    look("guild-applied");
    run(answerArrives);
    EXPECT_TRUE(isOpen(_viewname::GUILD_LIST));
    EXPECT_FALSE(cache().Player->getGuildId());
    EXPECT_EQ(mails(), mailsBefore + 2) << "each refusal says why in a mail";
    // The list is asked for again, so the labels below show the server's state after the refusals.
    tap("GuildSearchView/Button_search");
    settle();
    for (const char* name : {"追风营", "茉莉园"})
        EXPECT_EQ(textInRow("GuildSearchView/List", name, "Button_apply"), tr("GUILD_DEC5")) << name;
    look("guild-refused");

    tapInRow("GuildSearchView/List", "青云会", "Button_apply");
    EXPECT_EQ(takeToast(), tr("GUILD_DEC23"));
    EXPECT_EQ(textInRow("GuildSearchView/List", "青云会", "Button_apply"), tr("GUILD_DEC4"));
    // No tap follows the application: the leader's answer alone must close the list and open the
    // hall.
    run(answerArrives);
    EXPECT_FALSE(isOpen(_viewname::GUILD_LIST)) << "the leader takes him in, and the hall opens";
    view(_viewname::GUILD_VIEW);
    EXPECT_EQ(text("GuildView/Text_name"), "青云会");
}

TEST_F(GuildJourney, ALeaderReviewsAppointsAndExpels) {
    loginAs("ann");
    giveDiamonds(guildFoundingPrice);
    found("晨星会");
    EXPECT_TRUE(find("GuildBar/Bar/Button_members/RedDot"));
    openMenu("Entry_applications");
    EXPECT_FALSE(isOpen(_viewname::GUILD_BAR));
    const size_t waiting = guild().getShenhe().size();
    // Two are needed: one to accept and at least one left for the refusal of all. It also guards
    // the call to front(), which is undefined on an empty list.
    ASSERT_GE(waiting, 2u);
    look("guild-applicants");
    // A copy, because accepting removes this applicant from the list, while the name is still
    // needed to find the member's row.
    const std::string first = guild().getShenhe().front().roleName;
    tapInRow("GuildMemberView/List_applicants", first, "Button_accept");
    EXPECT_EQ(guild().getShenhe().size(), waiting - 1);
    // The founder and the accepted applicant make 2. Refusing the others must leave that number
    // alone.
    EXPECT_EQ(guild().getGuildCount(), 2);
    tap("GuildMemberView/Applicants/Button_refuse_all");
    tap("Button_sure");
    EXPECT_TRUE(guild().getShenhe().empty());
    EXPECT_EQ(cache().Player->getShenHeNumber(), 0);
    EXPECT_EQ(guild().getGuildCount(), 2);

    tap("GuildMemberView/Tab_members");
    look("guild-members");
    tapInRow("GuildMemberView/List_members", first, "Head");
    EXPECT_TRUE(isOpen(_viewname::FRIENDINFO));
    tap("FriendInfoView/Button_close");
    tapInRow("GuildMemberView/List_members", first, "Button_first");
    tap("GuildRMView/Button_job_2");
    tap("TestTipsView/Button_sure");
    EXPECT_FALSE(isOpen(_viewname::GUILD_RENMING));
    EXPECT_EQ(textInRow("GuildMemberView/List_members", first, "Text_job"), guildJobName(guild_job::vice));
    // Giving the same job a second time changes nothing: the player gets a toast and the window
    // closes all the same.
    tapInRow("GuildMemberView/List_members", first, "Button_first");
    tap("GuildRMView/Button_job_2");
    tap("TestTipsView/Button_sure");
    EXPECT_EQ(takeToast(), tr("GUILD_DEC17"));
    EXPECT_FALSE(isOpen(_viewname::GUILD_RENMING));

    tapInRow("GuildMemberView/List_members", first, "Button_second");
    tap("TestTipsView/Button_sure");
    EXPECT_EQ(takeToast(), tr("GUILD_DEC29"));
    // An expulsion right after joining is refused. The clock moves on by 86400 seconds, one day,
    // and the same taps then succeed.
    command("clock +86400");
    tapInRow("GuildMemberView/List_members", first, "Button_second");
    tap("TestTipsView/Button_sure");
    EXPECT_EQ(guild().getMemberInfo().size(), 1u);
    EXPECT_EQ(guild().getGuildCount(), 1);
    tap("GuildMemberView/Button_close");
    EXPECT_TRUE(isOpen(_viewname::GUILD_VIEW));
    EXPECT_EQ(text("GuildView/Text_members"), "1/20");
}

TEST_F(GuildJourney, AMemberOfAHighDivisionWearsItsBadge) {
    loginAs("ann");
    giveDiamonds(guildFoundingPrice);
    found("晨星会");
    tap("GuildBar/Button_members");
    view(_viewname::GUILD_MEMBER);
    // Sex 1, VIP 16, division 20 or 10, frame 1, head 11.
    constexpr int divisionTwenty = 116'200'111;
    // The division is the fourth and fifth digits: this number splits into 1, 16, 10, 01 and 11,
    // the one above into 1, 16, 20, 01 and 11.
    constexpr int divisionTen = 116'100'111;
    const Id64 own = cache().Player->getRoleId();
    const GuildMembersReply reply{
        .userList = {
            {.roleId = own, .roleIcon = divisionTen, .roleName = "ann", .job = guild_job::leader},
            {.roleId = {9, 77}, .roleIcon = divisionTwenty, .roleName = "远山", .job = 3, .lastTime = 60}}};
    // Pushed while the member page is open, so the page must redraw its rows from the new list.
    edit([&](dev::Role& role) { role.push(reply); });
    // Division 20 wears the badge and division 10 doesn't, so the bound lies above 10 and no
    // higher than 20.
    EXPECT_TRUE(row("GuildMemberView/List_members", "远山").child("Head/Image_dw").visible());
    EXPECT_FALSE(row("GuildMemberView/List_members", "ann").child("Head/Image_dw").visible());
}

TEST_F(GuildJourney, AMemberImpeachesALeaderAwayForAWeek) {
    loginAs("bob");
    enterGuild();
    // This guild must admit at once, as the assertion below requires; a waiting application would
    // leave no member page to open.
    tapInRow("GuildSearchView/List", "落日城", "Button_apply");
    ASSERT_TRUE(isOpen(_viewname::GUILD_VIEW));
    EXPECT_EQ(find("GuildView/Button_rename"), nullptr);
    tap("GuildBar/Button_members");
    // The button depends on who looks: a leader appoints with it, while a member uses it on the
    // absent leader's row to impeach. Here it makes the player leader in his place, and the rename
    // button, missing before, appears in the hall.
    tapInRow("GuildMemberView/List_members", "夕阳", "Button_first");
    tap("TestTipsView/Button_sure");
    EXPECT_EQ(guild().getSelfJob(), guild_job::leader);
    tap("GuildMemberView/Button_close");
    EXPECT_TRUE(find("GuildView/Button_rename"));
}

TEST_F(GuildJourney, ALeaderWritesTheNoticeSetsTheThresholdRenamesAndReadsTheNews) {
    loginAs("ann");
    giveDiamonds(guildFoundingPrice);
    found("晨星会");
    openMenu("Entry_notice");
    std::string tooLong;
    // Builds a notice of 51 characters, which is refused. The next one is accepted and loses the
    // spaces at both ends.
    for (int i = 0; i < 51; ++i) tooLong += "字";
    type("GuildSendView/Edit_notice", tooLong);
    tap("GuildSendView/Button_send");
    EXPECT_EQ(takeToast(), tr("GUILD_DEC41"));
    type("GuildSendView/Edit_notice", "  每晚八点一起打副本  ");
    tap("GuildSendView/Button_send");
    EXPECT_FALSE(isOpen(_viewname::GUILD_CHANGE));
    EXPECT_EQ(text("GuildView/Text_notice"), "每晚八点一起打副本");

    openMenu("Entry_settings");
    look("guild-join-settings");
    // The field itself turns 12.5 into 13 before anything is confirmed. Opening the settings again
    // then shows that 13 was also saved.
    type("GuildSetView/Edit_power", "12.5");
    EXPECT_EQ(node<EditBox>("GuildSetView/Edit_power").text(), "13");
    tap("GuildSetView/Button_confirm");
    EXPECT_FALSE(isOpen(_viewname::GUILD_JOB));
    openMenu("Entry_settings");
    EXPECT_TRUE(shows("13"));
    tap("GuildSetView/Button_close");

    tap("GuildView/Button_rename");
    type("Changename/Edit_name", "晨曦会");
    tap("Changename/Button_send");
    EXPECT_FALSE(isOpen(_viewname::CAHNGENAME));
    EXPECT_EQ(text("GuildView/Text_name"), "晨曦会");
    // The rename has used the allowance, so the leader's button is gone.
    EXPECT_EQ(find("GuildView/Button_rename"), nullptr);

    tap("GuildBar/Button_news");
    look("guild-news");
    EXPECT_TRUE(shows("ann创建了公会"));
    tap("GuildNoticesView/Button_close");
    EXPECT_TRUE(isOpen(_viewname::GUILD_VIEW));
    tap("GuildBar/Button_back");
    EXPECT_TRUE(isOpen(_viewname::MAIN));

    // With the allowance spent, a rename card still renames the guild.
    command(fmt::format("give {} 1", props::guildRenameCard));
    tap("MainView/Button_bag");
    tapInRow("PackView/ListView", conf().Item->getName(props::guildRenameCard), "Button_Using");
    type("Changename/Edit_name", "晨光会");
    tap("Changename/Button_send");
    // The card is used from the bag with the hall closed, so the cached name is checked first and
    // the hall's label only after entering again.
    EXPECT_EQ(cache().Player->getguildName(), "晨光会");
    tap("PackView/Button_close");
    enterGuild();
    EXPECT_EQ(text("GuildView/Text_name"), "晨光会");
}

}  // namespace
}  // namespace gb
