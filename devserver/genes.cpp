/*
 * Opens, raises and resets the genes of a card and reports them to the client. What is stored is
 * one level per opened slot; genesOf builds the full list from it on demand, with the next slot to
 * open and whether each gene's conditions hold. activate, upgrade and rebirth check against that
 * list, change the stored levels, and end with pushGenes so that the client sees the result.
 */
#include "cache/genes.h"
#include "cache/card_rebirth.h"
#include "conf/registry.h"
#include "devserver/campaign.h"
#include "devserver/cards.h"
#include "devserver/rules.h"
#include "message/card_growth.h"

namespace gb::dev {
namespace {

using growth_status::notEnoughMaterial;

int prefixOf(const ItemRecord& card) {
    return itemRowOf(card.mId).gene_pre.value_or(0);
}

bool reaches(Role& role, const ItemRecord& card, int key) {
    // A null pointer means that the card has no level stored for that slot, which counts as not
    // reached.
    const int* level = entryAt(secretsOf(role, card).geneLevels, geneSlotOf(key));
    return level && *level >= geneLevelOf(key);
}

bool isMet(Role& role, const ItemRecord& card, const GeneTaskRow& task) {
    // What cons[0] means depends on the type: a role level, a section, or a gene key of the card
    // itself. In the default case it is the mId of a lineup card, and cons[1] is the gene key
    // which that card must reach.
    const int first = task.cons[0];
    switch (task.type) {
        case GeneTaskRow::ROLE_GRADE: return role.level() >= first;
        case GeneTaskRow::FB_SECTION: return hasCleared(role, first);
        case GeneTaskRow::SELF_GENE_GRADE: return reaches(role, card, first);
        default:
            return std::ranges::any_of(role.lineup(), [&](const ItemRecord* other) {
                return other->mId == task.cons[0] && reaches(role, *other, task.cons[1]);
            });
    }
}

ItemDetailReply detailOf(Role& role, const ItemRecord& item) {
    ItemDetail detail{.index = item.index, .mId = item.mId, .amount = item.amount};
    for (const auto& [type, value] : item.propertys) detail.propertys.push_back({type, value});
    detail.geneAwakeInfo = genesOf(role, item);
    return {.itemInfo = std::move(detail)};
}

ItemDetailReply sendDetail(Role& role, const ItemDetailRequest& request) {
    return detailOf(role, role.item(request.index));
}

/// The client does not ask for a card's genes after changing them.
void pushGenes(Role& role, const ItemRecord& card) {
    role.settle();
    role.push(detailOf(role, card));
}

void pay(Role& role, const ItemRecord& card, const GeneCost& cost) {
    if (cost.kind == GeneCost::GOODS) return role.spend(cost.mId, cost.amount, notEnoughMaterial);
    int owed = cost.amount;
    // Costs other than goods are paid in whole items, one per unit owed: an amount of 2 with three
    // fitting items removes the first two met. The card being upgraded is skipped, or it could pay
    // for itself.
    for (const ItemRecord* item : role.items(slot_range::bag)) {
        if (owed == 0 || item == &card || !paysFor(*item, cost)) continue;
        role.remove(item->index);
        --owed;
    }
    require(owed == 0, notEnoughMaterial);
}

void payBack(Role& role, const GeneCost& cost) {
    if (cost.kind == GeneCost::GOODS) return void(role.grant(cost.mId, cost.amount));
    // The reverse of pay: each unit comes back as a new item of its own, brought to the grade that
    // the cost names.
    for (int i = 0; i < cost.amount; ++i) {
        ItemRecord& item = role.create(cost.mId);
        if (cost.kind == GeneCost::MONSTER) item = cardAt(item, cost.jinjie, cost.jinhua);
        if (cost.kind == GeneCost::EQUIP) item.propertys[item_property::refineLevel] = cost.jinjie;
    }
}

GeneActivateReply activate(Role& role, const GeneActivateRequest& request) {
    const ItemRecord& card = cardIn(role, request.cardIndex);
    const GeneList genes = genesOf(role, card);
    const GeneInfo& gene = required(entryAt(genes, request.slotIndex));
    require(gene.level < 0);
    require(gene.isVaild, status::levelTooLow);
    // genesOf lists at most one gene with a negative level, the slot right after the stored ones,
    // so appending puts the 0 in exactly that slot.
    secretsOf(role, card).geneLevels.push_back(0);
    pushGenes(role, card);
    return {};
}

GeneUpgradeReply upgrade(Role& role, const GeneUpgradeRequest& request) {
    const ItemRecord& card = cardIn(role, request.cardIndex);
    const GeneList genes = genesOf(role, card);
    const GeneInfo& gene = required(entryAt(genes, request.slotIndex));
    require(gene.isVaild && gene.level >= 0 && gene.level < geneTopLevel);
    // The row of the present level holds the price of the next: going from 0 to 1 is paid by row
    // 0.
    const GeneLevelRow& row =
        required(conf().geneConf->getGeneLevel(geneKey(prefixOf(card), gene.geneSlot, gene.level)));
    for (const GeneCost& cost : row.cost) pay(role, card, cost);
    role.spend(Currency::gold, row.money_jb.value_or(0));
    ++secretsOf(role, card).geneLevels[gene.geneSlot - 1];
    pushGenes(role, card);
    return {};
}

GeneRebirthReply rebirth(Role& role, const GeneRebirthRequest& request) {
    const ItemRecord& card = cardIn(role, request.cardIndex);
    const GeneList genes = genesOf(role, card);
    const GeneInfo& gene = required(geneToRebirth(genes));
    const bool all = request.type == 1;
    // A full reset costs as many diamonds as the gene has levels; a single step back costs none.
    // From level 4 the first takes 4 diamonds and ends at 0, the second ends at 3.
    if (all) role.spend(Currency::diamonds, gene.level);
    secretsOf(role, card).geneLevels[gene.geneSlot - 1] = all ? 0 : gene.level - 1;
    // gene belongs to the list made before the change, so the refund is still reckoned from the
    // old level.
    for (const GeneCost& cost : geneRefund(prefixOf(card), gene, all)) payBack(role, cost);
    pushGenes(role, card);
    return {};
}

LineupGenesReply sendLineupGenes(Role& role, const LineupGenesRequest& request) {
    const std::vector<ItemRecord*> lineup = role.lineup();
    const auto card = std::ranges::find(lineup, request.cardId, &ItemRecord::mId);
    require(card != lineup.end());
    return {.cardId = request.cardId, .geneAwakeList = genesOf(role, **card)};
}

}  // namespace

GeneList genesOf(Role& role, const ItemRecord& card) {
    GeneList genes;
    if (prefixOf(card) <= 0) return genes;
    const std::vector<int> levels = secretsOf(role, card).geneLevels;
    // One slot more than is stored: levels {3, 0} give slots 1 and 2 with those levels and slot 3
    // with -1. The list ends early at a slot without a row for level 0.
    for (int slot = 1; slot <= std::ssize(levels) + 1; ++slot) {
        const int key = geneKey(prefixOf(card), slot, 0);
        if (!conf().geneConf->getGeneLevel(key)) break;
        // Conditions are tested again for opened genes too, so a gene goes out of force when, say,
        // a card it needs leaves the lineup, and upgrade then refuses it. A slot without
        // conditions is in force.
        const bool inForce =
            std::ranges::all_of(conf().geneConf->conditions(key),
                                [&](const GeneTaskRow* task) { return isMet(role, card, *task); });
        genes.push_back({slot, slot <= std::ssize(levels) ? levels[slot - 1] : -1, inForce});
    }
    return genes;
}

void installGenes(Rules& rules) {
    rules.on(sendDetail);
    rules.on(activate);
    rules.on(upgrade);
    rules.on(rebirth);
    rules.on(sendLineupGenes);
}

}  // namespace gb::dev
