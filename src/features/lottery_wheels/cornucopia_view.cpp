/*
 * Shows a ladder of paid draws and turns a needle to the multiplier the server picked. Both
 * replies pass through applyStates, which derives the current step, its stake and the button from
 * the list of states. A tap is checked in next and sent; the draw's reply then spins the needle,
 * and the end of the spin shows the diamonds. The idle_ flag locks the button from the request to
 * that end, or until the unlock timer runs out. That timer runs on the needle itself, so starting
 * the spin cancels it.
 */
#include "features/lottery_wheels/cornucopia_view.h"

#include <algorithm>

#include "cache/fortune.h"
#include "conf/item_record.h"
#include "conf/lottery/cornucopia.h"
#include "engine/anim/action.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "features/common/activity_parts.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/lottery_wheels/cornucopia_proxy.h"

namespace gb {
namespace {

constexpr int labels = 8;
constexpr float labelAngle = 360.0f / labels;
constexpr double unlockSeconds = 2;
constexpr int hundredths = 100;
/// The spin: back to one turn, three turns more, the last slowing onto the label, and one turn to settle.
constexpr double stageSeconds[] = {0.4, 0.4, 0.5, 0.5, 1.0};

/// A multiplier stored times 100: "2.5" for 250.
std::string multipleText(int multiple) {
    return fmt::format("{}", double(multiple) / hundredths);
}

void setDoable(Button& button, bool doable) {
    button.setEnabled(doable);
    button.setBright(doable);
}

}  // namespace

void CornucopiaView::init() {
    label("Text_43").setText(tr("ACT_C_DESC7"));
    label("Text_38").setText(tr("ACT_C_DESC1"));
    label("Text_39").setText(tr("ACT_C_DESC2"));
    const std::vector<PotRange> ranges = conf().Cornucopia->ranges();
    for (int k = 0; k < labels; ++k) {
        auto& shown = child<DigitLabel>(fmt::format("AtlasLabel_1_{}", k));
        // Entries count from 1 and labels from 0; a label without a range stays blank.
        const PotRange* range = entryAt(ranges, k + 1);
        shown.setText(range ? multipleText(range->multiple) : "");
    }
    best_ = conf().Cornucopia->bestMultiple();
    showStep();
    label("Text_42").setText(tr("ACT_C_DESC3", 0));
    child("Image_23").setVisible(true);
    onTap("Button_1", [this] { next(); });
}

// Gives 0 when the ladder has no such step, as cost does.
int CornucopiaView::quota() const {
    const auto steps = conf().Cornucopia->steps();
    const PotStep* step = entryAt(steps, ladder_);
    return step ? step->quota : 0;
}

int CornucopiaView::cost() const {
    const auto steps = conf().Cornucopia->steps();
    const PotStep* step = entryAt(steps, ladder_);
    return step ? step->cost : 0;
}

void CornucopiaView::showStep() {
    const std::string stake = std::to_string(cost());
    label("Text_68").setText(stake);
    label("Text_40").setText(stake);
    // The most this step can return: a stake of 300 at a best multiple of 250 shows 750. Widening
    // first keeps the product from overflowing, and dividing last keeps the fraction of the
    // multiple.
    label("Text_41").setText(fmt::format("{}", int64_t{cost()} * best_ / hundredths));
}

// For the states taken, open, locked it gives 2 draws left, sets the ladder to step 2 and marks it
// drawable.
int CornucopiaView::applyStates(const std::vector<int32_t>& states) {
    drawable_ = false;
    int left = 0, taken = 0;
    for (size_t p = 0; p < states.size(); ++p) {
        switch (states[p]) {
            // An open step is also a draw left, hence the fall through.
            case pot_state::open: drawable_ = true; [[fallthrough]];
            case pot_state::locked:
            case pot_state::waiting: ++left; break;
            case pot_state::taken:
                // The step after the last taken one, counted from 1: position 0 taken leads to
                // step 2.
                ladder_ = int(p) + 2;
                ++taken;
                break;
        }
    }
    // With all of three steps taken the ladder would point at 4 and is held at 3. The inner max
    // keeps the bounds in order for an empty list.
    ladder_ = std::clamp(ladder_, 1, std::max<int>(1, int(states.size())));
    // Has to follow the clamp, because stake and quota are both looked up by ladder_.
    showStep();
    label("Text_1").setText(drawable_ ? tr("ACT_C_DESC5") : tr("ACT_C_DESC4", tenths(quota())));
    const bool spent = int(conf().Cornucopia->steps().size()) <= taken;
    if (spent) label("Text_1").setText(tr("ACT_C_DESC6"));
    auto& draw = button("Button_1");
    // Only a used-up ladder disables the button. While a step is merely locked it stays live, so
    // that a tap can tell the quota still needed.
    setDoable(draw, !spent);
    draw.setTouchable(!spent);
    return left;
}

void CornucopiaView::setData(const CornucopiaReply& reply) {
    const int left = applyStates(reply.stateIndexs);
    label("Text_42").setText(tr("ACT_C_DESC3", left));
    if (LimitedTitleBar* hub = limitedHub()) hub->updateData("", "");
    // The hub's title is first written by the tick that follows the reply.
    countdown_.start(*this, reply.remainTime, {.show = showOnHub(G_getTimeStr), .tickAtOnce = true});
}

void CornucopiaView::next() {
    // The lock is taken only after all the checks pass, so a refused tap leaves the button usable.
    if (!idle_) return;
    if (!drawable_) return G_TipsOfstr(tr("ACT_C_DESC4", tenths(quota())));
    if (cache().Fortune->getZs() < cost()) return G_TipsOfstr(tr("NO_ENOUGH_ZS"));
    idle_ = false;
    // No answer unlocks the button again after a while.
    child("Image_5").run(
        act::sequence({act::delay(unlockSeconds), act::call({this, [this] { idle_ = true; }})}));
    proxy().Cornucopia->send_116163();
}

void CornucopiaView::set516163(const CornucopiaDrawReply& reply) {
    if (reply.rangeIndex < 0 || reply.rangeIndex >= labels)
        log::debug("the pot has no label {}", reply.rangeIndex);
    const int left = applyStates(reply.stateIndexs);
    spin(reply.rangeIndex, reply.diamond);
    label("Text_42").setText(tr("ACT_C_DESC3", left));
}

void CornucopiaView::spin(int rangeIndex, int diamond) {
    Node& needle = child("Image_5");
    // Also removes the pending unlock, which would otherwise free the button in mid-spin. The lock
    // is then taken again, as a late reply may find it already released.
    needle.stopAllActions();
    idle_ = false;
    const float turned = needle.rotation();
    // The first turn brings the needle back to zero, so the label is reached from a known angle.
    // Index 2 turns 360 - 90 = 270 in the fourth stage, and the full turn after it ends on the
    // same label.
    const float angles[] = {360 - turned, 360, 360, 360 - labelAngle * float(rangeIndex), 360};
    std::vector<Action> stages;
    for (size_t i = 0; i < std::size(angles); ++i)
        stages.push_back(act::rotateBy(stageSeconds[i], angles[i]));
    stages.push_back(act::call({this, [this, diamond] {
                                    idle_ = true;
                                    // A draw without diamonds just unlocks the button.
                                    if (diamond > 0)
                                        showClaimedRewards({RewardEntry(diamondItemId, diamond)},
                                                           {.unlessOpen = true});
                                }}));
    needle.run(act::sequence(std::move(stages)));
}

}  // namespace gb
