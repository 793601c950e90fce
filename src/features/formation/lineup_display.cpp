/*
 * Writes a card's face, figure, title, numbers and bonds into named nodes of whatever screen is
 * passed in. No state is kept between calls, so each function must also undo what an earlier card
 * left in the same nodes. showCardSummary and clearCardSummary are a pair: both go through every
 * bond line, and one shows the title that the other hides.
 */
#include "features/formation/lineup_display.h"

#include "cache/card_stats.h"
#include "cache/lineup.h"
#include "conf/item.h"
#include "features/common/card_display.h"
#include "features/common/item_cell.h"
#include "features/common/pet_ui.h"
#include "features/common/screen.h"

namespace gb {
namespace {

constexpr int bondLines = 5;
constexpr Color litBond{255, 104, 22};
constexpr Color unlitBond{175, 172, 172};

// The colour is reset on each call, as the line may have been lit for the card before; a caller
// that wants it lit sets the colour afterwards.
Label& showBondLine(Node& screen, int line, std::string_view text) {
    Label& label = screen.child<Label>(fmt::format("Text_bond_{}", line));
    label.setText(text);
    label.setTextColor(unlitBond);
    label.setVisible(!text.empty());
    return label;
}

void showBonds(Node& screen, int mId, const std::set<int>& litKinds) {
    const std::vector<Bond> bonds = bondsOf(mId);
    for (int line = 1; line <= bondLines; ++line) {
        const Bond* bond = entryAt(bonds, line);
        Label& label = showBondLine(screen, line, bond ? bond->name : "");
        if (bond && litKinds.contains(bond->partnerKind)) label.setTextColor(litBond);
    }
    // Must follow the loop, which would hide this line again.
    if (bonds.empty()) showBondLine(screen, bondLines, tr("DEC_NEW_45"));
}

}  // namespace

void showUltimateBadge(Node& holder, int mId) {
    Sprite& badge = holder.child<Sprite>("Image_zhuan");
    badge.setVisible(G_is7sCard(mId));
    if (badge.visible()) badge.setImage(assetAt("icon.ZHUAN", itemRowOf(mId).zhuan));
}

void showCardFace(Node& face, const ItemRecord* card) {
    ItemCell& cell = face.child<ItemCell>("Cell");
    cell.setVisible(card != nullptr);
    if (card) cell.setRecord(*card);
}

// Clears the stand first, or figures would pile up when a page is refilled; the stand can
// therefore hold nothing else.
void showFigure(Node& stand, const ItemRecord& card, float scale) {
    stand.removeAllChildren();
    PetUi& figure = stand.add<PetUi>(card.mId, card.propertys);
    figure.setAnchor({0.5, 0});
    figure.setScale(scale);
}

// The scale is looked up one above the card's stage, so stage 0 asks for 1.
void showCardPage(Node& page, const ItemRecord& card) {
    showFigure(page.child("Stand"), card,
               res::card::formationScale(qualityOf(card.mId), cardStage(card) + 1));
}

void showCardSummary(Node& screen, const ItemRecord& card, const std::set<int>& litKinds) {
    Node& title = screen.child("CardTitle");
    title.setVisible(true);
    title.child<Label>("Text_level").setText(tr("LINEUP_LEVEL", cardLevel(card)));
    showItemName(title.child<Label>("Text_name"), card);
    title.child<Stars>("Stars").setCount(qualityOf(card.mId));
    showRestraintType(title, card);
    showUltimateBadge(title, card.mId);

    screen.child<Label>("Text_power").setNumber(card.propertys.get(property_index::POWER));
    screen.child<Label>("Text_attack").setNumber(card.propertys.get(property_index::ATK));
    screen.child<Label>("Text_hp").setNumber(card.propertys.get(property_index::MAX_HP));
    showBonds(screen, card.mId, litKinds);
}

void clearCardSummary(Node& screen, std::string_view unknown) {
    screen.child("CardTitle").setVisible(false);
    for (const char* name : {"Text_power", "Text_attack", "Text_hp"})
        screen.child<Label>(name).setText(unknown);
    for (int line = 1; line <= bondLines; ++line) showBondLine(screen, line, "");
}

}  // namespace gb
