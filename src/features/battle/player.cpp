/*
 * Holds a figure's picture, name and effect layers and, for a unit of the battle, its hit points,
 * anger and drawing depth. Hit points and anger are clamped wherever they are set, and each change
 * of anger also decides whether the glow is shown.
 */
#include "features/battle/player.h"

#include "cache/card_stats.h"
#include "conf/card.h"
#include "conf/registry.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "features/battle/battle_effects.h"
#include "features/battle/battle_setting.h"
#include "frame/bone_load_mgr.h"
#include "frame/managers.h"
#include "message/fight_report.h"

namespace gb {
namespace {

/// Figures are fitted into this before they are scaled, so that the largest leave their neighbours in sight.
constexpr Size figureBox{250, 225};
constexpr float smallestScale = 0.5f;
constexpr float bossScale = 0.8f;
constexpr int filterDepth = 10;
constexpr int groundDepth = 10000;
constexpr int topDepth = 20000;
// Equals the ground depth at y = 480, as 10000 - 480 = 9520: units standing higher are drawn
// behind it, lower ones in front.
constexpr int centerDepth = 9520;
constexpr Vec2 angerGlowPlace{-5, 63};

Filters filtersOf(BodyFilter filter) {
    if (filter == BodyFilter::flash) return {.exposure = 1};
    return filter == BodyFilter::dodgeBlur ? Filters{.verticalBlur = 70} : Filters{.horizontalBlur = 7};
}

}  // namespace

// The picture is created inside bodyNode_, so that member must stay declared before body_.
BaseThing::BaseThing(int modelId)
    : cardId_(modelId),
      bottomEffLayer_(add()),
      bodyNode_(add()),
      body_(
          bodyNode_.add<Sprite>(conf().Card->find(modelId) ? fmt::format("res/cards/{}.png", modelId) : "")),
      playerName_(add<Label>(conf().Card->getName(modelId), TextStyle{.size = 24, .outline = 3})),
      topEffLayer_(add()) {
    playerName_.setVisible(false);
    setBodyScale(G_CardScale(modelId).value_or(smallestScale));
}

void BaseThing::setBodyScale(float pScale) {
    // A missing or broken picture counts as one that fills the box. A picture of 500 by 300 at
    // pScale 0.8 is fitted by 0.5 and ends as 200 by 120.
    const Size picture = body_.image() && !body_.image()->broken ? body_.image()->size : figureBox;
    const float scale = pScale * std::min(figureBox.width / picture.width, figureBox.height / picture.height);
    body_.setSize({picture.width * scale, picture.height * scale});
    // Both heights derive from the new size, so the size must be set first.
    body_.setPosition({0, getCenterH()});
    playerName_.setPosition({0, 2 * getCenterH()});
}

void BaseThing::thingScale() {
    if (isStageBoss(cardId_)) setBodyScale(bossScale);
}

float BaseThing::getCenterH() const {
    return body_.size().height / 2;
}

void BaseThing::setNameState(bool shown) {
    playerName_.setVisible(shown);
}

void BaseThing::showFilter(BodyFilter filter, double seconds) {
    // The overlay is a copy inside bodyNode_, so it moves with the keyframe actions. An earlier
    // one is taken away first, so that two never add up.
    if (filterSprite_) filterSprite_->removeFromParent();
    auto& overlay = static_cast<Sprite&>(bodyNode_.adopt(body_.clone()));
    overlay.setFilters(filtersOf(filter));
    overlay.setZOrder(filterDepth);
    overlay.run(act::sequence({act::delay(seconds), act::removeSelf()}));
    filterSprite_ = &overlay;
}

Player::Player(int modelId) : BaseThing(modelId) {
    playAction(player_action::idle);
}

void Player::setInfo(const FightUnit& unit) {
    playerAnger_ = std::clamp(unit.maxMp, 0, maxAnger);
    playerTotalHp_ = std::max(0, unit.maxHp);
    playerHp_ = unit.startHp();
}

void Player::hurt(int64_t amount) {
    // The sum is taken in 64 bits and then clamped: with 80 of 100 left, an amount of -50 gives
    // 100 and one of 200 gives 0.
    playerHp_ = int(std::clamp<int64_t>(playerHp_ - amount, 0, playerTotalHp_));
}

void Player::updateAnger(int64_t change) {
    playerAnger_ = int(std::clamp<int64_t>(playerAnger_ + change, 0, maxAnger));
    addAgnerEffect();
}

void Player::addAgnerEffect() {
    // The threshold is fullAnger, not maxAnger. Further gains above it keep the existing glow
    // instead of loading another.
    if (playerAnger_ < fullAnger) {
        if (angerEffect_) angerEffect_->removeFromParent();
    } else if (!angerEffect_) {
        angerEffect_ = &getBottomLayer().adopt(mgr().BoneLoad->loadArmature(battle_effect::angerGlow));
        angerEffect_->setPosition(angerGlowPlace);
    }
}

void Player::setPos(Vec2 position) {
    // gotoBottom derives the depth from the position, so the position must be set before it.
    setPosition(position);
    gotoBottom();
}

void Player::gotoTop() {
    setZOrder(topDepth);
}

void Player::gotoCenter() {
    setZOrder(centerDepth);
}

void Player::gotoBottom() {
    setZOrder(groundDepth - int(position().y));
}

}  // namespace gb
