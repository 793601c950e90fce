/*
 * Turns amounts, times and tagged texts into what the player reads. Amounts are shown in one of
 * two units, and the helper that is called decides whether the decimal is rounded or cut off.
 * Worded times, save the countdown, are split into units and then given to durationText, which
 * picks one key by the largest unit that is not 0. The filters walk code points, and
 * G_RenderStrKey cuts out one tag at a time for parseTag to sort.
 */
#include "conf/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "conf/text.h"
#include "engine/base/utf8.h"

namespace gb {
namespace {

constexpr int64_t tenThousand = 10'000;
constexpr int64_t million = 1'000'000;
constexpr int64_t hundredMillion = 100'000'000;
constexpr std::string_view digits = "0123456789";

// Any unit other than the hundred million gets the name of the ten thousand, so a third unit needs
// its own case here.
std::string unitName(int64_t unit) {
    return unit == hundredMillion ? tr("SYS_DEC6") : tr("SYS_DEC7");
}

// Rounding can lift the figure: 19999 in units of ten thousand reads as 2.0.
std::string roundedIn(int64_t unit, int64_t amount) {
    return fmt::format("{:.1f}{}", double(amount) / double(unit), unitName(unit));
}

std::string cutOffIn(int64_t unit, int64_t amount) {
    // For 1234567 in units of ten thousand the remainder is 4567, which over 1000 gives 4, so the
    // text reads 123.4. A tenth of 0 is left out with its point.
    const int64_t tenths = amount % unit / (unit / 10);
    if (tenths == 0) return fmt::format("{}{}", amount / unit, unitName(unit));
    return fmt::format("{}.{}{}", amount / unit, tenths, unitName(unit));
}

bool isKept(char32_t c) {
    // The last range also takes in the signs among and after the letters, such as '_' and '['.
    const bool ascii = c == 0 || (c >= '0' && c <= '9') || (c >= '@' && c <= '~');
    return ascii || (c >= 0x2000 && c <= 0x9FFF);
}

/// `tag` runs from its opening bracket to its closing one.
TextSegment parseTag(std::string_view tag, int styleCount) {
    const std::string_view inner = tag.substr(1, tag.size() - 2);
    if (inner.starts_with("p=")) {
        const size_t separator = inner.find_first_not_of(digits, 2);
        // Exactly one character, whatever it is, may stand between the number and "t=". In
        // "p=1,t=styled" it is at index 3, so the text starts at index 6.
        if (separator != inner.npos && inner.substr(separator + 1).starts_with("t=")) {
            int style = 0;
            // Without digits, or with a number too large for an int, from_chars leaves the style
            // at 0.
            std::from_chars(inner.data() + 2, inner.data() + separator, style);
            return {.text = std::string(inner.substr(separator + 3)),
                    .style = style <= styleCount ? style : 0};
        }
    }
    // If there is no inner bracket, rfind gives npos and adding 1 wraps it to 0, so the whole
    // inner text is tested.
    const std::string_view last = inner.substr(inner.rfind('[') + 1);
    if (!last.empty() && last.find_first_not_of(digits) == last.npos) return {.name = std::string(last)};
    return {.text = std::string(tag)};
}

}  // namespace

std::string G_transFormMoney(int64_t amount) {
    if (amount >= hundredMillion) return roundedIn(hundredMillion, amount);
    // The unit starts at a million, not at ten thousand: 999999 stays in full, and 1000000 becomes
    // 100 of the unit.
    if (amount >= million) return cutOffIn(tenThousand, amount);
    return std::to_string(std::max<int64_t>(amount, 0));
}

std::string G_transFormMoney_w(int64_t amount) {
    if (amount >= hundredMillion) return cutOffIn(hundredMillion, amount);
    if (amount >= tenThousand) return cutOffIn(tenThousand, amount);
    return std::to_string(std::max<int64_t>(amount, 0));
}

std::string G_FormatPower(int64_t power) {
    return power >= tenThousand ? roundedIn(tenThousand, power) : std::to_string(power);
}

std::string formatNumberToTimeString(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    // The width is a minimum, so the hours can grow: 360000 seconds gives 100:00:00.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

Duration Duration::of(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    // 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds.
    return {.days = seconds / 86400,
            .hours = seconds % 86400 / 3600,
            .minutes = seconds % 3600 / 60,
            .seconds = seconds % 60};
}

std::string durationText(const Duration& left, const DurationKeys& keys) {
    if (left.days > 0) return tr(keys.days, left.days, left.hours, left.minutes, left.seconds);
    if (left.hours > 0) return tr(keys.hours, left.hours, left.minutes, left.seconds);
    if (left.minutes > 0) return tr(keys.minutes, left.minutes, left.seconds);
    return tr(keys.seconds, left.seconds);
}

std::string G_getTimeStr(int64_t seconds) {
    return durationText(Duration::of(seconds), durationKeys);
}

std::string G_getCountdownStr(int64_t seconds) {
    const Duration left = Duration::of(seconds);
    std::string text = left.days > 0 ? tr("DUI_DEC_71", left.days) : "";
    return text + tr("DUI_DEC_90", left.hours) + tr("DUI_DEC_91", left.minutes) +
           tr("DUI_DEC_92", left.seconds);
}

std::string G_getLimitTimeStr(int64_t seconds) {
    return seconds <= 0 ? tr("RICH_RANK_DESC37") : limitedWaitStr(seconds);
}

std::string limitedWaitStr(int64_t seconds) {
    return durationText(Duration::of(seconds), limitedKeys);
}

std::string G_getHmsStr(int64_t seconds) {
    if (seconds <= 0) return "";
    // The hours run on past a day.
    const Duration left = Duration::of(seconds);
    // The days stay 0, so durationText never reaches the null key. 90061 seconds give 25 hours, 1
    // minute and 1 second.
    return durationText({.hours = seconds / 3600, .minutes = left.minutes, .seconds = left.seconds},
                        {"DOUBLE_DEC6", "DOUBLE_DEC5", "DOUBLE_DEC2", nullptr});
}

std::string trimmed(std::string text) {
    constexpr const char* blanks = " \t\n\r";
    // For a text of blanks alone, npos + 1 wraps to 0 and the first erase empties it, which leaves
    // the second nothing to remove.
    return text.erase(text.find_last_not_of(blanks) + 1).erase(0, text.find_first_not_of(blanks));
}

std::string G_filterChar(std::string_view text) {
    return G_SplitStr(text, "");
}

std::string G_SplitStr(std::string_view text, std::string_view separator) {
    std::string result;
    for (const char32_t c : utf8::decode(text)) {
        if (!isKept(c)) continue;
        // The separator goes in only once something has been kept, so dropped characters leave no
        // doubled or leading one.
        if (!result.empty()) result += separator;
        utf8::append(result, c);
    }
    return result;
}

std::vector<TextSegment> G_RenderStrKey(std::string_view text, int styleCount) {
    std::vector<TextSegment> segments;
    while (!text.empty()) {
        const size_t open = text.find('[');
        const size_t close = text.find(']', open);
        // Without an opening bracket the search for the closing one starts at npos and fails too,
        // so this test covers both cases.
        if (close == text.npos) {
            segments.push_back({.text = std::string(text)});
            break;
        }
        if (open > 0) segments.push_back({.text = std::string(text.substr(0, open))});
        segments.push_back(parseTag(text.substr(open, close - open + 1), styleCount));
        text.remove_prefix(close + 1);
    }
    return segments;
}

}  // namespace gb
