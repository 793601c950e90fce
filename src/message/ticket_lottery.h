#pragma once

#include "message/records.h"

// The ticket lottery: 116156 to 116159. Recharges buy numbered tickets, and each draw picks 17 of them in
// five tiers that share the diamond pool.

namespace gb {

struct LotteryInfoRequest {
    static constexpr MsgId msgId = 116156;
};
BOOST_DESCRIBE_STRUCT(LotteryInfoRequest, (), ())

/// The period whose draws are over.
inline constexpr int32_t lotteryEnded = -1;

struct LotteryInfoReply : Reply {
    static constexpr MsgId msgId = 516156;
    /// Until the next draw.
    int32_t awardDownTime = 0;
    /// Until the activity ends.
    int32_t actLeftTime = 0;
    /// The tickets that the player holds for the coming draw.
    int32_t tickyNum = 0;
    /// The period of the coming draw, from 1; `lotteryEnded` after the last one.
    int32_t peiod = 0;
    /// The ticket that won the last special prize; 0 while none has.
    int32_t lastSpecialTickey = 0;
    std::string lastSpecialName;
    /// What that ticket won.
    int32_t specGotZs = 0;
    /// The diamonds that the coming draw shares out.
    int32_t zsPool = 0;
};
BOOST_DESCRIBE_STRUCT(LotteryInfoReply, (),
                      (awardDownTime, actLeftTime, tickyNum, peiod, lastSpecialTickey, lastSpecialName,
                       specGotZs, zsPool))

/// A page of the player's tickets for the coming draw.
struct MyTicketsRequest {
    static constexpr MsgId msgId = 116157;
    /// From 1.
    int32_t pageNum = 1;
};
BOOST_DESCRIBE_STRUCT(MyTicketsRequest, (), (pageNum))

/// One page of a list of tickets.
struct TicketPage {
    int32_t pageNum = 0;
    /// In the whole list.
    int32_t tickeyNum = 0;
    /// This page's, at most 28.
    std::vector<int32_t> tickeyList;
};
BOOST_DESCRIBE_STRUCT(TicketPage, (), (pageNum, tickeyNum, tickeyList))

struct MyTicketsReply : Reply, TicketPage {
    static constexpr MsgId msgId = 516157;
};
BOOST_DESCRIBE_STRUCT(MyTicketsReply, (TicketPage), ())

struct LotteryWinnersRequest {
    static constexpr MsgId msgId = 116158;
};
BOOST_DESCRIBE_STRUCT(LotteryWinnersRequest, (), ())

struct LotteryWinner {
    /// 1 to 17: 1 the special prize, 2 the first, 3 and 4 the second, 5 to 7 the third, the rest take part.
    int32_t rank = 0;
    int32_t tickey = 0;
    std::string roleName;
    /// Diamonds won.
    int32_t gotZs = 0;
};
BOOST_DESCRIBE_STRUCT(LotteryWinner, (), (rank, tickey, roleName, gotZs))

struct LotteryWinnersReply : Reply {
    static constexpr MsgId msgId = 516158;
    /// The period of the draw listed.
    int32_t peiod = 0;
    std::vector<LotteryWinner> awardUsers;
};
BOOST_DESCRIBE_STRUCT(LotteryWinnersReply, (), (peiod, awardUsers))

/// A page of the player's tickets in the last draw.
struct DrawnTicketsRequest {
    static constexpr MsgId msgId = 116159;
    int32_t pageNum = 1;
};
BOOST_DESCRIBE_STRUCT(DrawnTicketsRequest, (), (pageNum))

struct DrawnTicketsReply : Reply, TicketPage {
    static constexpr MsgId msgId = 516159;
};
BOOST_DESCRIBE_STRUCT(DrawnTicketsReply, (TicketPage), ())

}  // namespace gb
