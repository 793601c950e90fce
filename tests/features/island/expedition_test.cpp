/*
 * Checks the figures of the expedition screens and the wording of a friend's or enemy's last time
 * online. The bonus exists as a percentage and as whole hundredths of one, and the two have to
 * agree; the preview applies a bonus to a base amount.
 */
#include "cache/dig.h"
#include "conf/text.h"
#include "features/island/dig_friend.h"
#include "features/island/dig_set_view.h"
#include "support/model_test.h"

namespace gb {
namespace {

using ExpeditionFigures = ModelTest;

TEST_F(ExpeditionFigures, TheCardBonusGrowsWithPowerUpToItsCapAndThePreviewRoundsHalfUp) {
    // Growth slows with power: the first 50000 add 50 points, the next 100000 only 25.
    const std::pair<int64_t, double> bonuses[] = {{0, 5}, {50000, 55}, {150000, 80}, {100'000'000, 100}};
    for (const auto& [power, bonus] : bonuses) EXPECT_DOUBLE_EQ(expedition::cardBonus(power), bonus) << power;
    EXPECT_DOUBLE_EQ(expedition::cardBonus(1234), 7.41) << "to hundredths";
    // The server's figure in hundredths, which the progress screen shows, is the same, rounded the same way.
    const std::pair<int64_t, int> cardAdds[] = {{0, 500}, {1234, 741}, {1240, 742}, {150000, 8000}};
    for (const auto& [power, cardAdd] : cardAdds) EXPECT_EQ(expedition::cardAddOf(power), cardAdd) << power;

    EXPECT_EQ(expedition::preview(333, 5), 350) << "349.65 goes up";
    EXPECT_EQ(expedition::preview(1000, 55), 1550);
    EXPECT_EQ(expedition::preview(10, 5), 11) << "10.5 goes up";
    // 1.13 has no exact double, so 50 * 1.13 can come out just below 56.5 and then round down.
    // This tie guards against that.
    EXPECT_EQ(expedition::preview(50, 13), 57) << "56.5 goes up";
    EXPECT_EQ(expedition::preview(0, 100), 0);
}

TEST_F(ExpeditionFigures, LastOnlineReadsInHoursUpToADay) {
    Texts texts;
    const Current<Texts> currentTexts{texts};
    // The limits belong to the lower wording: 3600 is not yet an hour and 86400 still reads as 24
    // hours, while one second more changes each.
    const std::pair<int, std::string> cases[] = {{3600, tr("MAILVIEW_MSG_NOLONG")},
                                                 {3601, tr("MAILVIEW_MSG", 1)},
                                                 {86400, tr("MAILVIEW_MSG", 24)},
                                                 {86401, tr("MAILVIEW_MSG_Day", 1)},
                                                 {0, tr("GUILD_DEC_ONLINE_1")}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(islandLastOnline(seconds, true), shown) << seconds;
    // The same zero seconds give a text when the flag is true and nothing when it is false.
    EXPECT_EQ(islandLastOnline(0, false), "") << "an enemy online now";
}

}  // namespace
}  // namespace gb
