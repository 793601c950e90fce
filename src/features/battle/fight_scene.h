#pragma once

#include <map>

#include "frame/base_scene.h"
#include "frame/effect_field.h"

namespace gb {

class FightView;
class Plate;
struct FightUnit;

/// Where every battle is replayed: the ground, the field's layers, the plates and the HUD.
class FightScene : public BaseScene, public EffectField {
public:
    FightScene();

    void loading(Callback<> done) override;
    /// Starts the stored battle, in place of any that this scene has shown.
    void fight();
    /// Ends it on the victory or the defeat screen.
    void fightResult();

    FightView& hud() const { return *fightUI_; }

    Node& getTopLayer() override { return topEffLayer_; }
    Node& getPlayerLayer() override { return playerLayer_; }
    Node& getBottomLayer() override { return bottomEffLayer_; }
    Vec2 getFightPos(int seat, std::string_view point) const override;

    /// Lays the unit's plate, in place of any that its slot has.
    void updatePlate(const FightUnit& unit);
    void removeBottomPlate(int slot);
    /// Null for a slot without one.
    Plate* plateAt(int slot) const;
    /// `done` runs even for a slot without a plate.
    void plateShake(int slot, Callback<> done = {});

    void shakeScene(float strength = 1);
    /// Darkens the ground, so that a skill stands out.
    void blackScene();
    void delBlackScene();

private:
    void onEnter() override;
    void onExit() override;
    Claim claim(const Touch&) override { return Claim::watch; }
    void touched(const Touch& touch) override;
    void dispose();

    Node& nodeScene_;
    Node& plateNode_;
    Node& bottomEffLayer_;
    Node& playerLayer_;
    Node& topEffLayer_;
    Weak<FightView> fightUI_;
    std::map<int, Weak<Plate>> bottomPlates_;
    Weak<Node> black_;
};

}  // namespace gb
