/*
 * Checks the refusals of world chat, each with its own status code.
 */
#include "message/chat.h"
#include "support/stand_in_test.h"

namespace gb::dev {
namespace {

class ChatRules : public StandInTest {
protected:
    int32_t say(std::string text) {
        return ann->ask<ChatSendReply>(ChatSendRequest{.contentStr = std::move(text)}).status;
    }
};

TEST_F(ChatRules, AWorldLineBelowItsLevelOrEmptyIsRefusedWithItsOwnCode) {
    command("level 39");
    EXPECT_EQ(say("你好"), status::levelTooLow);
    // Level 40 is the first that may speak, so the text itself is now judged. The long line has 26
    // characters.
    command("level 40");
    for (const auto& [text, expected] :
         {std::pair{"你好", int32_t{status::ok}},
          {"", status::illegal},
          {"一二三四五六七八九十一二三四五六七八九十一二三四五六", chat_status::lineTooLong}}) {
        EXPECT_EQ(say(text), expected) << text;
    }
}

}  // namespace
}  // namespace gb::dev
