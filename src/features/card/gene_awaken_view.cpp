/*
 * Shows a card's gene slots and the details of the selected one, and sends the requests to
 * activate or upgrade it. card_ and genes_ are copies of what the view was given, and clickIndex_
 * is the selected slot, counted from 1. setData and updateSecond replace the copies and then call
 * select, which redraws the whole page from them. The level decides what is shown: below 0 the
 * conditions, from 0 up to the top level the costs, and at the top neither.
 */
#include "features/card/gene_awaken_view.h"

#include "cache/genes.h"
#include "cache/pack.h"
#include "conf/item.h"
#include "features/card/card_parts.h"
#include "features/card/growth_proxy.h"
#include "features/card/pet_detail_view.h"
#include "features/card/tui_view.h"
#include "features/common/guize_view.h"
#include "features/common/item_cell.h"
#include "features/common/pet_ui.h"
#include "features/common/screen.h"

namespace gb {
namespace {

constexpr int geneRules = 30;
// The price when a level's row is missing or names none.
constexpr int usualGold = 100;
constexpr int selectedFrame = 7;

std::string slotName(int slot) {
    return fmt::format("Gene_{}", slot);
}

void showMet(Node& row, bool met) {
    row.child<CheckBox>("CheckBox").setSelected(met);
    row.child<Label>("Text_condition").setTextColor(COLOR[met ? 2 : 6]);
}

bool isInLineup(int mId) {
    return std::ranges::count(cache().Pack->getEquipCards(), mId, &ItemRecord::mId) > 0;
}

/// Why an activated gene is not in force.
std::string warningFor(int key) {
    // One line is shown at most: if both kinds of condition occur, the later one in the list
    // replaces the earlier.
    std::string warning;
    for (const GeneTaskRow* task : conf().geneConf->conditions(key)) {
        if (task->type == GeneTaskRow::RESTS_CENE_GRADE) warning = "1." + tr("GENE_STR_LIMIT_ONE");
        if (task->type == GeneTaskRow::SELF_GENE_GRADE) warning = "1." + tr("GENE_STR_LIMIT_TWO");
    }
    return warning;
}

}  // namespace

void GeneAwakenView::init() {
    for (int slot = 1; slot <= geneSlotCount; ++slot) {
        Node& cell = child("Slots").adopt(layout().make("Gene"));
        cell.setName(slotName(slot));
        // The slot is captured by value, as the loop variable is gone when the tap comes. A tap on
        // the selected slot is ignored to spare a full redraw.
        cell.onTap(bind([this, slot] {
            if (slot != clickIndex_) select(slot);
        }));
    }
    onTap("Button_rules", [] { showRules(geneRules); });
    onTap("Button_ok", [this] { closeSelfView(); });
    onTap("Button_activate", [this] { proxy().Gene->send_104012({clickIndex_, card_.index}); });
    onTap("Button_upgrade", [this] { upgrade(); });
    // The card is handed to the next view before this one closes, because card_ belongs to this
    // view.
    onTap("Button_restore", [this] {
        mgr().ViewMgr->showView(_viewname::TUIVIEW).setData(card_, true);
        mgr().ViewMgr->closeView(_viewname::PETDETAIL);
        closeSelfView();
    });
}

int GeneAwakenView::keyAt(int slot, int level) const {
    return geneKey(itemRowOf(card_.mId).gene_pre.value_or(0), slot, level);
}

const GeneLevelRow* GeneAwakenView::rowAt(int slot, int level) const {
    return conf().geneConf->getGeneLevel(keyAt(slot, level));
}

// Gives -1 for a slot without an entry, which the rest of the view treats as not activated. Level
// 0 is already an activated gene, so tests must compare with 0 and not just for a nonzero value.
int GeneAwakenView::levelOf(int slot) const {
    return column(entryAt(genes_, slot), &GeneInfo::level).value_or(-1);
}

// A missing entry compares unequal to 1 and so counts as not in force.
bool GeneAwakenView::inForce(int slot) const {
    return column(entryAt(genes_, slot), &GeneInfo::isVaild) == 1;
}

// Prefers the highest slot in force. If there is none, it takes the last listed slot, or the one
// before it when that last one is not activated: three entries with the third at -1 give slot 2.
// The maximum keeps the result at 1 or more, also for an empty list.
int GeneAwakenView::initialSlot() const {
    const int last = std::min(int(genes_.size()), geneSlotCount);
    for (int slot = last; slot >= 1; --slot) {
        if (inForce(slot)) return slot;
    }
    return std::max(levelOf(last) < 0 ? last - 1 : last, 1);
}

void GeneAwakenView::setData(const ItemRecord& card) {
    card_ = card;
    const GeneList* genes = cache().Pack->genesOf(card.index);
    // Copied, with an empty list for a card that has no stored genes, so later code needs no null
    // check.
    genes_ = genes ? *genes : GeneList{};
    select(initialSlot());
}

void GeneAwakenView::updateSecond(const ItemDetail& detail) {
    // An update may concern another card, and its genes must not replace those on show.
    if (detail.index != card_.index) return;
    card_.propertys = vector2table(detail.propertys);
    genes_ = detail.geneAwakeInfo;
    // Keeps the selected slot rather than going back to initialSlot.
    select(clickIndex_);
}

void GeneAwakenView::select(int slot) {
    // Set before the redraw, because the methods below read clickIndex_ to find the slot and its
    // frame.
    clickIndex_ = slot;
    showHead();
    for (int each = 1; each <= geneSlotCount; ++each) showSlot(each);
    showRedPoints();
    showEffects();

    const int level = levelOf(slot);
    // Level -1 shows the conditions and the activate button, level 0 already shows the costs, and
    // geneTopLevel shows Full. The restore button is there from level 0 on.
    const bool upgradable = level >= 0 && level < geneTopLevel;
    child("Task").setVisible(level < 0);
    child("Button_activate").setVisible(level < 0);
    child("Consume").setVisible(upgradable);
    child("Button_upgrade").setVisible(upgradable);
    child("Full").setVisible(level >= geneTopLevel);
    child("Button_restore").setVisible(level >= 0);
    if (level < 0) showConditions();
    if (upgradable) showCosts();
}

void GeneAwakenView::showHead() {
    const std::string name = conf().Item->getName(card_);
    // Splits a name such as "Abc+3" into "Abc" and "+3" to colour them apart. Without a plus sign,
    // find returns npos; the minimum turns that into the length, so the second run is empty and
    // substr does not throw.
    const size_t plus = std::min(name.find('+'), name.size());
    label("Text_name")
        .setRuns({{name.substr(0, plus), COLOR[qualityOf(card_.mId)]}, {name.substr(plus), COLOR[2]}});
    sprite("Image_type").setImage(assetAt("icon.PET_TYPE", conf().Item->getICardType(card_).value_or(1)));
    child<PetUi>("Pet").setItem(card_);
    child<Stars>("Stars").setCount(qualityOf(card_.mId));
    label("Text_power").setNumber(card_.propertys.get(property_index::POWER));
}

void GeneAwakenView::showSlot(int slot) {
    Node& cell = child(slotName(slot));
    const bool unlocked = levelOf(slot) >= 0;
    // Sealed means that the slot lies beyond the card's list and the tables have no level 0 for it
    // either. With a row it is merely locked and shows the lock image.
    const bool sealed = slot > std::ssize(genes_) && !rowAt(slot, 0);
    Sprite& picture = cell.child<Sprite>("Image_gene");
    picture.setImage(unlocked ? assetAt("icon.GENE_IMG", slot)
                     : sealed ? "icon.GENE_AWAKEN.FENGYIN"
                              : "icon.GENE_AWAKEN.LOCKBG");
    // Grey marks a gene that is activated but not in force.
    picture.setGrey(unlocked && !inForce(slot));
    cell.child<Sprite>("Image_frame").setImage(assetAt("btn.FRAME", slot == clickIndex_ ? selectedFrame : 1));
    cell.child("Image_lock").setVisible(!unlocked && !sealed);
    cell.child<Label>("Text_level").setText(unlocked ? tr("ITEM_LEVEL", levelOf(slot)) : "");
}

void GeneAwakenView::showRedPoints() {
    geneCheckRedPoint check;
    check.getServerGeneAwaken(card_.propertys, genes_, itemRowOf(card_.mId).gene_pre.value_or(0));
    // The list of red points counts from 0 and the slots from 1.
    for (int slot = 1; slot <= geneSlotCount; ++slot)
        GUIButton(child(slotName(slot))).setNumber(check.getRedPointList()[slot - 1]);
}

void GeneAwakenView::showEffects() {
    const int level = levelOf(clickIndex_);
    // A missing row hides its line, so no old text from another slot stays on show.
    const auto showLine = [this](std::string_view name, std::string_view caption, const GeneLevelRow* row) {
        label(name).setVisible(row != nullptr);
        if (row) label(name).setText(tr(caption) + row->text);
    };
    sprite("Image_slotTitle").setImage(assetAt("font.GENE_FONT", clickIndex_));
    label("Text_state")
        .setText(level < 0 ? "" : tr(level >= geneTopLevel ? "GENE_TITLE_FULL" : "GENE_TITLE_CONSUME_UP"));
    showLine("Text_now", "GENE_STR_NOW", level > 0 ? rowAt(clickIndex_, level) : nullptr);
    // A locked slot at -1 and a gene at level 0 both describe level 1, and level 3 describes level
    // 4. The maximum is what keeps -1 from asking for level 0.
    showLine("Text_next", level < 0 ? "GENE_TITLE_DESC" : "GENE_STR_NEXT",
             rowAt(clickIndex_, std::max(level, 0) + 1));
}

void GeneAwakenView::showConditions() {
    Node& rows = child("Conditions");
    rows.removeAllChildren();
    for (const GeneTaskRow* task : conf().geneConf->conditions(keyAt(clickIndex_, 0))) {
        Node& row = rows.adopt(layout().make("Condition"));
        // The tag lets updateTaskinfo find the condition of a row again when another card's genes
        // arrive.
        row.setTag(task->id);
        row.child<Label>("Text_condition").setText(task->dec);
        showMet(row, isGeneConditionMet(*task, genes_));
        // The condition concerns another card, so its genes are requested if that card is in the
        // lineup. Until updateTaskinfo gets them, the row shows the result from this card's own
        // list.
        if (task->type == GeneTaskRow::RESTS_CENE_GRADE && isInLineup(task->cons[0]))
            proxy().Gene->send_104015({task->cons[0]});
    }
    // A slot can be activated only if the card's list reaches it: with three entries, slots 1 to
    // 3.
    button("Button_activate").setEnabled(clickIndex_ <= std::ssize(genes_));
}

// Here `genes` belongs to the card named by cardId and not to the one on show. Rows about other
// cards or other kinds of condition stay as they are.
void GeneAwakenView::updateTaskinfo(int cardId, const GeneList& genes) {
    for (Node* row : child("Conditions").children()) {
        const GeneTaskRow* task = conf().geneConf->getGeneTask(row->tag());
        if (task->type != GeneTaskRow::RESTS_CENE_GRADE || task->cons[0] != cardId) continue;
        const int key = task->cons[1];
        // The level is tested first, so that the entry is read only when genesReach has accepted
        // the list. The gene must also be in force there.
        showMet(*row, genesReach(genes, key) && entryAt(genes, geneSlotOf(key))->isVaild == 1);
    }
    showRedPoints();
}

void GeneAwakenView::showCosts() {
    const int level = levelOf(clickIndex_);
    // The row of the present level holds the price of leaving it: at level 3 the costs of going to
    // 4 are in row 3.
    const GeneLevelRow* row = rowAt(clickIndex_, level);
    Node& cells = child("Costs");
    cells.removeAllChildren();
    for (const GeneCost& cost : columnOrEmpty(row, &GeneLevelRow::cost)) {
        Node& need = cells.adopt(layout().make("Cost"));
        showGeneCost(need.child<ItemCell>("Cell"), cost);
        showStock(need, stockFor(cost), cost.amount);
        // The note is for monster costs with a tier above 0; for any other cost the tier is 0 and
        // hides it.
        const int tier = cost.kind == GeneCost::MONSTER ? itemRowOf(cost.mId).zhuan : 0;
        need.child("Text_note").setVisible(tier > 0);
        need.child<Label>("Text_note").setText(tr("GENE_ZHUAN_LIMIT", tier));
    }
    showGoldPrice(label("Text_price"), column(row, &GeneLevelRow::money_jb).value_or(usualGold));
    label("Text_warning").setText(inForce(clickIndex_) ? "" : warningFor(keyAt(clickIndex_, level)));
}

// Uses the same row and stock count as showCosts, so the check agrees with the figures on the
// page. The first item in short supply ends it, and a gene that is not in force is refused before
// anything is sent.
void GeneAwakenView::upgrade() {
    for (const GeneCost& cost :
         columnOrEmpty(rowAt(clickIndex_, levelOf(clickIndex_)), &GeneLevelRow::cost)) {
        if (stockFor(cost) < cost.amount) return G_TipsOfstr(tr("GENE_BUZU_STR"));
    }
    if (!inForce(clickIndex_)) return G_TipsOfstr(tr("GENE_TIAOJIAN_1"));
    proxy().Gene->send_104013({clickIndex_, card_.index});
}

// Gives the message only; the page is not redrawn here.
void GeneAwakenView::jihuoSuccess() {
    G_TipsOfstr(tr("GENE_JIHUO_SUCCESS"));
}

void GeneAwakenView::shenjiSuccess() {
    G_TipsOfstr(tr("GENE_SHENGJI_SUCCESS"));
}

}  // namespace gb
