/*
 * Celebrates a new player level and then hands control back to whatever was waiting for it. The
 * level's digits drop in on a cue from the effect or, failing that, after a fixed wait, and only
 * then can a tap close the view. A level-up won in battle is held in the fight cache:
 * showHeldLevelUp shows it, and closing the view resumes the end of that battle. Otherwise closing
 * leads to the newly opened functions.
 */
#include "features/player/level_up_view.h"

#include "cache/fight.h"
#include "cache/player.h"
#include "cache/preferences.h"
#include "engine/anim/armature.h"
#include "engine/base/clock.h"
#include "features/battle/battle_gateway.h"
#include "features/common/screen.h"
#include "features/common/unlocks.h"
#include "features/navigation/navigation.h"
#include "features/player/radio_proxy.h"
#include "features/recharge/first_recharge_views.h"
#include "features/task/task_banner.h"
#include "frame/effect_mgr.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

constexpr int adventureLevel = 12;
constexpr int raysEffect = 404086;
constexpr int raysClip = 4;
constexpr int levelUpEffect = 404088;
// Seconds until the number drops without the effect's cue.
constexpr double longestWaitForCue = 2;
constexpr double digitsDelay = 0.3;
constexpr double delayBetweenDigits = 0.25;

/// Drops a picture onto the place where it stands.
void bounceIn(Node& picture, double delay) {
    // The place is read when the call is made, so the picture must already be laid out.
    const Vec2 rest = picture.position();
    const auto to = [&](double seconds, float height) {
        return act::moveTo(seconds, rest + Vec2{0, height});
    };
    // Jumps 140 up while still transparent, waits, turns visible, then falls 20 past its place and
    // swings 50, -10 and 20 until it rests at 0.
    picture.run(act::sequence({to(0, 140), act::delay(delay), act::fadeIn(0), to(0.08, -20), to(0.12, 50),
                               to(0.05, -10), to(0.1, 20), to(0.05, 0)}));
}

/// A battle that raised the player to the level of the offer, in the first days, offers the first recharge.
void offerFirstRecharge() {
    constexpr int lastDay = 3;
    const PlayerCache& player = *cache().Player;
    // Only the exact level counts, so a player who is already beyond it gets no offer. An offer
    // that is already open is not shown twice.
    if (player.getLevel() != res::kai::racharge || player.getCreateDay() > lastDay ||
        player.getFirstLevel() >= first_recharge::claimed || mgr().ViewMgr->get(_viewname::FIRST_TOP_R))
        return;
    mgr().ViewMgr->showView(_viewname::FIRST_TOP_R);
    MyUserDefault::setIntegerForKey(user_default_keys::CREATE_DAY, wallClock().now());
}

}  // namespace

void RoleLevelUpView::init() {
    holdBannersWhileOpen(*this);
    child("Text_continue")
        .run(act::forever(act::sequence({act::fadeOut(0.5), act::fadeIn(0.5), act::delay(0.5)})));
    child("Row_adventure").setVisible(cache().Player->getLevel() >= adventureLevel);
    mgr().Sound->playRoleLevelUp();
}

void RoleLevelUpView::updateUi() {
    log::debug("the level-up has no record");
    const PlayerCache& player = *cache().Player;
    // Without a record the current values stand on both sides, so the rows show no gain.
    updateUi({player.getTili(), player.getTili(), player.getAdventCount(), player.getAdventCount()});
}

void RoleLevelUpView::updateUi(const LevelSnapshot& snapshot) {
    const int level = cache().Player->getLevel();
    mgr().effect->playOn(child("Effects"), raysEffect, raysClip, 1);
    mgr()
        .effect->playOn(child("Effects"), levelUpEffect, 0, 2)
        .onEvent({this, [this, level](const std::string& event) {
                      if (event == "a1") dropLevelNumber(level);
                  }});
    // Covers an effect that never sends its cue; dropLevelNumber lets only the first of the two
    // callers through.
    after(longestWaitForCue, [this, level] { dropLevelNumber(level); });

    label("Row_stamina/Text_before").setNumber(snapshot.tili_befor);
    label("Row_stamina/Text_after").setNumber(snapshot.newTili);
    label("Row_adventure/Text_before").setNumber(snapshot.oldadv);
    label("Row_adventure/Text_after").setNumber(snapshot.newadv);
}

void RoleLevelUpView::dropLevelNumber(int level) {
    if (std::exchange(numberStarted_, true)) return;
    Node& number = child("Row_level");
    for (const char digit : std::to_string(std::max(level, 0))) {
        // The picture for the digit 0 has number 10, so level 30 uses pictures 3 and 10. Each
        // starts transparent, and bounceIn fades it in.
        number.add<Sprite>(assetAt("other.NUMBER_LV", digit == '0' ? 10 : digit - '0')).setOpacity(0);
    }
    // Lays the digits out before bounceIn takes their positions as resting places.
    settle();
    const std::vector<Node*>& pictures = number.children();
    // The first digit falls at once, the second after 0.3 s, the third after 0.55 s.
    for (size_t i = 0; i < pictures.size(); ++i)
        bounceIn(*pictures[i], i == 0 ? 0 : digitsDelay + delayBetweenDigits * double(i - 1));
    // Taps close the view only from here on, at the latest about 2.3 s after updateUi, so an early
    // tap cannot skip the number.
    after(digitsDelay, [this] { onTap("Backdrop", [this] { onCloseSelfView(); }); });
}

void RoleLevelUpView::onCloseSelfView() {
    proxy().Radio->setLevelup();
    // Copied once, so both tests below agree even if resuming the battle changes the cache.
    const int heldBy = cache().Fight->fightLevelUp;
    heldBy > 0 ? G_FightFromEnd(heldBy) : openFunc();
    // Comes after the battle's end has been resumed, and only for a level-up that a battle held.
    if (heldBy > 0) offerFirstRecharge();
    mgr().Sound->playMainMusic();
    closeSelfView();
    G_TaskShow(true);
}

bool showHeldLevelUp() {
    const FightCache& fight = *cache().Fight;
    // False tells the caller that no level-up is held; true means that the view is showing, also
    // when it was open before.
    if (fight.fightLevelUp <= 0) return false;
    if (mgr().ViewMgr->get(_viewname::LEVEL_UP)) return true;
    RoleLevelUpView& popUp = mgr().ViewMgr->showView(_viewname::LEVEL_UP);
    fight.fightLevelParams ? popUp.updateUi(*fight.fightLevelParams) : popUp.updateUi();
    return true;
}

void G_DelayRoleUp() {
    // Must come before the states are reset, since it reads fightLevelUp to decide whether there
    // is anything to show.
    showHeldLevelUp();
    cache().Fight->fightLevelUp = fight_state::none;
    cache().Fight->fightState = fight_state::none;
}

}  // namespace gb
