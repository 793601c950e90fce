/*
 * Lists the titles and portraits of a player and puts one of them in use, each by a request and a
 * reply whose id is 400000 higher, as 101302 and 501302. The macro after each struct describes its
 * fields for reflection, so a new field has to be named there too.
 */
#pragma once

#include "message/records.h"

namespace gb {

/// Of a portrait or a title. What a reply does not list is `notOwned`.
namespace ownership {
// No state is 0, so a map lookup that yields 0 for a missing key has to be read as `notOwned`.
enum State : int32_t { owned = 1, inUse = 2, notOwned = 3 };
}

struct TitlesRequest {
    static constexpr MsgId msgId = 101301;
};
BOOST_DESCRIBE_STRUCT(TitlesRequest, (), ())

struct TitlesReply : Reply {
    static constexpr MsgId msgId = 501301;
    IntMap titles;
};
BOOST_DESCRIBE_STRUCT(TitlesReply, (), (titles))

struct WearTitleRequest {
    static constexpr MsgId msgId = 101302;
    int32_t titleId = 0;
};
BOOST_DESCRIBE_STRUCT(WearTitleRequest, (), (titleId))

struct WearTitleReply : Reply {
    static constexpr MsgId msgId = 501302;
    int32_t titleId = 0;
};
BOOST_DESCRIBE_STRUCT(WearTitleReply, (), (titleId))

struct PortraitsRequest {
    static constexpr MsgId msgId = 101303;
};
BOOST_DESCRIBE_STRUCT(PortraitsRequest, (), ())

struct PortraitsReply : Reply {
    static constexpr MsgId msgId = 501303;
    IntMap headImgs;
};
BOOST_DESCRIBE_STRUCT(PortraitsReply, (), (headImgs))

struct UsePortraitRequest {
    static constexpr MsgId msgId = 101304;
    int32_t headId = 0;
};
BOOST_DESCRIBE_STRUCT(UsePortraitRequest, (), (headId))

struct UsePortraitReply : Reply {
    static constexpr MsgId msgId = 501304;
    int32_t headId = 0;
};
BOOST_DESCRIBE_STRUCT(UsePortraitReply, (), (headId))

}  // namespace gb
