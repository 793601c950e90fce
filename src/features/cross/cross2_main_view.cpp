/*
 * Runs the second contest's bracket screen, together with its worship and reward screens. The
 * state and day in the page's record decide both the phase text and where the groups button leads:
 * setBuyState turns them into mode_, and showGroupsOrVideos acts on it at a tap. BracketPage draws
 * on the overrides here for its texts, its requests and the screens of a match. The worship screen
 * keeps its last reply and updates it when a worship is answered.
 */
#include "features/cross/cross2_main_view.h"

#include "cache/cross.h"
#include "conf/cross/cross.h"
#include "engine/text/label.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "features/common/guize_view.h"
#include "features/common/screen.h"
#include "features/cross/cross2_list_views.h"
#include "features/cross/cross_bet_view.h"
#include "features/cross/cross_proxy.h"
#include "frame/pages.h"

namespace gb {
namespace {

constexpr int rulesPage = 23;
/// The champion's look: head picture 13 of his sex.
constexpr int championLook = 13;
constexpr int rewardTab = 1;

using namespace second_contest;

}  // namespace

void Cross2MainView::init() {
    onTap("Button_rule", [] { showRules(rulesPage); });
    onTap("Button_reward", [] { mgr().ViewMgr->showView(_viewname::CROSS_2_REWARD); });
    onTap("Button_worship", [] { proxy().Cross->send_123020(); });
    onTap("Button_groups", [this] { showGroupsOrVideos(); });
    label("Text_phase").setText("");
    label("Text_time").setText("");
    label("Text_desc").setText(tr("RES_BIG_04"));
    initBracket();
}

// Without a page scene there is no hub to switch to, so the view just closes itself.
void Cross2MainView::onCloseSelfView() {
    Pages* scene = pages();
    if (!scene) return closeSelfView();
    scene->changePageView(Pages::hubPage);
}

void Cross2MainView::resetLabels() {
    // Unlike the king's war's, the phase and its countdown stay as the record has just set them.
    button("Button_groups").setTitle(tr("RES_BIG_02"));
    // Once a record has come, this replaces the title set just above.
    if (data_) setBuyState();
}

// The states notBegun and over are settled first, whatever the day. On the group day betting still
// gives RES_BIG_05, fighting RES_BIG_07 and any other state RES_BIG_06. Past lastKnockoutDay a
// state that is neither betting nor fighting gives RES_BIG_03.
std::string Cross2MainView::phaseText(const SecondContestReply& record) const {
    const int state = record.state;
    const int day = record.day;
    if (state == notBegun || state == over) return tr("RES_BIG_03");
    if (day < groupDay) return tr("RES_BIG_05");
    if (day == groupDay)
        return tr(state == betting ? "RES_BIG_05" : state == fighting ? "RES_BIG_07" : "RES_BIG_06");
    if (day <= lastKnockoutDay) return tr(state == fighting ? "RES_BIG_07" : "RES_BIG_06");
    return tr(state == betting ? "RES_BIG_06" : state == fighting ? "RES_BIG_07" : "RES_BIG_03");
}

void Cross2MainView::setBuyState() {
    // Betting on the group day itself still leads to the groups; once the state leaves betting or
    // the day passes groupDay, the button turns to the videos. A missing record would also give
    // videos, but resetLabels calls this only when there is one.
    const bool groups =
        data_ && (data_->state == notBegun || (data_->state == betting && data_->day <= groupDay));
    mode_ = groups ? Mode::groups : Mode::videos;
    button("Button_groups").setTitle(tr(groups ? "RES_BIG_02" : "RES_BIG_08"));
}

void Cross2MainView::showGroupsOrVideos() {
    if (mode_ == Mode::groups) return (void)mgr().ViewMgr->showView(_viewname::CROSS_2_GROUP);
    // The group games are being fought: they have no videos yet.
    if (data_ && data_->state == fighting && data_->day == groupDay) return G_TipsOfstr(tr("RES_BIG_61"));
    Cross2VideoView& videos = mgr().ViewMgr->showView(_viewname::CROSS_2_VIEDO);
    videos.setBtnVisible(checkMyself());
    videos.initClick(checkMyself() ? Cross2VideoView::ownGroup : Cross2VideoView::allGroups);
}

void Cross2MainView::askAgain() {
    proxy().Cross->send_123015();
}

void Cross2MainView::openGames(const std::vector<Finalist>& pair, int stage) {
    // reopenSecondContest reads the pair and stage back after a replay to show the same match
    // again.
    cache().Cross->keepInfobefor_2(pair, stage);
    mgr().ViewMgr->showView(_viewname::CROSS_VIDEO_TRUE).setPlayerData(pair, stage, true);
}

void Cross2MainView::openBet(const std::vector<Finalist>& pair) {
    mgr().ViewMgr->showView(_viewname::CROSS_2_GUESS).setData(pair);
}

int Cross2MainView::championHead() const {
    return championLook;
}

void Cross2MoBaiView::init() {
    initWorship("cross_tzzz_today_mb_award", [] { proxy().Cross->send_123021(); });
}

void Cross2MoBaiView::setData(const SecondWorshipInfoReply& reply) {
    data_ = reply;
    // Unlike the king's war's, with no champion the screen shows nobody and takes no worship.
    if (reply.tzzzName.empty()) {
        G_TipsOfstr(tr("RES_BIG_13"));
        showChampion("", 1);
        return showWorships(0, 1);
    }
    showChampion(reply.tzzzName, reply.sex);
    showWorships(reply.mbrs, reply.todayMb);
}

void Cross2MoBaiView::setserverData(const SecondWorshipReply& reply) {
    G_TipsOfstr(tr("RES_BIG_60", reply.mbAward));
    // Only the two counts are renewed; the champion's name and sex stay as setData stored them.
    data_.mbrs = reply.mbrs;
    data_.todayMb = reply.todayMb;
    showWorships(reply.mbrs, reply.todayMb);
}

void Cross2RewardView::init() {
    // The table's second list has no tab of its own.
    button(fmt::format("Tab_{}", rewardTab)).setHighlighted(true);
    label("Text_desc").setText(tr("RES_BIG_11"));
    fillRewardList(child<ListView>("List"), layout().make("Champion"), conf().Cross2->getAll_1_Itemaward(),
                   {championLook, "image.CROSS2_WANG"});
}

}  // namespace gb
