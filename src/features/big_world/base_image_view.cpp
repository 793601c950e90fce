/*
 * Lists the portraits for the own base, marks the one in use and sends the player's choice to the
 * server. The rows are drawn from the head table, the states handed to setData and the image in
 * the world cache. A tap only moves the local selection; the request goes out with the change
 * button.
 */
#include "features/big_world/base_image_view.h"

#include "cache/big_world.h"
#include "cache/player.h"
#include "conf/head_code.h"
#include "conf/profile/honours.h"
#include "features/big_world/big_world_proxy.h"
#include "features/big_world/world_parts.h"
#include "features/common/screen.h"

namespace gb {
namespace {

constexpr int notWon = 3;

/// The head id that the own base shows.
int imageInUse() {
    // The image id is a packed value, of which only the icon part can be compared with head ids.
    return G_Split_Back(cache().BigWorld->getSelfGrild().imgId).icon;
}

void markSelected(Node& line, bool selected) {
    line.child("Image_selected").setVisible(selected);
    if (auto* card = dynamic_cast<Panel*>(&line)) card->setBackground(selected ? "ui.card_lit" : "ui.card");
}

std::vector<const HonourRow*> headRows() {
    std::vector<const HonourRow*> rows = conf().head->getData();
    std::ranges::stable_sort(rows, {}, &HonourRow::id);
    return rows;
}

}  // namespace

void DWorldRoleView::init() {
    onTap("Button_change", [this] { change(); });
}

void DWorldRoleView::setData(const IntMap& headImgs) {
    states_ = headImgs;
    selected_ = imageInUse();
    showRows();
}

void DWorldRoleView::updateRole() {
    G_TipsOfstr(tr("RES_BIG_86"));
    selected_ = imageInUse();
    showRows();
}

void DWorldRoleView::showRows() {
    ListView& list = child<ListView>("List");
    list.clear();
    const int sex = cache().Player->getRoleSex();
    const int inUse = imageInUse();
    for (const HonourRow* row : headRows()) {
        const auto found = states_.find(row->id);
        // A head without an entry in the states counts as not won, just like one with state 3.
        const int state = found == states_.end() ? notWon : found->second;
        Node& line = list.appendRow();
        line.setName(fmt::format("Head_{}", row->id));
        line.child<Sprite>("Image_head").setImage(portraitImagePath(sex, row->id));
        line.child<Label>("Text_desc").setText(row->desc);
        Label& shown = line.child<Label>("Text_state");
        // Not won is tested first, so that text wins even for the head in use.
        shown.setText(tr(state == notWon ? "HSUI_DESC35" : row->id == inUse ? "RES_BIG_49" : "RES_BIG_48"));
        // A portrait not won yet reads as out of reach.
        if (state == notWon) shown.setTextColor(COLOR_TEXT[9]);
        markSelected(line, row->id == selected_);
        line.onTap({this, [this, id = row->id] { select(id); }});
    }
}

void DWorldRoleView::select(int headId) {
    if (headId == selected_) return;
    selected_ = headId;
    ListView& list = child<ListView>("List");
    for (const HonourRow* row : headRows()) {
        // Rows are found again by the name showRows gave them, so both places must build it alike.
        if (auto* line = list.find<Panel>(fmt::format("Head_{}", row->id)))
            markSelected(*line, row->id == selected_);
    }
}

void DWorldRoleView::change() {
    // Keeping the portrait in use sends nothing; the dialog closes either way.
    if (selected_ != imageInUse()) proxy().BigWorld->send_128008({.imgId = selected_});
    closeSelfView();
}

}  // namespace gb
