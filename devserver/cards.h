#pragma once

#include "cache/card_stats.h"
#include "devserver/role.h"
#include "message/item_detail.h"

namespace gb::dev {

/// What the server keeps of a card beyond its properties.
struct CardSecrets {
    DevourCounts eaten;
    /// Of the slots that are activated.
    std::vector<int> geneLevels;
};
BOOST_DESCRIBE_STRUCT(CardSecrets, (), (eaten, geneLevels))

CardSecrets& secretsOf(Role& role, const ItemRecord& card);

/// Refuses a slot that holds no card.
ItemRecord& cardIn(Role& role, int index);

/// Empty for a card without a gene family.
GeneList genesOf(Role& role, const ItemRecord& card);

}  // namespace gb::dev
