/*
 * Runs a prize wheel whose result the server decides. `init` fills the wheel and asks for the
 * activity's data, and `setData` starts the countdown. A draw goes out from `onbtnChouCall`; its
 * reply enters at `updateinfo`, is kept in `result_` and sets the wheel turning, and the prizes
 * are shown when the spin ends. `spinning_` tells `onExit` whether they are still owed.
 */
#include "features/lottery_wheels/act2_lucky_view.h"

#include <algorithm>

#include "cache/preferences.h"
#include "conf/activity/active_var.h"
#include "engine/base/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/common/today_box.h"
#include "features/common/wheel_spin.h"
#include "features/lottery_wheels/lottery_wheels_proxy.h"

namespace gb {
namespace {

constexpr const char* prizesName = "lotteryConf";
constexpr const char* layoutName = "Act2SignView";
constexpr const char* wheelName = "Image_69_133";
constexpr int tenDraws = 10;
/// The four double cards, in the order of their labels.
const std::vector<int> tools{221015021, 221015023, 221015024, 221015022};

std::vector<Reward> wheelPrizes() {
    const ConfValue* value = conf().ActiveVar->getValueByName(prizesName);
    // A missing config value leaves the wheel without prizes, and prizes beyond `wheelSlots` are
    // cut off.
    std::vector<Reward> prizes = value ? value->rewards() : std::vector<Reward>{};
    if (prizes.size() > size_t(wheelSlots)) prizes.resize(wheelSlots);
    return prizes;
}

void setDoable(Button& button, bool doable) {
    button.setEnabled(doable);
    button.setBright(doable);
}

}  // namespace

Act2LuckyView::Act2LuckyView() : BaseView({.showtype = view_show_type::UI, .layout = layoutName}) {}

void Act2LuckyView::init() {
    child("Panel_11_0").setVisible(false);
    Node& panel = child("Panel_11_1");
    panel.setVisible(true);
    auto& box = panel.child<CheckBox>("CheckBox_2");
    // Cleared before the handler is attached, so this does not set off `checkBoxCallback`.
    box.setSelected(false);
    box.onChange({this, [this](bool selected) { checkBoxCallback(selected); }});
    remind_ = !toldToday(user_default_keys::ACT2_CHOU_CHECK);
    label("Text_heading").setText(tr("ACT2_LUCKY_TITLE"));
    label("Text_hint").setText(tr("ACT2_LUCKY_HINT"));
    label("Text_5_23").setText(tr("ACT2_LUCKY_DESC3"));
    label("Text_1_17_58_89_0").setText(tr("ACT2_LUCKY_DESC1"));
    label("Text_1_17_58_89_111").setText(tr("ACT2_LUCKY_DESC2"));
    fillWheelSlots(panel, wheelPrizes());
    for (size_t k = 0; k < tools.size(); ++k)
        panel.child<ItemCell>(fmt::format("Icon_{}", k + 1)).setItem(tools[k]);
    onTap("Button_2_0", [this] { onbtnChouCall(); });
    initTool();
    proxy().lotteryWheels->send116138();
}

void Act2LuckyView::setData(const PrizeWheelReply& reply) {
    if (LimitedTitleBar* hub = limitedHub()) hub->updateData("", "");
    // When the time runs out the draw button is disabled and dimmed, so no further draw starts
    // from it.
    countdown_.start(*this, reply.leftTime, {.show = showOnHub(G_getLimitTimeStr), .ended = [this] {
                                                 showEndedOnHub();
                                                 setDoable(button("Button_2_0"), false);
                                             }});
}

bool Act2LuckyView::initTool() {
    return countWheelTools(child("Panel_11_1"), tools);
}

void Act2LuckyView::checkBoxCallback(bool selected) {
    // The question comes only when the box is being ticked and `remind_` still holds. Once the
    // callback below has run, later ticks in this view pass without it.
    if (!selected || !remind_) return;
    askTenDraws(*this, tenDraws, user_default_keys::ACT2_CHOU_CHECK, [this] { remind_ = false; });
}

void Act2LuckyView::onbtnChouCall() {
    // Counts the tools afresh at each tap; if the count says no, nothing is sent and the wheel
    // stays as it is.
    if (!initTool()) return G_TipsOfstr(tr("DOUBLE_DEC13"));
    // Turned back to 0 so that each spin starts from the same angle.
    child(wheelName).setRotation(0);
    // A ticked box sends 1, an unticked one 0.
    proxy().lotteryWheels->send116139(child<CheckBox>("CheckBox_2").selected() ? 1 : 0);
}

void Act2LuckyView::updateinfo(const PrizeWheelDrawReply& reply) {
    initTool();
    result_ = reply;
    if (reply.gotIndex < 0 || reply.gotIndex >= wheelSlots)
        log::debug("the wheel has no slot {}", reply.gotIndex);
    // The reply counts slots from 0 and the wheel from 1, so index 3 spins to slot 4. An index out
    // of range is clamped, -1 to slot 1, so the spin still ends and the prizes still show.
    // Widening before the addition keeps the largest index from overflowing.
    run(int(std::clamp<int64_t>(int64_t{reply.gotIndex} + 1, 1, wheelSlots)));
}

void Act2LuckyView::run(int slot) {
    spinning_ = true;
    spinWheel(child("Panel_11_1"), child(wheelName), slot, {this, [this] {
                                                                // Cleared before the prizes are shown, so that
                                                                // leaving the view afterwards does not show them a
                                                                // second time.
                                                                spinning_ = false;
                                                                showPrizes();
                                                            }});
}

void Act2LuckyView::showPrizes() {
    if (result_) showClaimedRewards(result_->items, {.countInName = true, .unlessOpen = true});
}

void Act2LuckyView::onExit() {
    // The activity can end mid-spin: the touch layer goes with the panel, and the prizes won still show,
    // once the screens of the main page have been closed.
    if (!spinning_ || !result_) return BaseView::onExit();
    spinning_ = false;
    // The callback is tied to the scene and holds its own copy of the items, because it runs a
    // frame later and must not depend on this view.
    if (Node* scene = stage().scene())
        scheduler().nextFrame({scene, [items = result_->items] {
                                   showClaimedRewards(items, {.countInName = true, .unlessOpen = true});
                               }});
    BaseView::onExit();
}

}  // namespace gb
