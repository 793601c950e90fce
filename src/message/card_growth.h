#pragma once

#include "message/item_detail.h"

namespace gb {

namespace growth_status {
enum Code : int32_t {
    notEnoughMaterial = 21040001,
    wrongQuality = 21040002,
    atPlayerLevel = 21040003,
    notEnoughDiamonds = 21050003,
};
}

struct CardLevelUpRequest {
    static constexpr MsgId msgId = 104002;
    int32_t index = 0;
    /// A stone's item id for each unit of it, and a card's bag index.
    std::vector<int32_t> packIndex;
};
BOOST_DESCRIBE_STRUCT(CardLevelUpRequest, (), (index, packIndex))

struct CardLevelUpReply : Reply {
    static constexpr MsgId msgId = 504002;
};
BOOST_DESCRIBE_STRUCT(CardLevelUpReply, (), ())

/// An evolution step, a breakthrough or an ultimate evolution, whichever is due.
struct CardEvolveRequest {
    static constexpr MsgId msgId = 104004;
    int32_t index = 0;
    /// The card that a step consumes; else 0.
    int32_t toIndex = 0;
};
BOOST_DESCRIBE_STRUCT(CardEvolveRequest, (), (index, toIndex))

struct CardEvolveReply : Reply {
    static constexpr MsgId msgId = 504004;
};
BOOST_DESCRIBE_STRUCT(CardEvolveReply, (), ())

struct CardRebirthRequest {
    static constexpr MsgId msgId = 104005;
    int32_t index = 0;
    /// 0 takes back one step, 1 all.
    int32_t opType = 0;
};
BOOST_DESCRIBE_STRUCT(CardRebirthRequest, (), (index, opType))

struct CardRebirthReply : Reply {
    static constexpr MsgId msgId = 504005;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(CardRebirthReply, (), (index))

struct CardComposeRequest {
    static constexpr MsgId msgId = 104009;
    int32_t index = 0;
    int32_t toIndex = 0;
};
BOOST_DESCRIBE_STRUCT(CardComposeRequest, (), (index, toIndex))

struct CardComposeReply : Reply {
    static constexpr MsgId msgId = 504009;
};
BOOST_DESCRIBE_STRUCT(CardComposeReply, (), ())

struct ComposeRebirthRequest {
    static constexpr MsgId msgId = 104010;
    /// 0 takes back one card, 1 all.
    int32_t type = 0;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(ComposeRebirthRequest, (), (type, index))

struct ComposeRebirthReply : Reply {
    static constexpr MsgId msgId = 504010;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(ComposeRebirthReply, (), (index))

struct DevourCountsRequest {
    static constexpr MsgId msgId = 104011;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(DevourCountsRequest, (), (index))

struct DevourCountsReply : Reply {
    static constexpr MsgId msgId = 504011;
    /// "item_count" for each kind consumed, the latest last.
    std::vector<std::string> mergeEatIds;
};
BOOST_DESCRIBE_STRUCT(DevourCountsReply, (), (mergeEatIds))

struct GeneActivateRequest {
    static constexpr MsgId msgId = 104012;
    int32_t slotIndex = 0;
    int32_t cardIndex = 0;
};
BOOST_DESCRIBE_STRUCT(GeneActivateRequest, (), (slotIndex, cardIndex))

struct GeneActivateReply : Reply {
    static constexpr MsgId msgId = 504012;
};
BOOST_DESCRIBE_STRUCT(GeneActivateReply, (), ())

struct GeneUpgradeRequest {
    static constexpr MsgId msgId = 104013;
    int32_t slotIndex = 0;
    int32_t cardIndex = 0;
};
BOOST_DESCRIBE_STRUCT(GeneUpgradeRequest, (), (slotIndex, cardIndex))

struct GeneUpgradeReply : Reply {
    static constexpr MsgId msgId = 504013;
};
BOOST_DESCRIBE_STRUCT(GeneUpgradeReply, (), ())

/// Acts on the card's highest slot above level 0.
struct GeneRebirthRequest {
    static constexpr MsgId msgId = 104014;
    /// 0 takes back one level, 1 all.
    int32_t type = 0;
    int32_t cardIndex = 0;
};
BOOST_DESCRIBE_STRUCT(GeneRebirthRequest, (), (type, cardIndex))

struct GeneRebirthReply : Reply {
    static constexpr MsgId msgId = 504014;
};
BOOST_DESCRIBE_STRUCT(GeneRebirthReply, (), ())

struct LineupGenesRequest {
    static constexpr MsgId msgId = 104015;
    /// The item id of a fielded card.
    int32_t cardId = 0;
};
BOOST_DESCRIBE_STRUCT(LineupGenesRequest, (), (cardId))

struct LineupGenesReply : Reply {
    static constexpr MsgId msgId = 504015;
    int32_t cardId = 0;
    GeneList geneAwakeList;
};
BOOST_DESCRIBE_STRUCT(LineupGenesReply, (), (cardId, geneAwakeList))

}  // namespace gb
