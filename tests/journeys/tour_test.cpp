// The benchmarks' tour of the screens, a feature at a time, at the shortest design height and at the tallest:
// every screen on its way is inspected as a journey's are, so that a layout that does not follow the height
// fails here, and a tap on the bare frame of any of its panels must reach nothing that lies beneath. Each
// route starts afresh from the veteran as he has logged in.

#include "cache/player.h"
#include "support/panel_holes.h"
#include "veteran.h"

namespace gb {
namespace {

/// The design height of the tallest phones that the layouts follow, 640 by 1422 for 9 by 20.
constexpr int tallestHeight = 1422;

/// While the pictures of every test are taken at one height, the tour at the other height waits for its turn.
std::optional<int> heightOfPictures() {
    const char* height = std::getenv("GLYPHBEAST_HEIGHT");
    if (!std::getenv("GLYPHBEAST_SHOTS") || !height) return std::nullopt;
    return std::stoi(height);
}

using FeatureAndHeight = std::tuple<size_t, int>;

class Tour : public testing::WithParamInterface<FeatureAndHeight>, public bench::Veteran {
protected:
    Tour() : Veteran(float(heightOfPictures().value_or(height()))) {}

    void SetUp() override {
        if (heightOfPictures().value_or(height()) != height())
            GTEST_SKIP() << "the pictures are taken at " << *heightOfPictures() << " high";
    }

    static const bench::Feature& feature() { return bench::features()[std::get<0>(GetParam())]; }
    static int height() { return std::get<1>(GetParam()); }

    /// Taps the bare frame of every panel in sight, between its contents and in its margins, where nothing of
    /// its own answers: nothing beneath it may take the touch, and nothing opens, closes or speaks.
    void tapEveryPanelsFrame() {
        const std::set<std::string> before = openViewNames();
        takeToast();
        for (const FramePoint& point : panelFrames(*stage().scene())) {
            if (point.fallsThrough) {
                ADD_FAILURE() << point.describe();
            } else if (point.reached == point.panel) {
                stage().press(point.place);
                stage().release(point.place);
            }
        }
        settle();
        EXPECT_EQ(openViewNames(), before);
        EXPECT_EQ(takeToast(), "");
    }
};

TEST_P(Tour, ShowsEveryScreenWhole) {
    for (const bench::Route& route : feature().routes) {
        SCOPED_TRACE(route.screen);
        startAfresh();
        open(route);
        settle();
        tapEveryPanelsFrame();
        returnToCity();
    }
}

class StartingAfresh : public bench::Veteran {};

TEST_F(StartingAfresh, ShowsTheVeteranAsHeLoggedInWhateverTheRouteBeforeChanged) {
    constexpr std::string_view stamina = "HeadView/Text_stamina";
    const std::string full = text(stamina);
    const Id64 guild = cache().Player->getGuildId();
    ASSERT_TRUE(guild);
    command("property 40411 0");
    command("guild leave");
    command("mail 102");
    settle();
    ASSERT_NE(text(stamina), full);
    ASSERT_NE(role().profile().guildId, guild);
    constexpr std::string_view newMail = "测试邮件1";
    tap("MainView/Panel_youxiang");
    node("MailView");
    ASSERT_TRUE(shows(newMail));
    returnToCity();

    startAfresh();
    EXPECT_EQ(text(stamina), full);
    EXPECT_EQ(role().profile().guildId, guild);
    EXPECT_EQ(cache().Player->getGuildId(), guild);
    tap("MainView/Panel_youxiang");
    node("MailView");
    EXPECT_FALSE(shows(newMail)) << "the mail sent since the veteran logged in";
}

INSTANTIATE_TEST_SUITE_P(Features, Tour,
                         testing::Combine(testing::Range(size_t(0), bench::features().size()),
                                          testing::Values(int(CONFIG_SCREEN_HEIGHT), tallestHeight)),
                         [](const testing::TestParamInfo<FeatureAndHeight>& info) {
                             return fmt::format("{}_{}", bench::features()[std::get<0>(info.param)].name,
                                                std::get<1>(info.param));
                         });

}  // namespace
}  // namespace gb
