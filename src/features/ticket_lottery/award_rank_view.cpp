/*
 * Drives the lottery screen, the pages of tickets and the list of winners. The lottery screen
 * copies its times from the cache in `setData`, counts them down each second and asks for fresh
 * data when the draw falls due. The ticket page keeps its mode and page number, so that its arrows
 * can ask for the neighbouring page of the same list. The winners' rows are built once in `init`
 * and later found by name, so the names and the tier table must agree.
 */
#include "features/ticket_lottery/award_rank_view.h"

#include <algorithm>

#include "cache/lucky_lottery.h"
#include "conf/activity/active.h"
#include "conf/activity/activity_ids.h"
#include "engine/text/label.h"
#include "engine/ui/controls.h"
#include "features/common/activity_parts.h"
#include "features/common/guize_view.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "features/ticket_lottery/lucky_lottery_proxy.h"

namespace gb {
namespace {

constexpr int rulesEntry = 22;

/// The five tiers of a draw: how many tickets win each, and the title over them.
struct Tier {
    int winners;
    const char* title;
};
constexpr Tier tiers[] = {{1, "ACT2_AWARD_RANK_DESC10"},
                          {1, "ACT2_AWARD_RANK_DESC14"},
                          {2, "ACT2_AWARD_RANK_DESC15"},
                          {3, "ACT2_AWARD_RANK_DESC16"},
                          {10, "ACT2_AWARD_RANK_DESC17"}};
// Must equal the sum of the tiers' winners: 1 + 1 + 2 + 3 + 10 = 17. `init` creates rows from the
// tiers, while `setData` looks up Winner_1 to Winner_17 by this number.
constexpr int winnerRows = 17;

std::string periodOf(const LotteryInfoReply& info) {
    // After the end `peiod` holds a marker, not a number to show, so the configured end day takes
    // its place, or 0 when there is none.
    if (info.peiod != lotteryEnded) return std::to_string(info.peiod);
    const ActiveRow* row = conf().active->getConfItem(activity_id::ticketLottery);
    return std::to_string(row ? row->endDay.value_or(0) : 0);
}

/// The tier whose first winner stands at this place, from 1; none for the others.
std::optional<int> tierStartingAt(int place) {
    // The tiers start at places 1, 2, 3, 5 and 8. So place 5 gives tier 4, and place 6 gives none.
    int first = 1;
    for (int tier = 1; tier <= int(std::size(tiers)); ++tier) {
        if (first == place) return tier;
        first += tiers[tier - 1].winners;
    }
    return std::nullopt;
}

}  // namespace

std::string drawCountdownText(int64_t seconds) {
    if (seconds <= 0) return tr("ACT2_AWARD_RANK_DESC40");
    // Hours are not split into days: 3725 seconds give 1, 2 and 5, and 90000 give 25 hours.
    return tr("ACT2_AWARD_RANK_DESC2", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// The lottery screen.

void AwardRankView::init() {
    label("Panel_1/Text_tip").setText(tr("ACT2_AWARD_RANK_DESC5"));
    label("Panel_1/Image_70/Text_32").setText(tr("ACT2_AWARD_RANK_DESC9"));
    onTap("Panel_1/Button_1", [] { proxy().LuckyLottery->onRequestMyLottery(1); });
    onTap("Panel_1/Button_1_0", [] { proxy().LuckyLottery->send_116159(1); });
    onTap("Panel_1/Button_2", [] { proxy().LuckyLottery->onRequestLotteryRank(); });
    onTap("Panel_1/Button_2_0", [] { mgr().ViewMgr->showView(_viewname::GUIZE).showByName(rulesEntry); });
    // The timer is kept so that `tick` can cancel it when the activity ends.
    tick_ = everySecondOnClock([this] { tick(); });
}

void AwardRankView::setData() {
    const LotteryInfoReply& info = cache().LuckyLottery->getDataInfo();
    filled_ = true;
    drawIn_ = info.awardDownTime;
    endsIn_ = info.actLeftTime;
    tickets_ = info.tickyNum;
    const bool ended = info.peiod == lotteryEnded;
    // Below zero on purpose: `tick` asks for data only when the count reaches exactly 0, which a
    // falling negative number never does. The text is the one for a draw that is due.
    if (ended) drawIn_ = -1;
    showDrawCountdown();
    child<DigitLabel>("Panel_1/AtlasLabel_1").setText(periodOf(info));
    // A last special ticket of 0 means that there is none yet, and an image stands in for the
    // number.
    const bool drawn = info.lastSpecialTickey != 0;
    auto& special = child<DigitLabel>("Panel_1/AtlasLabel_2");
    special.setText(drawn ? std::to_string(info.lastSpecialTickey) : "");
    special.setVisible(drawn);
    child("Panel_1/Image_q").setVisible(!drawn);
    label("Panel_1/Text_23").setText(info.lastSpecialName);
    child<DigitLabel>("Panel_1/Image_3/AtlasLabel_3").setText(std::to_string(ended ? 0 : info.specGotZs));
    label("Panel_1/Image_3/Text_3").setText(std::to_string(ended ? 0 : info.zsPool));
}

void AwardRankView::showDrawCountdown() {
    label("Panel_1/Text_time").setText(drawCountdownText(drawIn_));
}

void AwardRankView::tick() {
    // Until `setData` has run, `endsIn_` is 0, and going on would at once leave for the main view.
    if (!filled_) return;
    // Asks once, on the step from 1 to 0. Later ticks go below zero and stay silent until
    // `setData` brings a new time.
    if (--drawIn_ == 0) proxy().LuckyLottery->sendMessage();
    showDrawCountdown();
    if (--endsIn_ <= 0) {
        endsIn_ = 0;
        // Cancelled before leaving, so that no later tick calls `G_mainView` again.
        tick_.cancel();
        return G_mainView();
    }
    if (LimitedTitleBar* hub = limitedHub())
        hub->updateData(G_getTimeStr(endsIn_), tr("ACT2_AWARD_RANK_DESC8", tickets_));
}

// The ticket page.

void Award_pageView::init() {
    auto& grid = child<ListView>("Panel_2/Panel_4");
    // 28 tickets in 4 columns make Row_1 to Row_7, the names that `ticketLabel` looks up.
    for (int row = 1; row <= ticket_page::size / ticket_page::columns; ++row)
        grid.appendRow().setName(fmt::format("Row_{}", row));
    onTap("Panel_2/Button_pre_2", [this] {
        if (page_ > 1) ask(page_ - 1);
    });
    onTap("Panel_2/Button_next_4", [this] {
        if (page_ < pages_) ask(page_ + 1);
    });
    onTap("Panel_2/Button_close_6", [this] { closeSelfView(); });
}

// Positions count from 1 along the rows: 6 is row 2, column 2, and 28 is row 7, column 4.
Label& Award_pageView::ticketLabel(int position) {
    const int row = (position - 1) / ticket_page::columns + 1;
    const int column = (position - 1) % ticket_page::columns + 1;
    return label(fmt::format("Panel_2/Panel_4/Row_{}/Text_4_{}", row, column));
}

// Leaves `page_` as it is; only `setData` moves it, so the number shown always belongs to the
// tickets shown.
void Award_pageView::ask(int page) const {
    if (mode_ == ticket_page::own) return proxy().LuckyLottery->onRequestMyLottery(page);
    proxy().LuckyLottery->send_116159(page);
}

void Award_pageView::setData(const TicketPage& page, ticket_page::Mode mode) {
    // Rounds up, with at least one page: 0 and 28 tickets give 1 page, 29 give 2. A negative count
    // is taken as 0, and the 64-bit sum cannot overflow when the 27 is added.
    pages_ = int(std::max<int64_t>(
        1, (std::max<int64_t>(page.tickeyNum, 0) + ticket_page::size - 1) / ticket_page::size));
    page_ = page.pageNum;
    mode_ = mode;
    label("Panel_2/Text_5_2").setText(fmt::format("{}/{}", page_, pages_));
    // At either end its arrow greys, and a tap on it still asks for nothing.
    child<Button>("Panel_2/Button_pre_2").setBright(page_ > 1);
    child<Button>("Panel_2/Button_next_4").setBright(page_ < pages_);
    const bool own = mode == ticket_page::own;
    child<Sprite>("Panel_2/Image_12_8").setImage(own ? "font.CAIPIAO.1" : "font.CAIPIAO.2");
    child<Sprite>("Panel_2/Image_7_10").setImage(own ? "font.CAIPIAO.3" : "font.CAIPIAO.4");
    label("Panel_2/Text_1_4")
        .setText(tr(own ? "ACT2_AWARD_RANK_DESC18" : "ACT2_AWARD_RANK_DESC19", page.tickeyNum));
    for (int position = 1; position <= ticket_page::size; ++position) {
        // Null past the end of the list, so a short last page clears the labels that the page
        // before it had filled.
        const int32_t* ticket = entryAt(page.tickeyList, position);
        ticketLabel(position).setText(ticket ? std::to_string(*ticket) : "");
    }
}

// The winners.

void MainLotteryView::init() {
    onTap("Panel_3/Button_6_2", [this] { closeSelfView(); });
    auto& list = child<ListView>("ListView_1_2");
    // Runs on across the tiers, so the rows are numbered 1 to 17 through the whole list and not
    // anew under each header.
    int place = 1;
    for (int tier = 1; tier <= int(std::size(tiers)); ++tier) {
        Node& header = list.content().adopt(layout().make("Panel_1"));
        header.setName(fmt::format("Tier_{}", tier));
        header.child<Label>("Text_18_0_2").setText(tr(tiers[tier - 1].title));
        header.child<Label>("Image_16_0/Text_16_25_12").setText(tr("ACT2_AWARD_RANK_DESC11"));
        for (int i = 0; i < tiers[tier - 1].winners; ++i, ++place) {
            Node& row = list.content().adopt(layout().make("Panel_2"));
            row.setName(fmt::format("Winner_{}", place));
            resetRow(row);
        }
    }
}

// Undoes all that `setData` does to a row: it shows the parts hidden for an empty place, restores
// the replaced text and clears the ticket and the name.
void MainLotteryView::resetRow(Node& row) {
    Node& image = row.child("Image_6_0");
    for (Node* part : image.children()) part->setVisible(true);
    image.child<Label>("Text_2_1_36").setText(tr("ACT2_AWARD_RANK_DESC12"));
    image.child<Label>("Text_2_32").setText(tr("ACT2_AWARD_RANK_DESC13"));
    image.child<Label>("Text_2_2_38").setText("");
    image.child<Label>("Text_2_0_34").setText("");
}

void MainLotteryView::setData(const LotteryWinnersReply& reply) {
    child<DigitLabel>("Panel_3/AtlasLabel_6_2").setText(std::to_string(std::max(reply.peiod, 0)));
    std::vector<LotteryWinner> winners = reply.awardUsers;
    // Sorts a copy, as the reply is const. Winners of equal rank keep the order in which they
    // came.
    std::ranges::stable_sort(winners, {}, &LotteryWinner::rank);
    // A tier that nobody won has no share to show.
    for (int tier = 1; tier <= int(std::size(tiers)); ++tier)
        child(fmt::format("ListView_1_2/Tier_{}/Image_16_0", tier)).setVisible(false);
    // All rows are reset first, so nothing of an earlier reply remains. With no winners at all
    // they stay in this waiting state; once there are some, the places left over get a text of
    // their own.
    for (int place = 1; place <= winnerRows; ++place)
        resetRow(child(fmt::format("ListView_1_2/Winner_{}", place)));
    if (winners.empty()) return;
    for (int place = 1; place <= winnerRows; ++place) {
        Node& image = child(fmt::format("ListView_1_2/Winner_{}/Image_6_0", place));
        const LotteryWinner* winner = entryAt(winners, place);
        if (!winner) {
            // Only the label that carries the text for an empty place stays visible.
            for (Node* part : image.children()) part->setVisible(part->name() == "Text_2_1_36");
            image.child<Label>("Text_2_1_36").setText(tr("ACT2_AWARD_RANK_DESC21"));
            continue;
        }
        image.child<Label>("Text_2_2_38").setText(std::to_string(winner->tickey));
        image.child<Label>("Text_2_0_34").setText(winner->roleName);
        // The header takes its share from the tier's first winner: place 3 fills the header of
        // tier 3, and place 4, in the same tier, leaves it alone.
        if (const auto tier = tierStartingAt(place)) {
            Node& share = child(fmt::format("ListView_1_2/Tier_{}/Image_16_0", *tier));
            share.setVisible(true);
            share.child<Label>("Text_16_0_27_14").setText(std::to_string(winner->gotZs));
        }
    }
}

}  // namespace gb
