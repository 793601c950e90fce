/*
 * Draws the two praise ranks and yesterday's list. PraiseRankView holds the shared behaviour, and
 * an Edition supplies what differs: the weights, the requests and whether the texts stand in the
 * limited hub. init asks for the state, the proxy answers through setData, and setData fills the
 * rows and starts two countdowns. When the day's countdown ends the state is asked again, which
 * leads back to setData. A praise goes out through the edition and returns in praiseSucc, which
 * redraws the rows but leaves the countdowns running.
 */
#include "features/ranking/rich_rank_view.h"

#include <span>

#include "conf/activity/active_var.h"
#include "engine/base/clock.h"
#include "features/common/activity_parts.h"
#include "features/common/guize_view.h"
#include "features/common/place_badge.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "features/ranking/rich_rank_proxy.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr int places = 6;
constexpr int medals = 3;
constexpr int rulesEntry = 12;
constexpr int backdropEffect = 404826, backdropClip = 4;
constexpr int praiseEffect = 404858;
constexpr int64_t refreshPause = 5;
constexpr int diamonds = 221051002;

// The views keep a reference to their edition, so it must outlive them; at namespace scope it
// does. The lambdas capture nothing, as they become plain function pointers, and they reach the
// configuration and the proxies only when called.
const PraiseRankView::Edition richRank{
    .limited = true,
    .weights = [] { return conf().ActiveVar->getValueByName("quanmingtuhao"); },
    .askState = [] { proxy().RichRank->reqRankInfo(); },
    .praise = [](int index) { proxy().RichRank->reqPraise(index); },
};

const PraiseRankView::Edition openServer{
    .limited = false,
    .weights = [] { return conf().OpenActVar->getValueByName("open_act_qmth_xishu"); },
    .askState = [] { proxy().OpenAct->reqRankInfo(); },
    .praise = [](int index) { proxy().OpenAct->reqPraise(index); },
};

const char* portraitOf(int sex) {
    if (sex == 1) return "image.ROLE_BOY";
    if (sex == 2) return "image.ROLE_GRILS";
    // Any value other than 1 or 2 gets this third image.
    return "image.CONTEST_ROLE.2";
}

}  // namespace

std::string praiseWeight(const ConfValue* weights, int place) {
    // Places count from 1 and the list from 0, so place 1 reads entry 0; a weight of 90 becomes
    // 0.9. Missing weights or a place outside the list count as 0 and do not read past the end.
    const double percent =
        weights && place >= 1 && place <= weights->size() ? weights->list()[place - 1].real() : 0;
    return fmt::format("{}", percent / 100);
}

RichRankView::RichRankView() : PraiseRankView(richRank) {}

ActivePraiseView::ActivePraiseView() : PraiseRankView(openServer) {}

void PraiseRankView::init() {
    label("Button_4/Text_19").setText(tr("RICH_RANK_DESC3"));
    label("Button_5/Text_20").setText(tr("RICH_RANK_DESC4"));
    child("Button_4").onTap(bind([this] { refreshCallback(); }));
    child("Button_5").onTap(bind([] { G_GoReCharge(); }));
    child("Button_3_4").onTap(bind([] { mgr().ViewMgr->showView(_viewname::GUIZE).showByName(rulesEntry); }));
    mgr().effect->playOn(child("Panel_1"), backdropEffect, backdropClip, -1);
    // Asked last, when the fixed captions and buttons are set; the rest of the screen is filled by
    // setData.
    edition_.askState();
}

void RichRankView::init() {
    PraiseRankView::init();
    label("Text_22_7_31").setText(tr("RICH_RANK_DESC1"));
}

void ActivePraiseView::init() {
    PraiseRankView::init();
    label("Text_16").setText(tr("RICH_RANK_DESC2"));
    label("Button_1/Text_1").setText(tr("OPEN_ACT_PRAISE_DESC6"));
    // This only sends the request. The proxy opens the view when the reply has rows.
    child("Button_1").onTap(bind([] { proxy().OpenAct->reqYesterdayRank(); }));
}

void PraiseRankView::setData(const State& state, const std::vector<PraiseRankRow>& rows) {
    state_ = state;
    label("Text_23").setText(tr("RICH_RANK_DESC6", state.todayZan));
    // The total is written once per reply. The ticks below pass no total, so they change the time
    // and leave it standing.
    showActivityTime("", tr("RICH_RANK_DESC36", state.sumMoneyZs));
    activity_.start(*this, state.lastTime,
                    {.show = [this](int64_t seconds) { showActivityTime(G_getLimitTimeStr(seconds)); },
                     .ended = [this] { activityEnded(); },
                     .atZero = AtZero::stay});
    // At the day's end the state is asked again, and the reply comes back to setData, which starts
    // both countdowns anew with the new day's values.
    day_.start(*this, state.todayTime,
               {.show =
                    [this](int64_t seconds) {
                        label("Text_21").setText(tr("RICH_RANK_DESC28", limitedWaitStr(seconds)));
                    },
                .ended = [this] { edition_.askState(); },
                .atZero = AtZero::askAgain,
                .holdZero = true});
    setItemsData(rows);
}

void PraiseRankView::showActivityTime(const std::string& time, std::optional<std::string> total) {
    // The open-server rank has labels of its own for these texts, while the rich rank hands them
    // to the limited hub and drops them if there is none.
    if (!edition_.limited) {
        label("Text_17").setText(time);
        if (total) label("Text_18").setText(*total);
        return;
    }
    if (auto* hub = limitedHub()) hub->updateData(time, total);
}

void PraiseRankView::setItemsData(const std::vector<PraiseRankRow>& rows) {
    // The screen has six places, and the rows after the sixth are never drawn: a longer list costs no more.
    const std::span<const PraiseRankRow> drawn(rows.data(), std::min<size_t>(rows.size(), places));
    for (const PraiseRankRow& entry : drawn) {
        // The index picks the panel, 3 giving Panel_103, so a value outside 1 to 6 would name a
        // panel that is not one of the places.
        if (entry.index < 1 || entry.index > places) continue;
        Node& marker = child(fmt::format("Panel_10{}", entry.index));
        const std::string name = fmt::format("item_{}", entry.index);
        // A row made by an earlier reply is found by its name and filled again, so repeated
        // replies do not pile up rows in a panel.
        Node* row = marker.find(name);
        const bool created = row == nullptr;
        if (created) {
            row = &marker.adopt(layout().make("Panel_2_3"));
            row->setName(name);
        }
        fillRow(*row, entry, created);
    }
}

void PraiseRankView::fillRow(Node& row, const PraiseRankRow& entry, bool created) {
    const int place = entry.index;
    // The score as a sum: (diamonds + praises) × the place's weight.
    row.child<Label>("Text_3_12").setText(fmt::format("{} +", entry.czZs));
    // With 500 diamonds, 20 praises and a weight of 90, the two labels read "500 +" and "20) ×
    // 0.9".
    row.child<Label>("Text_4_14")
        .setText(fmt::format("{}) × {}", entry.dianZan, praiseWeight(edition_.weights(), place)));
    const std::string name = entry.roleName.empty() ? tr("RICH_RANK_DESC40") : entry.roleName;
    Node& praise = row.child("Panel_14");
    row.child<Label>("Text_29").setText(std::to_string(entry.dianZan));
    // Only for a new row: on a refill the effect is already playing and would be started a second
    // time.
    if (created) mgr().effect->playOn(praise, praiseEffect, 0, -1);
    // The place is captured by value, because the entry belongs to a reply that may be gone when
    // the player taps.
    praise.onTap(bind([this, place] { praiseBtnCallback(place); }));
    row.child<Sprite>("Image_2_4").setImage(portraitOf(entry.roleSex));
    // The rich rank names its score line; the open-server rank keeps the layout's words.
    if (edition_.limited) row.child<Label>("Text_1_10").setText(tr("RICH_RANK_DESC38"));
    // The first three places use other nodes than the rest: place 3 shows Image_10 with a rank
    // icon, place 4 shows Image_3 with digits.
    const bool top = place <= medals;
    row.child("Image_3").setVisible(!top);
    row.child("Image_10").setVisible(top);
    const std::string total = tr("RICH_RANK_DESC7", entry.czZs);
    if (top) {
        row.child<Label>("Text_9_4").setText(name);
        row.child<Label>("Text_10_6").setText(total);
        row.child<Sprite>("Image_11_7").setImage(fmt::format("res/views/ui_res/icon/icon_rank{}.png", place));
    } else {
        row.child<Label>("Text_6_18").setText(name);
        row.child<Label>("Text_7_16").setText(total);
        row.child<DigitLabel>("rankNum").setText(std::to_string(place));
    }
}

void PraiseRankView::activityEnded() {
    // Without this the day's countdown could still run out and ask for the state of an activity
    // that is over.
    day_.cancel();
    showActivityTime(tr("RICH_RANK_DESC37"));
    if (edition_.limited) G_mainView();
}

void PraiseRankView::praiseBtnCallback(int index) {
    // Checks the last count that the server sent. Sending does not lower it, so several quick taps
    // can each send a request, and the server accepts or refuses each one.
    if (state_.todayZan <= 0) return G_TipsOfstr(tr("RICH_RANK_DESC32"));
    edition_.praise(index);
}

void PraiseRankView::praiseSucc(int todayZan, int awardZs, const std::vector<PraiseRankRow>& rows) {
    state_.todayZan = todayZan;
    label("Text_23").setText(tr("RICH_RANK_DESC6", todayZan));
    // Only the rich rank steps its stored counter down here; the open-server count is set from the
    // same reply by the proxy.
    if (edition_.limited) stepDownCounter(&PlayerCache::getRichRankNumber, &PlayerCache::_setRichRankNumber);
    showClaimedRewards({RewardEntry(diamonds, awardZs)}, {.closeCaption = tr("HSUI_DESC12")});
    setItemsData(rows);
}

void PraiseRankView::refreshCallback() {
    const int64_t now = wallClock().now();
    // The first tap always passes, as lastRefresh_ is still empty. After a refresh at 100, a tap
    // at 103 is refused and the tip names 2 as the wait, and a tap at 105 passes.
    if (lastRefresh_ && now - *lastRefresh_ < refreshPause)
        return G_TipsOfstr(tr("RICH_RANK_DESC39", refreshPause - (now - *lastRefresh_)));
    lastRefresh_ = now;
    // Both countdowns stop before the request, so the day's end cannot ask a second time while the
    // reply is awaited; setData starts them again.
    activity_.cancel();
    day_.cancel();
    edition_.askState();
}

void YesterdayRankView::init() {
    label("Text_12").setText(tr("OPEN_ACT_PRAISE_DESC2"));
    label("Text_12_0_1").setText(tr("OPEN_ACT_PRAISE_DESC3"));
    label("Text_12_0").setText(tr("OPEN_ACT_PRAISE_DESC4"));
    label("Text_12_0_0").setText(tr("OPEN_ACT_PRAISE_DESC5"));
}

void YesterdayRankView::setData(const YesterdayRankReply& reply) {
    // The view keeps its own copy, because the table's callback reads the rows after this method
    // has returned.
    places_ = reply.preList;
    // Puts the places in ascending order whatever order the reply has; rows with the same index
    // keep their order from the reply.
    std::ranges::stable_sort(places_, {}, &PraiseRankRow::index);
    // Only the rows in sight are made, however long the list.
    auto& list = child<TableView>("Panel_1/ListView");
    // Back to the top, so a list shown again does not open at the old scroll position.
    list.setOffset(0);
    list.show(places_.size(), {this, [this](Node& row, size_t index) {
                                   // Guards the access below in case the table asks for a row
                                   // beyond the current list.
                                   if (index >= places_.size()) return;
                                   const PraiseRankRow& entry = places_[index];
                                   row.setName(fmt::format("Place_{}", entry.index));
                                   // Yesterday's list is final: a place that nobody took keeps its empty
                                   // name and its noughts.
                                   row.child<Label>("Text_16").setText(entry.roleName);
                                   row.child<Label>("Text_17").setText(std::to_string(entry.czZs));
                                   row.child<Label>("Text_17_0").setText(std::to_string(entry.dianZan));
                                   showPlaceBadge(row.child("Panel_12"), entry.index);
                               }});
}

}  // namespace gb
