/*
 * Draws the show around a boss fight as child nodes laid over the screen. A real hit places the
 * spark first, then puts the grade word on the same spot and a damage number above the picture; a
 * feint gives a spark and a jiggle. Loot is thrown as icons and added to running totals, and a
 * repeating timer clears the icons and sums the totals up in the bar. The picture's resting place
 * is read once, at construction, so the picture must be standing there by then.
 */
#include "features/adventure/hit_show.h"

#include <cmath>

#include "engine/base/random.h"
#include "features/common/screen.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr int blowEffect = 404082;
constexpr int defeatEffect = 404080;
constexpr double collectEvery = 5;

// The three moves add up to zero, so the node ends where it began. Speed divides the times: 0.16 s
// in all at speed 1, 0.08 s at speed 2.
Action jiggle(double speed) {
    return act::sequence({act::moveBy(0.03 / speed, {-3, 8}), act::moveBy(0.05 / speed, {6, -3}),
                          act::moveBy(0.08 / speed, {-3, -5})});
}

int gradeOf(int multiplier) {
    return multiplier == 8 ? 3 : multiplier == 4 ? 2 : multiplier > 1 ? 1 : 0;
}

}  // namespace

HitShow::HitShow(Node& picture, Node& tapArea, Node& background, Node& bar)
    : picture_(picture),
      tapArea_(tapArea),
      background_(background),
      bar_(bar),
      loot_(add()),
      home_(picture.position()) {
    setSize(screenSize());
    loot_.setZOrder(1);
    every(collectEvery, [this] { collectLoot(); });
}

// Bob and jiggle are relative moves, so one stopped halfway would leave the picture off its place
// without the reset.
void HitShow::restPicture() {
    picture_.stopAllActions();
    picture_.setPosition(home_);
}

void HitShow::startBob() {
    restPicture();
    picture_.run(act::forever(act::sequence({act::moveBy(0.5, {0, 8}), act::moveBy(0.5, {0, -8})})));
}

Vec2 HitShow::effectPoint() const {
    return toLocal(tapArea_.worldBounds().center()) + Vec2{-20, -80};
}

HitShow::Blow HitShow::plainBlow() {
    static constexpr Blow blows[] = {{{-50, 0}, 30}, {{-40, 50}, 80}, {{-20, 80}, 130}, {{0, 0}, 0}};
    return rng().pick(blows);
}

// Returns the spark's place so that the grade word can land on it; a critical strike picks play
// index 1.
Vec2 HitShow::strike(Blow blow, bool critical) {
    const Vec2 place = effectPoint() + blow.shift + Vec2{0, 50};
    mgr().effect->playEffect({.id = blowEffect,
                              .playIndex = critical,
                              .addTo = *this,
                              .x = place.x,
                              .y = place.y,
                              .depth = 0,
                              .addName = "adv",
                              .Rotation = blow.rotation});
    return place;
}

void HitShow::hit(int multiplier, double speed) {
    const bool critical = multiplier > 1;
    if (critical) shake();
    showGrade(multiplier, strike(critical ? Blow{} : plainBlow(), critical));
    showDamage(multiplier, speed);
}

void HitShow::feint() {
    strike(plainBlow(), false);
    picture_.run(jiggle(1));
}

// The minus sign is anchored at its right edge and the digits at their left, so they meet at the
// node's origin whatever the number's length.
void HitShow::showDamage(int damage, double speed) {
    Node& number = add();
    number.setPosition(pictureCentre() + Vec2{-20, 100});
    number.add<Sprite>("font.REDUCE").setAnchor({1, 0.5});
    number.add<DigitLabel>("font.FLOAT_NUM", std::to_string(damage)).setAnchor({0, 0.5});
    number.run(act::sequence({jiggle(speed), act::moveBy(1 / speed, {0, 50}), act::removeSelf()}));
}

void HitShow::showGrade(int multiplier, Vec2 place) {
    auto& word = add<Sprite>(assetAt("font.ADV_BAOJI", gradeOf(multiplier) + 1));
    word.setPosition(place);
    word.setScale(0);
    word.run(act::sequence({act::scaleTo(0.3, 1.2f), act::scaleTo(0.1, 1), act::delay(0.5), act::fadeOut(0.3),
                            act::removeSelf()}));
}

void HitShow::shake() {
    std::vector<Action> jolts{act::moveBy(0.08, {6, -11})};
    for (const Vec2 jolt : {Vec2{-9, 10}, {3, 1}, {6, -11}, {-9, 10}, {5, -9}})
        jolts.push_back(act::moveBy(0.04, jolt));
    // The jolts add up to (2, -10), so an absolute move brings the scene back to its origin. The
    // shake and the background's pulse both last 0.32 s.
    jolts.push_back(act::moveTo(0.04, {}));
    stage().scene()->run(act::sequence(std::move(jolts)));
    background_.run(act::sequence({act::scaleTo(0.16, 1.03f), act::scaleTo(0.08, 1),
                                   act::scaleTo(0.04, 1.03f), act::scaleTo(0.04, 1)}));
}

void HitShow::dropLoot(int exp, int gold) {
    if (exp > 0) throwIcon("image.EXP");
    if (gold > 0) throwIcon("image.GOLD");
    exp_ += std::max(exp, 0);
    gold_ += std::max(gold, 0);
}

void HitShow::throwIcon(std::string_view image) {
    constexpr float lane = 50;
    const float height = picture_.size().height;
    // Rounds up to a lane of 50: 130 gives 150, and -130 gives -100. Zero counts as rightward.
    const float across = std::ceil(float(rng().between(-200, 200)) / lane) * lane;
    const float onward = across < 0 ? -1 : 1;
    auto& icon = loot_.add<Sprite>(image);
    icon.setPosition(pictureCentre() + Vec2{-30, height / 2 - 50});
    icon.run(act::sequence({act::jumpBy(0.5, {across, -height}, 200), act::jumpBy(0.2, {60 * onward, 0}, 60),
                            act::jumpBy(0.2, {30 * onward, -20}, 20)}));
}

void HitShow::collectLoot() {
    constexpr Vec2 rise{0, 100};
    // Icons go at each tick, even those still in flight; the bar stays untouched if nothing was
    // gained.
    loot_.removeAllChildren();
    if (exp_ == 0 && gold_ == 0) return;
    bar_.child<Label>("Text_loot").setText(fmt::format("exp +{} {} +{}", exp_, tr("MONEY_JB"), gold_));
    exp_ = gold_ = 0;
    // The last move takes no time and undoes the rise while the bar is hidden, so each showing
    // starts from the same place.
    bar_.run(act::sequence({act::show(), act::moveBy(1, rise), act::hide(), act::moveBy(0, rise * -1)}));
}

void HitShow::defeat(const Callback<>& done) {
    setTouchable(true);
    picture_.setVisible(false);
    // Holds its own copy of `done`, since it runs after this method has returned.
    const auto gone = [this, done] {
        setTouchable(false);
        picture_.setVisible(true);
        done();
    };
    mgr().effect->playEffect({.id = defeatEffect,
                              .playIndex = 1,
                              .addTo = *this,
                              .x = effectPoint().x,
                              .y = effectPoint().y,
                              .endCallFunc = {this, gone}});
}

}  // namespace gb
