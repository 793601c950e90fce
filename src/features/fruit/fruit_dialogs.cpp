/*
 * Fills the two dialogs of the fruit feature: a hole's recipe, and the sale of part of a stack of
 * material. The recipe dialog is drawn from a configuration row and checks materials and coins
 * before asking the proxy to compose. The sale dialog keeps a copy of the item and a count, and
 * its buttons change the count through setCount, which also redraws the price. Neither dialog
 * changes the stock itself.
 */
#include "features/fruit/fruit_dialogs.h"

#include "cache/fortune.h"
#include "cache/material.h"
#include "conf/fruit/fruit.h"
#include "conf/item.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/fruit/fruit_proxy.h"
#include "features/navigation/item_details.h"

namespace gb {
namespace {

constexpr int mostSoldAtOnce = 99;

bool isShort(const Reward& material) {
    return cache().Material->getAmount(material.id) < material.amount;
}

// Checks the materials first and the coins second, so a player short of both reads the tip about
// materials. Only when both suffice does the request go out.
void gotoCompose(const FruitRow& hole, int slot) {
    if (std::ranges::any_of(hole.cons, isShort)) return G_TipsOfstr(tr("FRUIT_DESC14"));
    if (cache().Fortune->getJb() < hole.cost_jb) return G_TipsOfstr(tr("FRUIT_DESC15"));
    proxy().Fruit->reqFluitCompose(hole.id, slot);
}

}  // namespace

std::string fruitPicture(const FruitRow& hole) {
    return fmt::format("res/itemicon/{}.png", hole.fruit_icon);
}

// The tap keeps a reference to the hole, so the row must outlive the dialog. Rows of the
// configuration table, which the page passes, are meant for this.
void FruitComposeView::setData(const FruitRow& hole, HoleState state, int slot) {
    label("Text_title")
        .setText(fillPattern(trAt("FRUIT_PAGE_TYPE", hole.page()), {trAt("FRUIT_STEP_NUM", hole.jie)}));
    child<ItemCell>("Cell_fruit").setPicture(fruitPicture(hole), hole.color);
    label("Text_cost").setNumber(hole.cost_jb);
    showAttributes(hole);
    showMaterials(hole);
    button("Button_compose").setTitle(state == HoleState::composed ? tr("FRUIT_DESC9") : tr("FRUIT_DESC7"));
    onTap("Button_compose", [&hole, slot] { gotoCompose(hole, slot); });
    // Locked and composed holes can be looked at, but the button works for an open one only.
    button("Button_compose").setEnabled(state == HoleState::open);
}

void FruitComposeView::showAttributes(const FruitRow& hole) {
    constexpr int powerLabel = 17;
    constexpr size_t mostLines = 4;
    std::vector<FruitRow::Attribute> lines = hole.attributes();
    // Power goes in front before the list is cut to four, so it is always shown and at most three
    // of the hole's own attributes follow.
    lines.insert(lines.begin(), {property_index::POWER, powerLabel, hole.power});
    // The smaller of the two sizes makes this only ever shorten the list: six lines become four,
    // while two stay two.
    lines.resize(std::min(lines.size(), mostLines));
    // The lines are added anew on each call, so the old ones have to go first.
    child("Attributes").removeAllChildren();
    for (const FruitRow::Attribute& attribute : lines) {
        Node& line = child("Attributes").adopt(layout().make("Attribute"));
        line.child<Label>("Text_label").setText(trAt("FRUIT_ATTR_DESC", attribute.label));
        line.child<Label>("Text_value").setText(fmt::format("+{}", attribute.value));
    }
}

void FruitComposeView::showMaterials(const FruitRow& hole) {
    constexpr Color lacking{255, 0, 0};
    child("Materials").removeAllChildren();
    for (const Reward& material : hole.cons) {
        Node& entry = child("Materials").adopt(layout().make("Material"));
        entry.setTag(material.id);
        entry.child<ItemCell>("Cell").setItem(material.id);
        entry.child<Label>("Text_stock")
            .setRuns({{std::to_string(cache().Material->getAmount(material.id)),
                       isShort(material) ? lacking : colors::white},
                      {fmt::format("/{}", material.amount)}});
        entry.onTap(bind([mId = material.id] { G_OpenMaterial({.mId = mId}); }));
    }
}

void FruitSellView::init() {
    // The steps need no limits of their own, because setCount clamps the sum. From 5, ten less
    // gives 1; the last button adds the whole limit and so lands on the largest count allowed.
    for (const auto& [name, change] : {std::pair{"Button_less10", -10},
                                       {"Button_less", -1},
                                       {"Button_more", 1},
                                       {"Button_more10", 10},
                                       {"Button_most", mostSoldAtOnce}})
        onTap(name, [this, by = change] { setCount(count_ + by); });
    onTap("Button_sell", [this] { proxy().Fruit->reqSellPro(item_.index, count_); });
}

void FruitSellView::setData(const ItemRecord& item) {
    item_ = item;
    child<ItemCell>("Cell").setRecord(item);
    label("Text_name").setText(conf().Item->getName(item));
    label("Text_name").setTextColor(COLOR[qualityOf(item.mId)]);
    // Starts again from one, and draws the count and coins for the new item.
    setCount(1);
}

void FruitSellView::setCount(int count) {
    // The count stays within the stack and the limit for one sale, with one as the floor. For a
    // stack of 40, a count of 35 plus 10 becomes 40; for a stack of 500 the limit is 99.
    count_ = std::max(1, std::min({count, item_.amount, mostSoldAtOnce}));
    label("Text_count").setNumber(count_);
    label("Text_coins").setNumber(coins());
}

int64_t FruitSellView::coins() const {
    // The count is widened before the multiplication, so the product is computed in 64 bits. An
    // item without a price brings 0.
    return int64_t{count_} * conf().Item->getPrice(item_.mId).value_or(0);
}

void FruitSellView::sellSucc() {
    // The tip is worked out from the item and count held here, so it comes before the dialog
    // closes.
    G_TipsOfstr(tr("FRUIT_DESC17", coins()));
    closeSelfView();
}

}  // namespace gb
