/*
 * Draws the base under a unit and animates its life and anger bars. All parts but the shadow hang
 * on plateNode_, so a shake leaves the shadow in place. Anger rises through a chain of effects in
 * which the end of one starts the next step, with wantedAnger_ as the goal and curAnger_ as the
 * level reached so far.
 */
#include "features/battle/plate.h"

#include "conf/assets.h"
#include "conf/card.h"
#include "conf/registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls.h"
#include "features/battle/battle_effects.h"
#include "frame/effect_mgr.h"
#include "frame/managers.h"
#include "message/fight_report.h"

namespace gb {
namespace {

constexpr int restraintTypes = 3;
constexpr std::array lifeBarSeconds{0.1, 0.2, 0.3};
constexpr std::array<Vec2, fullAnger> pipPlaces{{{-30, -8}, {-14, -12}, {14, -12}, {30, -8}}};

std::string partPath(std::string_view name) {
    return fmt::format("res/views/ui_res/bg/plate_{}.png", name);
}

float angerPercent(int anger) {
    return 100.f * float(std::min(anger, fullAnger)) / fullAnger;
}

}  // namespace

Plate::Plate(const FightUnit& unit) : plateNode_(add()) {
    Sprite& shadow = add<Sprite>("other.PLAYER_SHADOW");
    shadow.setPosition({0, -60});
    shadow.setZOrder(-1);

    addPart(partPath("top"), {0, 2});
    addPart(partPath("bg_1"), {0, 2});
    for (const char* name : {"hp3", "hp2", battle_slot::isOwn(unit.index) ? "hp" : "hp_enemy"}) {
        // Each new bar goes to the front of the list, which thus ends as hp or hp_enemy, hp2, hp3,
        // the reverse of the order of adding.
        lifeBars_.insert(lifeBars_.begin(), &addBar(partPath(name), {2, -14}));
        lifeBars_.front()->setAnchor({0.5, 1});
        lifeBars_.front()->setPercent(100);
    }
    anger_ = &addBar(partPath("mp"), {0, -8});
    addPart(partPath("pips"), {0, -8});
    const int type = conf().Card->getKzType(unit.mid);
    // A type outside 1 to 3 is shown as type 1.
    addPart(assetAt("icon.PET_TYPE", type >= 1 && type <= restraintTypes ? type : 1), {-75, 5})
        .setScale(0.55f);
    nqImg_ = &addPart({}, {60, 0});

    // Set before updateAnger, so that the starting anger is no rise and fills in without pip
    // effects.
    curAnger_ = std::clamp(unit.maxMp, 0, maxAnger);
    updateBlood(unit.startHp(), unit.maxHp);
    updateAnger(curAnger_);
}

Sprite& Plate::addPart(std::string_view image, Vec2 position) {
    Sprite& part = plateNode_.add<Sprite>(image);
    part.setPosition(position);
    return part;
}

ProgressBar& Plate::addBar(std::string_view image, Vec2 position) {
    ProgressBar& bar = plateNode_.add<ProgressBar>();
    bar.setFill(image);
    bar.setAnchor({0.5, 0.5});
    bar.setPosition(position);
    return bar;
}

void Plate::shake(Callback<> done) {
    const auto jolt = [](float y, float angle) {
        return act::parallel({act::moveTo(0.05, {0, y}), act::rotateTo(0.05, angle)});
    };
    plateNode_.run(
        act::sequence({jolt(-4, -10.35f), jolt(-10, 5.86f), jolt(0, 0), act::call(std::move(done))}));
}

void Plate::updateBlood(int current, int total) {
    // The double factor keeps 100 * current from overflowing an int, and a total of 0 counts as
    // empty.
    const float percent = total > 0 ? float(100.0 * current / total) : 0;
    double start = 0;
    for (size_t i = 0; i < lifeBars_.size(); ++i) {
        lifeBars_[i]->stopAllActions();
        lifeBars_[i]->run(act::sequence({act::delay(start), act::progressTo(lifeBarSeconds[i], percent)}));
        // The runs start at 0, 0.1 and 0.3 seconds and end at 0.1, 0.3 and 0.6.
        start += lifeBarSeconds[i];
    }
}

float Plate::bloodPercent() const {
    return lifeBars_.front()->percent();
}

void Plate::updateAnger(int anger) {
    wantedAnger_ = anger;
    nqImg_->setImage(anger > fullAnger ? fmt::format("res/views/ui_res/icon/nq_add{}.png", anger) : "");
    if (anger > curAnger_) {
        // A chain under way reads wantedAnger_ at its next step, so a second one must not be
        // started.
        if (!stepping_) stepAnger();
        return;
    }
    // A fall during a rise also ends the chain, since the level then equals the goal.
    curAnger_ = anger;
    anger_->stopAllActions();
    anger_->run(act::progressTo(0.4, angerPercent(anger)));
}

void Plate::stepAnger() {
    // A rise from 1 to 3 plays at places 1 and 2 and stops on the third call. The limit of
    // fullAnger keeps the index within pipPlaces; anger beyond it is taken over in one go.
    stepping_ = curAnger_ < std::min(wantedAnger_, fullAnger);
    if (!stepping_) {
        curAnger_ = wantedAnger_;
        return;
    }
    const Vec2 pip = pipPlaces[curAnger_++];
    anger_->stopAllActions();
    anger_->run(act::progressTo(0.02, angerPercent(curAnger_)));
    mgr().effect->playEffect({.id = battle_effect::angerPip,
                              .addTo = &plateNode_,
                              .x = pip.x,
                              .y = pip.y,
                              .endCallFunc = {this, [this] { stepAnger(); }}});
}

}  // namespace gb
