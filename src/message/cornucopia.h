#pragma once

#include "message/records.h"

namespace gb {

// The treasure pot: 116162 and 116163.

/// Each draw of the pot's ladder, in its order.
namespace pot_state {
enum : int32_t {
    /// Not reached yet.
    locked = 0,
    open = 1,
    taken = 2,
    /// Behind a draw not taken yet.
    waiting = 3,
};
}

struct CornucopiaRequest {
    static constexpr MsgId msgId = 116162;
};
BOOST_DESCRIBE_STRUCT(CornucopiaRequest, (), ())

struct CornucopiaReply : Reply {
    static constexpr MsgId msgId = 516162;
    /// A `pot_state` for each draw of the ladder.
    std::vector<int32_t> stateIndexs;
    /// Seconds until the activity ends.
    int32_t remainTime = 0;
};
BOOST_DESCRIBE_STRUCT(CornucopiaReply, (), (stateIndexs, remainTime))

struct CornucopiaDrawRequest {
    static constexpr MsgId msgId = 116163;
};
BOOST_DESCRIBE_STRUCT(CornucopiaDrawRequest, (), ())

struct CornucopiaDrawReply : Reply {
    static constexpr MsgId msgId = 516163;
    std::vector<int32_t> stateIndexs;
    /// The multiplier won, from 0: the pot's label k.
    int32_t rangeIndex = 0;
    /// The diamonds paid: the draw's cost times the multiplier.
    int32_t diamond = 0;
};
BOOST_DESCRIBE_STRUCT(CornucopiaDrawReply, (), (stateIndexs, rangeIndex, diamond))

}  // namespace gb
