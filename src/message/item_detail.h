#pragma once

#include "message/records.h"

namespace gb {

struct GeneInfo {
    int32_t geneSlot = 0;
    /// -1 until the slot is activated, then 0 to 5.
    int32_t level = -1;
    /// 1 while the gene is in force.
    int32_t isVaild = 0;
};
BOOST_DESCRIBE_STRUCT(GeneInfo, (), (geneSlot, level, isVaild))

/// Element i is slot i + 1. It ends with the next slot that can be activated.
using GeneList = std::vector<GeneInfo>;

struct ItemDetail {
    int32_t index = 0;
    int32_t mId = 0;
    int32_t amount = 0;
    PropertyList propertys;
    GeneList geneAwakeInfo;
};
BOOST_DESCRIBE_STRUCT(ItemDetail, (), (index, mId, amount, propertys, geneAwakeInfo))

struct ItemDetailRequest {
    static constexpr MsgId msgId = 103004;
    int32_t index = 0;
};
BOOST_DESCRIBE_STRUCT(ItemDetailRequest, (), (index))

/// Also comes unasked, after a card's genes have changed.
struct ItemDetailReply : Reply {
    static constexpr MsgId msgId = 503004;
    ItemDetail itemInfo;
};
BOOST_DESCRIBE_STRUCT(ItemDetailReply, (), (itemInfo))

}  // namespace gb
