/*
 * Grows cards and takes growth back: levels, evolution, composing with other cards, and the two
 * kinds of rebirth with their refunds. The handlers find the card through cardIn, take materials
 * through consume or spendStone, and change the card's growth or its secrets. They leave the shown
 * stats alone; workOutCards, run as a change hook, derives those anew from the growth. What a card
 * has eaten is kept by bag slot in CardBook, so an entry must go when its slot is emptied.
 */
#include "devserver/cards.h"

#include "cache/card_rebirth.h"
#include "conf/card.h"
#include "conf/registry.h"
#include "conf/sys.h"
#include "devserver/campaign.h"
#include "devserver/lineup.h"
#include "devserver/rules.h"
#include "message/card_growth.h"

namespace gb::dev {
namespace {

using namespace growth_status;
using namespace property_index;

/// In a list of materials, numbers from here on are stones and the others bag slots.
constexpr int firstItemId = 100'000'000;
// The type of a successor's condition whose value is a stage id.
constexpr int stageCondition = 1;

// Keyed by slot and not by card, so a leftover entry would pass to the next card put into that
// slot.
struct CardBook {
    /// By slot.
    std::map<int, CardSecrets> cards;
};
BOOST_DESCRIBE_STRUCT(CardBook, (), (cards))

/// Takes a spare card out of the bag. One that has grown must be reborn first, or its growth would be lost.
ItemRecord consume(Role& role, const ItemRecord& target, int index) {
    const ItemRecord& card = required(role.findItem(index), notEnoughMaterial);
    const bool isSpare = !isFielded(card) && !isPartner(card) && index != target.index;
    require(isSpare && itemRowOf(card.mId).type == pack_type::SPRITE, notEnoughMaterial);
    require(!isRaisedCard(card) && card.propertys.get(item_property::composeCount) == 0, notEnoughMaterial);
    // Dropped along with the card, so that a later card in this slot does not inherit its secrets.
    role.state<CardBook>().cards.erase(index);
    return role.remove(index);
}

/// Takes a stone, or buys it when there is none.
int spendStone(Role& role, int mId) {
    // In each offer, entry 1 is the item id and entry 3 its price in gold. A stone must be on this
    // list even when the role owns it.
    const std::vector<ConfValue>& offers = conf().Sys->getValue("card_jinjie_tuihui_exp_items").list();
    const auto offer =
        std::ranges::find(offers, mId, [](const ConfValue& entry) { return entry.at(1).whole(); });
    require(offer != offers.end(), notEnoughMaterial);
    role.count(mId) > 0 ? role.spend(mId, 1) : role.spend(Currency::gold, offer->at(3).whole());
    return itemRowOf(mId).exp;
}

CardLevelUpReply levelUp(Role& role, const CardLevelUpRequest& request) {
    ItemRecord& card = cardIn(role, request.index);
    require(itemQualityOf(card.mId) >= lowestGrowingQuality, wrongQuality);
    // A row without max_lvl counts as a maximum of 1, so a card at level 1 or above cannot be
    // levelled.
    require(cardLevel(card) < std::min(role.level(), itemRowOf(card.mId).max_lvl.value_or(1)), atPlayerLevel);
    require(!request.packIndex.empty(), notEnoughMaterial);
    int gain = 0;
    for (const int material : request.packIndex) {
        if (material >= firstItemId) {
            gain += spendStone(role, material);
        } else {
            const ItemRecord food = consume(role, card, material);
            // Food is worth the experience behind its level plus what it holds towards the next
            // one.
            gain += cardExpAt(food, cardLevel(food)) + food.propertys.get(EXP);
        }
    }
    // The role's level caps the result; experience beyond the cap is not lost but stays in EXP
    // below.
    const int level = std::min(levelReachedWith(card, gain), role.level());
    // EXP holds what is left over after paying for the levels. With 20 held, a gain of 180 and
    // levels that stand at 100 and 250 in total, it becomes 20 + 180 - (250 - 100) = 50. LV is
    // written afterwards because the sum needs the old level.
    card.propertys[EXP] += gain - (cardExpAt(card, level) - cardExpAt(card, cardLevel(card)));
    card.propertys[LV] = level;
    role.did(Event::levelUpCard);
    return {};
}

// The last move of evolve: the card turns into the next one and starts again at stage 0, step 0.
// The refund must come before mId changes, since it is worked out for the old card.
void becomeSuccessor(Role& role, ItemRecord& card) {
    require(G_isNextCard(card));
    const int successor = itemRowOf(card.mId).new_id;
    for (const auto& [type, value] : itemRowOf(successor).conditions) {
        // Conditions of other types do not hold the card back here.
        require(type != stageCondition || hasCleared(role, value), status::levelTooLow);
    }
    // The successor eats other kinds, so what the card has eaten comes back.
    role.grant(composeRefund(card.mId, std::exchange(secretsOf(role, card).eaten, {}), true));
    card = cardAt(card, 0, 0);
    card.mId = successor;
}

CardEvolveReply evolve(Role& role, const CardEvolveRequest& request) {
    ItemRecord& card = cardIn(role, request.index);
    const ItemRow& row = itemRowOf(card.mId);
    // Both columns are read without a further check below, so a card that lacks either stops here.
    require(row.jh_att_pre && row.jj_cl_pre, wrongQuality);
    // Three moves in turn: while steps are missing, eat a card of the same quality and pay gold;
    // with the steps full, pay materials for the next stage and return to step 0; at the last
    // stage, become the successor.
    if (cardStep(card) < stepsPerStage) {
        require(itemQualityOf(consume(role, card, request.toIndex).mId) == row.color, wrongQuality);
        role.spend(Currency::gold, conf().CardJinghua->getcost(*row.jh_att_pre + cardStep(card)).value_or(0));
        ++card.propertys[item_property::evolutionSteps];
    } else if (!G_CardisMax(card)) {
        role.spend(conf().CardTopo->getUseitem(*row.jj_cl_pre + cardStage(card)), notEnoughMaterial);
        card = cardAt(card, cardStage(card) + 1, 0);
    } else {
        becomeSuccessor(role, card);
    }
    role.did(Event::evolveCard);
    return {};
}

CardComposeReply compose(Role& role, const CardComposeRequest& request) {
    const ItemRecord& card = cardIn(role, request.index);
    require(canCompose(card), wrongQuality);
    const int kind = consume(role, card, request.toIndex).mId;
    DevourCounts& eaten = secretsOf(role, card).eaten;
    // A card eats just the kinds for which composeKey finds something, and no more than its cap in
    // total.
    require(composeKey(card.mId, kind, 0) && eaten.total() < composeCap(card));
    // The price depends on how many of this kind were eaten before, so it is taken before the new
    // one is counted.
    role.spend(Currency::gold, composePrice(card.mId, kind, eaten.of(kind)));
    eaten = eaten.with(kind, 1);
    return {};
}

DevourCountsReply sendDevourCounts(Role& role, const DevourCountsRequest& request) {
    DevourCountsReply reply;
    for (const auto& [kind, count] : secretsOf(role, cardIn(role, request.index)).eaten.kinds) {
        // Kind 7 eaten twice is sent as "7_2".
        reply.mergeEatIds.push_back(fmt::format("{}_{}", kind, count));
    }
    return reply;
}

CardRebirthReply rebirth(Role& role, const CardRebirthRequest& request) {
    ItemRecord& card = cardIn(role, request.index);
    const bool all = request.opType == 1;
    // Eaten cards and raised genes must be taken back first; this rebirth covers neither.
    require(nextRebirthStep(card) != RebirthStep::nothing && secretsOf(role, card).eaten.kinds.empty());
    require(!geneToRebirth(genesOf(role, card)));
    role.spend(Currency::diamonds, all ? fullRebirthPrice(card) : 1, notEnoughDiamonds);
    // The old record is kept because the refund is the difference between it and the reborn card.
    const ItemRecord before = std::exchange(card, rebornCard(card, all));
    role.grant(cardRefund(before, card));
    return {.index = request.index};
}

ComposeRebirthReply rebirthComposed(Role& role, const ComposeRebirthRequest& request) {
    const ItemRecord& card = cardIn(role, request.index);
    // A copy, as the refund needs the old counts after the stored ones are overwritten.
    const DevourCounts eaten = secretsOf(role, card).eaten;
    const bool all = request.type == 1;
    require(!eaten.kinds.empty());
    // One diamond for each card given back: with three eaten, all cost 3 and a single one costs 1.
    // A single one comes from the last kind in the list.
    role.spend(Currency::diamonds, all ? eaten.total() : 1);
    secretsOf(role, card).eaten = all ? DevourCounts{} : eaten.with(eaten.kinds.back().id, -1);
    role.grant(composeRefund(card.mId, eaten, all));
    return {.index = request.index};
}

/// What the card's talents and genes add, by property id, but for the talents' percentages of attack and
/// hit points, which `unraisedStats` counts.
PropertyMap bonusesOf(Role& role, const ItemRecord& card) {
    PropertyMap sums;
    const auto add = [&sums](const std::vector<PropertyBonus>& bonuses) {
        for (const auto& [property, value] : bonuses) sums[property] += value;
    };
    for (const int id : openTalents(card, secretsOf(role, card).eaten)) {
        for (const auto& [property, value] :
             columnOrEmpty(conf().CardGift->find(id), &TalentRow::prop_affect)) {
            if (property != percentOf(ATK) && property != percentOf(MAX_HP)) sums[property] += value;
        }
    }
    const ItemRow& row = itemRowOf(card.mId);
    for (const GeneInfo& gene : genesOf(role, card)) {
        // gene_pre can be read here because a card without a gene family has no genes to loop
        // over.
        const GeneLevelRow* level =
            conf().geneConf->getGeneLevel(geneKey(*row.gene_pre, gene.geneSlot, gene.level));
        if (level && gene.isVaild) add(level->add_att);
    }
    return sums;
}

/// Sets a card's shown stats from its growth alone. Hooks installed later add what it wears.
void workOutStats(Role& role, ItemRecord& card) {
    const DevourCounts& eaten = secretsOf(role, card).eaten;
    // The percentages raise the first form, and what the growth adds to it is laid on top.
    const PropertyMap first = formProperties(card.mId, 0);
    const StatSum grown = unraisedStats(card, eaten);

    // The other stats come from the current form, while attack and hit points go back to the first
    // form, as the percentages apply to that.
    PropertyMap stats = formProperties(card.mId, cardStage(card));
    stats[ATK] = first.get(ATK);
    stats[MAX_HP] = first.get(MAX_HP);
    const PropertyMap bonuses = bonusesOf(role, card);
    for (auto& [id, value] : stats) {
        // Flat bonuses come before the percentage: 1000 with 200 flat and 10 percent gives 1200 *
        // 110 / 100 = 1320, rounded towards zero. The product is taken in 64 bits so that it does
        // not overflow.
        value = int(int64_t{value + bonuses.get(id)} * (100 + bonuses.get(percentOf(id))) / 100);
    }
    // Counts what the bonuses alone have added, so it must come before the growth, which brings
    // its own power. 320 more attack and 1600 more hit points give 160 + 100 = 260.
    const int bonusPower = (stats[ATK] - first.get(ATK)) / 2 + (stats[MAX_HP] - first.get(MAX_HP)) / 16;
    stats[ATK] += int(grown.base_atk);
    stats[MAX_HP] += int(grown.base_hp);
    stats[POWER] = first.get(POWER) + int(grown.base_power) + bonusPower;
    stats[item_property::composeCount] = eaten.total();
    stats[item_property::geneSwitch] = itemRowOf(card.mId).gene_pre > 0;
    // Assigned and not added, so a new run starts afresh instead of piling bonuses on the last
    // result.
    for (const auto& [id, value] : stats) card.propertys[id] = value;
}

void workOutCards(Role& role) {
    // Forgets the secrets of emptied slots before any stats are worked out.
    std::erase_if(role.state<CardBook>().cards,
                  [&role](const auto& entry) { return !role.findItem(entry.first); });
    for (ItemRecord* item : role.items(slot_range::bag)) {
        if (itemRowOf(item->mId).type == pack_type::SPRITE) workOutStats(role, *item);
    }
}

/// Gives the veteran a card at the start of each way of growing, and what that takes.
void prepareVeteran(Role& role) {
    // The first card is one step short of a full stage, the second has just reached stage 1, and
    // the last is ready to become its successor. The lineup needs three cards for these to be
    // different ones.
    const std::vector<ItemRecord*> lineup = role.lineup();
    *lineup[0] = cardAt(*lineup[0], 0, stepsPerStage - 1);
    *lineup[1] = cardAt(*lineup[1], 1, 0);
    *lineup.back() = cardAt(*lineup.back(), lastCardStage, stepsPerStage);
    constexpr int hasSuccessor = 231006001;
    lineup.back()->mId = hasSuccessor;
    constexpr Reward stock[] = {{221033001, 50'000}, {221033002, 20'000}, {221033003, 12'000},
                                {221065001, 30},     {231007001, 2},      {231007004, 3},
                                {231007017, 2},      {112017001, 1}};
    role.grant(stock);
}

}  // namespace

// Creates an empty entry for a card that has none. The reference outlasts changes to other slots,
// but not the erasing of its own.
CardSecrets& secretsOf(Role& role, const ItemRecord& card) {
    return role.state<CardBook>().cards[card.index];
}

ItemRecord& cardIn(Role& role, int index) {
    ItemRecord& card = role.item(index);
    require(itemRowOf(card.mId).type == pack_type::SPRITE);
    return card;
}

void installCards(Rules& rules) {
    rules.on(levelUp);
    rules.on(evolve);
    rules.on(compose);
    rules.on(sendDevourCounts);
    rules.on(rebirth);
    rules.on(rebirthComposed);
    // Must be installed before the hooks that add worn equipment, because workOutStats overwrites
    // the stats.
    rules.onChange.add(workOutCards);
    rules.onVeteran.add(prepareVeteran);
    rules.onNewItem.add([](Role&, ItemRecord& item) {
        if (itemRowOf(item.mId).type == pack_type::SPRITE) item.propertys.merge(formProperties(item.mId, 0));
    });
}

}  // namespace gb::dev
