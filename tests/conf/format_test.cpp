/*
 * Compares the number, clock and text helpers with the exact strings a player reads, so a change
 * in rounding or in a dropped unit fails on a literal. Two tests walk pairs of actual and expected
 * text, and one measures the countdown helpers against G_getTimeStr. The others cover tag
 * splitting and placeholder filling, where bad input has to show up in the log.
 */
#include "conf/format.h"

#include "conf/text.h"
#include "engine/base/current.h"
#include "support/driver.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

// Driver is a base, so it is built before texts_ and outlives it.
class FormatTest : public testing::Test, public Driver {
    Service<Texts> texts_;
};

TEST_F(FormatTest, AmountsAndDurationsTakeTheirShortForms) {
    // The money forms cut their decimals and drop a zero one: 1234567 is 123.4567万 and reads
    // 123.4万, and 10500 reads 1万. G_FormatPower rounds and keeps the decimal, so 19999 reads 2.0万.
    const std::pair<std::string, const char*> cases[] = {
        {G_transFormMoney(123456789), "1.2亿"},
        {G_transFormMoney(1234567), "123.4万"},
        {G_transFormMoney(1200000), "120万"},
        {G_transFormMoney(999999), "999999"},
        {G_transFormMoney(-5), "0"},
        {G_transFormMoney_w(15999), "1.5万"},
        {G_transFormMoney_w(10500), "1万"},
        {G_transFormMoney_w(205000000), "2亿"},
        {G_FormatPower(19999), "2.0万"},
        {formatNumberToTimeString(3725), "01:02:05"},
        // The clocks in digits run their hours on past a day, as the dice board's does.
        {formatNumberToTimeString(604799), "167:59:59"},
        {formatNumberToTimeString(360000), "100:00:00"},
        {formatNumberToTimeString(0), "00:00:00"},
        {formatNumberToTimeString(-5), "00:00:00"},
        {G_getTimeStr(3600), "1小时0分0秒"},
        {G_getTimeStr(90061), "1天1小时1分1秒"},
        {G_SplitStr("ab c灵!é", ","), "a,b,c,灵"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// The helpers part ways at small values. G_getCountdownStr spells out zero hours and minutes,
// while the others start at the first unit that isn't zero. At 0 one gives a closing notice, one
// "0秒" and one an empty string.
TEST_F(FormatTest, TheActivitiesCountDownFromTheirLargestUnit) {
    constexpr int64_t day = 86400;
    const std::pair<std::string, const char*> cases[] = {
        {G_getCountdownStr(day + 3661), "1天1小时1分1秒"},
        {G_getCountdownStr(59), "0小时0分59秒"},
        {G_getLimitTimeStr(day + 3661), "1天1小时1分1秒"},
        {G_getLimitTimeStr(3601), "1小时0分1秒"},
        {G_getLimitTimeStr(61), "1分1秒"},
        {G_getLimitTimeStr(1), "1秒"},
        {G_getLimitTimeStr(0), "活动已结束"},
        {limitedWaitStr(61), "1分1秒"},
        {limitedWaitStr(0), "0秒"},
        {limitedWaitStr(-5), "0秒"},
        // Hours are not wrapped into days.
        {G_getHmsStr(day + 61), "24小时1分1秒"},
        {G_getHmsStr(61), "1分1秒"},
        {G_getHmsStr(1), "1秒"},
        {G_getHmsStr(0), ""},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

/// Where a screen's rules give no form of their own, its countdown reads in the shared words.
TEST_F(FormatTest, EveryCountdownReadsInTheSameWordsWhicheverKeysItsScreenNames) {
    constexpr int64_t day = 86400;
    // The values reach seconds, minutes, hours and days in turn; the last is 6 days, 1 hour, 6
    // minutes and 38 seconds.
    for (const int64_t left : {int64_t{1}, int64_t{61}, int64_t{3601}, day + 3661, 6 * day + 3998}) {
        const std::string shared = G_getTimeStr(left);
        EXPECT_EQ(limitedWaitStr(left), shared) << left;
        EXPECT_EQ(G_getLimitTimeStr(left), shared) << left;
        // Below an hour G_getCountdownStr still writes its zero hours, so it can't match the
        // shared form.
        if (left >= 3600) {
            EXPECT_EQ(G_getCountdownStr(left), shared) << left;
        }
        // G_getHmsStr lets its hours run past 24, so the two agree only within a day.
        if (left < day) {
            EXPECT_EQ(G_getHmsStr(left), shared) << left;
        } else {
            // The screens that always show the days: the ranking's settlement and the guild's science.
            for (const char* key : {"ACTIVE_TEXT77", "GUILD_DEC63"})
                EXPECT_EQ(tr(key, left / day, left % day / 3600, left % 3600 / 60, left % 60), shared)
                    << key << " " << left;
        }
    }
}

TEST_F(FormatTest, TagsSplitATextAndAnythingElseStaysPlain) {
    using Segments = std::vector<TextSegment>;
    // Brackets around digits become a named segment without text.
    EXPECT_EQ(G_RenderStrKey("[p=1,t=Hero:]hi [12]!", 1),
              (Segments{{"Hero:", 1}, {"hi "}, {.name = "12"}, {"!"}}));
    // A p of 9 or an empty p leaves its text plain, and brackets that form no tag stay in the text
    // as typed.
    EXPECT_EQ(G_RenderStrKey("[p=9,t=a][p=,t=b][x]c[d", 1), (Segments{{"a"}, {"b"}, {"[x]"}, {"c[d"}}));
    EXPECT_TRUE(G_RenderStrKey("", 1).empty());
}

TEST_F(FormatTest, PlaceholdersAreCheckedAndArgumentsAreNeverPatterns) {
    // The "%d%n" argument comes out untouched, because filled-in text is not scanned again. A
    // whole 2 suits %.1f, 3.0 prints as 3 through %s, and the lone % at the end stays.
    EXPECT_EQ(fillPattern("%s %02d%% %.1f %s 5%", {"%d%n", 7, 2, 3.0}), "%d%n 07% 2.0 3 5%");
    EXPECT_TRUE(logs.takeErrors().empty());
    // The three calls fail in different ways: a wrong kind of argument, one too few and one too
    // many.
    fillPattern("%d", {"text"});
    fillPattern("%d %d", {1});
    fillPattern("none", {1});
    EXPECT_EQ(logs.takeErrors().size(), 3u);
    EXPECT_EQ(tr("NO_SUCH_KEY"), "NO_SUCH_KEY");
}

}  // namespace
}  // namespace gb
