/*
 * Fills the shared parts that show cards and pieces, and opens the dialog that offers a rebirth.
 * The fillers take nodes already built from a layout and find the children by name, so one row can
 * be filled again for another item. fillPerStat pairs stats with lines for both showStatLines and
 * showPieceRow, and showCandidateRow picks its own stats before it hands over to showPieceRow.
 */
#include "features/common/piece_display.h"

#include "cache/equipment_stats.h"
#include "conf/item.h"
#include "features/common/card_display.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

using namespace property_index;

constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};

// POWER has no case of its own and takes the default, as would a stat that is missing here.
std::string statName(int stat) {
    switch (stat) {
        case ATK: return tr("PRO_GONGJI");
        case MAX_HP: return tr("PRO_HP");
        case item_property::crit: return tr("PRO_CRIT");
        case item_property::critDamage: return tr("PRO_CRITHUT");
        case item_property::critResistance: return tr("PRO_DECRIT");
        case item_property::dodge: return tr("PRO_DODGE");
        case item_property::hit: return tr("PRO_MINGZHONG");
        default: return tr("PRO_PROWER");
    }
}

/// Shows one child of `holder` for each stat, and hides the others.
void fillPerStat(Node& holder, std::span<const int> stats, const std::function<void(Node&, int)>& fill) {
    // The number of children is the limit: of five stats, a holder with three lines shows the
    // first three.
    for (size_t i = 0; i < holder.children().size(); ++i) {
        Node& line = *holder.children()[i];
        line.setVisible(i < stats.size());
        if (i < stats.size()) fill(line, stats[i]);
    }
}

std::vector<int> statsShownFor(const ItemRecord& item) {
    const std::span<const int> ofPart = statsOfPart(itemRowOf(item.mId).part.value_or(0));
    std::vector<int> stats(ofPart.begin(), ofPart.end());
    // The default pair is put in before the stats without a value are erased, so the result can
    // still be empty.
    if (stats.empty()) stats = {property_index::ATK, property_index::MAX_HP};
    std::erase_if(stats, [&item](int stat) { return item.propertys.get(stat) <= 0; });
    return stats;
}

TextRun inRed(std::string text) {
    // A space is never part of a longer UTF-8 character, so erasing single bytes leaves Chinese
    // text whole.
    std::erase(text, ' ');
    return {std::move(text), red};
}

}  // namespace

// The colour follows `capped` alone; `level` is not compared with `cap` here.
void showLevel(Node& holder, int level, int cap, bool capped) {
    auto& number = holder.child<Label>("Text_level");
    number.setNumber(level);
    number.setTextColor(capped ? red : green);
    holder.child<Label>("Text_cap").setText(fmt::format("/{}", cap));
}

// The sign stands directly before the value: "+" and 120 read "+120".
void showStatLines(Node& lines, std::span<const int> stats, const PropertyMap& values,
                   std::string_view sign) {
    fillPerStat(lines, stats, [&](Node& line, int stat) {
        line.child<Label>("Text_stat").setText(statName(stat) + ":");
        line.child<Label>("Text_value").setText(fmt::format("{}{}", sign, values.get(stat)));
    });
}

// Keeps the order power, attack, hit points, and drops negative values as well as zeros.
std::vector<int> mainStatsOf(const PropertyMap& values) {
    std::vector<int> stats{POWER, ATK, MAX_HP};
    std::erase_if(stats, [&values](int stat) { return values.get(stat) <= 0; });
    return stats;
}

// Takes the stats as given, so one with a value of 0 still gets a chip; showCandidateRow drops
// such stats beforehand.
void showPieceRow(Node& row, const ItemRecord& item, std::span<const int> stats) {
    row.child<ItemCell>("Cell").setRecord(item);
    showItemName(row.child<Label>("Text_name"), item);
    row.child<Stars>("Stars").setCount(qualityOf(item.mId));
    row.child("Image_worn").setVisible(isWornPiece(item));
    fillPerStat(row.child("Chips"), stats, [&item](Node& chip, int stat) {
        chip.child<Sprite>("Image_stat").setImage(assetAt("font.FW", stat));
        chip.child<Label>("Text_value").setNumber(item.propertys.get(stat));
    });
}

void showCandidateRow(Node& row, const ItemRecord& item) {
    showPieceRow(row, item, statsShownFor(item));
    auto& type = row.child<Sprite>("Image_type");
    type.setVisible(itemRowOf(item.mId).type == pack_type::SPRITE);
    // Only a card's picture is set, as the sprite is hidden for other items. A card without a type
    // in the table uses picture 1.
    if (type.visible()) type.setImage(assetAt("icon.PET_TYPE", conf().Item->getICardType(item).value_or(1)));
}

void offerRebirth(const ItemRecord& item, bool declinable, const Callback<>& leaving) {
    const bool isCard = itemRowOf(item.mId).type == pack_type::SPRITE;
    // Plain and red runs alternate, and their order makes the sentence.
    DialogRecord dialog{.richtext = {{tr("PROMOTEN_DEC1")},
                                     inRed(isCard ? tr("PROMOTEN_DEC2") : tr("PACK_STRENG")),
                                     {tr("PROMOTEN_DEC3")},
                                     inRed(isCard ? tr("PROMOTEN_DEC4") : tr("PACK_REFINING")),
                                     {isCard ? tr("PROMOTEN_DEC5") : tr("COMPOSE_EQUIP_DEC2")}},
                        .sure = {&mgr(),
                                 [item, leaving] {
                                     // The item and `leaving` are captured by copy, as the button
                                     // is tapped after this call has returned. The rebirth opens
                                     // first, then `leaving` runs.
                                     openRebirth(item);
                                     leaving();
                                 }},
                        .surestr = isCard ? tr("COMPOSE_CARD_SURE") : tr("COMPOSE_EQUIP_SURE")};
    // An empty callback is enough: its presence gives the dialog the second button, and it has
    // nothing to run.
    if (declinable) dialog.cancel = Callback<>{};
    showTips(std::move(dialog));
}

}  // namespace gb
