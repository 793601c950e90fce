/*
 * Shows one training node and lets the player raise it. `setData` finds the node's row, and `show`
 * draws it from the cached level, with costs if it is open and requirements if not. `train` sends
 * the step, and the reply comes back through `RoleXlProxy::onStep` to `refresh` once the cache is
 * up to date.
 */
#include "features/leader/role_xl_tips.h"

#include "cache/fortune.h"
#include "cache/role_xl.h"
#include "conf/formation/role_xl.h"
#include "features/common/screen.h"
#include "features/leader/leader_proxies.h"
#include "features/leader/role_xl_main.h"

namespace gb {
namespace {

Color colorIfMet(bool met) {
    return met ? colors::white : COLOR[6];
}

void showEffect(Label& line, const std::string& caption, const std::string& effect) {
    // An effect that is empty or all spaces hides the whole line, caption included.
    line.setVisible(effect.find_first_not_of(' ') != effect.npos);
    line.setRuns({{caption}, {effect, COLOR[2]}});
}

}  // namespace

std::string trainingIcon(const TrainingNodeRow& node) {
    return fmt::format("icon.PET_TYPE_SKILL.{}", node.icon);
}

void RoleXLTips::init() {
    onTap("Button_train", [this] { train(); });
}

void RoleXLTips::setData(int type, int slot) {
    node_ = conf().RoleXl->nodeAt(type, slot);
    // `show` and the methods under it read `node_` without a check, so an unknown slot closes the
    // panel instead.
    node_ ? show() : closeSelfView();
}

void RoleXLTips::refresh() {
    G_TipsOfstr(tr("RES_PPP_50"));
    show();
}

void RoleXLTips::show() {
    const int level = cache().RoleXl->getLevel(node_->id);
    sprite("Image_icon").setImage(trainingIcon(*node_));
    label("Text_name").setText(node_->name);
    label("Text_about").setText(node_->desc);
    label("Text_level").setText(fmt::format("{}{}/{}", tr("RES_PPP_40"), level, node_->max_lev));
    showEffects(level);

    const bool open = isTrainingOpen(*node_, cache().RoleXl->getData().levMap);
    child("Panel_open").setVisible(open);
    child("Panel_locked").setVisible(!open);
    open ? showCosts(level) : showRequirements();
}

void RoleXLTips::showEffects(int level) {
    const int64_t key = trainingLevelKey(node_->id, level);
    const TrainingLevelRow* row = conf().RoleXl->getSkillLvMsg(key);
    // Levels of one node have consecutive keys, so adding 1 finds the next. That row only proves
    // that a next level exists; the text for it stands in the current row.
    const bool hasNext = conf().RoleXl->getSkillLvMsg(key + 1) != nullptr;
    showEffect(label("Text_now"), tr("RES_PPP_42"), columnOrEmpty(row, &TrainingLevelRow::d_text));
    showEffect(label("Text_next"), tr("RES_PPP_43"),
               hasNext ? columnOrEmpty(row, &TrainingLevelRow::x_text) : tr("RES_PPP_48"));
}

void RoleXLTips::showCosts(int level) {
    const TrainingLevelRow* row = conf().RoleXl->getSkillLvMsg(trainingLevelKey(node_->id, level));
    // Kept in a member because `train` checks the same amounts later. A price missing from the row
    // counts as 0.
    costs_ = {{money_type::dataSource, column(row, &TrainingLevelRow::cost_sjy).value_or(0)},
              {money_type::gold, column(row, &TrainingLevelRow::cost_jb).value_or(0)}};
    for (const auto& [moneyType, amount] : costs_) {
        Label& price = label(fmt::format("Text_cost_{}", moneyType));
        price.setNumber(amount);
        price.setTextColor(colorIfMet(cache().Fortune->getMoneyByType(moneyType) >= amount));
    }
    child("Costs").setVisible(level < node_->max_lev);
    button("Button_train").setEnabled(level < node_->max_lev);
}

void RoleXLTips::showRequirements() {
    Node& lines = child("Requirements");
    // `show` runs again after each step, so the old lines must go before new ones are added.
    lines.removeAllChildren();
    // The two lists are walked together, and the shorter one ends the loop. A parent at level 1 of
    // a needed 3 reads "(1/3)", with the 1 in the colour for unmet.
    for (size_t i = 0; i < std::min(node_->parent_levs.size(), node_->desc1.size()); ++i) {
        const auto& [parent, needed] = node_->parent_levs[i];
        const int level = cache().RoleXl->getLevel(parent);
        lines.adopt(layout().make("Requirement"))
            .child<Label>("Text")
            .setRuns({{node_->desc1[i] + "("},
                      {std::to_string(level), colorIfMet(level >= needed)},
                      {fmt::format("/{})", needed)}});
    }
}

void RoleXLTips::train() {
    const auto isAffordable = [](const Cost& cost) { return G_BuyAnything(cost.moneyType, cost.amount); };
    // Costs are tried in order, data source before gold, and the first refusal stops both the
    // check and the request.
    if (std::ranges::all_of(costs_, isAffordable)) proxy().RoleXl->train(node_->id);
}

void RoleXLTips::onCloseSelfView() {
    // Steps taken here have redrawn only this panel, so the tree behind it opens newly reachable
    // nodes now.
    if (auto* tree = mgr().ViewMgr->get(_viewname::ROLX_XL_MAIM)) tree->refresh();
    closeSelfView();
}

}  // namespace gb
