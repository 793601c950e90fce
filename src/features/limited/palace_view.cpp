/*
 * Sells palace packages in two editions that share one view and differ in the table, the requests
 * and where texts are shown. init asks for the state; setGiftInfo then merges the purchases left
 * into a copy of the table's rows and starts the clocks. A tap checks the row, remembers it as
 * pending and sends the purchase. The reply, which reaches buySucc through LimitedPagesProxy, is
 * applied to that pending row, so pending_ must be set before the request goes out.
 */
#include "features/limited/palace_view.h"

#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/item.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/limited/limited_pages_proxy.h"
#include "features/navigation/item_details.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

constexpr int diamondMoney = 2;

const PalaceView::Edition limitedEdition{
    .limited = true,
    .table = []() -> const PalaceTableConf& { return *conf().Palace; },
    .askState = [] { proxy().LimitedPages->reqJHSDInfo(); },
    .buy = [](int buyId) { proxy().LimitedPages->reqJHSDBuy(buyId, 1); },
};

const PalaceView::Edition openServerEdition{
    .limited = false,
    .table = []() -> const PalaceTableConf& { return *conf().OpenActJHSD; },
    .askState = [] { proxy().LimitedPages->reqOpenJHSDInfo(); },
    .buy = [](int buyId) { proxy().LimitedPages->reqOpenJHSDBuy(buyId, 1); },
};

}  // namespace

// Gives 99999 for 99999, 2 for 3, and 0 for 0 or less, so the result never turns negative.
int countAfterPurchase(int count) {
    if (count >= unlimitedPurchases) return count;
    return count > 0 ? count - 1 : 0;
}

std::string purchasesText(int count) {
    return count >= unlimitedPurchases ? tr("RICH_RANK_DESC29") : std::to_string(count);
}

EvolutionPalaceView::EvolutionPalaceView() : PalaceView(limitedEdition) {}

OpenEvoPalaceView::OpenEvoPalaceView() : PalaceView(openServerEdition) {}

void PalaceView::init() {
    // Sets the table up with no rows; setGiftInfo shows it again with the real number.
    child<TableView>("ListView_item").show(0, {this, [this](Node& cell, size_t index) {
                                                   createitem(cell, index);
                                               }});
    if (!edition_.limited) {
        label("Image_14/Text_16_6").setText(tr("RICH_RANK_DESC2"));
        label("Image_14/Text_15_4").setText(tr("OPEN_ACT_PALACE_DESC1"));
    }
    edition_.askState();
}

void PalaceView::setGiftInfo(const IntMap& canBuys, int64_t lastTime, int64_t todayTime) {
    // The rows are taken anew from the table for each reply, so counts changed by earlier replies
    // or purchases don't linger. A row whose id is missing from canBuys keeps the table's own
    // count.
    rows_ = edition_.table().getData();
    for (PalaceRow& row : rows_) {
        const auto left = canBuys.find(row.id);
        if (left != canBuys.end()) row.count = left->second;
    }
    if (edition_.limited) {
        if (auto* hub = limitedHub()) hub->updateData("", tr("ACT2_PALACE_DESC3"));
    } else {
        label("Image_14/Text_18_10").setText(tr("RICH_RANK_DESC27"));
    }
    activity_.start(*this, lastTime,
                    {.show = [this](int64_t seconds) { showTime(seconds); },
                     .ended = [this] { activityEnded(); },
                     .atZero = AtZero::stay});
    // When the day ends, the state is asked again, and the reply comes back through this method
    // and restarts both clocks.
    renewal_.start(*this, todayTime, {.ended = [this] { edition_.askState(); }, .atZero = AtZero::askAgain});
    child<TableView>("ListView_item").show(rows_.size(), {this, [this](Node& cell, size_t index) {
                                                              createitem(cell, index);
                                                          }});
}

void PalaceView::createitem(Node& cell, size_t index) {
    const PalaceRow& row = rows_[index];
    cell.setName(fmt::format("Goods_{}", row.id));
    fillRewardCells(cell.child<RewardRow>("ListView_sub_item"), row.gifts,
                    {this, [this](int id) { openItem(id); }});
    cell.child<Label>("Text_limited").setText(row.name);
    cell.child<Label>("Text_31").setText(tr(edition_.limited ? "RICH_RANK_DESC19" : "RICH_RANK_DESC42"));
    cell.child<Label>("Text_32").setText(purchasesText(row.count));
    cell.child<Label>("Text_1").setText(tr("RICH_RANK_DESC20"));
    cell.child<Label>("Text_2").setText(std::to_string(row.price));
    // A struck price needs all three conditions: with flag 1 and an original price set, the
    // limited edition shows it and the open-server one doesn't. The last condition also guards the
    // dereference below.
    const bool discounted = edition_.limited && row.flag == 1 && row.original_price;
    // Visibility is set both ways, so a cell filled before for a discounted row doesn't keep its
    // old price.
    for (const char* name : {"Text_2_0", "Text_1_0", "Image_4", "Image_1_0"})
        cell.child(name).setVisible(discounted);
    if (discounted) {
        cell.child<Label>("Text_2_0").setText(std::to_string(*row.original_price));
        cell.child<Label>("Text_1_0").setText(tr("ACT2_PALACE_DESC1"));
    }
    // Captures the id and looks the row up at the tap, because setGiftInfo replaces rows_ and a
    // reference held from here would dangle. An id no longer listed does nothing.
    cell.child<Button>("Button_get").onTap(bind([this, id = row.id] {
        const auto found = std::ranges::find(rows_, id, &PalaceRow::id);
        if (found != rows_.end()) onBtnGetClicked(*found);
    }));
}

// The count is checked before the diamonds, so a sold-out package says so even to a player who
// couldn't pay for it.
void PalaceView::onBtnGetClicked(const PalaceRow& row) {
    if (row.count <= 0) return G_TipsOfstr(tr("RICH_RANK_DESC33"));
    if (cache().Fortune->getZs() < row.price) return G_TipsForNoEnough(diamondMoney);
    pending_ = {row.id, row.count};
    edition_.buy(row.id);
}

void PalaceView::buySucc(const std::vector<RewardInfo>& items) {
    showClaimedRewards(items, {.closeCaption = tr("HSUI_DESC12")});
    const auto row = std::ranges::find(rows_, pending_.id, &PalaceRow::id);
    if (row == rows_.end()) return;
    // Counts down from the number at the tap, not from the row's current one. If 3 were left and a
    // state reply has meanwhile set the row to 2, this writes 2 again instead of taking the
    // purchase off twice.
    row->count = countAfterPurchase(pending_.count);
    child<TableView>("ListView_item").reload();
}

void PalaceView::openItem(int mId) {
    // A material's sources lead away from the hub; its tips remember the way back here.
    if (edition_.limited && conf().Item->getType(mId) == pack_type::MATERIAL)
        cache().Player->saveMaterialJumpData({.screen = ReturnPoint::Screen::Evolution, .selectedPage = 1});
    G_openItem(mId);
}

// The renewal clock is cancelled first, or it would still ask for the state after the end. The
// limited edition then marks the hub as ended and leaves for the main view.
void PalaceView::activityEnded() {
    renewal_.cancel();
    // The open-server palace stays open at its end.
    if (!edition_.limited) return label("Image_14/Text_17_8").setText(tr("RICH_RANK_DESC37"));
    showEndedOnHub();
    G_mainView();
}

// The open-server edition writes to its own label, the one that later takes the closing text; the
// limited one writes to the hub's title, if there is a hub.
void PalaceView::showTime(int64_t seconds) {
    const std::string time = G_getLimitTimeStr(seconds);
    if (!edition_.limited) return label("Image_14/Text_17_8").setText(time);
    if (auto* hub = limitedHub()) hub->updateData(time);
}

}  // namespace gb
