#pragma once

#include "features/battle/player_action_mgr.h"
#include "frame/effect_field.h"

namespace gb {

class Label;
class Sprite;
struct FightUnit;

/// What is laid over a figure for a moment.
enum class BodyFilter { flash, dodgeBlur, leapBlur };

/// A creature's picture with its name and its layers for effects. Its origin is at its feet.
class BaseThing : public EffectFigure {
public:
    explicit BaseThing(int modelId);

    int getCardId() const { return cardId_; }
    /// Enlarges a boss of the campaign stage that is being fought.
    void thingScale();
    void showFilter(BodyFilter filter, double seconds = 0.1);
    void setNameState(bool shown);

    float getCenterH() const override;
    Node& getTopLayer() override { return topEffLayer_; }
    Node& getBottomLayer() override { return bottomEffLayer_; }
    /// What keyframe actions move, and the picture in it.
    Node& bodyNode() const { return bodyNode_; }
    Sprite& body() const { return body_; }

private:
    void setBodyScale(float pScale);

    int cardId_;
    Node& bottomEffLayer_;
    Node& bodyNode_;
    Sprite& body_;
    Label& playerName_;
    Node& topEffLayer_;
    Weak<Node> filterSprite_;
};

/// A unit of the battle.
class Player : public BaseThing {
public:
    explicit Player(int modelId);

    void setInfo(const FightUnit& unit);
    int hp() const { return playerHp_; }
    int totalHp() const { return playerTotalHp_; }
    /// A negative amount heals.
    void hurt(int64_t amount);
    int anger() const { return playerAnger_; }
    void updateAnger(int64_t change);

    void playAction(int id, const ActionOptions& options = {}) { actionMgr_.changeAction(id, options); }

    /// Lower units are drawn in front.
    void setPos(Vec2 position);
    void gotoTop();
    /// In front of the enemy's rows and behind the player's.
    void gotoCenter();
    void gotoBottom();

private:
    void addAgnerEffect();

    PlayerActionMgr actionMgr_{*this};
    int playerTotalHp_ = 0;
    int playerHp_ = 0;
    int playerAnger_ = 0;
    Weak<Node> angerEffect_;
};

}  // namespace gb
