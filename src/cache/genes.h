#pragma once

#include "conf/card_growth/gene.h"
#include "conf/item_record.h"
#include "message/item_detail.h"

namespace gb {

/// Whether a card or a piece of equipment is one that the cost asks for, and free to be consumed.
bool paysFor(const ItemRecord& item, const GeneCost& cost);
/// How much the player can put towards a cost.
int64_t stockFor(const GeneCost& cost);

/// Whether the list holds the key's slot at the key's level or above.
bool genesReach(const GeneList& genes, int key);
/// For the card whose genes these are.
bool isGeneConditionMet(const GeneTaskRow& task, const GeneList& genes);

/// Finds the slots that can be activated or upgraded now.
class geneCheckRedPoint {
public:
    /// One for each slot: `plainDot` shows a red dot, 0 none.
    using Marks = std::array<int, geneSlotCount>;

    void getServerGeneAwaken(const PropertyMap& propertys, const GeneList& genes, int prefix);
    const Marks& getRedPointList() const { return marks_; }
    bool any() const { return marks_ != Marks{}; }

private:
    Marks marks_{};
};

}  // namespace gb
