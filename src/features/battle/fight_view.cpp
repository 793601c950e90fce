/*
 * Runs the battle's HUD: labels, speed and skip buttons, the intro and the restraint banner.
 * initFightUI() prepares it for a battle and picks a speed, which waits in globals().fight_speed
 * until the end of the intro in fightBeganDh() hands it to the scheduler and starts the battle. A
 * tap on the speed button changes both at once. Speeds are numbered from 1, so the table is read
 * at index - 1.
 */
#include "features/battle/fight_view.h"

#include "cache/camp.h"
#include "cache/fight.h"
#include "cache/player.h"
#include "cache/preferences.h"
#include "features/battle/battle_effects.h"
#include "features/battle/battle_setting.h"
#include "features/battle/fight_mgr.h"
#include "features/common/screen.h"
#include "frame/effect_mgr.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

/// Either the level or the VIP level unlocks it.
struct Speed {
    float scale;
    int level;
    int vip;

    // The first speed asks for level 0, so it is open to everyone; setFastBtn() relies on this to
    // end its search.
    bool unlocked() const { return cache().Player->getLevel() >= level || cache().Player->getVip() >= vip; }
};

constexpr std::array<Speed, 3> speeds{{{0.9f, 0, 0}, {1.2f, 5, 2}, {1.55f, 30, 3}}};
constexpr int topSpeed = speeds.size();
constexpr int bannerDepth = 200;
constexpr int videoTitleColor = 2;
constexpr float versusSlide = 400;
constexpr float restraintBannerLead = 110;

void refuseSpeed(int index) {
    const Speed& speed = speeds[index - 1];
    G_TipsOfstr(globals().g_ios_state == 0 ? tr("FIGHT_TIPS3", speed.level, index)
                                           : tr("FIGHT_TIPS2", speed.level, speed.vip, index));
}

bool isAgainstPlayer(FightType type) {
    return type == FightType::arena || type == FightType::islandRaid || type == FightType::campVideo ||
           type == FightType::crossLadder;
}

std::string headOf(int sex) {
    return fmt::format("res/views/ui_res/icon/icon_jjc_tx{}.png", sex == 1 ? 1 : 2);
}

/// Hides a picture, and stamps it onto the screen after `delay`.
void stampLater(Node& picture, double delay) {
    picture.setOpacity(0);
    picture.setScale(3);
    picture.run(act::sequence({act::delay(delay), act::parallel({act::fadeIn(0.1), act::scaleTo(0.1, 1)})}));
}

}  // namespace

void FightView::init() {
    onTap("Button_1", [this] { onJumpClick(); });
    onTap("Button_5", [this] { onFastClick(); });
}

void FightView::initFightUI() {
    setVisible(true);
    jumpDh();
    setFastBtn();
    changeView();
    updateHuiHe(1);
}

void FightView::updateHuiHe(int round) {
    label("AtlasLabel_2").setNumber(round);
}

void FightView::changeView() {
    const FightType type = cache().Fight->getType();
    const bool hasCounter = type != FightType::tutorial && type != FightType::islandGuard;
    child("Counter").setVisible(hasCounter);
    child("Button_1").setVisible(hasCounter);
    child("Button_5").setVisible(type != FightType::tutorial);

    child("Level").setVisible(type == FightType::campaign);
    label("AtlasLabel_1").setNumber(recommendedLevel());

    const std::string title = battleTitle();
    child("Title").setVisible(!title.empty());
    label("Text_12").setText(title);
    const bool isPlain = isAgainstPlayer(type) || type == FightType::contestVideo;
    label("Text_12").setTextColor(isPlain ? colors::white : COLOR[videoTitleColor]);
}

void FightView::setFastBtn() {
    if (globals().fight_guide) return;
    // Starts at the highest speed and steps down to one that is unlocked: a level 10 player with
    // VIP 0 fails at 30 or VIP 3 and gets speed 2. A test battle takes speed 1.
    int tier = globals().fight_test ? 1 : topSpeed;
    while (!speeds[tier - 1].unlocked()) --tier;
    setSpeed(tier);
}

void FightView::setSpeed(int index) {
    // Only notes the choice and changes the button; the scheduler keeps its scale until
    // setSchedulerScale() is called.
    speedIndex_ = index;
    globals().fight_speed = speeds[index - 1].scale;
    sprite("Image_30").setImage(fmt::format("btn.FIGHT_MUL_{}", index));
}

void FightView::onFastClick() {
    // Goes round 1, 2, 3, 1.
    int next = speedIndex_ % topSpeed + 1;
    if (!speeds[next - 1].unlocked()) {
        // For a player at speed 2 with speed 3 locked, the first tap sets fastBack_ and is
        // refused; the second finds it set, clears it and goes to speed 1. A locked speed 2 is
        // refused at every tap, since the flag is used for the top speed alone.
        const bool refusedBefore = next == topSpeed && std::exchange(fastBack_, !fastBack_);
        if (!refusedBefore) return refuseSpeed(next);
        next = 1;
    }
    MyUserDefault::setIntegerForKey(cache().Player->getRoleId().key() + user_default_keys::FIGHT_SPEED, next);
    // Has to come before setSpeed(), because it resets fight_speed to 1. In the other order, a tap
    // during the intro would be lost when the intro ends and reads that value.
    setSchedulerScale(speeds[next - 1].scale);
    setSpeed(next);
}

void FightView::setSchedulerScale(float scale) {
    scheduler().setTimeScale(scale);
    globals().fight_speed = 1;
}

void FightView::onJumpClick() {
    const FightType type = cache().Fight->getType();
    const bool allowed = type == FightType::campaign ? cache().Fight->canJump : type != FightType::tutorial;
    // The campaign needs canJump, the tutorial refuses, and other modes allow the skip. A nonzero
    // fight_skip_bt overrides all of this.
    if (allowed || g_var().fight_skip_bt != 0) return mgr().Fight->jumpFight();
    if (type == FightType::campaign) G_TipsOfstr(tr("FIGHT_TIPS1"));
}

void FightView::fightBeganDh(const Callback<>& endCallFunc) {
    // The speed is read when the intro ends and not when it begins, so a change made meanwhile
    // still counts. Modes without an intro run this at once.
    const Callback<> begin = bind([this, endCallFunc] {
        setSchedulerScale(globals().fight_speed);
        endCallFunc();
    });
    const FightType type = cache().Fight->getType();
    if (isAgainstPlayer(type)) return playVersus(begin);
    if (type != FightType::campaign && type != FightType::dailyDungeon) return begin();
    mgr().effect->playOn(child("Panel_1"), battle_effect::banner, 0, bannerDepth, begin);
    mgr().Sound->playFightPrepare();
}

void FightView::jumpDh() {
    // The versus node carries the call that starts the battle as one of its own actions, so
    // removing the node drops that call as well.
    child("Panel_1").removeAllChildren();
    child("Panel_3").removeAllChildren();
}

void FightView::fillVersusPanels() {
    const FightCache& fight = *cache().Fight;
    const PlayerCache& player = *cache().Player;
    sprite("Image_6").setImage(headOf(fight.curFightSex));
    sprite("Image_6_12").setImage(headOf(player.getRoleSex()));
    // A camp 2 player's duel was recorded from camp 1's side.
    const bool swapped = fight.getType() == FightType::campVideo && cache().Camp->getSelfcamp() == 2;
    // Usually the recorded opponent fills Text_1 and Text_2 and the player the other pair; a swap
    // exchanges the two.
    label(swapped ? "Text_1_4" : "Text_1").setText(fight.curFightName);
    label(swapped ? "Text_2_6" : "Text_2").setNumber(fight.curFightPower);
    label(swapped ? "Text_1" : "Text_1_4").setText(player.getName());
    label(swapped ? "Text_2" : "Text_2_6").setNumber(player.getPower());
}

void FightView::playVersus(Callback<> onEnd) {
    constexpr double slide = 0.3;
    constexpr double markerAt = 0.9;
    constexpr double leaveAt = 1.7;
    Node& versus = child("Panel_3").adopt(layout().make("Versus"));
    fillVersusPanels();
    versus.settle();

    for (const auto& [name, outward] : {std::pair{"Panel_2", -versusSlide}, {"Panel_2_0", versusSlide}}) {
        Node& panel = versus.child(name);
        // Set 400 outward first, then slid back by the same amount, so the panel comes to rest
        // where the layout has it. It is in place at 0.3 s, waits 1.4 s and leaves at 1.7 s.
        panel.setPosition(panel.position() + Vec2{outward, 0});
        panel.run(act::sequence({act::backOut(act::moveBy(slide, {-outward, 0})), act::delay(leaveAt - slide),
                                 act::backIn(act::moveBy(slide, {outward, 0}))}));
    }
    Node& word = versus.child("Image_8");
    stampLater(word, slide);
    word.run(act::sequence({act::delay(leaveAt), act::fadeOut(0.1)}));

    // The slot in the report's win field picks the mark: from enemyBase upwards Image_18 is
    // stamped, below it Image_34, and the other one is hidden.
    const bool enemyFirst = cache().Fight->getFightReport().win >= battle_slot::enemyBase;
    versus.child(enemyFirst ? "Image_34" : "Image_18").setVisible(false);
    stampLater(versus.child(enemyFirst ? "Image_18" : "Image_34"), markerAt);
    // At 2.0 s, when the panels have slid out. onEnd comes before the node removes itself, since
    // the actions after a removal might not run.
    versus.run(act::sequence({act::delay(leaveAt + slide), act::call(std::move(onEnd)), act::removeSelf()}));
}

void FightView::multiHit(int64_t total) {
    Node& banner = child("Panel_5_12");
    Label& digits = label("AtlasLabel_3_0_9");
    digits.setNumber(total);
    banner.setVisible(true);
    banner.settle();
    // A new total can come while the banner is still moving, so the old run is stopped and the
    // banner starts again from the right edge.
    banner.stopAllActions();
    banner.setPosition({screenSize().width, banner.position().y});
    // Moves in far enough for the digits: a number 90 wide brings the banner 110 + 90 = 200 to the
    // left.
    banner.run(
        act::sequence({act::moveBy(0.1, {-restraintBannerLead - digits.size().width, 0}),
                       act::scaleTo(0.1, 0.8f, 1), act::scaleTo(0.1, 1), act::delay(0.4), act::hide()}));
}

}  // namespace gb
