/*
 * Fills the parts that card screens share, such as name plates, stats, stock counts and prices,
 * and answers questions about composing. The functions keep no state of their own: they read the
 * tables and caches and write to the node they are given, which must have children of the expected
 * names.
 */
#include "features/card/card_parts.h"

#include "cache/fortune.h"
#include "cache/preferences.h"
#include "conf/card.h"
#include "conf/card_growth/gene.h"
#include "conf/item.h"
#include "engine/base/clock.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"

namespace gb {
namespace {

constexpr int green = 2;
constexpr int red = 6;

}  // namespace

// A given name replaces the one from the item table. Tier 0 hides the badge and leaves its picture
// alone.
void showCardName(Node& plate, const ItemRecord& item, const std::optional<std::string>& name) {
    Label& text = plate.child<Label>("Text_name");
    text.setText(name.value_or(conf().Item->getName(item)));
    text.setTextColor(COLOR[qualityOf(item.mId)]);
    const int tier = itemRowOf(item.mId).zhuan;
    plate.child("Image_zhuan").setVisible(tier > 0);
    if (tier > 0) plate.child<Sprite>("Image_zhuan").setImage(assetAt("icon.ZHUAN", tier));
}

void showCardStats(Node& box, const StatSum& stats) {
    box.child<Label>("Text_power").setNumber(stats.base_power);
    box.child<Label>("Text_attack").setNumber(stats.base_atk);
    box.child<Label>("Text_hp").setNumber(stats.base_hp);
}

StatSum ownStats(const ItemRecord& card) {
    return {.base_atk = card.propertys.get(property_index::ATK),
            .base_hp = card.propertys.get(property_index::MAX_HP),
            .base_power = card.propertys.get(property_index::POWER)};
}

// Swaps one contribution for another without recomputing the card: with an attack of 500, going
// from 120 to 150 gives 530.
StatSum ownStatsMoved(const ItemRecord& card, const StatSum& from, const StatSum& to) {
    StatSum stats = ownStats(card);
    stats.base_atk += to.base_atk - from.base_atk;
    stats.base_hp += to.base_hp - from.base_hp;
    stats.base_power += to.base_power - from.base_power;
    return stats;
}

// Owning exactly the needed amount counts as enough and stays green.
void showStock(Node& need, int64_t owned, int64_t needed) {
    need.child<Label>("Text_stock")
        .setRuns({{G_transFormMoney(owned), COLOR[owned < needed ? red : green]},
                  {"/" + G_transFormMoney(needed), COLOR[green]}});
}

void showGeneCost(ItemCell& cell, const GeneCost& cost, int64_t amount) {
    PropertyMap grade{{item_property::refineLevel, cost.jinjie}};
    // Equipment is graded by its refine level alone; other kinds take the properties of a card at
    // both given levels.
    if (cost.kind != GeneCost::EQUIP) grade = cardAt({}, cost.jinjie, cost.jinhua).propertys;
    cell.setItem(cost.mId, amount, &grade);
}

void showGoldPrice(Label& label, int64_t gold) {
    label.setNumber(gold);
    label.setTextColor(COLOR[cache().Fortune->getJb() < gold ? red : 1]);
}

// Takes the first row from `firstRow` on that the table has for this card. Row 1, if not the last,
// gives the name of stage 2; the final row has a text of its own. Empty when no row is found.
std::optional<std::string> composeStageName(int mId, int firstRow) {
    for (int n = firstRow; n <= finalComposeRow; ++n) {
        if (!conf().Card->getItem(cardEvoKey(mId, n))) continue;
        return n == finalComposeRow ? trAt("RES_PPP_4", n) : conf().Item->getJieName(mId, n + 1);
    }
    return std::nullopt;
}

// True when composing is possible now. The two refusals handled here show a tip, and the second
// names the first stage that allows it, searched from row 0, or says otherwise if there is none.
bool requireCompose(const ItemRecord& card) {
    const ComposeCheck check = G_isHeCompose(card.mId, cardStage(card));
    if (check == ComposeCheck::qualityTooLow) G_TipsOfstr(tr("RES_PPP_1"));
    if (check == ComposeCheck::notAtThisStage) {
        const auto stage = composeStageName(card.mId, 0);
        G_TipsOfstr(stage ? tr("RES_PPP_2", *stage) : tr("RES_PPP_7"));
    }
    return check == ComposeCheck::possible;
}

}  // namespace gb
