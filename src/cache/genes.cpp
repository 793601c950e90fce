/*
 * Decides what may pay for a gene, how much of it the player holds, and which gene slots get a red
 * dot. One counter serves two tests: the strict paysFor gives the payable stock, the looser
 * resembles feeds the dots. Balances, cards and player level are read from the shared caches at
 * call time, so the marks go stale until getServerGeneAwaken runs again.
 */
#include "cache/genes.h"

#include "cache/card_stats.h"
#include "cache/copy.h"
#include "cache/fortune.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "cache/red_points.h"
#include "cache/registry.h"
#include "conf/registry.h"

namespace gb {
namespace {

/// The red points' looser test, which asks only for the right kind and grade.
bool resembles(const ItemRecord& item, const GeneCost& cost) {
    if (item.mId != cost.mId) return false;
    if (cost.kind == GeneCost::MONSTER)
        return cardStage(item) == cost.jinjie && cardStep(item) == cost.jinhua;
    // A cost with jinjie 0 takes a piece of any refineLevel here, whereas paysFor demands exactly
    // 0: a piece refined to 2 counts for the dot but not as payment.
    return cost.jinjie == 0 || item.propertys.get(item_property::refineLevel) == cost.jinjie;
}

int64_t countStock(const GeneCost& cost, bool (*counts)(const ItemRecord&, const GeneCost&)) {
    // Gold and diamonds are named by item id but held as balances, so they are settled before the
    // kind is looked at.
    if (cost.mId == goldItemId) return cache().Fortune->getJb();
    if (cost.mId == diamondItemId) return cache().Fortune->getZs();
    if (cost.kind == GeneCost::GOODS) return cache().Pack->getItemAmountByMid(pack_type::PRO, cost.mId);
    const int kind = cost.kind == GeneCost::EQUIP ? pack_type::EQUIPMENT : pack_type::SPRITE;
    // Each matching entry counts as one; its amount is not read.
    return std::ranges::count_if(cache().Pack->getTypePackInfo(kind),
                                 [&](const auto& entry) { return counts(*entry.second, cost); });
}

bool canGrow(const GeneInfo& gene, const GeneList& genes, int prefix) {
    const int key = geneKey(prefix, gene.geneSlot, gene.level);
    if (gene.level < 0) {
        const auto isMet = [&genes](const GeneTaskRow* task) { return isGeneConditionMet(*task, genes); };
        // A negative level waits for activation. all_of is true for an empty list, so the task
        // lookup is what keeps a slot without a task unmarked.
        return conf().geneConf->getGeneActiveTask(key) &&
               std::ranges::all_of(conf().geneConf->conditions(key), isMet);
    }
    const GeneLevelRow* row = conf().geneConf->getGeneLevel(key);
    const auto inStock = [](const GeneCost& cost) { return countStock(cost, resembles) >= cost.amount; };
    return gene.level < geneTopLevel && row && std::ranges::all_of(row->cost, inStock);
}

}  // namespace

bool paysFor(const ItemRecord& item, const GeneCost& cost) {
    if (!resembles(item, cost)) return false;
    const PropertyMap& has = item.propertys;
    if (cost.kind == GeneCost::MONSTER) {
        return !isFielded(item) && !isPartner(item) && has.get(item_property::composeCount) == 0 &&
               cardLevel(item) <= 1;
    }
    return item.index < slot_range::wornEquipment && has.get(item_property::strengthenLevel) == 0 &&
           has.get(item_property::refineLevel) == cost.jinjie;
}

int64_t stockFor(const GeneCost& cost) {
    return countStock(cost, paysFor);
}

// The key packs a slot and a least level: for level 3, a gene at 5 passes, one at 2 or a missing
// slot does not.
bool genesReach(const GeneList& genes, int key) {
    const GeneInfo* gene = entryAt(genes, geneSlotOf(key));
    return gene && gene->level >= geneLevelOf(key);
}

bool isGeneConditionMet(const GeneTaskRow& task, const GeneList& genes) {
    switch (task.type) {
        case GeneTaskRow::ROLE_GRADE: return task.cons[0] <= cache().Player->getLevel();
        case GeneTaskRow::FB_SECTION: return cache().Copy->hasReached(task.cons[0]);
        case GeneTaskRow::SELF_GENE_GRADE: return genesReach(genes, task.cons[0]);
        case GeneTaskRow::RESTS_CENE_GRADE:
            // Here cons[0] is the other card's mId and cons[1] the gene key; one equipped card
            // that meets both is enough.
            return std::ranges::any_of(cache().Pack->getEquipCards(), [&task](const ItemPtr& card) {
                const GeneList* others = cache().Pack->genesOf(card->index);
                return card->mId == task.cons[0] && others && genesReach(*others, task.cons[1]);
            });
        default: return false;
    }
}

void geneCheckRedPoint::getServerGeneAwaken(const PropertyMap& propertys, const GeneList& genes, int prefix) {
    // Cleared before the switch is read, so a switched-off card keeps no old dots. A missing
    // switch counts as on.
    marks_ = {};
    if (propertys.get(item_property::geneSwitch, 1) == 0) return;
    for (size_t i = 0; i < std::min(genes.size(), marks_.size()); ++i) {
        if (genes[i].isVaild && canGrow(genes[i], genes, prefix)) marks_[i] = plainDot;
    }
}

}  // namespace gb
