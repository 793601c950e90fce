/*
 * Works out what a card or gene goes back to on rebirth, and what is given back for cards,
 * composed items and genes. For a card, `nextRebirthStep` picks what is undone first, `rebornCard`
 * builds the resulting record, and `cardRefund` compares the two records to list the costs between
 * them. Equal ids are merged into one entry; genes have a merge of their own, since their costs
 * also differ by `jinjie` and `jinhua`.
 */
#include "cache/card_rebirth.h"

#include "conf/registry.h"

namespace gb {
namespace {

ItemRecord atFirstLevel(ItemRecord card) {
    card.propertys[property_index::LV] = 1;
    card.propertys[property_index::EXP] = 0;
    return card;
}

bool isUltimate(const ItemRecord& card) {
    // An item is ultimate when its row names a former item, the one that the rebirth returns to.
    return itemRowOf(card.mId).old_id > 0;
}

}  // namespace

// The order of the tests is the order of undoing. An ultimate card at stage 0 and step 0 stops at
// the third, so its level is never what is undone.
RebirthStep nextRebirthStep(const ItemRecord& card) {
    if (cardStep(card) > 0) return RebirthStep::evolution;
    if (cardStage(card) > 0) return RebirthStep::breakthrough;
    if (isUltimate(card)) return RebirthStep::ultimate;
    return cardLevel(card) > 1 ? RebirthStep::level : RebirthStep::nothing;
}

ItemRecord rebornCard(const ItemRecord& card, bool all) {
    // An ultimate card stays ultimate and keeps its level here; another card also falls to level
    // 1.
    if (all) return cardAt(isUltimate(card) ? card : atFirstLevel(card), 0, 0);
    switch (nextRebirthStep(card)) {
        case RebirthStep::evolution: return cardAt(card, cardStage(card), cardStep(card) - 1);
        // One stage down lands on that stage's last step: stage 2, step 0 becomes stage 1 with its
        // steps full.
        case RebirthStep::breakthrough: return cardAt(card, cardStage(card) - 1, stepsPerStage);
        case RebirthStep::ultimate: {
            ItemRecord former = cardAt(card, lastCardStage, stepsPerStage);
            former.mId = itemRowOf(card.mId).old_id;
            return former;
        }
        default: return atFirstLevel(card);
    }
}

// Counts the single rebirths down to the bottom. If a stage had 5 steps, stage 2, step 3 at level
// 10 would give 6 * 2 + 3 + 1 = 16, the last 1 being for the level.
int fullRebirthPrice(const ItemRecord& card) {
    return (stepsPerStage + 1) * cardStage(card) + cardStep(card) +
           (cardLevel(card) > 1 && !isUltimate(card));
}

void addRefund(std::vector<Reward>& list, int mId, int amount) {
    if (amount <= 0) return;
    const auto listed = std::ranges::find(list, mId, &Reward::id);
    (listed == list.end() ? list.emplace_back(mId, 0) : *listed).amount += amount;
}

void addGoldRefund(std::vector<Reward>& list, int gold) {
    addRefund(list, goldItemId, gold);
}

std::vector<Reward> cardRefund(const ItemRecord& before, const ItemRecord& after) {
    std::vector<Reward> list;
    // A changed id, as the ultimate step makes it, refunds nothing.
    if (before.mId != after.mId) return list;
    const ItemRow& row = itemRowOf(before.mId);
    for (int stage = cardStage(after); stage < cardStage(before); ++stage) {
        for (const Reward& item : conf().CardTopo->getUseitem(row.jj_cl_pre.value_or(0) + stage)) {
            addRefund(list, item.id, item.amount);
        }
    }
    // Counts steps across the stages. With 5 to a stage, stage 1, step 5 and stage 2, step 0 both
    // give 10, so a breakthrough undone alone refunds no step.
    const auto stepsMade = [](const ItemRecord& card) {
        return cardStage(card) * stepsPerStage + cardStep(card);
    };
    for (int step = stepsMade(after); step < stepsMade(before); ++step) {
        // Each step gives back one copy of the card, or of the former item for an ultimate one.
        // Its gold is looked up by the place within the stage.
        addRefund(list, isUltimate(before) ? row.old_id : before.mId, 1);
        const int key = row.jh_att_pre.value_or(0) + step % stepsPerStage;
        addGoldRefund(list, conf().CardJinghua->getcost(key).value_or(0));
    }
    if (cardLevel(after) != cardLevel(before)) {
        // The experience from level 1 up to this level, plus what was gained on it, comes back as
        // gold one to one.
        const int gained = cardExpAt(before, cardLevel(before)) - cardExpAt(before, 1);
        addGoldRefund(list, gained + before.propertys.get(property_index::EXP));
    }
    return list;
}

std::vector<Reward> composeRefund(int mId, const DevourCounts& counts, bool all) {
    std::vector<Reward> list;
    for (const auto& [kind, count] : counts.kinds) {
        if (!all && kind != counts.kinds.back().id) continue;
        // The price depends on how many were eaten before. With a count of 3, `all` runs through
        // 0, 1 and 2, while a single rebirth takes 2 alone, and only for the last kind.
        for (int eaten = all ? 0 : count - 1; eaten < count; ++eaten) {
            addRefund(list, kind, 1);
            addGoldRefund(list, composePrice(mId, kind, eaten));
        }
    }
    return list;
}

// Searches from the end, so the last gene with a level goes first. The pointer leads into `genes`.
const GeneInfo* geneToRebirth(const GeneList& genes) {
    const auto found =
        std::find_if(genes.rbegin(), genes.rend(), [](const GeneInfo& gene) { return gene.level > 0; });
    return found == genes.rend() ? nullptr : &*found;
}

std::vector<GeneCost> geneRefund(int prefix, const GeneInfo& gene, bool all) {
    std::vector<GeneCost> list;
    const auto add = [&list](const GeneCost& cost) {
        const auto listed = std::ranges::find_if(list, [&cost](const GeneCost& entry) {
            return entry.mId == cost.mId && entry.jinjie == cost.jinjie && entry.jinhua == cost.jinhua;
        });
        listed == list.end() ? list.push_back(cost) : void(listed->amount += cost.amount);
    };
    // Row n holds the cost of going from level n to n + 1: a gene at level 4 refunds row 3, or
    // rows 3 down to 0 with `all`.
    for (int level = gene.level - 1; level >= (all ? 0 : gene.level - 1); --level) {
        const GeneLevelRow* row = conf().geneConf->getGeneLevel(geneKey(prefix, gene.geneSlot, level));
        if (!row) continue;
        std::ranges::for_each(row->cost, add);
        // An unset `money_jb` fails this comparison too, so it is read only when it has a value.
        if (row->money_jb > 0) add({.mId = goldItemId, .amount = *row->money_jb});
    }
    return list;
}

}  // namespace gb
