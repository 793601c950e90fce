/*
 * Holds the node tree on which a battle is replayed and resets it for the next one. The ground and
 * the dark mask hang on the scene itself, while plates, figures and effects hang on layers under
 * one field node, the part that shakes. Entering the scene clears the old battle, sets up the HUD
 * and hands control to the fight manager, which calls back for positions, plates, shakes and the
 * mask. loading() has to run before that, since it creates the HUD that hud() dereferences.
 */
#include "features/battle/fight_scene.h"

#include "cache/fight.h"
#include "conf/battle/skill.h"
#include "features/battle/battle_setting.h"
#include "features/battle/fight_mgr.h"
#include "features/battle/fight_over_view.h"
#include "features/battle/fight_view.h"
#include "features/battle/fight_win_view.h"
#include "features/battle/plate.h"
#include "features/common/screen.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

enum Depth { groundDepth = -10, maskDepth = -8, fieldDepth = -1 };

constexpr float fieldHeight = 960;
constexpr float groundScale = 1.03f;
/// A little shade on the ground lets the figures and the light of the effects stand out.
constexpr Color groundShade = Color::hex(0xb8b4d0);
constexpr int maskOpacity = 150;

/// Keeps the field in the middle of a taller screen.
Vec2 fieldOrigin() {
    // A screen 1136 high puts the field's origin at y = (1136 - 960) / 2 = 88.
    return {0, (screenSize().height - fieldHeight) / 2};
}

}  // namespace

// Members are built in the order of their declaration in the class, so nodeScene_ has to stay
// declared ahead of the layers that are added to it.
FightScene::FightScene()
    : nodeScene_(add()),
      plateNode_(nodeScene_.add()),
      bottomEffLayer_(nodeScene_.add()),
      playerLayer_(nodeScene_.add()),
      topEffLayer_(nodeScene_.add()) {
    Sprite& ground = add<Sprite>(battleBackground());
    ground.setName("Ground");
    ground.setSize(screenSize());
    ground.setFit(Sprite::Fit::cover);
    ground.setColor(groundShade);
    ground.setScale(groundScale);
    ground.setPosition(screenSize().center());
    ground.setZOrder(groundDepth);
    nodeScene_.setZOrder(fieldDepth);
    nodeScene_.setPosition(fieldOrigin());
}

void FightScene::loading(Callback<> done) {
    fightUI_ = &mgr().ViewMgr->createView(_viewname::FIGHT);
    addView(*fightUI_);
    done();
}

void FightScene::onEnter() {
    BaseScene::onEnter();
    fight();
}

void FightScene::onExit() {
    // Leaving in mid-battle bypasses fightResult(), so the time scale that the HUD has set is put
    // back here too.
    scheduler().setTimeScale(1);
    BaseScene::onExit();
}

void FightScene::fight() {
    // Has to come first: it empties the layers, and would also take away whatever enterFight() had
    // put there.
    dispose();
    hud().initFightUI();
    mgr().Fight->enterFight(*this);
    isHardBattle() ? mgr().Sound->playFightHardMusic() : mgr().Sound->playFightMusic();
    cache().Fight->isClickFight = false;
}

void FightScene::dispose() {
    // The layers themselves stay, because the reference members are bound to them.
    for (Node* layer : nodeScene_.children()) layer->removeAllChildren();
    mgr().ViewMgr->closeView(_viewname::FIGHT_WIN);
    mgr().ViewMgr->closeView(_viewname::FIGHT_OVER);
}

void FightScene::fightResult() {
    cache().Fight->fightState = fight_state::none;
    hud().setSchedulerScale(1);
    hud().setVisible(false);
    if (endsInVictory()) {
        mgr().ViewMgr->showView(_viewname::FIGHT_WIN).setData(cache().Fight->getData());
    } else {
        mgr().ViewMgr->showView(_viewname::FIGHT_OVER).setData(cache().Fight->getData());
    }
}

void FightScene::touched(const Touch& touch) {
    mgr().Fight->setPlayersName(touch.phase == Touch::Phase::began || touch.phase == Touch::Phase::moved);
}

Vec2 FightScene::getFightPos(int seat, std::string_view point) const {
    // A point missing from the table falls back to the middle of the field, {320, 480} on a screen
    // 640 wide.
    return conf().Skill->getFightPos(seat, point).value_or(Size{screenSize().width, fieldHeight}.center());
}

void FightScene::updatePlate(const FightUnit& unit) {
    removeBottomPlate(unit.index);
    Plate& plate = plateNode_.add<Plate>(unit);
    plate.setPosition(getFightPos(unit.index, "init_pos"));
    bottomPlates_[unit.index] = &plate;
}

void FightScene::removeBottomPlate(int slot) {
    if (Plate* plate = plateAt(slot)) plate->removeFromParent();
}

Plate* FightScene::plateAt(int slot) const {
    const auto found = bottomPlates_.find(slot);
    return found == bottomPlates_.end() ? nullptr : found->second.get();
}

void FightScene::plateShake(int slot, Callback<> done) {
    Plate* plate = plateAt(slot);
    plate ? plate->shake(std::move(done)) : done();
}

void FightScene::shakeScene(float strength) {
    // A shake cut off after its first step would leave the field at {-3, 8} from its place. Going
    // back to the origin first keeps such offsets from adding up; the three moves below sum to
    // zero.
    nodeScene_.stopAllActions();
    nodeScene_.setPosition(fieldOrigin());
    nodeScene_.run(
        act::sequence({act::moveBy(0.03, Vec2{-3, 8} * strength), act::moveBy(0.05, Vec2{6, -3} * strength),
                       act::moveBy(0.08, Vec2{-3, -5} * strength)}));
}

void FightScene::blackScene() {
    if (black_) return;
    const auto [width, height] = screenSize();
    // A child of the scene and not of nodeScene_, so it covers the whole screen and stays still
    // while the field shakes.
    Shape& mask = add<Shape>();
    mask.addPolygon({{0, 0}, {width, 0}, {width, height}, {0, height}}, colors::black);
    mask.setOpacity(maskOpacity);
    mask.setZOrder(maskDepth);
    black_ = &mask;
}

void FightScene::delBlackScene() {
    // black_ is emptied before the fade ends, so blackScene() can lay a new mask meanwhile, and a
    // repeated call does nothing.
    if (const Weak<Node> mask = std::exchange(black_, {}))
        mask->run(act::sequence({act::fadeOut(0.4), act::removeSelf()}));
}

}  // namespace gb
