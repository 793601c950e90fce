#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/text.h"
#include "features/bag/get_item_view.h"
#include "features/city/fuben_view.h"
#include "features/city/head_view.h"
#include "features/city/main_scene.h"
#include "features/city/main_top_layer_view.h"
#include "features/city/main_view.h"
#include "features/city/notices_view.h"
#include "features/city/open_func_view.h"
#include "features/player/level_up_view.h"
#include "features/settings/debug_view.h"
#include "features/settings/settings_view.h"
#include "frame/sound_mgr.h"
#include "support/journey.h"

namespace gb {
namespace {

using CityJourney = Journey;
using namespace _viewname;

TEST_F(CityJourney, PushesChangeTheHeadBarTheBadgesAndTheEventButtons) {
    loginAs("veteran");
    command("money 1 1234567");
    command("property 40702 150");
    command("property 40411 120");
    EXPECT_EQ(text("HeadView/Text_gold"), "123.4万");
    EXPECT_EQ(text("Button_vip/Badge"), "99");
    EXPECT_EQ(text("Tab_3/Badge"), "99");
    tap("HeadView/Button_stamina");
    EXPECT_EQ(takeToast(), tr("ROLE_TILI_MAX"));

    EXPECT_FALSE(find("MainView/img_camp"));
    for (const int event : {40721, 40723, 40724, 40749, 40760, 40764})
        command(fmt::format("property {} 1", event));
    EXPECT_TRUE(find("MainView/img_camp"));
    EXPECT_FALSE(find("haoLiBtn/Badge"));
    command("property 40783 5");
    EXPECT_TRUE(find("haoLiBtn/Badge"));
    run(3);
    look("city-events");
}

TEST_F(CityJourney, TheMarqueeShowsItsEntriesOnOneLine) {
    loginAs("veteran");
    command("marquee 甲|乙#2|丙#99#x");
    EXPECT_EQ(text("Marquee"), "甲乙丙");
}

TEST_F(CityJourney, TheChatButtonStaysWhereALongPressHasPutIt) {
    loginAs("veteran");
    const Vec2 place{300, 300};
    stage().press(node("Button_chat").worldBounds().center());
    run(1.2);
    stage().move(place);
    stage().move({1, 300});
    stage().release({1, 300});
    quit();
    loginAs("veteran");
    EXPECT_EQ(node("Button_chat").worldBounds().center(), place);
}

TEST_F(CityJourney, TheDailyPopUpFollowsTheBoardSixTimesADay) {
    loginAs("veteran");
    const auto closeBoard = [&] {
        mgr().ViewMgr->showView(SYS_GONGGAO).setData();
        settle();
        tap("NoticesView/btn_in");
        const bool cameUp = isOpen(JUST_6);
        if (cameUp) tap("Just_LiuPoView/Button_1");
        return cameUp;
    };
    int popUps = 0;
    for (int closing = 0; closing < 7; ++closing) popUps += closeBoard();
    EXPECT_EQ(popUps, 6);
    clock.advance(24 * 3600);
    quit();
    loginAs("veteran");
    EXPECT_TRUE(closeBoard());
}

TEST_F(CityJourney, ALockedPageOpensOnceItsLevelHasBeenAnnounced) {
    loginAs("novice");
    EXPECT_FALSE(mainScene()->changeView(0, "adventure.AdventureView"));
    settle();
    EXPECT_EQ(takeToast(), tr("SYS_OPNE_LV", 12));
    EXPECT_TRUE(isOpen(MAIN));
    command("level 12");
    view(LEVEL_UP).onCloseSelfView();
    view(OPEN_FUNC);
    tap("OpenFuncView/Button_1");
    EXPECT_FALSE(isOpen(OPEN_FUNC));
    EXPECT_FALSE(cache().Player->unOpenList.contains("adventure.AdventureView"));
}

TEST_F(CityJourney, TheTimedItemIsUsedOnlyWhenItsTimeIsUp) {
    constexpr int egg = 221015065;
    loginAs("novice");
    command(fmt::format("give {}", egg));
    tap("MainView/img_em");
    tap("OpenFuncView/Button_1_3");
    EXPECT_EQ(role().count(egg), 1);

    quit();
    clock.advance(3 * 3600);
    loginAs("novice");
    EXPECT_EQ(text("img_em/Text_caption"), tr("MAILVIEW_GET"));
    tap("MainView/img_em");
    tap("OpenFuncView/Button_1_3");
    EXPECT_EQ(role().count(egg), 0);
}

TEST_F(CityJourney, TheHubLocksItsTilesByLevelAndWithholdsSomeInReview) {
    loginAs("novice");
    tap("MainTopLayerView/Tab_5");
    tap("FubenView/Tile_1");
    EXPECT_EQ(takeToast(), tr("SYS_OPNE_LV", 17));
    look("hub-locked");
    tap("FubenView/Button_close");

    quit();
    loginAs("veteran");
    globals().g_ios_state = 0;
    tap("MainTopLayerView/Tab_5");
    EXPECT_FALSE(find("FubenView/Lock"));
    EXPECT_FALSE(find("FubenView/Tile_5"));
    look("hub-open");
}

TEST_F(CityJourney, MusicStaysOffAfterARestart) {
    loginAs("veteran");
    mgr().ViewMgr->showView(SETTINGS);
    tap("SettingsView/Button_music");
    quit();
    loginAs("veteran");
    mgr().Sound->init();
    EXPECT_FALSE(mgr().Sound->isOpenMusic());
}

TEST_F(CityJourney, TheCodeBoxRedeemsAGiftOnceAndOpensTheConsole) {
    settings["debug_panel_code"] = std::string("sesame");
    loginAs("veteran");
    mgr().ViewMgr->showView(SETTINGS);
    const auto submit = [&](std::string_view code) {
        type("SettingsView/Edit_code", code);
        tap("SettingsView/Button_code");
    };
    const int64_t diamonds = cache().Fortune->getZs();
    submit("WELCOME");
    view(PACKGETITEM).closeSelfView();
    submit("WELCOME");
    EXPECT_EQ(takeToast(), tr("GIFT_CODE_TIPS2"));
    EXPECT_EQ(cache().Fortune->getZs(), diamonds + 200);

    submit("  sesame ");
    tap("DebugView/Button_console");
    type("DebugTestView/Edit_command", "money 2 77");
    tap("DebugTestView/Button_send");
    EXPECT_EQ(cache().Fortune->getZs(), 77);
}

}  // namespace
}  // namespace gb
