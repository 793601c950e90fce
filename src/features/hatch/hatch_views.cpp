/*
 * Drives the hatching event through a row of eggs, a dialog for one egg and a result dialog.
 * Server records enter the row through onHatchingView, which picks the idle, hatching or hatched
 * look and starts a local countdown; at zero the row asks the server for a new record. A tap hands
 * the egg's table row, the state and the time left to the egg dialog, which counts down by itself.
 * Closing the result dialog asks for the info again, which brings the row up to date.
 */
#include "features/hatch/hatch_views.h"

#include <charconv>

#include "cache/pack.h"
#include "conf/activity/item_display.h"
#include "conf/lottery/hatch.h"
#include "engine/ui/controls.h"
#include "features/common/guize_view.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/hatch/hatch_proxy.h"
#include "features/navigation/item_details.h"
#include "features/navigation/navigation.h"
#include "frame/effect_mgr.h"
#include "frame/sound_mgr.h"
#include "frame/toast.h"

namespace gb {
namespace {

constexpr int glowEffect = 404863;
/// The glow stands over the egg's middle, a little up.
constexpr float glowRise = 6;
constexpr int rulesEntry = 25;
constexpr int tenThousand = 10000;
/// As many as the result dialog has room for.
constexpr int mostRewards = 9;

const HatchOriginRow* eggRow(int eggId) {
    return conf().Hatch->getData().find(eggId);
}

/// The item that starts the egg, and how many; none for the free egg.
std::optional<Reward> costOf(const HatchOriginRow& row) {
    if (row.cost_item.empty()) return std::nullopt;
    return row.cost_item.front();
}

/// The amount of the first stack of the item among the props.
int64_t heldCount(int itemId) {
    const ItemPtr held = cache().Pack->getIteminfoByMid(pack_type::PRO, itemId);
    return held ? held->amount : 0;
}

std::string heldText(int64_t held) {
    return fmt::format("X{}", held);
}

std::string amountText(int amount) {
    if (amount < tenThousand) return std::to_string(amount);
    // The remainder of 12345 is 2345, above 999, so one rounded decimal is printed, 1.2; 19999
    // comes out as 2.0. A smaller remainder prints the quotient as it is: 10500 gives 1.05.
    const std::string number = amount % tenThousand > 999
                                   ? fmt::format("{:.1f}", amount / double(tenThousand))
                                   : fmt::format("{}", amount / double(tenThousand));
    return number + tr("ACT_HATCH_DESC7");
}

}  // namespace

std::string hatchAmountText(int lowest, int highest) {
    if (lowest == highest) return amountText(lowest);
    return amountText(lowest) + "-" + amountText(highest);
}

int hatchBarPercent(int64_t finishTime, int hatchTime) {
    // A missing table row arrives here as hatchTime 0, which must not reach the division.
    if (hatchTime <= 0 || finishTime <= 0) return 0;
    // Adding hatchTime - 1 rounds up, so the bar is empty only at zero: 1 second of 3600 gives
    // 3699 / 3600 = 1, and 1800 gives 50. The cap covers a server time longer than the table's.
    return int(std::min<int64_t>((finishTime * 100 + hatchTime - 1) / hatchTime, 100));
}

std::optional<std::pair<int, int>> splitHatchItem(std::string_view entry) {
    const size_t cut = entry.find('_');
    if (cut == std::string_view::npos) return std::nullopt;
    const auto number = [](std::string_view text) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character that is no digit, so the comparison of end turns
        // down trailing text: 7_5_2 splits into 7 and 5_2, and the second part fails. A number too
        // big for int fails too.
        if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
        return value;
    };
    const std::optional<int> id = number(entry.substr(0, cut));
    const std::optional<int> amount = number(entry.substr(cut + 1));
    if (!id || !amount) return std::nullopt;
    return std::pair{*id, *amount};
}

// The egg row.

void HatchView::init() {
    onTap("Image_7", [this] { onRecharge(); });
    onTap("Button_rule", [this] { onDetailButtonClicked(); });
    label("Text_2").setText(tr("ACT_HATCH_DESC6"));
    for (int eggId = 1; eggId <= eggCount; ++eggId)
        egg(eggId).onTap(bind([this, eggId] { onStartHatch(eggId); }));
    // Gives the eggs their idle look before the first record comes; until then a tap on an egg
    // does nothing.
    onRefresh();
    egg(1).child("Text_1").setVisible(false);
    egg(1).child("LoadingBar_1").setVisible(false);
    everySecondOnClock([this] { changeTimes(); });
}

Node& HatchView::egg(int eggId) const {
    return eggId == 1 ? child("Image_10") : child(fmt::format("Image_10_{}", eggId));
}

void HatchView::setGlow(int eggId, bool shown) {
    Node& cell = egg(eggId);
    // The old glow goes first even when a new one follows, so repeated refreshes do not stack
    // effects on the egg. It is found by the name given below.
    if (Node* glow = cell.find("Glow")) glow->removeFromParent();
    if (!shown) return;
    Armature& glow = mgr().effect->playOn(cell, glowEffect);
    glow.setName("Glow");
    glow.setPosition(glow.position() + Vec2{0, glowRise});
}

void HatchView::hideTipsAndGlows() {
    for (int eggId = 1; eggId <= eggCount; ++eggId) {
        egg(eggId).child("Text_1_2").setVisible(false);
        setGlow(eggId, false);
    }
}

int64_t HatchView::onIsfull(int itemId) {
    return heldCount(itemId);
}

// Draws the idle row, where an egg that can be started gets a tip and a glow. It also undoes what
// a hatching or hatched record changed: the timer, the bar and the tip's text.
void HatchView::onRefresh() {
    for (int eggId = 1; eggId <= eggCount; ++eggId) {
        Node& cell = egg(eggId);
        const HatchOriginRow* row = eggRow(eggId);
        cell.child<Label>("Text_1").setText(G_getTimeStr(row ? row->hatch_time : 0));
        cell.child("Text_1").setVisible(false);
        cell.child("LoadingBar_1").setVisible(false);
        cell.child<Sprite>("Image_12").setImage(assetAt("image.HATCH_EGG", eggId));
        cell.child<Sprite>("Image_15").setImage(assetAt("image.HATCH_ICON", eggId));
        // Level pictures start with egg 2, which takes number 1; egg 4 takes number 3. Egg 1 has
        // its Image_16 hidden below.
        if (eggId > 1) cell.child<Sprite>("Image_16").setImage(assetAt("image.HATCH_LEVEL", eggId - 1));
        cell.child<Label>("Text_1_2").setText(tr("ACT_HATCH_DESC2"));
        cell.child("Text_1_2").setVisible(false);
        const std::optional<Reward> cost = row ? costOf(*row) : std::nullopt;
        bool startable = true;
        if (eggId == 1) {
            cell.child("Text_1_0").setVisible(false);
            cell.child("Image_16").setVisible(false);
            cell.child("Text_1_1").setVisible(true);
        } else {
            const int64_t held = cost ? onIsfull(cost->id) : 0;
            cell.child<Label>("Text_1_0").setText(heldText(held));
            cell.child("Text_1_0").setVisible(true);
            cell.child("Text_1_1").setVisible(false);
            // Eggs 2 to 4 need a known cost: without a table row or a cost item they cannot be
            // started, while egg 1 skips the test.
            startable = cost && held >= cost->amount;
        }
        cell.child("Text_1_2").setVisible(startable);
        setGlow(eggId, startable);
    }
}

// Info and start replies both end here. The countdown is switched off first and comes back on only
// for a hatching record, so an earlier egg's timer cannot run on.
void HatchView::onHatchingView(const HatchRecord& record) {
    record_ = record;
    counting_ = false;
    // The id comes with the record; outside 1 to eggCount there is no egg to draw on, and the row
    // falls back to its idle look.
    const bool known = record.eggId >= 1 && record.eggId <= eggCount;
    if (record.state == hatch_state::hatching && known) {
        finishTime_ = record.finishTime;
        counting_ = true;
        hideTipsAndGlows();
        Node& cell = egg(record.eggId);
        const HatchOriginRow* row = eggRow(record.eggId);
        const std::optional<Reward> cost = row ? costOf(*row) : std::nullopt;
        cell.child("Text_1").setVisible(true);
        cell.child("LoadingBar_1").setVisible(true);
        cell.child<Label>("Text_1").setText(G_getTimeStr(std::max<int64_t>(finishTime_, 0)));
        cell.child<ProgressBar>("LoadingBar_1")
            .setPercent(hatchBarPercent(finishTime_, row ? row->hatch_time : 0));
        cell.child<Label>("Text_1_0").setText(heldText(cost ? onIsfull(cost->id) : 0));
    } else if (record.state == hatch_state::hatched && known) {
        Node& cell = egg(record.eggId);
        cell.child("Text_1").setVisible(false);
        cell.child("LoadingBar_1").setVisible(false);
        // Clears the tips of all eggs, this one included, so it must run before the tip is shown
        // again.
        hideTipsAndGlows();
        cell.child<Label>("Text_1_2").setText(tr("ACT_HATCH_DESC1"));
        cell.child("Text_1_2").setVisible(true);
    } else {
        onRefresh();
    }
}

void HatchView::changeTimes() {
    if (!counting_ || !record_) return;
    if (finishTime_ > 0) {
        --finishTime_;
        Node& cell = egg(record_->eggId);
        const HatchOriginRow* row = eggRow(record_->eggId);
        cell.child<Label>("Text_1").setText(G_getTimeStr(finishTime_));
        cell.child<ProgressBar>("LoadingBar_1")
            .setPercent(hatchBarPercent(finishTime_, row ? row->hatch_time : 0));
    }
    if (finishTime_ > 0) return;
    // Cleared before the request, so one countdown sends one request; the egg turns to hatched
    // through the reply. A reply that still says hatching sets counting_ again.
    counting_ = false;
    proxy().Hatch->send_116164();
}

void HatchView::onStartHatch(int eggId) {
    if (!record_) return;
    const HatchOriginRow* row = eggRow(eggId);
    if (!row) return;
    // Passes finishTime_, which has been counted down, and not the time that record_ came with. It
    // may be left from an earlier egg, but the dialog reads it only in the hatching state.
    mgr()
        .ViewMgr->showView(_viewname::ACTIVITYHATCHSTART)
        .setData({.row = row,
                  .state = record_->state,
                  .finishTime = finishTime_,
                  .HatchId = record_->eggId,
                  .doubleReward = record_->doubleReward});
}

void HatchView::onRecharge() {
    G_GoReCharge();
    mgr().Sound->playViewCZ();
}

void HatchView::onDetailButtonClicked() {
    mgr().ViewMgr->showView(_viewname::GUIZE).showByName(rulesEntry);
}

// The egg dialog.

void HatchStartView::init() {
    onTap("Image_2/Button_close", [this] { onCloseBox(); });
    onTap("Button_start", [this] { onStartHatch(); });
    label("Text_3").setText(tr("ACT_HATCH_DESC9"));
    label("Text_9").setText(tr("ACT_HATCH_DESC8"));
}

void HatchStartView::setData(const HatchEggRecord& record) {
    record_ = record;
    if (!record.row) return;
    const HatchOriginRow& row = *record.row;
    sprite("Image_4").setImage(assetAt("image.HATCH_TITLE", row.id));
    child("Text_9").setVisible(row.id != 1);
    Node& cells = child("Grid_rewards");
    cells.removeAllChildren();
    for (const HatchExpectedReward& reward : row.expect_reward) {
        Node& cell = cells.adopt(layout().make("Panel_1"));
        cell.setName(fmt::format("Panel_1_{}", cells.children().size()));
        cell.child<Sprite>("Image_11").setImage(assetAt("btn.FRAME", qualityOf(reward.id)));
        cell.child<Sprite>("Image_9").setImage(rewardIcon(reward.id));
        cell.child("Image_9").onTap(bind([this, mId = reward.id] { onOpenItem(mId); }));
        cell.child<Label>("Text_1").setText(rewardName(reward.id));
        cell.child<Label>("Text_2").setText(hatchAmountText(reward.lowest, reward.highest));
        if (record.doubleReward == 0)
            cell.child<Sprite>("Image_8").setImage(assetAt("image.HATCH_DOUBLE", 1));
    }
    const std::optional<Reward> cost = costOf(row);
    // Worked out once at opening; a later tap on the button uses this result and does not look
    // into the bag again.
    affordable_ = !cost || heldCount(cost->id) >= cost->amount;
    auto& start = button("Button_start");
    const bool concerned = row.id == record.HatchId;
    // While egg 2 hatches, egg 3's dialog has no button and egg 2's shows a disabled one; in the
    // idle state the button is there for any egg.
    start.setVisible(record.state == hatch_state::idle || concerned);
    if (record.state == hatch_state::hatching && concerned) {
        start.setTitle(tr("ACT_HATCH_DESC3"));
        start.setEnabled(false);
        start.setPressZoom(0);
    } else if (record.state == hatch_state::hatched && concerned) {
        start.setTitle(tr("ACT_HATCH_DESC4"));
    }
    // Ends the tick of an earlier setData before a new one starts, so that finishTime drops by one
    // a second.
    tick_.cancel();
    tick_ = everySecondOnClock([this] { changeTimes(); });
}

void HatchStartView::changeTimes() {
    if (record_.state != hatch_state::hatching) return;
    if (record_.finishTime > 0) --record_.finishTime;
    if (record_.finishTime > 0) return;
    // The dialog turns to hatched by its own count, without waiting for a reply. In another egg's
    // dialog this changes only a hidden button.
    record_.state = hatch_state::hatched;
    showCollect();
}

void HatchStartView::showCollect() {
    auto& start = button("Button_start");
    start.setEnabled(true);
    start.setPressZoom(-0.06f);
    start.setTitle(tr("ACT_HATCH_DESC4"));
}

void HatchStartView::onStartHatch() {
    if (!record_.row) return;
    const int eggId = record_.row->id;
    switch (record_.state) {
        // The hatching state has no case, so a tap then does nothing. A start closes the dialog at
        // once, whereas a collect leaves it open until HatchProxy gets the reply.
        case hatch_state::idle:
            if (!affordable_) return G_TipsOfstr(tr("ACT_HATCH_DESC5"));
            proxy().Hatch->send_116165(eggId);
            return closeSelfView();
        case hatch_state::hatched: return proxy().Hatch->send_116166(eggId);
    }
}

void HatchStartView::onOpenItem(int mId) {
    G_openItem(mId);
}

// The result dialog.

void HatchResultView::init() {
    onTap("Button_sure", [this] { onCloseBox(); });
}

void HatchResultView::setData(const HatchCollectReply& reply) {
    Node& first = child("Grid_first");
    Node& second = child("Grid_second");
    first.removeAllChildren();
    second.removeAllChildren();
    const bool doubled = reply.doubleReward != 0;
    for (const std::string& entry : reply.itemList) {
        const std::optional<std::pair<int, int>> item = splitHatchItem(entry);
        if (!item) continue;
        // Checked after the split, so entries that fail it use up no room. Both grids grow
        // together, and the first one's count stands for both.
        if (int(first.children().size()) >= mostRewards) break;
        const auto [mId, amount] = *item;
        const std::string caption = fmt::format("{}X{}", rewardName(mId), amount);
        for (Node* block : {&first, &second}) {
            Node& cell = block->adopt(layout().make("Panel_2"));
            cell.setName(fmt::format("Panel_2_{}", block->children().size()));
            // Greyed cells take frame 1 instead of the quality frame and keep the layout's text
            // colour.
            const bool greyed = block == &second && !doubled;
            cell.child<Sprite>("Image_3").setImage(assetAt("btn.FRAME", greyed ? 1 : qualityOf(mId)));
            cell.child<Sprite>("Image_3_2").setImage(rewardIcon(mId));
            cell.child("Image_3_2").setGrey(greyed);
            Label& text = cell.child<Label>("Text_4");
            text.setText(caption);
            if (!greyed) text.setColor(rewardTextColor(mId));
        }
    }
}

void HatchResultView::onCloseBox() {
    closeSelfView();
    proxy().Hatch->send_116164();
}

}  // namespace gb
