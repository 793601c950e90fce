#include <gtest/gtest.h>

#include "engine/base/callback.h"
#include "engine/base/clock.h"
#include "engine/base/utf8.h"

namespace gb {
namespace {

TEST(Callback, NeverRunsOnceItsOwnerHasGone) {
    int calls = 0;
    auto owner = std::make_unique<Owner>();
    const Weak<Owner> handle = owner.get();
    const Callback<> callback{owner.get(), [&] { ++calls; }};
    callback();
    owner.reset();
    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST(Clock, ConvertsBothWaysInItsOwnTimeZone) {
    const SteppedClock clock(1'709'224'200, 8 * 3600);
    const Date date = clock.toDate(clock.now());
    EXPECT_EQ(std::tie(date.year, date.month, date.day, date.hour, date.minute, date.weekday),
              std::tuple(2024, 3, 1, 0, 30, 5));
    EXPECT_EQ(clock.toTime(date), clock.now());
}

TEST(Utf8, CountsCodePointsAndSurvivesBrokenBytes) {
    EXPECT_EQ(utf8::prefix("灵纹a兽", 3), "灵纹a");
    EXPECT_EQ(utf8::encode(utf8::decode("aé灵𝄞")), "aé灵𝄞");
    EXPECT_EQ(utf8::decode("\xC0\x80x\xE7\x81"), U"\uFFFDx\uFFFD");
}

}  // namespace
}  // namespace gb
