/*
 * Checks the small building blocks of the engine: the log sink, callbacks and signals tied to an
 * owner, the clock's calendar and the UTF-8 functions. The signal tests collect what was heard in
 * one string, so that the order of the calls is checked along with their number.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/callback.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"

namespace gb {
namespace {

/// Counts the times that it is formatted.
struct Formatted {
    int* times;
};

}  // namespace
}  // namespace gb

// A specialization has to stand in a namespace that encloses fmt's, so gb is closed here and
// opened again below. It must also come before the first log call that formats the type.
template <>
struct fmt::formatter<gb::Formatted> : fmt::formatter<int> {
    auto format(const gb::Formatted& counted, format_context& context) const {
        // Prints the count after raising it, so the text of a line tells how many had been
        // formatted by then.
        return fmt::formatter<int>::format(++*counted.times, context);
    }
};

namespace gb {
namespace {

TEST(Log, ALineBelowWhatTheSinkTakesIsNeitherFormattedNorWritten) {
    int times = 0;
    std::vector<std::string> lines;
    const log::Sink previous = log::setSink(
        {[&](log::Level, std::string_view line) { lines.emplace_back(line); }, log::Level::info});
    log::debug("debug {}", Formatted{&times});
    log::write(log::Level::debug, "debug");
    log::info("info {}", Formatted{&times});
    log::error("error {}", Formatted{&times});
    // Put back before the checks, because the sink writes into the local `lines`.
    log::setSink(previous);
    EXPECT_EQ(times, 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"info 1", "error 2"}));
}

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

TEST(Signal, PassesByAnOwnerThatDoesNotListenAndTellsItSo) {
    Signal<int> changed;
    Owner listener, other;
    std::string heard;
    changed.connect(&listener, [&](int value) { heard += fmt::format("{} ", value); });
    changed.connect(&other, [&](int value) { heard += fmt::format("other {} ", value); });
    // A timer's callback tied to the same owner runs on, as a closing screen's animation does.
    const Callback<> timer{&listener, [&] { heard += "timer "; }};

    changed(1);
    EXPECT_FALSE(listener.takeMissed());
    listener.setListening(false);
    changed(2);
    changed(3);
    timer();
    listener.setListening(true);
    // Two signals were missed, but they leave one mark, and reading it clears it.
    EXPECT_TRUE(listener.takeMissed());
    EXPECT_FALSE(listener.takeMissed());
    EXPECT_FALSE(other.takeMissed());
    changed(4);
    EXPECT_EQ(heard, "1 other 1 other 2 other 3 timer 4 other 4 ");

    // Ties cut while it does not listen keep it deaf to what it connects afterwards.
    heard.clear();
    listener.setListening(false);
    // Cutting drops the first connection for good, so 6 is heard only through the new one, which
    // now comes after `other`.
    listener.cutTies();
    changed.connect(&listener, [&](int value) { heard += fmt::format("again {} ", value); });
    changed(5);
    listener.setListening(true);
    changed(6);
    EXPECT_EQ(heard, "other 5 other 6 again 6 ");
}

TEST(Signal, SkipsAListenerThatAnEarlierOneSilenced) {
    Signal<> closing;
    Owner first, second;
    std::string heard;
    closing.connect(&first, [&] {
        heard += "first ";
        second.setListening(false);
    });
    closing.connect(&second, [&] { heard += "second "; });
    // Whether an owner listens is asked when its turn comes, not when the signal starts.
    closing();
    EXPECT_EQ(heard, "first ");
    EXPECT_TRUE(second.takeMissed());
}

TEST(Clock, ConvertsBothWaysInItsOwnTimeZone) {
    // The moment is 16:30 UTC on 29 February 2024, a leap day; eight hours east it is already
    // Friday, 1 March, 00:30.
    const SteppedClock clock(1'709'224'200, 8 * 3600);
    const Date date = clock.toDate(clock.now());
    EXPECT_EQ(std::tie(date.year, date.month, date.day, date.hour, date.minute, date.weekday),
              std::tuple(2024, 3, 1, 0, 30, 5));
    EXPECT_EQ(clock.toTime(date), clock.now());
}

TEST(Utf8, CountsCodePointsAndSurvivesBrokenBytes) {
    EXPECT_EQ(utf8::prefix("灵纹a兽", 3), "灵纹a");
    EXPECT_EQ(utf8::encode(utf8::decode("aé灵𝄞")), "aé灵𝄞");
    // An overlong pair and a character cut short each become one replacement mark, not one per
    // byte.
    EXPECT_EQ(utf8::decode("\xC0\x80x\xE7\x81"), U"\uFFFDx\uFFFD");
}

}  // namespace
}  // namespace gb
