/*
 * Shows the cards and stones that may be consumed and hands the player's choice to the opener's
 * callback. In single mode a row's button confirms and finishes at once; otherwise ticks collect
 * in selection_ until the sure button. The rows hold no state of their own: each change to
 * selection_ reloads the list, and fillRow sets every control from it. The mode and the earlier
 * selection therefore have to be in place before setData.
 */
#include "features/card/devour_material_view.h"

#include "conf/item.h"
#include "features/card/card_parts.h"
#include "features/common/item_cell.h"
#include "features/common/piece_display.h"
#include "features/common/screen.h"
#include "frame/toast.h"

namespace gb {
namespace {

// False sorts before true, so the negation puts stones at the top. Cards follow from the lowest
// quality up, then by level, refine level and power.
auto listOrder(const Material& material) {
    const ItemRecord& item = material.item;
    return std::tuple(!material.isStone(), itemQualityOf(item.mId), cardLevel(item),
                      item.propertys.get(item_property::refineLevel),
                      item.propertys.get(property_index::POWER), item.mId);
}

}  // namespace

void DevourMaterialListView::init() {
    onTap("Button_sure", [this] { finish(selection_); });
}

void DevourMaterialListView::leave() {
    closeSelfView();
}

void DevourMaterialListView::onCloseSelfView() {
    // In single mode the callback is not run, so the opener keeps the material it had. Otherwise
    // it receives an empty list, which means nothing is chosen.
    single_ ? leave() : finish({});
}

// The callback runs before the view closes, since `chosen` may be selection_, a member of this
// view.
void DevourMaterialListView::finish(const Materials& chosen) {
    chosen_(chosen);
    leave();
}

void DevourMaterialListView::selectSeveral(int neededExp, Callback<const Materials&> chosen) {
    chosen_ = std::move(chosen);
    label("Text_needed").setNumber(neededExp);
}

void DevourMaterialListView::CardJingjie(Callback<const Materials&> chosen) {
    chosen_ = std::move(chosen);
    single_ = true;
    label("Text_title").setText(tr("DEVOUR_CHOOSE_TITLE"));
    label("Text_about").setText(tr("PET_DEC_05") + tr("PET_DEC_04"));
    child("Summary").setVisible(false);
}

// Must come after CardJingjie, which writes the same label.
void DevourMaterialListView::setCompseDec() {
    label("Text_about").setText(tr("RES_PPP_20"));
}

void DevourMaterialListView::setData(Materials candidates) {
    data_ = std::move(candidates);
    std::ranges::stable_sort(data_, {}, listOrder);
    child<TableView>("List").show(data_.size(),
                                  {this, [this](Node& row, size_t i) { fillRow(row, data_[i]); }});
    showSelection();
}

bool DevourMaterialListView::isSelected(const Material& material) const {
    return std::ranges::find(selection_, material) != selection_.end();
}

void DevourMaterialListView::fillRow(Node& row, const Material& material) {
    const ItemRecord& item = material.item;
    row.child<ItemCell>("Cell").setItem(item.mId, 0, &item.propertys);
    showCardName(row, item);
    row.child<Label>("Text_level").setNumber(cardLevel(item));
    row.child<Label>("Text_exp").setNumber(material.exp());
    row.child("Image_type").setVisible(!material.isStone());
    if (!material.isStone()) {
        row.child<Sprite>("Image_type")
            .setImage(assetAt("icon.PET_TYPE", conf().Item->getICardType(item).value_or(1)));
    }
    auto& box = row.child<CheckBox>("CheckBox");
    box.setVisible(!single_);
    box.setSelected(isSelected(material));
    // The handlers hold a copy of the material, so they do not depend on the row's position in
    // data_.
    box.onChange({this, [this, material](bool) { toggle(material); }});
    auto& choose = row.child<Button>("Button_choose");
    choose.setVisible(single_);
    // The material already in use cannot be chosen a second time.
    choose.setEnabled(!isSelected(material));
    choose.onTap(bind(
        [this, material] { confirmLoss(material.item, bind([this, material] { finish({material}); })); }));
}

void DevourMaterialListView::showSelection() {
    int64_t exp = 0;
    for (const Material& material : selection_) exp += material.exp();
    label("Text_gain").setNumber(exp);
    child<TableView>("List").reload();
}

// A successful erase means the material was ticked, and unticking needs no question. Stones and
// cards below lowestGrowingQuality are added at once; other cards wait for the player's answer.
void DevourMaterialListView::toggle(const Material& material) {
    if (std::erase(selection_, material)) {
        log::debug("删除后{}", selection_.size());
    } else if (material.isStone() || itemQualityOf(material.item.mId) < lowestGrowingQuality) {
        select(material);
    } else {
        confirmLoss(material.item, bind([this, material] { select(material); }));
    }
    // While the question is open the card is not in selection_, so the reload takes back the tick
    // that the tap has set.
    showSelection();
}

// Reloads by itself because it may run long after toggle has returned, from the answer to the
// question.
void DevourMaterialListView::select(const Material& material) {
    if (selection_.size() >= materialSlots) return G_TipsMoveUpStr(tr("DEVOUR_DEC4"));
    selection_.push_back(material);
    showSelection();
}

void DevourMaterialListView::confirmLoss(const ItemRecord& card, Callback<> sure) {
    // `sure` is dropped for a raised card, so it cannot be consumed from here as it stands.
    if (isRaisedCard(card)) return offerRebirth(card, true, bind([this] { leave(); }));
    ask({{tr("DEVOUR_DEC1")}, {tr("DEVOUR_DEC2"), COLOR_TEXT[7]}, {tr("DEVOUR_DEC3")}}, std::move(sure));
}

}  // namespace gb
