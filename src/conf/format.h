#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

/// An amount in full below a million, then in 万 and 亿: 999999, 123.4万, 1.2亿.
std::string G_transFormMoney(int64_t amount);
/// An amount in 万 from ten thousand on. The decimal is cut off, not rounded.
std::string G_transFormMoney_w(int64_t amount);
/// 9999, 1.2万.
std::string G_FormatPower(int64_t power);

/// 01:02:05.
std::string formatNumberToTimeString(int64_t seconds);

/// A time left in whole days, and the hours, minutes and seconds of the rest.
struct Duration {
    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;

    /// Nothing below 0.
    static Duration of(int64_t seconds);
};

/// The text keys of a time left by its largest unit: the seconds alone; the minutes and seconds; the hours,
/// minutes and seconds; the days down to the seconds.
struct DurationKeys {
    const char* seconds;
    const char* minutes;
    const char* hours;
    const char* days;
};
/// The keys of `G_getTimeStr`.
inline constexpr DurationKeys durationKeys{"HSUI_DESC4", "HSUI_DESC5", "HSUI_DESC6", "HSUI_DESC43"};
/// The keys of the limited hub's time.
inline constexpr DurationKeys limitedKeys{"RICH_RANK_DESC9", "RICH_RANK_DESC10", "RICH_RANK_DESC11",
                                          "RICH_RANK_DESC12"};

/// How every countdown reads, whichever keys its screen names: from its largest unit that is not 0 down to
/// the seconds, in the same words.
std::string durationText(const Duration& left, const DurationKeys& keys);
/// A duration in words, from its largest unit down to seconds.
std::string G_getTimeStr(int64_t seconds);

/// An activity's countdown: days (only when there are any), hours, minutes and seconds, run together.
std::string G_getCountdownStr(int64_t seconds);
/// The limited hub's title: the largest unit first, and the words for an offer that is over at 0.
std::string G_getLimitTimeStr(int64_t seconds);
/// The same words for a wait that comes round again, such as a daily settlement: 0 seconds at 0 or less.
std::string limitedWaitStr(int64_t seconds);
/// Hours (not wrapped into days), minutes and seconds, from the largest that is not 0; empty at 0.
std::string G_getHmsStr(int64_t seconds);
/// Without the blanks at its ends.
std::string trimmed(std::string text);
/// Keeps digits, letters and Chinese; drops blanks, most punctuation and other scripts.
std::string G_filterChar(std::string_view text);
/// What `G_filterChar` keeps, with `separator` between the characters.
std::string G_SplitStr(std::string_view text, std::string_view separator);

/// A stretch of a tagged text.
struct TextSegment {
    std::string text;
    /// The number, from 1, of its style in the caller's list; 0 for plain text.
    int style = 0;
    /// The digits that name an emoticon, in place of text.
    std::string name;

    bool operator==(const TextSegment&) const = default;
};

/// Splits a text at its tags: "[p=1,t=styled]" and the emoticon "[12]". Any other tag is plain text.
std::vector<TextSegment> G_RenderStrKey(std::string_view text, int styleCount);

}  // namespace gb
