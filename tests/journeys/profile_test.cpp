/*
 * Checks that the profile shows the server's role and follows its changes, and that a portrait or
 * title chosen there reaches the rest of the client or the server. The tests change the role by
 * command or edit and read the labels, including after the profile has been hidden. The last test
 * covers the number that encodes a portrait.
 */
#include "cache/player.h"
#include "conf/profile/honours.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "features/profile/honour_pickers.h"
#include "features/profile/role_view.h"
#include "support/journey.h"

namespace gb {
namespace {

using namespace property_index;

TEST_F(Journey, TheProfileMatchesTheServersRoleAndChangesPortraitAndTitle) {
    loginAs("veteran");
    tap("HeadView/Button_Figure");
    view(_viewname::ROLE);
    EXPECT_EQ(text("RoleView/Text_name"), role().profile().name);
    EXPECT_EQ(text("RoleView/Text_level"), std::to_string(role().level()));
    EXPECT_EQ(text("RoleView/Text_gold"), std::to_string(role().balance(dev::Currency::gold)));
    EXPECT_EQ(text("RoleView/Row_stamina/Text_full"), "00:00:00");

    tap("RoleView/Button_head");
    view(_viewname::SELECT_HEAD);
    // A portrait that the player may not use stays in the list, but its button takes no touch.
    EXPECT_FALSE(row("SelectHeadIconView/List", "统治者").child("Button_choose").touchable());
    tapInRow("SelectHeadIconView/List", "跨服", "Button_choose");
    EXPECT_TRUE(node<Sprite>("RoleView/Image_head").shows("res/head/112.png"));
    // One choice has to change both pictures, the profile's and the head bar's.
    EXPECT_TRUE(node<Sprite>("HeadView/Image_head").shows("res/head/112.png"));

    tap("RoleView/Button_title");
    tapInRow("TitleView/List", "跨服", "Button_choose");
    // Read from the server's role, so the choice has been sent and not just drawn.
    EXPECT_EQ(role().profile().titleId, 303001);
    EXPECT_TRUE(node<Sprite>("RoleView/Image_title").shows(conf().Title->getIcon(303001)));
    run(2);
    look("RoleView");
}

TEST_F(Journey, AnOpenProfileShowsTheRoleReadAsItOpensAndEveryPushAfterAndOnItsReturnFromTheSettings) {
    loginAs("veteran");
    // Changes the name after the login, so the profile can show it only by reading the role
    // afresh.
    edit([](dev::Role& role) { role.profile().name = "改过名"; });
    tap("HeadView/Button_Figure");
    view(_viewname::ROLE);
    EXPECT_EQ(text("RoleView/Text_name"), "改过名");

    command(fmt::format("property {} 5", int(EXP)));
    EXPECT_TRUE(text("RoleView/Text_exp").starts_with("5/"));
    command(fmt::format("money {} 4321", int(dev::Currency::gold)));
    EXPECT_EQ(text("RoleView/Text_gold"), "4321");

    // Hidden behind the settings, it shows on its return what came meanwhile.
    tap("RoleView/Button_settings");
    // The profile is hidden and not closed: find passes over it, while the view manager still
    // holds it.
    EXPECT_FALSE(find("RoleView"));
    command(fmt::format("property {} 7", int(EXP)));
    command(fmt::format("money {} 1234", int(dev::Currency::gold)));
    // It heard none of that while hidden.
    EXPECT_EQ(mgr().ViewMgr->get(_viewname::ROLE)->child<Label>("Text_gold").text(), "4321");
    tap("SettingsView/Button_close");
    EXPECT_TRUE(text("RoleView/Text_exp").starts_with("7/"));
    EXPECT_EQ(text("RoleView/Text_gold"), "1234");
}

TEST_F(Journey, StaminaComesBackByItselfWithoutARequest) {
    loginAs("veteran");
    command(fmt::format("property {} 3", int(TILI)));
    tap("HeadView/Button_Figure");
    command("stall");
    // The next point is due in five seconds: after three the count is still 3, and after seven it
    // is 4.
    cache().Player->_setTiliTimes(5);
    run(3);
    EXPECT_TRUE(text("RoleView/Row_stamina/Text_count").starts_with("3/"));
    run(4);
    EXPECT_TRUE(text("RoleView/Row_stamina/Text_count").starts_with("4/"));
}

TEST(HeadCode, ANewPortraitKeepsTheRestOfTheCode) {
    // Only the last two digits change, from 03 to 12, and 2100502 before them stays.
    EXPECT_EQ(withPortrait(210050203, 2, 12), 210050212);
    // A code of six digits comes out with nine, again ending in the portrait's 12.
    EXPECT_EQ(withPortrait(200000, 2, 12), 200000012);
}

}  // namespace
}  // namespace gb
