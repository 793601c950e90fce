/*
 * These journeys take the client from its launch to the city or the create-role screens, against a
 * development server whose faults and server lists a test can set. They cover known and new
 * accounts, the choice of a starter, the paged server list, a login from a second client and the
 * back key. Settings and prepared failures must stand before the launch or start that meets them.
 * Results are read from the screens and from the client's caches.
 */
#include "cache/activity.h"
#include "cache/adventure.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "conf/constants.h"
#include "conf/item.h"
#include "devserver/web.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "features/city/main_view.h"
#include "features/city/notices_view.h"
#include "features/login/create_pet_view.h"
#include "features/login/create_role_view.h"
#include "features/login/login_view.h"
#include "frame/dialogs/net_rest_tips_view.h"
#include "support/bare_client.h"
#include "support/journey.h"

namespace gb {
namespace {

// Adds to the journey what several of these tests share: naming a role, getting through the first
// battle, and looking up a card in the bag.
class Login : public Journey {
protected:
    // Expects the create-role screen to be open and says nothing of the outcome, so it also serves
    // for names that are refused.
    void createRole(std::string_view name) {
        view(_viewname::CREATE_ROLE);
        type("Edit_name", name);
        tap("Button_next");
    }

    /// Taps through the scripted first battle, and gives the pictures of the hero that its plot showed.
    std::set<std::string> reachStarters() {
        // The predicate meets the same picture again on many frames; the set keeps each path once.
        std::set<std::string> heroes;
        const auto tapUntilOver = [&] {
            const auto* speaker = dynamic_cast<const Sprite*>(find("GuideView/Image_2"));
            // Image_2 may be absent, be no sprite or have no picture yet, and pictures other than
            // the plot's heroes are passed over.
            if (speaker && speaker->image() && speaker->image()->path.find("plot_role") != std::string::npos)
                heroes.insert(speaker->image()->path);
            // The predicate also does the tapping: each call touches the middle of the screen
            // while the battle is up, then reports whether the starters have come.
            if (find("FightView")) tapAt(screenSize().center());
            return isOpen(_viewname::CREATE_ROLE_PET);
        };
        runUntil(tapUntilOver, "the starters", 120);
        settle();
        return heroes;
    }

    // Looks in the client's own bag, so it holds only once the card has reached the cache.
    static bool holdsCard(int mId) {
        return cache().Pack->getIteminfoByMid(pack_type::SPRITE, mId) != nullptr;
    }
};

TEST_F(Login, AKnownAccountReachesTheCityAndItsNotices) {
    launch();
    view(_viewname::LOGIN);
    EXPECT_EQ(text("Text_version"), "1.0.1.199.53");
    EXPECT_EQ(text("Button_server/Text_name"), "灵纹圣殿");
    // No account has been typed yet, so starting must end in a toast.
    tap("Button_start");
    EXPECT_EQ(takeToast(), tr("LOGIN_DEC_06"));

    type("Edit_account", "veteran");
    run(18);
    look("login-after-the-climb");
    tap("Button_start");
    view(_viewname::SYS_GONGGAO);
    EXPECT_EQ(cache().Player->getName(), "资深驯兽师");
    // What the activities and the adventure ask for once the role has come.
    EXPECT_TRUE(cache().Active->data);
    EXPECT_NE(cache().Adventure->getbossId(), 0);
    // The login sign must not turn up in the log.
    EXPECT_FALSE(logs.logged(cache().Player->getLoginSign()));
}

TEST_F(Login, ANewAccountNamesItsRoleAndChoosesAStarter) {
    // The veteran's name is the first one that the newcomer tries below, and it is refused as
    // taken; the second is refused for its space.
    startAs("veteran");
    view(_viewname::MAIN);
    startAs("newcomer");
    for (const auto& [name, refusal] :
         {std::pair{"资深驯兽师", "LOGIN_ACCCOUNT_EXIT"}, {"小 风", "LOGIN_ACCCOUNT_EXIT_NO"}}) {
        createRole(name);
        EXPECT_EQ(takeToast(), tr(refusal));
    }
    tap("Card_male");
    tap("Button_right");
    type("Edit_code", "A17");
    createRole("小风");

    reachStarters();
    EXPECT_TRUE(shows("烛尾狸"));
    tap("Touch_1");
    EXPECT_TRUE(shows("涟漪鲸"));
    tap("Touch_1");
    EXPECT_TRUE(shows("青芽雀"));
    tap("Touch_3");
    // Kept from before the confirmation, to be compared with the name of the card that arrives.
    const std::string described = text("CreatePetView/Text_name");
    // The second confirmation must name the same starter as the first.
    command("drop 101004");
    tap("CreatePetView/Button_sure");
    // The dropped connection brings up a notice, which is tapped before the choice is confirmed
    // again.
    tapText(tr("NET_MGR_DESC2"));
    tap("CreatePetView/Button_sure");
    view(_viewname::MAIN);
    // An assertion rather than an expectation: without the card the lookup below gives null, and
    // the next lines read through it.
    ASSERT_TRUE(holdsCard(231005001));
    const ItemPtr starter = cache().Pack->getIteminfoByMid(pack_type::SPRITE, 231005001);
    EXPECT_EQ(described, conf().Item->getName(starter->mId, &starter->propertys) + ":" + tr("LOGIN_CARD4"))
        << "the description names the form that the player gets";
    EXPECT_EQ(cache().Player->getName(), "小风");
    // The male card chosen above is stored as 2.
    EXPECT_EQ(cache().Player->getRoleSex(), 2);
    tapText("我知道了");
    EXPECT_TRUE(shows("我是你的向导"));
}

TEST_F(Login, ARoleLeftWithoutAStarterIsLedBackToTheChoice) {
    startAs("newcomer");
    view(_viewname::CREATE_ROLE);
    tap("Card_male");
    createRole("小风");
    const std::set<std::string> firstTime = reachStarters();
    // The role exists by now but has no starter, so the second start leads through the battle
    // again without the create-role screen.
    startAs("newcomer");
    // The battle is fought again, by the same hero.
    EXPECT_EQ(reachStarters(), firstTime);
    EXPECT_EQ(firstTime, std::set<std::string>{"res/views/ui_res/bg/plot_role_1.png"});
    // No starter is touched first, so the confirmation takes the one preselected, the same card
    // that the review mode hands out.
    tap("CreatePetView/Button_sure");
    view(_viewname::MAIN);
    EXPECT_TRUE(holdsCard(231005003));
}

TEST_F(Login, TheStoreReviewModeSkipsTheCodeAndTheStarters) {
    // Set before the start, so that the create-role screen already comes up in this mode.
    settings["g_ios_state"] = 0;
    startAs("reviewer");
    view(_viewname::CREATE_ROLE);
    EXPECT_FALSE(find("Edit_code"));
    // No name is typed here: the screen must let the role through as it stands.
    tap("Button_next");
    view(_viewname::MAIN);
    EXPECT_TRUE(holdsCard(231005003));
}

TEST_F(Login, AServerChosenFromTheLastPageLeadsTheListAfterARestart) {
    launch();
    view(_viewname::LOGIN);
    tap("Button_server");
    tap(row("List_all", "天穹遗迹"));
    // This server is under maintenance, so the tap brings a notice and the earlier choice stays.
    tap(row("List_all", "银铃溪谷"));
    EXPECT_TRUE(shows("服务器正在维护"));
    tap("Button_sure");
    EXPECT_EQ(text("Button_server/Text_name"), "天穹遗迹");
    look("login-server-list");

    auto& all = node<TableView>("List_all");
    // Reaching the end of the list brings in the next page; settling lets it arrive before the
    // next scroll, so three rounds reach page 4.
    for (int page = 2; page <= 4; ++page) {
        all.scrollToPercent(100);
        settle();
    }
    EXPECT_EQ(all.count(), 30u);
    tap(row("List_all", "初心之森"));
    tap("Panel_servers/Button_close");
    type("Edit_account", "veteran");
    run(1);
    tap("Button_start");
    view(_viewname::MAIN);
    EXPECT_EQ(g_var().server_id, 1);

    // A second launch stands for the restart: the server and the account must both have been kept.
    launch();
    view(_viewname::LOGIN);
    EXPECT_EQ(text("Button_server/Text_name"), "初心之森");
    EXPECT_EQ(node<EditBox>("Edit_account").text(), "veteran");
}

TEST_F(Login, EachPageOfServersIsPairedOnItsOwn) {
    // Server 3 is on both pages and must be shown once. Three servers leave the first page's
    // second row half empty, and the next page starts a row of its own instead of filling the gap.
    server->web().listServers({{1, 2, 3}, {3, 4, 5}});
    launch();
    view(_viewname::LOGIN);
    tap("Button_server");
    auto& all = node<TableView>("List_all");
    all.scrollToPercent(100);
    settle();
    // Two cells make a row, so cells 4 and 5 belong to row 2. The count is taken to be even, with
    // a hidden cell filling the gap, which the loop leaves out.
    std::vector<std::vector<std::string>> rows(all.count() / 2);
    for (size_t cell = 0; cell < all.count(); ++cell) {
        const Node* button = all.row(cell);
        ASSERT_TRUE(button);
        if (button->visible()) rows[cell / 2].push_back(button->child<Label>("Text_name").text());
    }
    using Names = std::vector<std::vector<std::string>>;
    EXPECT_EQ(rows, (Names{{"初心之森", "晨曦海岸"}, {"风语草原"}, {"赤焰山谷", "星落湖畔"}}));
    look("login-odd-pages");
    tap(row("List_all", "风语草原"));
    EXPECT_EQ(text("Button_server/Text_name"), "风语草原");
}

TEST_F(Login, AFailedServerListIsAskedForAgain) {
    // Prepared before the launch, whose request for the list then fails.
    server->web().failNext("servernew2");
    launch();
    view(_viewname::LOGIN);
    EXPECT_EQ(takeToast(), tr("LOGIN_DEC2"));
    tap("Button_start");
    EXPECT_EQ(text("Button_server/Text_name"), "");
    // The name is still blank right after the tap, and these ten seconds fill it without another.
    run(10);
    EXPECT_EQ(text("Button_server/Text_name"), "灵纹圣殿");
}

TEST_F(Login, ALoginElsewhereLeadsBackToTheLoginScreen) {
    loginAs("veteran");
    // The second client is a temporary, gone at the end of this statement; its entering alone must
    // end the first one's session.
    BareClient(*server).enter("veteran");
    view(_viewname::NET_REST_TIPS);
    tap("Button_sure");
    view(_viewname::LOGIN);
    // The former role's data must be gone from the cache as well.
    EXPECT_EQ(cache().Player->getName(), "");
}

TEST_F(Login, TheBackKeyAsksBeforeItEndsTheGame) {
    launch();
    view(_viewname::LOGIN);
    back();
    tap("Button_cancel");
    EXPECT_FALSE(engine().exiting());
    // Cancelling must leave the key working, so it has to bring the question up again.
    back();
    tap("Button_sure");
    EXPECT_TRUE(engine().exiting());
}

}  // namespace
}  // namespace gb
