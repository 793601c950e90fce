/*
 * Keeps the ids of the holes composed in each battle slot and turns them into page replies,
 * payments and card bonuses. describePage decides which holes are open, composed or ready to be
 * paid for, and sendPage, redCounts and compose read its result. compose extends the stored list,
 * and applyFruit, run when a role changes, makes bonuses and red digits of it. Selling materials
 * stands apart and touches no holes.
 */
#include "message/fruit.h"

#include "conf/fruit/fruit.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "devserver/lineup.h"
#include "devserver/rules.h"

namespace gb::dev {
namespace {

struct FruitState {
    /// The holes of each battle slot.
    std::map<int, std::vector<int>> composed;
};
BOOST_DESCRIBE_STRUCT(FruitState, (), (composed))

const FruitRow& holeOf(int id) {
    return required(conf().Fruit->getItemData(id));
}

const std::vector<int>& composedHoles(Role& role, int slot) {
    require(slot >= 1 && slot <= lineupSize);
    // operator[] makes an empty list for a slot seen for the first time, so callers need not
    // handle a slot without one.
    return role.state<FruitState>().composed[slot];
}

bool canPay(const Role& role, const FruitRow& hole) {
    const auto isHeld = [&](const Reward& material) { return role.count(material.id) >= material.amount; };
    return role.balance(Currency::gold) >= hole.cost_jb && std::ranges::all_of(hole.cons, isHeld);
}

/// With the red count of that page alone.
FruitPageReply describePage(Role& role, int slot, int page) {
    const auto holes = conf().Fruit->getDataByIdxPage(page);
    require(!holes.empty());
    // The first hole of a page is open from the start, so a slot with nothing composed still
    // offers one. front() and the division below both rely on the page having holes.
    FruitPageReply reply{.pageType = page, .fruitMap = {{holes.front()->id, 0}}};
    int composed = 0;
    for (const int id : composedHoles(role, slot)) {
        const FruitRow& hole = holeOf(id);
        if (hole.page() != page) continue;
        ++composed;
        reply.atk += hole.power;
        reply.fruitMap[id] = 1;
        // try_emplace leaves a hole already marked 1 as it is, so the order of composing does not
        // matter.
        for (const int opened : hole.open_hole) reply.fruitMap.try_emplace(opened, 0);
    }
    // Whole percent, rounded down: 1 of 3 holes gives 33.
    reply.schedule = 100 * composed / int(holes.size());
    const auto isReady = [&](const auto& entry) {
        return entry.second == 0 && canPay(role, holeOf(entry.first));
    };
    reply.redMap[page] = int(std::ranges::count_if(reply.fruitMap, isReady));
    return reply;
}

IntMap redCounts(Role& role, int slot) {
    IntMap counts;
    for (int page = 1; page <= FruitConf::pageCount; ++page)
        counts.merge(describePage(role, slot, page).redMap);
    // Each page's map holds just its own page as key, so the merges never collide.
    return counts;
}

FruitPageReply sendPage(Role& role, const FruitPageRequest& request) {
    FruitPageReply reply = describePage(role, request.fIndex, request.pageType);
    reply.redMap = redCounts(role, request.fIndex);
    return reply;
}

FruitComposeReply compose(Role& role, const FruitComposeRequest& request) {
    const FruitRow& hole = holeOf(request.fruitHoleId);
    const IntMap before = describePage(role, request.fightSeq, hole.page()).fruitMap;
    // Only a hole that is open and not yet composed passes, so no hole is paid for twice. The call
    // above has also checked the slot.
    require(before.contains(hole.id) && before.at(hole.id) == 0);
    role.spend(hole.cons);
    role.spend(Currency::gold, hole.cost_jb);
    role.state<FruitState>().composed[request.fightSeq].push_back(hole.id);
    const FruitPageReply page = describePage(role, request.fightSeq, hole.page());
    return {.atk = page.atk,
            .schedule = page.schedule,
            .fruitMap = page.fruitMap,
            .pageRed = page.redMap.at(hole.page())};
}

SellMaterialReply sell(Role& role, const SellMaterialRequest& request) {
    const int mId = role.item(request.index).mId;
    require(request.num > 0 && conf().Item->getType(mId) == pack_type::MATERIAL);
    role.take(request.index, request.num);
    // Widened before multiplying, so a large count cannot overflow int. An item without a price is
    // taken for 0 gold.
    role.grant(Currency::gold, int64_t{request.num} * conf().Item->getPrice(mId).value_or(0));
    return {};
}

void applyFruit(Role& role) {
    int redDigits = 0;
    for (ItemRecord* card : role.lineup()) {
        const int slot = card->propertys.get(item_property::battleSlot);
        PropertyMap bonuses;
        for (const int id : composedHoles(role, slot)) {
            for (const FruitRow::Attribute& attribute : holeOf(id).attributes())
                bonuses[attribute.property] += attribute.value;
        }
        addBonuses(role, *card, bonuses);
        // Slot n adds 10 to the power n: red pages in slots 1 and 3 give 10 + 1000 = 1010.
        if (std::ranges::any_of(redCounts(role, slot), [](const auto& entry) { return entry.second > 0; }))
            redDigits += int(std::pow(10, slot));
    }
    role.setProperty(property_index::FRUIT_COMPOSE, redDigits);
}

}  // namespace

void installFruit(Rules& rules) {
    rules.on(sendPage);
    rules.on(compose);
    rules.on(sell);
    rules.onChange.add(applyFruit);
}

}  // namespace gb::dev
