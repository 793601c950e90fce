/*
 * Runs the replay loop from the entry of the units to the result. _combatProcess takes the next
 * bout, beginBout applies its lasting damage and guide steps, and _combatStep sends the targets
 * out in strike groups until none is left. The hits end in _skillEnd and the actor's movement in
 * _skillActionEnd; whichever comes second starts the next bout. Callbacks hang on a node of the
 * battle or of the bout, so removing that node is how pending steps are cancelled. A jump or a
 * stalled bout applies the rest of the record without staging.
 */
#include "features/battle/fight_mgr.h"

#include "cache/card_stats.h"
#include "cache/fight.h"
#include "conf/battle/skill.h"
#include "conf/card.h"
#include "conf/guide/guide.h"
#include "features/battle/battle_effects.h"
#include "features/battle/battle_gateway.h"
#include "features/battle/fight_scene.h"
#include "features/battle/fight_view.h"
#include "features/card/evolution_show.h"
#include "features/common/screen.h"
#include "features/guide/guide_mgr.h"
#include "frame/bone_load_mgr.h"
#include "frame/effect_mgr.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

enum BuffStep { beforeStrike = 1, atActionEnd = 2 };

constexpr double battleCrySeconds = 0.6;
constexpr double stallSeconds = 10;

/// Stands in for a skill that the table lacks: it has no effect chain, so it strikes at once.
const SkillRow unknownSkill{.skill_num = 6};

}  // namespace

// Copies of the returned callback share one counter: with a count of 3, the third call runs
// `then`, whichever copy makes it. A call too many wraps the unsigned counter around instead of
// running `then` again.
Callback<> afterAll(const Owner* owner, size_t count, const Callback<>& then) {
    if (count == 0) then();
    return {owner, [left = std::make_shared<size_t>(count), then] {
                if (--*left == 0) then();
            }};
}

Player* FightMgr::getPlayer(int slot) const {
    const auto found = battle_.players.find(slot);
    return found == battle_.players.end() ? nullptr : found->second.get();
}

Vec2 FightMgr::homeOf(int slot) const {
    return scene().getFightPos(slot, "init_pos");
}

// Without a bout node the result is an empty callback, so a step that must survive the end of its
// bout has to be owned by the battle's node instead.
Callback<> FightMgr::inBout(Callback<>::Function step) const {
    return bout_.life ? Callback<>(bout_.life.get(), std::move(step)) : Callback<>();
}

void FightMgr::later(double seconds, Callback<>::Function step) {
    if (bout_.life) bout_.life->after(seconds, std::move(step));
}

void FightMgr::setPlayersName(bool shown) {
    for (const auto& [slot, player] : battle_.players) {
        if (player) player->setNameState(shown);
    }
}

void FightMgr::enterFight(FightScene& scene) {
    // The old node goes first, so that no callback of an earlier battle can act on the state that
    // is replaced below.
    if (battle_.life) battle_.life->removeFromParent();
    const FightReport& report = cache().Fight->getFightReport();
    battle_ = {.scene = &scene, .life = &scene.add(), .curCombatInfo = report.bouts};
    bout_ = {};
    for (const int id :
         {battle_effect::death, battle_effect::angerPip, battle_effect::critical, battle_effect::block})
        mgr().BoneLoad->preload(id);

    const Node* life = battle_.life.get();
    // The battle waits for the appearance of both armies: 6 units against 5 need 11 calls before
    // fightStart runs.
    const Callback<> appeared =
        afterAll(life, report.targetArmy.size() + report.selfArmy.size(), {life, [this] { fightStart(); }});
    for (const FightUnit& unit : report.targetArmy) bringIn(unit, appeared).thingScale();
    for (const FightUnit& unit : report.selfArmy) bringIn(unit, appeared);
}

// Puts a new unit into its slot and calls back when its appearance has ended. The slot's entry is
// simply overwritten, so a unit that still stands there must be removed by the caller.
Player& FightMgr::bringIn(const FightUnit& unit, Callback<> onAppeared) {
    Player& player = scene().getPlayerLayer().add<Player>(conf().Card->getModel(unit.mid).value_or(0));
    battle_.players[unit.index] = &player;
    player.setInfo(unit);
    player.setPos(homeOf(unit.index));
    scene().updatePlate(unit);
    player.bodyNode().setScale(0, 1);
    player.playAction(player_action::appear,
                      {.endCall = std::move(onAppeared),
                       .triggerCall = {&player, [this, slot = unit.index] { scene().plateShake(slot); }}});
    return player;
}

void FightMgr::fightStart() {
    // After an early jump the units may still finish appearing; enterJump has then taken over, and
    // the loop must not start beside it.
    if (!battle_.isJump) scene().hud().fightBeganDh({battle_.life.get(), [this] { _combatProcess(); }});
}

void FightMgr::_combatProcess() {
    if (bout_.life) bout_.life->removeFromParent();
    if (battle_.curCursor == battle_.curCombatInfo.size()) return endOfBouts();
    // The cursor moves on before the bout runs, so it already counts the running bout; jumpFight
    // and enterJump rely on that.
    beginBout(battle_.curCombatInfo[battle_.curCursor++]);
}

void FightMgr::beginBout(const FightBout& record) {
    const SkillRow* skill = conf().Skill->getInfoById(record.skillId);
    bout_ = {.life = &battle_.life->add(),
             .fightInfo = record,
             .skillInfo = skill ? skill : &unknownSkill,
             .struck = std::vector<bool>(record.targets.size())};
    log::debug("slot {} acts with skill {} on {} targets", record.atk, record.skillId, record.targets.size());
    scene().hud().updateHuiHe(record.bout);

    const std::optional<double> pause = _hurtBuff(record);
    // The actor died of its lasting damage, so it does not strike. Its death is played before the
    // next bout, or the jump goes on from here.
    if (!pause) return battle_.isJump ? enterJump() : _checkDeath(inBout([this] { _combatProcess(); }));
    if (!record.guide.empty()) return _guideStep(0);
    later(*pause, [this] { _startFight(); });
}

void FightMgr::endOfBouts() {
    // A test battle repeats its bouts forever. An empty record is excluded because it would come
    // straight back here and recurse without end.
    if (globals().fight_test && !battle_.curCombatInfo.empty()) {
        battle_.curCursor = 0;
        return _combatProcess();
    }
    if (std::exchange(globals().fight_guide, false)) {
        // The scripted battle has no result: its exit follows at once.
        if (const auto& back = proxy().battle->exit().back) back(true);
        return;
    }
    fightEnd();
}

// Plays the guide steps one after another, each starting the next through `done`, and strikes
// after the last. A step with no usable row calls `done` at once, so bad data cannot hold up the
// bout.
void FightMgr::_guideStep(size_t guideIndex) {
    const std::vector<int32_t>& steps = bout_.fightInfo.guide;
    if (guideIndex == steps.size()) return _startFight();
    // The count of 1 makes `done` work once only: playGuideEffect hands it to both the trigger and
    // the end of an effect, and a second call must not start a step twice.
    const Callback<> done =
        afterAll(bout_.life.get(), 1, inBout([this, guideIndex] { _guideStep(guideIndex + 1); }));
    const GuideRow* row = conf().guide->getGuideById(steps[guideIndex]);
    if (row && !row->dialogues.empty()) {
        mgr().Guide->startFightPlot({.id = row->id, .endPlotCall = done});
    } else if (const auto* info = row && row->model ? std::get_if<GuideUnit>(&row->info) : nullptr) {
        if (Player* old = atkTar()) old->removeFromParent();
        bringIn({.index = _getAtk(), .mid = *row->model, .maxHp = info->maxHp, .maxMp = info->maxMp}, done);
    } else if (row && row->effect) {
        playGuideEffect(*row, done);
    } else {
        done();
    }
}

void FightMgr::playGuideEffect(const GuideRow& row, const Callback<>& done) {
    const auto* cards = std::get_if<std::vector<int>>(&row.info);
    if (row.effect == GuideRow::evolution && cards && cards->size() == 2) {
        const auto goOn = [done] {
            done();
            mgr().Sound->playFightHardMusic();
        };
        G_playerJingjie({.mId = cards->front()}, cardAt({.mId = cards->back()}, lastCardStage, 0),
                        scene().band(Band::effects), {&scene(), goOn});
    } else if (BoneLoadMgr::findEffect(*row.effect)) {
        const Vec2 middle = screenSize().center();
        mgr().effect->playEffect({.id = *row.effect,
                                  .addTo = &scene().band(Band::effects),
                                  .x = middle.x,
                                  .y = middle.y,
                                  .triggerFun = {this, [done](const std::string&) { done(); }},
                                  .endCallFunc = done});
    } else {
        done();
    }
}

void FightMgr::_startFight() {
    // These buffs come before the branch, so they are applied even when the bout is about to be
    // skipped.
    _addFightBuff(beforeStrike);
    battle_.isJump ? enterJump() : _combatStep();
}

void FightMgr::_combatStep() {
    if (bout_.fightInfo.targets.empty()) {
        // With no targets there are no two branches to wait for, so the next bout follows
        // directly.
        _updateBuff(_getAtk(), {buff_show::stun});
        return _combatProcess();
    }
    noteProgress();
    if (bout_.curStep == bout_.fightInfo.targets.size()) return _skillEnd();
    if (bout_.skillInfo->anger >= 0 || !atkTar()) return formGroup();

    _updateAnger(_getAtk(), bout_.skillInfo->anger);
    const std::string& cry = conf().Card->getSpeak(atkTar()->getCardId());
    if (cry.empty()) return formGroup();
    mgr().Sound->playSound(cry);
    later(battleCrySeconds, [this] { formGroup(); });
}

// Takes the next targets, at most skill_num of them but at least one. Five targets with a
// skill_num of 2 give the groups 0-1, 2-3 and 4. The caller must have checked that a target is
// left.
void FightMgr::formGroup() {
    Entries group;
    do {
        group.push_back(bout_.curStep++);
    } while (std::ssize(group) < bout_.skillInfo->skill_num &&
             bout_.curStep < bout_.fightInfo.targets.size());
    bout_.fightCount = group.size();
    bout_.shakeState = true;
    if (Player* actor = atkTar()) actor->stopAllActions();
    _effectTrigger(group, bout_.skillInfo->attack_effect);
}

void FightMgr::_endCallFunc() {
    // Each hit of the group has to report here exactly once. If one is missing, the group never
    // ends and the watchdog has to close the bout.
    if (--bout_.fightCount > 0) return;
    later(bout_.skillInfo->delay, [this] {
        _back();
        // Deaths are played out before the next group forms, so that it starts from a settled
        // field.
        _checkDeath(inBout([this] { _combatStep(); }));
    });
    if (bout_.kezhiHurt > 0) scene().hud().multiHit(std::exchange(bout_.kezhiHurt, 0));
}

void FightMgr::_skillEnd() {
    bout_.skillEndState = true;
    // An actor that has died in its own bout will never finish its movement.
    if (!atkTar()) bout_.actionEndState = true;
    _checkNextSkill();
}

void FightMgr::_skillActionEnd() {
    // Between two strike groups the actor may get home, but its action goes on.
    if (bout_.curStep < bout_.fightInfo.targets.size() || std::exchange(bout_.actionEnding, true)) return;
    if (Player* actor = atkTar()) {
        actor->gotoBottom();
        actor->playAction(player_action::back_fall);
    }
    _updateBuff(_getAtk(), {buff_show::stun});
    _addFightBuff(atActionEnd);
    if (bout_.skillInfo->anger > 0) _updateAnger(_getAtk(), bout_.skillInfo->anger);
    // The movement counts as ended only after the plate has shaken; until then the hits alone
    // cannot start the next bout.
    scene().plateShake(_getAtk(), inBout([this] {
                           if (Player* actor = atkTar()) actor->playAction(player_action::idle);
                           bout_.actionEndState = true;
                           _checkNextSkill();
                       }));
}

void FightMgr::_checkNextSkill() {
    if (bout_.skillEndState && bout_.actionEndState) _combatProcess();
}

// Restarts the stall clock with each strike group: groups at seconds 0 and 6 move the deadline
// from 10 to 16.
void FightMgr::noteProgress() {
    bout_.watchdog.cancel();
    bout_.watchdog = bout_.life->after(stallSeconds, [this] { abandonBout(); });
}

void FightMgr::abandonBout() {
    log::debug("the bout of slot {} with skill {} has stalled", _getAtk(), bout_.fightInfo.skillId);
    // The bout's node goes first, so that a late hit cannot land on top of the damage applied
    // below.
    bout_.life->removeFromParent();
    resolveUnstruck();
    hurtOtherTar();
    for (const auto& [slot, player] : battle_.players) {
        if (!player) continue;
        player->stopAllActions();
        player->setScale(1);
        player->setPos(homeOf(slot));
    }
    scene().delBlackScene();
    // The continuation belongs to the battle, since the bout's own node has just been removed.
    _checkDeath({battle_.life.get(), [this] { _combatProcess(); }});
}

void FightMgr::resolveUnstruck() {
    for (size_t entry = 0; entry < bout_.struck.size(); ++entry) {
        if (!bout_.struck[entry]) _hurt(target(entry));
    }
}

void FightMgr::jumpFight() {
    // The flag is set before the cursor is tested: once a bout has begun, this call only leaves
    // the flag, and the start of the next bout acts on it.
    if (!battle_.life || std::exchange(battle_.isJump, true) || battle_.curCursor > 0) return;
    scene().hud().jumpDh();
    enterJump();
}

void FightMgr::enterJump() {
    log::debug("skipping to the end of {} bouts", battle_.curCombatInfo.size());
    // The current bout lies before the cursor, so the loop below misses it. With 8 bouts and a
    // jump during the third, the fourth begins and the cursor stands at 4: this line covers the
    // fourth bout's targets, the loop bouts 5 to 8.
    resolveUnstruck();
    for (const FightBout& record : std::span(battle_.curCombatInfo).subspan(battle_.curCursor)) {
        _hurtBuff(record);
        for (const FightTarget& entry : record.targets) _hurt(entry);
    }
    // Deaths gathered from all the skipped bouts are played together, and the result waits for
    // them.
    _checkDeath({battle_.life.get(), [this] { fightEnd(); }});
}

void FightMgr::fightEnd() {
    battle_.life->removeFromParent();
    scene().fightResult();
}

}  // namespace gb
