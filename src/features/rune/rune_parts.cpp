/*
 * Gives the rune screens their common lookups, texts and row filling. Lookups of worn runes build
 * a map sorted by wear index from the cache on each call, so they follow its current state and
 * nothing needs refreshing. Which stats are shown, and in what order, comes from a numbered list
 * in the text table.
 */
#include "features/rune/rune_parts.h"

#include "cache/rune.h"
#include "conf/item.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "frame/widgets/scoll_layer.h"

namespace gb {
namespace {

ItemsBySlot wornByIndex() {
    ItemsBySlot worn;
    for (const ItemPtr& rune : cache().Rune->getUseinfo()) worn[rune->index] = rune;
    return worn;
}

}  // namespace

ItemPtr wornRune(int index) {
    return itemAt(wornByIndex(), index);
}

// The index itself need not be worn. With 3, 5 and 9 worn, 1 leads from 5 to 9 and from 9 round to
// 3, while -1 leads from 3 round to 9. The empty check has to come first, because the wrap-around
// dereferences an element that must exist.
ItemPtr neighbourRune(int index, int direction) {
    const ItemsBySlot worn = wornByIndex();
    if (worn.empty()) return nullptr;
    if (direction > 0)
        return (worn.upper_bound(index) == worn.end() ? worn.begin() : worn.upper_bound(index))->second;
    return std::prev(worn.lower_bound(index) == worn.begin() ? worn.end() : worn.lower_bound(index))->second;
}

void bindRuneSteps(Node& screen, const Callback<int>& step) {
    const Callback<> previous{&screen, [step] { step(-1); }};
    const Callback<> next{&screen, [step] { step(1); }};
    screen.child("Button_previous").onTap(previous);
    screen.child("Button_next").onTap(next);
    screen.child<ScollLayer>("Swipe").setMoveLeftCalllBack(previous);
    screen.child<ScollLayer>("Swipe").setMoveRightCalllBack(next);
}

std::vector<std::string> textList(std::string_view key) {
    std::vector<std::string> entries;
    // Entries are numbered from 1 and the first missing number ends the list: with 1, 2 and 4 in
    // the table, two entries are returned.
    while (const std::string* entry = texts().find(assetAt(key, std::ssize(entries) + 1)))
        entries.push_back(*entry);
    return entries;
}

std::vector<int> statsOfRune(const ItemRecord& rune, size_t most) {
    std::vector<int> ids;
    for (const std::string& listed : textList("DEC_NEW_04")) {
        const int id = std::stoi(listed);
        if (ids.size() < most && rune.propertys.contains(id)) ids.push_back(id);
    }
    return ids;
}

std::string runeStatText(int id, int value) {
    // Integer division makes ids 200 to 299 percentages: 15 becomes "15%" for id 203 and "15" for
    // id 105.
    const bool isPercentage = id / 100 == 2;
    return fmt::format("{}{}", value, isPercentage ? "%" : "");
}

void fillRune(Node& holder, const ItemRecord& rune) {
    holder.child<ItemCell>("Cell").setRecord(rune);
    Label& name = holder.child<Label>("Text_name");
    name.setText(conf().Item->getName(rune.mId));
    name.setTextColor(COLOR[qualityOf(rune.mId)]);
}

void fillRuneFigures(Node& figures, const ItemRecord& rune, const ItemRecord* raised) {
    // One row is kept back for the power, which follows directly after the stats. With three rows
    // and a rune that has a single listed stat, the power takes the second row and the third is
    // hidden.
    std::vector<int> ids = statsOfRune(rune, figures.children().size() - 1);
    ids.push_back(property_index::POWER);
    for (size_t i = 0; i < figures.children().size(); ++i) {
        Node& row = *figures.children()[i];
        row.setVisible(i < ids.size());
        if (!row.visible()) continue;
        const int id = ids[i];
        const int value = rune.propertys.get(id);
        row.child<Label>("Text_stat")
            .setText(id == property_index::POWER ? tr("PRO_PROWER") : trAt("DEC_NEW_03", id));
        row.child<Label>("Text_value").setText(runeStatText(id, value));
        row.child<Label>("Text_gain")
            .setText(raised ? "+" + runeStatText(id, raised->propertys.get(id) - value) : "");
    }
}

}  // namespace gb
