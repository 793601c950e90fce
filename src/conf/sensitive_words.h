#pragma once

#include <set>

#include "conf/base_conf.h"

namespace gb {

struct SpamPatternRow {
    /// A number stands for its digits. In a text, ".-" stands for any run of bytes.
    std::variant<int64_t, std::string> pattern;
    double weight = 0;
};
BOOST_DESCRIBE_STRUCT(SpamPatternRow, (), (pattern, weight))

/// Tests what a player writes for others to read.
class ChatSensitiveWordsConf : public BaseConf {
public:
    ChatSensitiveWordsConf();

    /// True when the text contains a banned word.
    bool isContentSpecialChar(std::string_view text) const;
    /// True when the text looks like advertising: the weights of its patterns add up to 1.
    bool checkChatWords(std::string_view text) const;

private:
    std::set<std::string, std::less<>> words_;
    Table<SpamPatternRow> chatSensitiveWords_;
};

}  // namespace gb
