/*
 * Runs a page of up to three tabs that share one middle area and one countdown. Choosing a tab
 * clears what the last one showed and sends its request; the rows or the panel are built only when
 * the reply comes back through DoubleProxy. tag_ names the open tab, and the replies that build
 * content are checked against it. Claim and draw replies then update what is already there. When
 * the countdown ends, the page leaves for the main view.
 */
#include "features/double_eleven/active_11_main_view.h"

#include "cache/activity.h"
#include "conf/activity/double_eleven.h"
#include "engine/scene/placement.h"
#include "features/common/activity_parts.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/double_eleven/double_panels.h"
#include "features/double_eleven/double_proxy.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

constexpr int tabCount = 3;
constexpr int firstSwitch = 2000;

namespace tab {
constexpr int recharge = 1;
constexpr int sign = 2;
constexpr int wheel = 3;
}  // namespace tab

}  // namespace

void Active_11MianView::init() {
    // The row makers come first, because addTab below appends rows to ListView_2 at once.
    child<ListView>("ListView_2").setRowMaker([this] { return layout().make("Button_40"); });
    child<ListView>("ListView_6").setRowMaker([this] { return getCloneRe_item(); });
    for (int tag = 1; tag <= tabCount; ++tag)
        if (cache().Active->isKey(firstSwitch + tag)) addTab(tag);
    label("Text_1").setText(tr("DOUBLE_DEC1"));
    for (const char* name : {"Text_1_0", "Text_1_0_1", "Text_1_0_0", "Text_1_0_0_0"}) label(name).setText("");
    child("ListView_6").setVisible(false);
    child("Panel_11").setVisible(false);
    if (tabs_.empty()) return;
    // The page argument is a position among the tabs that are on, not a tag: with only switches
    // 2002 and 2003 on, page 1 opens tag 2. A position past the end falls back to the first tab.
    const int page = initArg() > 0 ? initArg() : 1;
    Button* chosen = (page <= std::ssize(tabs_) ? tabs_[size_t(page - 1)] : tabs_.front()).get();
    if (chosen) chooseTab(chosen->tag());
}

void Active_11MianView::addTab(int tag) {
    auto& button = static_cast<Button&>(child<ListView>("ListView_2").appendRow());
    button.setName(fmt::format("Tab_{}", tag));
    button.setTag(tag);
    button.child<Sprite>("Image_tab").setImage(assetAt("image.DOUBLE_11", tag));
    button.onTap(bind([this, tag] { chooseTab(tag); }));
    tabs_.push_back(button);
}

Owned<> Active_11MianView::getCloneRe_item() const {
    return layout().make("Panel_13");
}

Owned<> Active_11MianView::getCloneSign() const {
    return layout().make("Panel_11_0");
}

Owned<> Active_11MianView::getCloneChou() const {
    return layout().make("Panel_11_1");
}

void Active_11MianView::chooseTab(int tag) {
    for (const Weak<Button>& weak : tabs_) {
        Button* button = weak.get();
        if (!button) continue;
        const bool chosen = button->tag() == tag;
        // The open tab's button is disabled, so tapping it again can't repeat its request.
        button->setEnabled(!chosen);
        button->setBright(!chosen);
        button->setHighlighted(chosen);
    }
    // Set before the request goes out, since the reply handlers compare it with their own tab: a
    // sign-in reply that arrives with tag_ at 3 is dropped.
    tag_ = tag;
    child<ListView>("ListView_6").clear();
    child("Panel_11").removeAllChildren();
    sign_ = nullptr;
    chou_ = nullptr;
    label("Text_1_0_1").setText("");
    label("Text_1_0").setText("");
    child("ListView_6").setVisible(false);
    child("Panel_11").setVisible(false);
    switch (tag) {
        case tab::recharge:
            proxy().Double->send116067();
            child("ListView_6").setVisible(true);
            return;
        case tab::sign: return proxy().Double->send116069();
        case tab::wheel: return proxy().Double->send116072();
    }
}

// Each information reply starts the countdown afresh, whichever tab asked for it.
void Active_11MianView::keepLeftTime(int64_t seconds) {
    countdown_.start(*this, seconds,
                     {.show = showOn(label("Text_1_0"), G_getHmsStr),
                      .ended = [this] { onCloseSelfView(); },
                      .atZero = AtZero::stay,
                      .holdZero = true});
}

void Active_11MianView::severRechage(const DoubleRechargeReply& reply) {
    label("Text_1_0_0").setText(tr("DOUBLE_DEC14"));
    label("Text_1_0_0_0").setText(tr("DOUBLE_DEC15"));
    keepLeftTime(reply.leftTime);
    // The states are kept even when another tab is open; only building the rows depends on tag_.
    awardSigns_ = reply.awardSigns;
    label("Text_1_0_1").setText(tr("HSUI_DESC7", reply.sumMoney / 10));
    if (tag_ == tab::recharge) rebuildRecharge();
}

void Active_11MianView::rebuildRecharge() {
    auto& list = child<ListView>("ListView_6");
    list.clear();
    std::vector<const DoubleRechargeRow*> tiers = conf().Double->getDoubleRecharge();
    // Sorts a local list of pointers by claim state, leaving the configured rows in their own
    // order.
    orderByClaim(tiers, [this](const DoubleRechargeRow* tier) { return tierState(awardSigns_, tier->id); });
    for (const DoubleRechargeRow* tier : tiers) {
        active_recharge row(list.appendRow());
        row.setData(*tier);
        row.setBtnStatue(tierState(awardSigns_, tier->id));
    }
}

void Active_11MianView::updateSeverRechage(const DoubleRechargeClaimReply& reply) {
    showClaimedRewards(reply.items, {.unlessOpen = true});
    // The first entry with a non-zero key is taken as the tier just claimed. With {0: 0, 3: 2},
    // tier 3 is set to 2, which tierState reads as claimed.
    const auto claimed =
        std::ranges::find_if(reply.awardSigns, [](const auto& entry) { return entry.first != 0; });
    if (claimed == reply.awardSigns.end()) return;
    // Only a tier already stored is changed; an unknown one is not added and so stays locked.
    if (auto stored = awardSigns_.find(claimed->first); stored != awardSigns_.end())
        stored->second = claimed->second;
    if (tag_ == tab::recharge) rebuildRecharge();
}

// Called after setData, so the panel is filled before its holder becomes visible.
void Active_11MianView::showMiddle(Node& panel) {
    auto fill = std::make_shared<Placement>();
    fill->x.low = fill->x.high = fill->y.low = fill->y.high = Length{};
    fill->floats = true;
    panel.setPlacement(std::move(fill));
    child("Panel_11").setVisible(true);
}

void Active_11MianView::serverSign(const DoubleSignReply& reply) {
    if (tag_ != tab::sign) return;
    label("Text_1_0_0").setText(tr("DOUBLE_DEC16"));
    label("Text_1_0_0_0").setText(tr("DOUBLE_DEC17"));
    keepLeftTime(reply.leftTime);
    Node& middle = child("Panel_11");
    // A repeated reply replaces the panel instead of stacking a second one on it.
    middle.removeAllChildren();
    auto& panel = middle.add<active_sign>(*this);
    panel.setData(reply);
    showMiddle(panel);
    sign_ = panel;
}

void Active_11MianView::serverUpdateSign(const DoubleSignInReply& reply) {
    // Changing the tab empties sign_, and a claim's reply that comes later is then ignored.
    if (active_sign* panel = sign_.get()) panel->updateinfo(reply);
}

void Active_11MianView::severChouCallBack(const DoubleWheelReply& reply) {
    if (tag_ != tab::wheel) return;
    label("Text_1_0_0").setText(tr("DOUBLE_DEC18"));
    label("Text_1_0_0_0").setText(tr("DOUBLE_DEC19"));
    keepLeftTime(reply.leftTime);
    Node& middle = child("Panel_11");
    middle.removeAllChildren();
    auto& panel = middle.add<active_chou>(*this);
    panel.setData(reply);
    showMiddle(panel);
    chou_ = panel;
}

void Active_11MianView::updateChouInfo(const DoubleDrawReply& reply) {
    if (active_chou* panel = chou_.get()) panel->updateinfo(reply);
}

void Active_11MianView::onCloseSelfView() {
    G_mainView();
}

}  // namespace gb
