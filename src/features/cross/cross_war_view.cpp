/*
 * Supplies the king's war's texts, requests and follow-up screens to the shared bracket and
 * worship pages, and fills its reward list. The bracket's buttons either open a screen or send a
 * request. On the worship screen the first reply sets the champion and the counts, and the reply
 * to a worship renews the counts alone.
 */
#include "features/cross/cross_war_view.h"

#include "cache/cross.h"
#include "conf/cross/cross.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "features/common/guize_view.h"
#include "features/common/screen.h"
#include "features/cross/cross_bet_view.h"
#include "features/cross/cross_proxy.h"

namespace gb {
namespace {

constexpr int rulesPage = 19;
/// The champion's look: head picture 12 of his sex.
constexpr int championLook = 12;

namespace phase {
constexpr int fighting = 2;
constexpr int over = 3;
}  // namespace phase

}  // namespace

void CrossWinwarView::init() {
    onTap("Button_rule", [] { showRules(rulesPage); });
    onTap("Button_reward", [] { mgr().ViewMgr->showView(_viewname::CROSS_WIN_REWARD).setData(); });
    // This tap only sends the request for the worship info; it opens no screen itself.
    onTap("Button_worship", [] { proxy().Cross->send_123007(); });
    initBracket();
}

void CrossWinwarView::resetLabels() {
    label("Text_phase").setText(tr("RES_RES_57"));
    label("Text_time").setText("");
    label("Text_desc").setText(tr("RES_RES_52"));
}

// State 3 gives the text for over and state 2 the one for fighting; every other value, unknown
// ones included, falls to the last text.
std::string CrossWinwarView::phaseText(const KingsWarReply& record) const {
    return tr(record.state == phase::over       ? "RES_RES_65"
              : record.state == phase::fighting ? "RES_RES_66"
                                                : "RES_RES_64");
}

void CrossWinwarView::askAgain() {
    proxy().Cross->send_123006();
}

void CrossWinwarView::openGames(const std::vector<Finalist>& pair, int stage) {
    // The pair is stored in the cache before the screen is shown, so whatever runs during the
    // opening already finds it there.
    cache().Cross->keepInfobefor(pair, stage);
    mgr().ViewMgr->showView(_viewname::CROSS_VIDEO_TRUE).setPlayerData(pair, stage);
}

void CrossWinwarView::openBet(const std::vector<Finalist>& pair) {
    mgr().ViewMgr->showView(_viewname::CROSS_WIN_COMPARE).setData(pair);
}

// The reward list uses the same constant, so a change of the look reaches both screens.
int CrossWinwarView::championHead() const {
    return championLook;
}

void CrossMoBaiView::init() {
    initWorship("cross_today_mb_sh", [] { proxy().Cross->send_123008(); });
}

void CrossMoBaiView::setData(const KingsWorshipInfoReply& reply) {
    data_ = reply;
    // With no champion yet the screen stays, and shows what the reply counts and allows.
    if (reply.zqwzName.empty()) G_TipsOfstr(tr("RES_RES_53"));
    showChampion(reply.zqwzName, reply.sex);
    showWorships(reply.mbrs, reply.todayMb);
}

void CrossMoBaiView::setserverData(const KingsWorshipReply& reply) {
    G_TipsOfstr(tr("RES_RES_63", reply.mbzs));
    // Only the two counts are taken over; the champion's name and sex in data_ stay as the info
    // reply gave them.
    data_.mbrs = reply.mbrs;
    data_.todayMb = reply.todayMb;
    showWorships(reply.mbrs, reply.todayMb);
}

void CrossRewardView::init() {}

// Since init does nothing, the list stays unfilled until the opener calls this, as the bracket's
// reward button does right after showView.
void CrossRewardView::setData() {
    fillRewardList(child<ListView>("List"), layout().make("Champion"), conf().Cross->getAllItemaward(),
                   {championLook, "image.CROSS_CH"});
}

}  // namespace gb
