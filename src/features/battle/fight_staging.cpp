/*
 * Stages a skill on the field, from the attacker's leap to the moment its hits land.
 * _effectTrigger() looks the effect up and, if it names a position, moves the attacker there;
 * _effectAction() then plays the action, whose triggers release the targets in waves. Events of
 * the effects played for a wave come back through _triggerCallFunc(), which lands hits, chains the
 * next effect or sends the attacker home. bout_.skillMoveState records that the attacker is away,
 * so that the skill's end waits for _back().
 */
#include "conf/battle/skill.h"
#include "conf/effect.h"
#include "features/battle/fight_mgr.h"
#include "features/battle/fight_scene.h"
#include "frame/bone_load_mgr.h"
#include "frame/effect_mgr.h"
#include "frame/managers.h"

namespace gb {
namespace {

constexpr float fieldWidth = 640;
/// A leap of this length takes half a second, and none takes a whole one.
constexpr float halfSecondLeap = 1300;
constexpr float leapScale = 1.5f;
constexpr double landingSeconds = 0.12;
constexpr float liftHeight = 60;

int actionOf(const EffectRow& row, bool ownSide) {
    // A list holds one action for each side, entry 1 for the own side and entry 2 for the other; a
    // plain number serves both.
    return int(row.action.isList() ? row.action.at(ownSide ? 1 : 2).whole() : row.action.whole());
}

/// Wave k of m takes every m-th entry, from the k-th on.
std::vector<size_t> waveOf(const std::vector<size_t>& group, const EffectRow& row, int wave) {
    // With five entries and a multi of 2, wave 0 gets entries 0, 2 and 4, and wave 1 gets 1 and 3.
    // The test also keeps a step of zero out of the loop, which would then never end.
    if (row.multi.value_or(0) < 1) return group;
    std::vector<size_t> list;
    for (size_t i = wave; i < group.size(); i += *row.multi) list.push_back(group[i]);
    return list;
}

}  // namespace

void FightMgr::_effectTrigger(const Entries& group, int effectId) {
    const EffectRow* row = BoneLoadMgr::findEffect(effectId);
    Player* actor = atkTar();
    if (!row || !actor) {
        // With nothing to play, the hits still land. The skill ends here too, unless the attacker
        // has leapt away, in which case _back() ends it.
        _smitten(group);
        if (!bout_.skillMoveState) _skillActionEnd();
        return;
    }
    if (row->black) scene().blackScene();
    if (row->player_pos.empty()) return _effectAction(group, *row);

    bout_.skillMoveState = true;
    if (bout_.skillInfo->depth == 1) {
        actor->gotoTop();
    } else if (!battle_slot::isOwn(_getAtk())) {
        actor->gotoCenter();
    }
    // The first target decides where the attacker goes, so the group must not be empty.
    const Vec2 point = scene().getFightPos(target(group.front()).tar, row->player_pos);
    _moveToPrepare(*actor, point, true, inBout([this, group, row, point] {
        // The action starts first, then the attacker changes sides: after a leap to x = 700 it is
        // put at 640 - 700 = -60.
        _effectAction(group, *row);
        // It has left by one edge, and comes back by the other.
        if (atkTar() && (point.x < 0 || point.x > fieldWidth))
            atkTar()->setPosition({fieldWidth - point.x, point.y});
    }));
}

void FightMgr::_effectAction(const Entries& group, const EffectRow& row) {
    // Runs once for each trigger of the action. The counter is shared by pointer, so copies of the
    // callback go on with the same count instead of each starting at wave 0. The row is held by
    // reference and has to outlive the action.
    const Callback<> nextWave = inBout([this, group, &row, multiIndex = std::make_shared<int>(0)] {
        const int wave = (*multiIndex)++;
        _effectPlay(waveOf(group, row, wave), row, wave);
    });
    const int action = actionOf(row, battle_slot::isOwn(_getAtk()));
    // Without an action nothing would trigger the waves, so wave 0 is played at once.
    if (action == 0 || !atkTar()) return nextWave();
    atkTar()->playAction(action,
                         {.endCall = row.is_end ? inBout([this] { _skillActionEnd(); }) : Callback<>(),
                          .triggerCall = nextWave,
                          .target = getPlayer(target(group.front()).tar)});
}

void FightMgr::_effectPlay(const Entries& list, const EffectRow& row, int wave) {
    if (list.empty()) return;
    // Wave 2 plays clip 2 if the row asks for a clip by wave, otherwise clip 0.
    const int clip = row.play_index == EffectRow::clipByWave ? wave : 0;
    switch (row.effect_type) {
        case effect_type::projectile:
            for (const size_t entry : list) playStep({entry}, row, clip, atkTar());
            break;
        case effect_type::onEachTarget:
            for (const size_t entry : list) playStep({entry}, row, clip, getPlayer(target(entry).tar));
            break;
        case effect_type::oneForAll:
        case effect_type::projectileToSeat: playStep(list, row, clip, atkTar()); break;
        // An effect type not handled above shows nothing, but its hits land.
        default: _smitten(list);
    }
}

void FightMgr::playStep(const Entries& list, const EffectRow& row, int clip, Player* from) {
    if (!from) return _smitten(list);
    EffectRequest request{.id = row.id, .playIndex = clip, .from = from};
    for (const size_t entry : list) request.to.push_back({target(entry).tar, getPlayer(target(entry).tar)});
    // The list is copied because events can arrive after this method has returned.
    request.triggerFun = {bout_.life.get(), [this, list, &row](const std::string& event) {
                              _triggerCallFunc(event, list, row);
                          }};
    mgr().effect->playEffect(std::move(request));
}

void FightMgr::_triggerCallFunc(std::string_view event, const Entries& list, const EffectRow& row) {
    if (event == "hurt_call") return _smitten(list);
    // The same entries pass on to the next effect, so a chain begun by one projectile goes on with
    // that projectile's target.
    if (event == "next_effect") return _effectTrigger(list, row.trigger_fun.value_or(0));
    if (event == "back_call") return _back();
    if (event == "hit_action_call") return liftTargets(list);
    if (event == "hit_action_end") return dropTargets(list);
}

void FightMgr::liftTargets(const Entries& list) {
    for (const size_t entry : list) {
        if (Player* unit = getPlayer(target(entry).tar)) unit->run(act::moveBy(1, {0, liftHeight}));
    }
}

void FightMgr::dropTargets(const Entries& list) {
    for (const size_t entry : list) {
        const Callback<> strike = inBout([this, entry] { _smitten({entry}); });
        const int slot = target(entry).tar;
        if (Player* unit = getPlayer(slot)) {
            // Cuts off the one-second rise of liftTargets() wherever it has got to. The fall goes
            // to an absolute position, so the unit ends at home from any height, and its hit lands
            // on touchdown.
            unit->stopAllActions();
            unit->run(act::sequence({act::moveTo(0.05, homeOf(slot)), act::call(strike)}));
        } else {
            strike();
        }
    }
}

void FightMgr::_moveToPrepare(Player& actor, Vec2 to, bool outward, Callback<> onArrive) {
    const Vec2 from = outward ? homeOf(_getAtk()) : actor.position();
    const float half = std::abs(to.y - from.y) / 2;
    // The point that bends the path. An own attacker going out from {100, 200} to {300, 600} gets
    // {100, 400}, above its start; other leaps are bent above their end, here at {300, 800}.
    const Vec2 middle =
        outward && battle_slot::isOwn(_getAtk()) ? Vec2{from.x, to.y - half} : Vec2{to.x, to.y + half};
    const double distance = std::hypot(to.x - from.x, to.y - from.y);
    // The time grows ever more slowly with the distance: 325 takes 325 / 1625 = 0.2 s, 3900 takes
    // 0.75 s.
    const double seconds = distance / (halfSecondLeap + distance);

    const Action swell = act::sequence({act::scaleTo(seconds / 2, leapScale), act::scaleTo(seconds / 2, 1)});
    std::vector steps{act::parallel({act::bezierTo(seconds, from, middle, to), swell})};
    if (outward) {
        // Only a leap outward has a landing, and onArrive waits for it; on the way home it follows
        // the leap directly.
        steps.push_back(act::call({&actor, [&actor] { actor.playAction(player_action::atk_fall); }}));
        steps.push_back(act::delay(landingSeconds));
    }
    steps.push_back(act::call(std::move(onArrive)));
    actor.showFilter(BodyFilter::leapBlur);
    actor.run(act::sequence(std::move(steps)));
}

void FightMgr::_back() {
    // Clearing the flag as it is read lets a second back_call pass without effect, so the skill is
    // not ended twice from here.
    if (!std::exchange(bout_.skillMoveState, false)) return;
    Player* actor = atkTar();
    // With no attacker, or one that is already at home, there is no leap to wait for.
    if (!actor || actor->position() == homeOf(_getAtk())) return _skillActionEnd();
    _moveToPrepare(*actor, homeOf(_getAtk()), false, inBout([this] { _skillActionEnd(); }));
}

}  // namespace gb
