#pragma once

#include "message/battle.h"

// The arena's ladder, its sweep and the look at a rival's lineup. Its battle is in message/battle.h.

namespace gb {

struct ArenaInfoRequest {
    static constexpr MsgId msgId = 114001;
};
BOOST_DESCRIBE_STRUCT(ArenaInfoRequest, (), ())

struct ArenaInfoReply : Reply {
    static constexpr MsgId msgId = 514001;
    /// Best rank first; the player's own entry is one of them.
    std::vector<ArenaRank> arenaList;
    /// The badges that the player's rank pays.
    int32_t money_hz = 0;
    /// Seconds until the next attempt is regained.
    int32_t lastTime = 0;
    /// Seconds that one attempt takes to regain.
    int32_t aTime = 0;
    /// Attempts held.
    int32_t aCount = 0;
    /// Attempts that can still be bought today, and those a day allows: five to a purchase.
    int32_t canBuyCount = 0;
    int32_t maxBuyCount = 0;
};
BOOST_DESCRIBE_STRUCT(ArenaInfoReply, (),
                      (arenaList, money_hz, lastTime, aTime, aCount, canBuyCount, maxBuyCount))

/// A rival's side of the lineup comparison.
struct ArenaCompareReply : Reply {
    static constexpr MsgId msgId = 514002;
    std::string tarName;
    int32_t tarLvl = 0;
    int32_t tarPower = 0;
    std::vector<ItemInfo> tarCards;
    /// The partner cards.
    std::vector<ItemInfo> tarXhbs;
};
BOOST_DESCRIBE_STRUCT(ArenaCompareReply, (), (tarName, tarLvl, tarPower, tarCards, tarXhbs))

/// Claims the rank's reward. The client never sends it: the server pays on its own.
struct ArenaAwardRequest {
    static constexpr MsgId msgId = 114003;
};
BOOST_DESCRIBE_STRUCT(ArenaAwardRequest, (), ())

struct ArenaAwardReply : Reply {
    static constexpr MsgId msgId = 514003;
};
BOOST_DESCRIBE_STRUCT(ArenaAwardReply, (), ())

/// Wins the rewards of a challenge against a rival ranked below, without a battle.
struct ArenaSweepRequest {
    static constexpr MsgId msgId = 114004;
    /// `low` is the rival's rank.
    Id64 uId;
};
BOOST_DESCRIBE_STRUCT(ArenaSweepRequest, (), (uId))

struct ArenaSweepItem {
    /// 0 for an entry that is not shown.
    int32_t index = 0;
    int32_t mId = 0;
    int32_t amount = 0;
};
BOOST_DESCRIBE_STRUCT(ArenaSweepItem, (), (index, mId, amount))

struct ArenaSweepReply : Reply {
    static constexpr MsgId msgId = 514004;
    /// The request's `uId`.
    Id64 roleId;
    int32_t money_hz = 0;
    int32_t exp = 0;
    std::vector<ArenaSweepItem> items;
    /// The attempts left.
    int32_t jjcCount = 0;
};
BOOST_DESCRIBE_STRUCT(ArenaSweepReply, (), (roleId, money_hz, exp, items, jjcCount))

/// One card of a compared lineup, in full.
struct ArenaCardReply : Reply {
    static constexpr MsgId msgId = 514005;
    ItemInfo itemInfo;
};
BOOST_DESCRIBE_STRUCT(ArenaCardReply, (), (itemInfo))

}  // namespace gb
