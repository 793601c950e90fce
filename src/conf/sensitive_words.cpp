/*
 * Checks player text in two independent ways: against a set of banned words, and against weighted
 * patterns whose weights are summed. Both work on bytes, and both tables are loaded by the
 * constructor.
 */
#include "conf/sensitive_words.h"

namespace gb {
namespace {

// In bytes; a listed word of a single byte is never matched.
constexpr size_t shortestWord = 2;
constexpr std::string_view anyRun = ".-";

struct WordList {
    std::vector<std::string> filter;
};
BOOST_DESCRIBE_STRUCT(WordList, (), (filter))

bool occurs(std::string_view pattern, std::string_view text) {
    const size_t gap = pattern.find(anyRun);
    const size_t start = text.find(pattern.substr(0, gap));
    if (start == std::string_view::npos) return false;
    // The leftmost match leaves the longest rest, so no other start needs trying. For "ab.-cd" in
    // "xabyycd", "ab" is found at 1 and "cd" is then sought in "yycd".
    return gap == std::string_view::npos ||
           occurs(pattern.substr(gap + anyRun.size()), text.substr(start + gap));
}

std::string patternOf(const SpamPatternRow& row) {
    const int64_t* number = std::get_if<int64_t>(&row.pattern);
    return number ? std::to_string(*number) : std::get<std::string>(row.pattern);
}

}  // namespace

ChatSensitiveWordsConf::ChatSensitiveWordsConf()
    : BaseConf("ChatSensitiveWordsConf"), chatSensitiveWords_("SensitiveWorlds") {
    const auto list = loadDocument<WordList>("filter_text");
    words_.insert(list.filter.begin(), list.filter.end());
}

bool ChatSensitiveWordsConf::isContentSpecialChar(std::string_view text) const {
    // Tries every start and every length from there, so the cost grows with the square of the
    // text's length.
    for (; !text.empty(); text.remove_prefix(1)) {
        for (size_t length = shortestWord; length <= text.size(); ++length)
            if (words_.contains(text.substr(0, length))) return true;
    }
    return false;
}

bool ChatSensitiveWordsConf::checkChatWords(std::string_view text) const {
    double sum = 0;
    // A pattern adds its weight once, however often it occurs.
    for (const SpamPatternRow& row : chatSensitiveWords_)
        if (occurs(patternOf(row), text)) sum += row.weight;
    return sum >= 1;
}

}  // namespace gb
