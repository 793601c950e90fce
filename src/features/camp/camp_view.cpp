/*
 * Runs the entry screen of the camp battle and the popup that names the player's camp. Both work
 * on the one record in the camp cache: the entry screen's clock lowers its time left each second,
 * and the join button reads the same figure to decide whether a request may go out. Confirming the
 * popup swaps the entry screen for the main one.
 */
#include "features/camp/camp_view.h"

#include <limits>

#include "cache/camp.h"
#include "conf/table.h"
#include "features/camp/camp_main.h"
#include "features/camp/camp_proxy.h"
#include "features/common/guize_view.h"
#include "features/common/screen.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr int entryEffect = 404849;
constexpr int streakRows = 3;
constexpr Color campColours[] = {{45, 236, 253}, {245, 82, 251}};

}  // namespace

void countDown(CampInfoReply& record) {
    // Raising the value to one above the minimum before subtracting keeps the lowest int32 value
    // from overflowing. From 0 the result is -1; at the minimum it stays there.
    record.leftTime = std::max(record.leftTime, std::numeric_limits<int32_t>::min() + 1) - 1;
}

std::string campClock(int seconds) {
    return formatNumberToTimeString(std::max(seconds, 0));
}

void CampView::init() {
    mgr().effect->playOn(child("Effect"), entryEffect);
    onTap("Button_rules", [] { showRules(campRules); });
    onTap("Button_join", [this] { onbtnCanzhan(); });
    everySecondOnClock([this] { changeTimes(); });
}

void CampView::setData() {
    changeTimes();
    const CampInfoReply* data = cache().Camp->getData();
    if (!data) return;
    for (int row = 1; row <= streakRows; ++row) {
        const CampStreak* entry = entryAt(data->topWinner, row);
        // A row without an entry is passed over and keeps the text it already has.
        if (!entry) continue;
        label(fmt::format("Streak_{}/Text_name", row)).setText(entry->roleName);
        label(fmt::format("Streak_{}/Text_value", row)).setText(tr("DEC_ERR_33", entry->rankConCout));
    }
}

void CampView::changeTimes() {
    CampInfoReply* data = cache().Camp->getData();
    if (!data) return;
    // While the main screen is open it counts the same record down.
    if (!mgr().ViewMgr->get(_viewname::CAMP_MIAN)) countDown(*data);
    // Either sign is enough: time run out, or a timeStatu of 1 with seconds still left.
    const bool started = data->leftTime <= 0 || data->timeStatu == 1;
    child("Text_caption").setVisible(!started);
    label("Text_time").setText(started ? tr("DEC_ERR_32") : campClock(data->leftTime));
}

void CampView::onbtnCanzhan() {
    const CampInfoReply* data = cache().Camp->getData();
    if (!data) return;
    if (data->leftTime > 0 && data->timeStatu == 0) return G_TipsOfstr(tr("DEC_ERR_34"));
    proxy().Camp->send120102();
}

void CampTips::init() {
    onTap("Button_sure", [this] { onBtnSureCallBack(); });
}

void CampTips::setData(const CampJoinReply& reply) {
    const bool first = reply.camp == 1;
    sprite("Image_camp").setImage(first ? "image.CAMP_BG_LEFT1" : "image.CAMP_BG_LEFT2");
    Label& name = label("Text_camp");
    name.setText(tr(first ? "DEC_ERR_35" : "DEC_ERR_36"));
    // Camp 1 takes the first colour, and any other value the second, in step with the picture and
    // name.
    name.setTextColor(campColours[first ? 0 : 1]);
}

void CampTips::onBtnSureCallBack() {
    mgr().ViewMgr->closeView(_viewname::CAMP_FIRSTR);
    mgr().ViewMgr->showView(_viewname::CAMP_MIAN).setData();
    closeSelfView();
}

}  // namespace gb
