/*
 * Pins the field codes of the cornucopia and red packet messages, so that a changed field type or
 * order is noticed.
 */
#include <gtest/gtest.h>

#include "message/activity.h"
#include "message/cornucopia.h"
#include "message/msg_packet.h"

namespace gb {
namespace {

template <class Message>
std::vector<std::string> codes() {
    return definitionOf<Message>().fmt();
}

TEST(LotteryWheelMessages, SpeakTheAgreedFormats) {
    using Codes = std::vector<std::string>;
    EXPECT_EQ(codes<CornucopiaReply>(), (Codes{"&i", "i"}));
    EXPECT_EQ(codes<CornucopiaDrawReply>(), (Codes{"&i", "i", "i"}));
    EXPECT_EQ(codes<RedPacketReelsReply>(), (Codes{"i", "i", "i"}));
    EXPECT_EQ(codes<RedPacketRollReply>(), (Codes{"i", "i"}));
    // A request without fields has an empty list of codes.
    EXPECT_EQ(codes<CornucopiaRequest>(), Codes{});
}

}  // namespace
}  // namespace gb
