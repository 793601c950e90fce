/*
 * Draws one training tree at a time from the cached reply and sends the player's taps to
 * `RoleXlProxy`. A tab asks for a tree, and once the reply is cached, `setData` locks everything
 * with `clear`, fits the lines with `joinNodes` and opens what the levels allow with `refresh`.
 * `type_` is the tree on screen, which a tapped node hands to its panel together with the slot. As
 * `refresh` never locks a node, `clear` has to come first wherever nodes may have closed.
 */
#include "features/leader/role_xl_main.h"

#include <cmath>
#include <numbers>

#include "cache/fortune.h"
#include "cache/player.h"
#include "cache/role_xl.h"
#include "conf/formation/role_xl.h"
#include "engine/base/saturate.h"
#include "features/common/card_display.h"
#include "features/common/guize_view.h"
#include "features/common/screen.h"
#include "features/leader/leader_proxies.h"
#include "features/leader/role_xl_tips.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

constexpr int rulesId = 28;
constexpr int nodeGlow = 404867;
// The values 0 and 1 are passed on as the clip of the glow, so the order of the names matters.
enum NodeGlowClip { atTop, untrained };
/// The slot from which each line leads, and the slot into which it leads.
constexpr std::array lineStarts{1, 1, 2, 3, 4, 5};
// Read in pairs, the tree forks from slot 1 into 2 and 3, runs on to 4 and 5, and meets again in
// 6.
constexpr std::array lineEnds{2, 3, 4, 5, 6, 6};

// The price is looked up by the resets already made, while the count in the text includes the one
// being asked about: after 2 resets it shows 3.
DialogRecord::Text resetQuestion(int resetsMade) {
    const auto highlighted = [](std::string text) { return TextRun{std::move(text), COLOR_TEXT[6]}; };
    return {{tr("RES_BIG_35")},
            {.image = "image.ZS"},
            highlighted(std::to_string(conf().RoleXl->resetPrice(resetsMade))),
            {tr("RES_PPP_39") + tr("RES_PPP_53")},
            highlighted(tr("RES_PPP_54")),
            {tr("RES_PPP_55") + tr("RES_PPP_56")},
            highlighted(std::to_string(saturatedSum(resetsMade, 1))),
            {tr("RES_PPP_57")}};
}

}  // namespace

void RoleXLMain::init() {
    onTap("Button_rules", [] { showRules(rulesId); });
    onTap("Button_reset", [this] { resetTapped(); });
    for (int type = 1; type <= trainingTreeCount; ++type)
        onTap(fmt::format("Tab_{}", type), [type] { proxy().RoleXl->askTree(type); });
    // `type_` is read at the tap, not here, so the same handlers serve whichever tree is selected
    // later.
    for (int slot = 1; slot <= trainingNodeCount; ++slot)
        frame(slot).onTap(
            bind([this, slot] { mgr().ViewMgr->showView(_viewname::ROLX_XL_TIPS).setData(type_, slot); }));
    updateMoney();
    proxy().RoleXl->askTree(1);
}

Node& RoleXLMain::frame(int slot) const {
    return child(fmt::format("Node_{}", slot));
}

void RoleXLMain::updateMoney() {
    label("Text_balance").setText(G_transFormMoney(cache().Fortune->getSjy()));
}

void RoleXLMain::setData() {
    const int type = cache().RoleXl->getData().trainType;
    const std::vector<int> openLevels = conf().RoleXl->getOpenLv();
    const int* openLevel = entryAt(openLevels, type);
    // A reply for the tree already on screen changes nothing here, and neither does a type without
    // an opening level.
    if (type == type_ || !openLevel) return;
    // Returning before `type_` is set leaves the earlier tree and its highlighted tab on screen.
    if (*openLevel > cache().Player->getLevel()) return G_TipsOfstr(tr("STRATEGY_TIPS1", *openLevel));

    type_ = type;
    for (int tab = 1; tab <= trainingTreeCount; ++tab)
        button(fmt::format("Tab_{}", tab)).setHighlighted(tab == type);
    sprite("Image_type").setImage(assetAt("icon.PET_TYPE", type));
    label("Text_tree").setText(trAt("RES_PPP_37", type));
    child("Tree").setVisible(true);
    clear();
    joinNodes();
    refresh();
}

void RoleXLMain::clear() {
    for (int slot = 1; slot <= trainingNodeCount; ++slot) {
        Node& cell = frame(slot);
        // A slot without a row keeps its old icon and name, but is greyed and locked like the
        // others.
        if (const TrainingNodeRow* node = conf().RoleXl->nodeAt(type_, slot)) {
            cell.child<Sprite>("Image_icon").setImage(trainingIcon(*node));
            cell.child<Label>("Text_name").setText(node->name);
        }
        cell.child("Image_icon").setGrey(true);
        cell.child("Image_lock").setVisible(true);
        cell.child("Level").setVisible(false);
        for (const int clip : {atTop, untrained}) setLoopingEffect(cell, false, nodeGlow, clip);
    }
    for (int line = 1; line <= std::ssize(lineEnds); ++line) showLine(line, false);
}

void RoleXLMain::refresh() {
    for (int slot = 1; slot <= trainingNodeCount; ++slot) drawSlot(slot);
}

void RoleXLMain::drawSlot(int slot) {
    const TrainingNodeRow* node = conf().RoleXl->nodeAt(type_, slot);
    // A closed node is left as it stands, which is why the locked look has to come from `clear`.
    if (!node || !isTrainingOpen(*node, cache().RoleXl->getData().levMap)) return;
    const int level = cache().RoleXl->getLevel(node->id);
    Node& cell = frame(slot);
    cell.child("Image_icon").setGrey(false);
    cell.child("Image_lock").setVisible(false);
    cell.child("Level").setVisible(true);
    cell.child<Label>("Text_level").setText(fmt::format("{}/{}", level, node->max_lev));
    if (level == node->max_lev || level == 0)
        setLoopingEffect(cell, true, nodeGlow, level == 0 ? untrained : atTop);
    for (int line = 1; line <= std::ssize(lineEnds); ++line) {
        // Only lines leading into the slot light up: none for slot 1, and both 5 and 6 for slot 6.
        if (lineEnds[line - 1] == slot) showLine(line, true);
    }
}

void RoleXLMain::joinNodes() {
    // The tree is as tall as the screen allows, so each line turns and stretches to meet its two nodes.
    settle();
    for (size_t line = 0; line < lineEnds.size(); ++line) {
        const Vec2 along = frame(lineEnds[line]).position() - frame(lineStarts[line]).position();
        Sprite& picture = sprite(fmt::format("Line_{}", line + 1));
        // `atan2` gives radians and the sprite takes degrees with the opposite sign. For a step of
        // (0, 80) the angle is 90, so the line is set to -90, and a picture 40 wide is stretched
        // by 2.
        picture.setRotation(-std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>);
        if (picture.size().width > 0) picture.setScale(along.length() / picture.size().width, 1);
    }
}

void RoleXLMain::showLine(int line, bool lit) const {
    // Lines share pictures in twos: 1 and 2 use the first, 3 and 4 the second, 5 and 6 the third.
    const int pair = (line + 1) / 2;
    sprite(fmt::format("Line_{}", line))
        .setImage(assetAt(lit ? "other.PET_XIAN_NORMAL" : "other.PET_XIAN_GRAY", pair));
}

void RoleXLMain::resetTapped() {
    const TrainingTreeReply& tree = cache().RoleXl->getData();
    // With nothing spent on the tree there is nothing to give back, so the player gets a tip
    // before any level or VIP condition is looked at.
    if (tree.costSjySum <= 0) return G_TipsOfstr(tr("RES_PPP_51"));
    if (conf().RoleXl->allowsReset(cache().Player->getLevel(), cache().Player->getVip()))
        return ask(resetQuestion(tree.czCount), bind([] { proxy().RoleXl->reset(); }));
    const ConfValue& needed = conf().RoleXl->getValue(training_setting::resetLevels);
    showTips({.richtext = tr("RES_PPP_38", needed.at(2).whole(), needed.at(1).whole()),
              .sure = bind([] { G_GoReCharge(); }),
              .cancel = Callback<>{},
              .surestr = tr("ACHIEVEME_GOTO")});
}

void RoleXLMain::onCloseSelfView() {
    // Runs while the view is still open, since the callback is a member of the view being closed.
    leaving_();
    closeSelfView();
}

}  // namespace gb
