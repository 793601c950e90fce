#pragma once

#include "cache/card_stats.h"
#include "conf/card_growth/gene.h"
#include "message/item_detail.h"

// Rebirth takes a card's growth back and returns what it cost.

namespace gb {

/// What one step of rebirth takes back: the first of these that the card has.
enum class RebirthStep { evolution, breakthrough, ultimate, level, nothing };

RebirthStep nextRebirthStep(const ItemRecord& card);
/// The card after one step, or after all of them. A full rebirth leaves an ultimate card its level.
ItemRecord rebornCard(const ItemRecord& card, bool all);
/// In diamonds.
int fullRebirthPrice(const ItemRecord& card);

/// Adds to the item's entry, if the list has one.
void addRefund(std::vector<Reward>& list, int mId, int amount);
void addGoldRefund(std::vector<Reward>& list, int gold);

std::vector<Reward> cardRefund(const ItemRecord& before, const ItemRecord& after);
/// For the card consumed last, or for all of them.
std::vector<Reward> composeRefund(int mId, const DevourCounts& counts, bool all);

/// The slot that a gene rebirth acts on: the highest above level 0. Null when there is none.
const GeneInfo* geneToRebirth(const GeneList& genes);
/// For the gene's last level, or for all of them.
std::vector<GeneCost> geneRefund(int prefix, const GeneInfo& gene, bool all);

}  // namespace gb
