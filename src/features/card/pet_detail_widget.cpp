#include "features/card/pet_detail_widget.h"

#include <ranges>
#include <set>

#include "cache/lineup.h"
#include "conf/battle/skill.h"
#include "conf/card_growth/gene.h"
#include "conf/formation/role_xl.h"
#include "conf/item.h"
#include "features/card/card_parts.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"

namespace gb {
namespace {

/// From hundredths of a percent.
std::string percentText(int hundredths) {
    return numberText(std::max(hundredths, 0) / 100.0) + "%";
}

void write(Node& parent, std::string_view name, const std::string& text, Color color) {
    Label& label = parent.child<Label>(name);
    label.setText(text);
    label.setTextColor(color);
}

}  // namespace

PetDetailWidget::PetDetailWidget(Layout& layout, std::string_view name)
    : layout_(layout), panel_(layout.child(name)), entries_(panel_.child("Entries")) {
    entries_.removeAllChildren();
}

void PetDetailWidget::setTitleData(std::string_view image) {
    panel_.child<Sprite>("Image_title").setImage(image);
}

void PetDetailWidget::addEntry(std::string_view name, std::string_view text, Color color,
                               std::optional<Color> textColor) {
    Node& entry = entries_.adopt(layout_.make("Entry"));
    write(entry, "Text_name", textColor ? std::string(name) : fmt::format("【{}】", name), color);
    write(entry, "Text_text", std::string(text), textColor.value_or(color));
}

void PetDetailWidget::addTalent(int id, bool inForce) {
    const std::string& name = conf().CardGift->getGiftName(id);
    if (!name.empty())
        addEntry(name, conf().CardGift->getDescription(id), inForce ? reachedColor : unreachedColor);
}

void PetDetailWidget::showRestraint(const ItemRecord& card) {
    const int type = conf().Item->getICardType(card).value_or(1);
    const RoleXlConf& training = *conf().RoleXl;
    const int values[] = {training.getValue(training_setting::baseRestraintBonus).whole() +
                              card.propertys.get(item_property::restraintBonus),
                          training.getValue(training_setting::baseRestraintRelief).whole() -
                              card.propertys.get(item_property::restraintRelief)};
    setTitleData(assetAt("font.PET_TYPE", type));
    for (int line = 1; line <= 2; ++line) {
        const std::string other = tr("RES_PPP_35." + tr(fmt::format("RES_PPP_36.{}.{}", type, line)));
        addEntry(fillPattern(trAt("RES_PPP_34", line), {other}), percentText(values[line - 1]), COLOR[2],
                 COLOR[1]);
    }
}

void PetDetailWidget::showSkills(const ItemRecord& card) {
    for (const int skill : conf().Item->getSkillList(card.mId, &card.propertys)) {
        const std::string description = conf().Skill->getSkillDec(skill);
        if (description.empty()) log::debug("{} 技能没描述", skill);
        addEntry(conf().Skill->getSkillName(skill), description, colors::white);
    }
}

void PetDetailWidget::showOldTalents(const ItemRecord& card) {
    for (const int id : itemRowOf(card.mId).old_tianfu) addTalent(id, true);
    panel_.setVisible(!entries_.children().empty());
}

void PetDetailWidget::showTalents(const ItemRecord& card) {
    const ItemRow& row = itemRowOf(card.mId);
    setTitleData(row.old_tianfu.empty() ? "font.TIANFU" : "font.TIANFU_7S");
    const int open = openTalentCount(cardStage(card), cardStep(card));
    // The first is the innate one, which the header shows.
    for (int i = 1; i < std::ssize(row.tianfu_ids); ++i) addTalent(row.tianfu_ids[i], i < open);
    panel_.child("Text_none").setVisible(entries_.children().empty());
}

void PetDetailWidget::showComposeTalents(const ItemRecord& card, const DevourCounts& counts) {
    int kind = 0;
    for (const ComposeTalent& talent : composeTalents(card.mId)) {
        if (std::exchange(kind, talent.kind) != talent.kind)
            addEntry(tr("RES_PPP_6"), conf().Item->getName(kind), reachedColor);
        addTalent(talent.talent, counts.of(kind) >= talent.count);
    }
    panel_.setVisible(kind != 0);
}

void PetDetailWidget::showGenes(const ItemRecord& card, const GeneList* genes) {
    constexpr int dormant = 9;
    const std::optional<int> prefix = itemRowOf(card.mId).gene_pre;
    panel_.setVisible(prefix && genes);
    if (!panel_.visible()) return;

    // Each entry names its own slot, in whatever order the list comes; the slots past the list's length
    // follow at their first level. A negative prefix shows every slot at its first level.
    std::vector<std::pair<int, int>> slotsAndLevels;
    std::set<int> awakened;
    if (*prefix > 0) {
        for (const GeneInfo& gene : *genes | std::views::take(geneSlotCount)) {
            const int slot = gene.geneSlot != 0 ? gene.geneSlot : 1;
            slotsAndLevels.emplace_back(slot, std::max(gene.level, 1));
            if (gene.level > 0 && gene.isVaild > 0) awakened.insert(slot);
        }
    }
    for (int slot = int(slotsAndLevels.size()) + 1; slot <= geneSlotCount; ++slot)
        slotsAndLevels.emplace_back(slot, 1);

    for (const auto& [slot, level] : slotsAndLevels) {
        const GeneLevelRow* row = conf().geneConf->getGeneLevel(geneKey(std::abs(*prefix), slot, level));
        if (!row) break;
        const Color color = awakened.contains(slot) ? reachedColor : COLOR_TEXT[dormant];
        addEntry(row->name, row->text, color, row->color_text ? std::optional(color) : std::nullopt);
    }
}

void PetDetailWidget::showBonds(const ItemRecord& card) {
    for (const Bond& bond : bondsOf(card.mId)) {
        Node& head = entries_.adopt(layout_.make("PetHeadWidget"));
        const Color color =
            isFielded(card) && G_CheckFriend_qm(bond.partnerKind) ? reachedColor : unreachedColor;
        head.child<ItemCell>("Cell").setItem(bond.partnerKind);
        write(head, "Text_bond", bond.name, color);
        write(head, "Text_partner", tr("PET_DEC_19", conf().Item->getName(bond.partnerKind)), color);
        write(head, "Text_plus", bond.plus, color);
    }
    panel_.child("Text_none").setVisible(entries_.children().empty());
}

}  // namespace gb
