#pragma once

#include "message/records.h"

namespace gb {

/// `none` only asks for the state. `single` is free whenever its countdown has run out.
enum class DrawKind : int32_t { none = 0, ticket = 1, single = 2, ten = 3, tickets = 4 };

inline constexpr int32_t drawTicket = 221015001;
inline constexpr int32_t mostDrawsAtOnce = 10;
/// A status.
inline constexpr int32_t tooPoorToDraw = 21060001;

struct DrawRequest {
    static constexpr MsgId msgId = 106001;
    DrawKind ctype = DrawKind::none;
};
BOOST_DESCRIBE_STRUCT(DrawRequest, (), (ctype))

struct DrawReply : Reply {
    static constexpr MsgId msgId = 506001;
    /// Seconds until the single diamond draw is free again.
    int32_t lastTime = 0;
    /// The count on the single diamond draw's button.
    int32_t bdCount = 0;
    std::vector<RewardInfo> items;
};
BOOST_DESCRIBE_STRUCT(DrawReply, (), (lastTime, bdCount, items))

}  // namespace gb
