/*
 * Draws the science core with its row of stars, and the reward screen that serves both star boxes
 * and card boxes. Opening or refreshing the core works out the highest open star from experience
 * and player level, then selects it. The selected star decides what the box and the core panel
 * open. Claims are sent through the science proxy, whose replies update the cache and refresh the
 * core if it is open.
 */
#include "features/science/science_core_view.h"

#include "cache/player.h"
#include "cache/science.h"
#include "conf/item.h"
#include "conf/science/science_core.h"
#include "engine/anim/armature.h"
#include "features/common/guize_view.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/science/devour_view.h"
#include "features/science/science_core_proxy.h"

namespace gb {
namespace {

int progressOf(const ScienceStarRow& star) {
    // Rounds to a whole percentage: 50 of 80 is 62.5 and gives 63. The lower bound of 1 prevents a
    // division by zero for a star without a total. The result is not capped at 100.
    return int(std::lround(cache().Science->experienceOf(star.id) * 100.0 / std::max(star.total_exp, 1)));
}

bool canClaim(const ScienceStarRow& star) {
    return progressOf(star) >= 100 && !cache().Science->boxIsClaimed(star.id);
}

}  // namespace

void showScienceBox(Node& box, int star, bool claimable, bool claimed) {
    box.child<Sprite>("Image_box").setImage(claimed ? assetAt("kjhx.BOX", star) : assetAt("kjhx.BOX1", star));
    box.child("Glow").setVisible(claimable);
    box.child("Text_done").setVisible(claimed);
}

std::string nameInSlot(const ScienceCardRow& card, int slot) {
    // Slots count from 1 and stages from 0, so slot 4 takes the name the card has at stage 3.
    const PropertyMap atStage{{item_property::stage, slot - 1}};
    return conf().Item->getName(card.id, &atStage);
}

void ScienceCoreView::init() {
    constexpr int rules = 20;
    for (const ScienceStarRow& star : conf().ScienceCore->getAwardConfig()) {
        Node& entry = child("Stars").adopt(layout().make("Star"));
        // setData and onChangeItem recognise the entries by this tag.
        entry.setTag(star.id);
        entry.child<Label>("Text_name").setText(trAt("KJHX_NAME", star.id));
        entry.onTap(bind([this, &star] { onChangeItem(star); }));
    }
    onTap("Button_rules", [] { showRules(rules); });
    onTap("Button_box", [this] {
        if (selected_) mgr().ViewMgr->showView(_viewname::DEVOURREWARD).setData(*selected_);
    });
    onTap("Panel_core", [this] {
        if (selected_) mgr().ViewMgr->showView(_viewname::DEVOUR).setData(*selected_, openlv_);
    });
    // Comes before the position is read, because setArmature returns the core to coreHome_ each
    // time.
    settle();
    coreHome_ = child("Image_core").position();
}

void ScienceCoreView::setData() {
    constexpr int framesBelowFirst = 3;
    openlv_ =
        conf().ScienceCore->highestOpenStar(cache().Science->getData().starExp, cache().Player->getLevel());
    for (Node* entry : child("Stars").children()) {
        const int star = entry->tag();
        const std::string icon =
            star <= openlv_ ? assetAt("kjhx.LISTITEM1", star) : assetAt("kjhx.LISTITEM2", star);
        // The frame follows the star number: star 1 gets frame 4, star 2 frame 5.
        entry->child<ItemCell>("Cell").setPicture(icon, star + framesBelowFirst);
        entry->child("Image_lock").setVisible(star > openlv_);
    }
    // Each refresh moves the selection back to the highest open star, even if another was
    // selected. Without a row for it, the selection stays.
    if (const ScienceStarRow* star = conf().ScienceCore->getAwardInfo(openlv_)) onChangeItem(*star);
}

void ScienceCoreView::onChangeItem(const ScienceStarRow& star) {
    selected_ = &star;
    for (Node* entry : child("Stars").children()) entry->child("Ring").setVisible(entry->tag() == star.id);
    child("Conditions").setVisible(star.lv > 1);
    label("Text_level").setText(tr("RES_GG_81", star.lv));
    label("Text_condition").setText(star.dec);
    label("Text_progress").setText(fmt::format("{}%", progressOf(star)));
    child<ProgressBar>("Bar").setPercent(progressOf(star));
    showScienceBox(child("Button_box"), star.id, canClaim(star), cache().Science->boxIsClaimed(star.id));
    setArmature(star.id);
}

void ScienceCoreView::setArmature(int star) {
    const bool open = star <= openlv_;
    Sprite& core = sprite("Image_core");
    core.setImage(assetAt("kjhx.LISTITEM3", star));
    // The float moves by relative amounts, so it is stopped and the core put back first. If it
    // were stopped 12 up and left there, the next loop would swing between 12 and 32 instead of 0
    // and 20.
    core.stopAllActions();
    core.setPosition(coreHome_);
    child<Armature>("Orbit").play(star);
    child("Orbit").setVisible(open);
    child("Image_padlock").setVisible(!open);
    child("Image_chains").setVisible(!open);
    if (open) core.run(act::forever(act::sequence({act::moveBy(3, {0, 20}), act::moveBy(3, {0, -20})})));
}

void DevourRewardView::init() {
    // Kept because spreadRewards overwrites the row's flow.
    rewardsFlow_ = child<RewardRow>("Rewards").flow();
}

void DevourRewardView::spreadRewards() {
    auto& rewards = child<RewardRow>("Rewards");
    // An earlier call may have left its own padding, and the early returns below rely on the
    // layout's flow being back in place.
    rewards.setFlow(rewardsFlow_);
    const size_t count = rewards.children().size();
    if (count < 2) return;
    rewards.settle();
    const float width = rewards.size().width;
    const float seat = rewards.children().front()->size().width;
    // Puts the centres of the seats at equal distances, taking all seats to be as wide as the
    // first. With width 400, three rewards and seats of 80, side is 400 / 4 - 40 = 60; the gaps
    // become 20 and the centres lie at 100, 200 and 300.
    const float side = width / float(count + 1) - seat / 2;
    // Where the seats would crowd, they keep the layout's gaps.
    if (side < 0) return;
    Flow flow = rewardsFlow_;
    flow.justify = Flow::Justify::between;
    flow.gap.x = 0;
    flow.pad.left = flow.pad.right = side;
    rewards.setFlow(flow);
}

void DevourRewardView::setData(const ScienceStarRow& star) {
    sprite("Image_title").setImage(assetAt("kjhx.LISTITEM4", star.id));
    child("Text_card").setVisible(false);
    label("Text_about").setText(tr("RES_GG_82"));
    child<RewardRow>("Rewards").setRewards(star.award);
    spreadRewards();
    button("Button_claim")
        .setTitle(cache().Science->boxIsClaimed(star.id) ? tr("MAILVIEW_GET_OVER") : tr("MAILVIEW_GET"));
    onTap("Button_claim", [this, &star] {
        // The screen closes without waiting; the proxy shows the rewards when the reply arrives.
        proxy().ScienceCore->send_127005(star.id);
        closeSelfView();
    });
    button("Button_claim").setEnabled(canClaim(star));
}

void DevourRewardView::setData1(const ScienceCardRow& card) {
    const int step = cache().Science->getallStepOneByMid(card.id);
    const bool claimed = step >= ScienceCardRow::claimedStep;
    sprite("Image_title").setImage(assetAt("kjhx.LISTITEM4", card.star()));
    label("Text_card").setText(tr("RES_GG_24", nameInSlot(card, card.slotCount())));
    label("Text_card").setTextColor(COLOR[qualityOf(card.id)]);
    label("Text_about").setText(tr("RES_GG_29"));
    child<RewardRow>("Rewards").setRewards(card.award);
    spreadRewards();
    button("Button_claim").setTitle(claimed ? tr("MAILVIEW_GET_OVER") : tr("RES_GG_30"));
    onTap("Button_claim", [this, &card, step] {
        // The button stays enabled while slots are empty, so that a tap can explain what is
        // missing. The step is the one read when the screen was filled.
        if (step < card.slotCount()) return G_TipsOfstr(tr("RES_GG_25"));
        ask(tr("RES_GG_28"), bind([this, &card] {
                proxy().ScienceCore->send_127003(card.id);
                closeSelfView();
            }));
    });
    button("Button_claim").setEnabled(!claimed);
}

}  // namespace gb
