/*
 * Fills one window in two ways, as a lucky box with its rewards or as the award of the most
 * praised player. The caller picks the mode with setType and then supplies the matching data. The
 * open button works only for a ready box: setBoxData keeps its index, and the tap sends that index
 * and closes the window.
 */
#include "features/lucky_star/lucky_award_view.h"

#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/lucky_star/lucky_star_view.h"

namespace gb {
namespace {

constexpr int boxReady = 1, boxOpened = 2;

}  // namespace

LuckyAward::LuckyAward() : LuckyAwardView(luckyStarFirst) {}

LuckyAward2::LuckyAward2() : LuckyAwardView(luckyStarSecond) {}

void LuckyAwardView::init() {
    label("Text_12_16_29_2").setText(tr("ACTIVE_LUCK_STAR_8"));
    label("Text_14_20_33_4").setText(tr("ACTIVE_LUCK_STAR_9"));
    button("Button_1_2").setTitle(tr("ACTIVE_LUCK_STAR_19"));
    onTap("Button_1_2", [this] { getItemCallback(); });
    label("Text_12_16_29").setText(tr("ACTIVE_LUCK_STAR_10"));
    label("Text_14_20_33").setText(tr("ACTIVE_LUCK_STAR_11"));
    label("Text_attr_lv_1").setText(tr("ACTIVE_LUCK_STAR_12"));
    // Both panels stay hidden until setType shows the one in use.
    child("Panel_box").setVisible(false);
    child("Panel_award").setVisible(false);
}

void LuckyAwardView::setType(Mode mode) {
    viewtype = mode;
    // The mode's number also selects the title picture.
    sprite("Image_title").setImage(assetAt("image.LUCKY_STAR_TITLE", mode));
    child("Panel_box").setVisible(mode == box);
    child("Panel_award").setVisible(mode == award);
}

void LuckyAwardView::setBoxData(int index, int state) {
    const LuckyStarTable table = edition_.table();
    // Thresholds and rewards are bounds-checked apart, as the two lists may differ in length.
    const bool known = index >= 0 && index < std::ssize(table.boxThresholds);
    label("lucky_v").setText(known ? std::to_string(table.boxThresholds[size_t(index)]) : "");
    fillList("ListView_box", index >= 0 && index < std::ssize(table.boxes) ? table.boxes[size_t(index)]
                                                                           : std::vector<Reward>{});
    Button& open = button("Button_1_2");
    const bool ready = known && state == boxReady;
    open.setEnabled(ready);
    open.setBright(ready);
    open.setTitle(tr(state == boxOpened ? "ACTIVE_LUCK_STAR_20" : "ACTIVE_LUCK_STAR_19"));
    layouts().restyle(open, ready ? "primary" : "disabled");
    // Index 2 is kept as 2 when ready; in any other state -1 makes getItemCallback ignore the tap.
    boxIndex_ = ready ? index : -1;
}

void LuckyAwardView::setAwardData(const std::string& name) {
    label("lucky_king").setText(name);
    fillList("ListView_award", edition_.table().popPrizes);
}

void LuckyAwardView::fillList(std::string_view listName, const std::vector<Reward>& rewards) {
    auto& list = child<ListView>(listName);
    // Must come first: it ensures a cell for each index the loop reads.
    initListview(list, rewards.size());
    for (size_t i = 0; i < rewards.size(); ++i) {
        Node& cell = *list.content().children()[i];
        cell.child<ItemCell>("Cell").setItem(rewards[i].id, rewards[i].amount);
        // The id is copied because the tap comes long after the reward list is gone.
        cell.onTap(bind([id = rewards[i].id] { openRewardTip(id); }));
    }
}

// Cells are reused and never removed: after five rewards, a list of three hides the last two.
void LuckyAwardView::initListview(ListView& list, size_t count) {
    while (list.content().children().size() < count) list.content().adopt(layout().make("Panel_1"));
    const auto& cells = list.content().children();
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->setVisible(i < count);
}

void LuckyAwardView::getItemCallback() {
    if (boxIndex_ < 0) return;
    edition_.openBox(boxIndex_);
    closeSelfView();
}

}  // namespace gb
