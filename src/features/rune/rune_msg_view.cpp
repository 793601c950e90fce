/*
 * Shows a rune in detail, offers runes for a wear slot and sums up the stats of a set of runes.
 * The detail screen remembers a wear index instead of a rune and looks the rune up in the cache
 * again whenever it steps or refreshes. Taps send a request through the rune proxy and change no
 * rune data here. When the reply arrives, the proxy updates the cache first and then calls
 * setCurSelect on the detail screen if it is still open.
 */
#include "features/rune/rune_msg_view.h"

#include "cache/rune.h"
#include "cache/rune_stats.h"
#include "conf/equipment/suit.h"
#include "conf/item.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/rune/rune_lv_view.h"
#include "features/rune/rune_parts.h"
#include "features/rune/rune_proxy.h"

namespace gb {
namespace {

constexpr Color unlitColor{175, 172, 172};
constexpr Color litColor{255, 104, 22};

bool isWorn(const ItemRecord& rune) {
    return rune.index > slot_range::wornRunes;
}

// Sort key in ascending order: false sorts before true, so worn runes lead, and the negated
// quality and power put high values first. A worn rune of quality 2 therefore stands before a bag
// rune of quality 5. The id and index settle ties, which keeps the order the same on each showing.
auto placeInList(const ItemPtr& rune) {
    return std::tuple(!isWorn(*rune), -qualityOf(rune->mId), -ItemConf::getPower(*rune), rune->mId,
                      rune->index);
}

}  // namespace

void RuneMsgView::init() {
    bindRuneSteps(*this, {this, [this](int direction) {
                              if (const ItemPtr rune = neighbourRune(index_, direction)) updateinfo(*rune);
                          }});
    onTap("Button_change", [this] { mgr().ViewMgr->showView(_viewname::RUNE_LIST_VIEW).setWearpos(index_); });
    onTap("Button_off", [this] {
        proxy().Rune->send120201({RuneMove::takeOff, index_});
        closeSelfView();
    });
    onTap("Button_level", [this] {
        mgr().ViewMgr->showView(_viewname::RUNE_LV).setSelectIndex(index_);
        closeSelfView();
    });
}

void RuneMsgView::setSelectIndex(int index) {
    if (const ItemPtr rune = wornRune(index)) updateinfo(*rune);
}

void RuneMsgView::setCurSelect() {
    if (index_ == 0) return;
    // Stepping back from index_ + 1 finds the highest worn index that is not above index_. With 3,
    // 5 and 9 worn and index_ 5, that is 5 again; if 5 has just been taken off, it is 3. Below the
    // first worn index it wraps to the last.
    const ItemPtr rune = neighbourRune(index_ + 1, -1);
    rune ? updateinfo(*rune) : closeSelfView();
}

void RuneMsgView::updateinfo(const ItemRecord& rune, bool viewOnly) {
    // The 0 marks a plain display, for which setCurSelect does nothing. Without viewOnly the rune
    // must be a worn one, because the buttons and the suit lookup use index_ as a wear index.
    index_ = viewOnly ? 0 : rune.index;
    for (const char* control : {"Actions", "Button_previous", "Button_next", "Swipe"})
        child(control).setVisible(!viewOnly);
    fillRune(child("Header"), rune);
    child<Stars>("Stars").setCount(qualityOf(rune.mId));
    label("Text_about").setText(conf().Item->getItemDescribe(rune.mId));
    label("Text_about").setTextColor(COLOR[qualityOf(rune.mId)]);
    label("Text_level").setText(fmt::format("{}/{}", levelOfRune(rune), conf().Item->getMaxQhLv(rune.mId)));
    fillRuneFigures(child("Figures"), G_CalculateRunePro(rune, levelOfRune(rune)));

    const int suitId = conf().Item->getItemSuitId(rune.mId).value_or(0);
    child("Suit").setVisible(suitId != 0);
    if (suitId != 0)
        showSuit(suitId, viewOnly ? ItemsBySlot() : cache().Rune->getUseinfoVec()[seatOfWearIndex(index_)]);
}

void RuneMsgView::showSuit(int suitId, const ItemsBySlot& wornBeside) {
    // A multiset, so two worn runes with the same id count as two pieces towards the bonuses.
    std::multiset<int> worn;
    for (const auto& [slot, rune] : wornBeside) {
        if (conf().Item->getItemSuitId(rune->mId) == suitId) worn.insert(rune->mId);
    }
    auto& pieces = child<RewardRow>("Pieces");
    pieces.removeAllChildren();
    for (const int mId : conf().Suit->getFwIdList(suitId)) {
        ItemCell& cell = pieces.addReward(mId, 0);
        if (!worn.contains(mId)) cell.child<Label>("Text_caption").setTextColor(unlitColor);
    }
    Node& bonuses = child("Bonuses");
    bonuses.removeAllChildren();
    // The position in the name list gives the number of pieces: the first entry needs
    // fewestPieces, the third fewestPieces + 2.
    for (size_t needed = SuitConf::fewestPieces;
         const std::string& bonus : conf().Suit->getFwNameList(suitId)) {
        if (!bonus.empty()) {
            Label& line = bonuses.add<Label>(tr("DEC_NEW_14", needed) + bonus);
            line.setTextColor(worn.size() >= needed ? litColor : unlitColor);
        }
        // Counts empty entries too; otherwise each bonus after a gap would show and test too low a
        // number.
        ++needed;
    }
}

void RuneListView::init() {
    child<CheckBox>("Check_bag_only").onChange({this, [this](bool ticked) { showPage(ticked); }});
    showPage(true);
}

void RuneListView::showPage(bool bagOnly) {
    ItemList runes = cache().Rune->getPackinfo();
    if (!bagOnly) std::ranges::copy(cache().Rune->getUseinfo(), std::back_inserter(runes));
    std::ranges::sort(runes, {}, placeInList);
    auto& list = child<TableView>("List");
    // The callback holds its own copy of the list, since rows may be filled after this method has
    // returned.
    list.show(runes.size(), {this, [this, runes](Node& row, size_t i) { fillRow(row, *runes[i]); }});
    list.setOffset(0);
}

void RuneListView::fillRow(Node& row, const ItemRecord& rune) {
    fillRune(row, rune);
    const auto& slots = row.child("Stats").children();
    const std::vector<int> ids = statsOfRune(rune, slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i]->setVisible(i < ids.size());
        // A rune may have fewer stats than the row has slots. With 3 slots and 2 ids, the third is
        // hidden and must be skipped, as ids[2] does not exist.
        if (i >= ids.size()) continue;
        slots[i]->child<Sprite>("Image_stat").setImage(assetAt("font.FW", ids[i]));
        slots[i]->child<Label>("Text_value").setText(runeStatText(ids[i], rune.propertys.get(ids[i])));
    }
    row.child("Image_worn").setVisible(isWorn(rune));
    Button& wear = row.child<Button>("Button_wear");
    wear.onTap(bind([this, index = rune.index] { onHasEquitmentCallBack(index); }));
    wear.setEnabled(!isWorn(rune));
}

void RuneListView::onHasEquitmentCallBack(int bagIndex) {
    // Whether this is a replacement is decided at the tap, by looking for a rune at pos_ in the
    // cache. Both screens then close without waiting for the reply.
    proxy().Rune->send120201({wornRune(pos_) ? RuneMove::replace : RuneMove::wear, pos_, bagIndex});
    mgr().ViewMgr->closeView(_viewname::RUNE_MSG);
    closeSelfView();
}

void RuneProView::init() {
    for (const std::string& rule : textList("DUI_DEC_66")) {
        // The label keeps its colon: "AB:cd" splits into "AB:" and "cd". Without a colon, npos + 1
        // wraps to 0, so the label is empty and the whole text becomes the rule.
        const size_t textStart = rule.find(':') + 1;
        Node& line = child("Rules").adopt(layout().make("Rule"));
        line.child<Label>("Text_label").setText(rule.substr(0, textStart));
        line.child<Label>("Text_rule").setText(rule.substr(textStart));
    }
}

void RuneProView::setData(const ItemsBySlot& runes) {
    Node& totals = child("Totals");
    totals.removeAllChildren();
    for (const std::string& listed : textList("DUI_DEC_65")) {
        // The list entries must be numbers, as std::stoi throws on other text. Their order is the
        // order of the rows, and a sum of 0 still gets its row.
        const int id = std::stoi(listed);
        int sum = 0;
        for (const auto& [slot, rune] : runes) sum += rune->propertys.get(id);
        Node& entry = totals.adopt(layout().make("Total"));
        entry.setName(fmt::format("Total_{}", id));
        entry.child<Label>("Text_stat").setText(trAt("DEC_NEW_03", id));
        entry.child<Label>("Text_value").setText("+" + runeStatText(id, sum));
    }
}

}  // namespace gb
