/*
 * Pins the wire format of the lottery and monopoly messages as lists of codes and sends one reply
 * through writer and reader. The codes come from the reflected fields, so adding, removing or
 * reordering a field with another code fails here.
 */
#include <gtest/gtest.h>

#include "message/activity.h"
#include "message/monopoly.h"
#include "message/msg_packet.h"

namespace gb {
namespace {

template <class Message>
std::vector<std::string> codes() {
    return definitionOf<Message>().fmt();
}

TEST(LotteryMessages, SpeakTheAgreedFormats) {
    using Codes = std::vector<std::string>;
    EXPECT_EQ(codes<LuckyStarPraiseRequest>(), Codes{"L"});
    EXPECT_EQ(codes<LuckyStar2PraiseRequest>(), Codes{"L"});
    EXPECT_EQ(codes<LuckyStarReply>(), (Codes{"i", "i", "i", "#", "i", "i", "i", "i", "i"}));
    EXPECT_EQ(codes<LuckyStarDrawReply>(), (Codes{"i", "&$LuckyStarPrize;"}));
    EXPECT_EQ(codes<LuckyStar2BoxReply>(), (Codes{"#", "&$RewardInfo;", "i"}));
    EXPECT_EQ(codes<LuckyStarRankReply>(), Codes{"&$LuckyStarRanked;"});

    // Parentheses, not braces: eleven copies of "i". The three replies checked against it share
    // this layout, so a change to one has to be made to all.
    Codes board(11, "i");
    board.push_back("&$RewardInfo;");
    EXPECT_EQ(codes<MonopolyReply>(), board);
    EXPECT_EQ(codes<MonopolyRollReply>(), board);
    EXPECT_EQ(codes<MonopolyLuckyDiceReply>(), board);
    // The same record appears first as a list, marked by & and the semicolon, and then as a single
    // value.
    EXPECT_EQ(codes<MonopolyRankReply>(), (Codes{"&$MonopolyRanked;", "$MonopolyRanked"}));
    EXPECT_EQ(codes<MonopolyShopReply>(), Codes{"#"});
    EXPECT_EQ(codes<MonopolyTourReply>(), (Codes{"#", "&$RewardInfo;"}));
    EXPECT_EQ(codes<MonopolyShopRequest>(), (Codes{"i", "i", "i"}));
}

TEST(LotteryMessages, TheBoardGoesOutEmptyAndComesBackWhole) {
    // The length 12 is given because the text contains zero bytes, at which a plain literal would
    // end.
    EXPECT_EQ(MsgPacket::createPacket(MonopolyRequest{}),
              std::string("\0\0\0\x08\0\x01\xc5\xf3\0\0\0\x01", 12));

    MonopolyRollReply sent;
    sent.curStep = 5;
    sent.point = 6;
    sent.movePoint = -2;
    sent.shopExists = 1;
    sent.awards = {{.mId = 221051001, .amount = 30000}};
    const std::array definitions{&definitionOf<MonopolyRollReply>()};
    const Protocol protocol(definitions);
    const auto records =
        MsgPacket(MsgPacket::Side::client, protocol).splitPacket(MsgPacket::createPacket(sent));
    ASSERT_EQ(records.size(), 1u);
    const MonopolyRollReply& read = *records[0].as<MonopolyRollReply>();
    // 5 - (-2) = 7, so the negative move has kept its sign.
    EXPECT_EQ(read.curStep - read.movePoint, 7);
    EXPECT_EQ(read.shopExists, 1);
    ASSERT_EQ(read.awards.size(), 1u);
    EXPECT_EQ(read.awards[0].amount, 30000);
}

}  // namespace
}  // namespace gb
