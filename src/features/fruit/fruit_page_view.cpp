/*
 * Shows one page of a battle slot's fruit tree and opens the recipe of a tapped hole. Choosing a
 * tab only sends a request; the tree is drawn when the reply reaches setData, or after a fruit is
 * composed. Both ways end in showTree, which rebuilds the map of holes that stateOf reads while
 * the rows are filled. The scroll position is kept in offset_ across such rebuilds.
 */
#include "features/fruit/fruit_page_view.h"

#include "cache/player.h"
#include "cache/red_points.h"
#include "conf/fruit/fruit.h"
#include "features/common/card_display.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/fruit/fruit_proxy.h"

namespace gb {

void FruitPageView::init() {
    tabs_.addButtons(child("Tabs"));
    tabs_.setBtnCallBack([this](int page, bool) {
        onPageButtonCallBack(page);
        return true;
    });
    auto& list = child<TableView>("List");
    list.onScroll({this, [this, &list](ScrollView::Event) {
                       // The backdrop follows the list by share of the way, not by distance: an
                       // offset of 150 out of 600 scrolls it to 25 percent. The floor of 1 avoids
                       // a division by zero when the list is too short to scroll.
                       const float percent = 100 * list.offset() / std::max(list.maxOffset(), 1.f);
                       child<ScrollView>("Backdrop").scrollToPercent(percent, 0.1);
                   }});
}

// The order matters. The tab's callback sends the request with slot_, so the slot is set first,
// and it resets offset_ to 0, so the wanted offset is set last.
void FruitPageView::jumpBack(int page, int slot, float offset) {
    slot_ = slot;
    tabs_.initClick(page);
    offset_ = offset;
}

void FruitPageView::onPageButtonCallBack(int page) {
    page_ = page;
    offset_ = 0;
    proxy().Fruit->reqFruitinfo(slot_, page);
}

void FruitPageView::setData(const FruitPageReply& reply, int slot) {
    // A reply for a page or slot that has since been left is dropped; otherwise page 1 arriving
    // late would be drawn under the tab of page 2.
    if (reply.pageType != page_ || slot != slot_) return;
    for (int page = 1; page <= FruitConf::pageCount; ++page)
        markTab(page, reply.redMap.contains(page) ? reply.redMap.at(page) : 0);
    showTree(reply.atk, reply.schedule, reply.fruitMap);
}

// The reply carries the mark for the open page only, so the other tab keeps its own.
void FruitPageView::composeCallback(const FruitComposeReply& reply) {
    G_TipsOfstr(tr("FRUIT_DESC18"));
    markTab(page_, reply.pageRed);
    showTree(reply.atk, reply.schedule, reply.fruitMap);
}

void FruitPageView::markTab(int page, int count) {
    // The count only decides whether a dot appears; the number itself is not shown.
    GUIButton(*tabs_.getButton(page)).setNumber(dotIf(count > 0));
}

void FruitPageView::showTree(int atk, int schedule, const IntMap& fruitMap) {
    fruitMap_.clear();
    // Keys are turned into the table's row ids here, because stateOf looks holes up by those. The
    // map must be complete before the list is shown, as its rows read it.
    for (const auto& [holeId, value] : fruitMap) fruitMap_[FruitConf::rowId(holeId)] = value;
    label("Text_caption").setText(trAt("FRUIT_PAGE_PRO", page_));
    label("Text_bonus").setNumber(atk);
    label("Text_progress").setText(fmt::format("{}%", schedule));
    auto& list = child<TableView>("List");
    list.show(conf().Fruit->getStepNum(page_),
              {this, [this](Node& row, size_t index) { showStep(row, int(index) + 1); }});
    // Comes after the list is built, and puts it back where goCompose or jumpBack left it.
    list.setOffset(offset_);
}

// A hole absent from the map is locked, an entry of 0 is open and a positive one is composed.
HoleState FruitPageView::stateOf(const FruitRow& hole) const {
    const auto entry = fruitMap_.find(hole.id);
    return entry == fruitMap_.end() ? HoleState::locked
           : entry->second > 0      ? HoleState::composed
                                    : HoleState::open;
}

void FruitPageView::showStep(Node& row, int step) {
    row.child<DigitLabel>("Digits").setText(std::to_string(step));
    Node& holes = row.child("Holes");
    // A row may be filled more than once, so the holes from before are removed.
    holes.removeAllChildren();
    for (const FruitRow* hole : conf().Fruit->getDataByIdxPageStep(page_, step)) {
        const HoleState state = stateOf(*hole);
        Node& view = holes.adopt(layout().make("Hole"));
        view.setTag(hole->id);
        view.child<ItemCell>("Cell").setPicture(state == HoleState::composed ? fruitPicture(*hole) : "",
                                                hole->color);
        view.child("Cell").setVisible(state != HoleState::locked);
        view.child("Locked").setVisible(state == HoleState::locked);
        setBlinking(view.child("Image_mark"), state == HoleState::open, 0.5);
        // The pointer leads into the configuration table, not into the row, so it does not depend
        // on the list being rebuilt.
        view.onTap(bind([this, hole] { goCompose(*hole); }));
    }
}

void FruitPageView::goCompose(const FruitRow& hole) {
    // Remembered here so that the tree drawn after composing stands where the player left it. The
    // same offset goes into the saved return point, with page, slot, hole and state.
    offset_ = child<TableView>("List").offset();
    mgr().ViewMgr->showView(_viewname::FRUIT_COMPOSE).setData(hole, stateOf(hole), slot_);
    cache().Player->saveMaterialJumpData(
        {ReturnPoint::Screen::formationView, page_, slot_, offset_, {hole.id, int(stateOf(hole))}});
}

}  // namespace gb
