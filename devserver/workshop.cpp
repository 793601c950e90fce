/*
 * Answers three requests that turn items into others: composing a set, breaking one item down for
 * awards, and casting by a row of a table. The first two take their pieces through consume and
 * look up the price by a key made of type and color. Casting goes by the row alone and spends the
 * items listed there.
 */
#include "cache/workshop.h"

#include "cache/card_stats.h"
#include "conf/card.h"
#include "conf/equipment/compose.h"
#include "conf/registry.h"
#include "devserver/chance.h"
#include "devserver/rules.h"
#include "message/bag.h"
#include "message/equipment.h"

namespace gb::dev {
namespace {

using namespace equipment_status;

/// Takes an untouched card or piece out of the bag, and returns its row.
const ItemRow& consume(Role& role, int index, bool (*qualifies)(const ItemRecord&)) {
    // Both checks come before the removal, so a piece that does not qualify stays in the bag.
    const ItemRecord& item = required(role.findItem(index), noMaterial);
    require(qualifies(item) && isUntouched(item), noMaterial);
    return itemRowOf(role.remove(index).mId);
}

int keyOf(const ItemRow& row) {
    return workshopKey(row.type.value_or(0), row.color.value_or(0));
}

ComposeReply compose(Role& role, const ComposeRequest& request) {
    require(request.indexs.size() == composeSetSize, noMaterial);
    // The first piece sets the key that the others must match. Each leaves the bag as it is
    // checked, so an index listed twice meets the bag without it.
    const ItemRow& first = consume(role, request.indexs.front(), mayCompose);
    for (const int index : std::span(request.indexs).subspan(1))
        require(keyOf(consume(role, index, mayCompose)) == keyOf(first), noMaterial);
    role.spend(Currency::gold, conf().Card->getCost(keyOf(first)).value_or(0));
    // The result keeps the type and goes up by one color: pieces of color 3 give one of color 4.
    return {.index = role.create(anyItem(first.type.value_or(0), first.color.value_or(0) + 1)).index};
}

StarDownReply starDown(Role& role, const StarDownRequest& request) {
    const StarDownRow& row =
        required(conf().Compose->findStarDown(keyOf(consume(role, request.index, mayStarDown))));
    role.spend(Currency::diamonds, row.money_zs, tooFewDiamonds);
    return {.awards = role.grant(row.items)};
}

CastCrystalReply cast(Role& role, const CastCrystalRequest& request) {
    const CastingRow& row = required(conf().Compose->getItemCrystal().find(request.compoundId));
    // The request must name exactly one id, that of the row's first cost item. What is spent comes
    // from the row, not from the request.
    require(request.itemIds == std::vector{row.cost_items.front().id});
    role.spend(row.cost_items);
    role.spend(Currency::gold, row.money_gold);
    role.grant(row.get_items);
    const std::vector<ItemRecord*> bag = role.items(slot_range::bag);
    return {.index = (*std::ranges::find(bag, row.get_items.front().id, &ItemRecord::mId))->index};
}

}  // namespace

void installWorkshop(Rules& rules) {
    rules.on(compose);
    rules.on(starDown);
    rules.on(cast);
    rules.onVeteran.add([](Role& role) { role.grant(conf().Compose->getItemCrystal().begin()->cost_items); });
}

}  // namespace gb::dev
