/*
 * Turns recorded strike results into changes of HP, anger and buffs, with the numbers and
 * reactions that show them. _smitten() lands a list of entries: _hurt() runs their codes through
 * applyCode(), then buffs are added and the unit reacts. HP and anger changes go to the unit first
 * and from there to its plate. A death is merely noted in battle_.deathList while hits land;
 * _checkDeath() plays the noted deaths later and passes on its continuation. Lasting buffs live in
 * battle_.buffList, by slot and buff id, until they are replaced, run out, are cleared or their
 * unit dies.
 */
#include "conf/battle/skill.h"
#include "conf/registry.h"
#include "features/battle/battle_effects.h"
#include "features/battle/fight_mgr.h"
#include "features/battle/fight_scene.h"
#include "features/battle/plate.h"
#include "frame/bone_load_mgr.h"
#include "frame/effect_mgr.h"
#include "frame/managers.h"

namespace gb {
namespace {

using Pop = FloatNum::Kind;

constexpr int popDepth = 100000;
constexpr int restraintDepth = 100005;
constexpr float popSpacing = 30;
constexpr double angerDelay = 0.5;
constexpr double dodgeSeconds = 0.36;
constexpr double plainPause = 0.05;
constexpr double pauseAfterDamage = 0.8;
/// A key of `buffHurt` or of a bout's `buffs` ends in two digits that name a slot.
constexpr int slotKeys = 100;

// Has to cover the codes for which applyCode() calls dropBlood(). One left out would change HP
// without the check for death in _hurt().
bool changesHp(int code) {
    using namespace hurt_code;
    return (code >= damage && code <= critical) || code == heal || code == criticalHeal || code == blocked;
}

bool isLasting(const BuffRow& buff) {
    return buff.show_id == buff_show::stun || buff.show_id == buff_show::poison ||
           buff.show_id == buff_show::burn;
}

void placeOver(Node& pop, const Player& unit, int index, int depth) {
    // Index 0 floats 30 above the height getCenterH() gives, index 1 floats 60 above it, so
    // numbers shown together do not overlap.
    pop.setPosition(unit.position() + Vec2{0, unit.getCenterH() + popSpacing * float(index + 1)});
    pop.setZOrder(depth);
}

}  // namespace

void FightMgr::_smitten(const Entries& list) {
    noteProgress();
    bool anyCritical = false;
    for (const size_t entry : list) {
        // An entry can come more than once, through several waves or repeated hurt_call events,
        // but its damage must count once.
        if (bout_.struck[entry]) continue;
        bout_.struck[entry] = true;
        const FightTarget& struck = target(entry);
        const Reaction reaction = _hurt(struck);
        for (const auto& [buffId, value] : struck.buffs) _addSingleBuff(struck.tar, buffId, value);
        _endCallFunc();
        react(struck.tar, reaction);
        anyCritical |= reaction == Reaction::critical;
    }
    const std::optional<int> shake = bout_.skillInfo->shake_type;
    // The flag is read last, so it is spent only when a shake is really due; later hits then find
    // it cleared. A critical hit without a shake_type shakes at full strength, a type other than 1
    // at half.
    if ((shake || anyCritical) && std::exchange(bout_.shakeState, false))
        scene().shakeScene(shake.value_or(1) == 1 ? 1 : 0.5f);
    hurtOtherTar();
    scene().delBlackScene();
}

void FightMgr::react(int slot, Reaction reaction) {
    Player* unit = getPlayer(slot);
    if (!unit || reaction == Reaction::none) return;
    const bool own = battle_slot::isOwn(slot);
    if (reaction == Reaction::dodge) {
        unit->playAction(own ? player_action::ownDodge : player_action::enemyDodge);
        return unit->showFilter(BodyFilter::dodgeBlur, dodgeSeconds);
    }
    // The critical and block effects take the place of the skill's own hit effect. A heal still
    // gets the latter, but returns before the hit action and the flash.
    if (reaction == Reaction::critical || reaction == Reaction::block) {
        playOnUnit(*unit, reaction == Reaction::critical ? battle_effect::critical : battle_effect::block);
    } else if (const std::optional<EffectClip>& effect = bout_.skillInfo->smitten_effect) {
        playOnUnit(*unit, effect->id, effect->clip);
    }
    if (reaction == Reaction::heal) return;
    unit->playAction(own ? player_action::ownHit : player_action::enemyHit);
    unit->showFilter(BodyFilter::flash);
}

FightMgr::Reaction FightMgr::_hurt(const FightTarget& entry) {
    Reaction reaction = Reaction::none;
    if (!getPlayer(entry.tar)) return reaction;
    bool hpChanged = false;
    for (const auto& [code, value] : entry.hurts) {
        // Codes without a reaction, such as anger, leave the earlier one standing; otherwise the
        // last code decides.
        if (const Reaction own = applyCode(entry, code, value); own != Reaction::none) reaction = own;
        hpChanged |= changesHp(code);
    }
    // Checked after all the codes, so that the HP left by the whole entry counts, not a value in
    // between.
    if (hpChanged) noteDeath(entry.tar);
    return reaction;
}

FightMgr::Reaction FightMgr::applyCode(const FightTarget& entry, int code, int value) {
    using namespace hurt_code;
    const int slot = entry.tar;
    // The number shown may differ from the loss: with damage 300 and a shown value of 500, 500
    // floats up while 300 is taken. Heals show their own value.
    const int display = entry.hurts.contains(shown) ? entry.hurts.at(shown) : value;
    switch (code >= damage && code <= lastDamage ? damage : code) {
        case damage: dropBlood(slot, value, {Pop::damage, display}); return Reaction::hit;
        case critical: dropBlood(slot, value, {Pop::critical, display}); return Reaction::critical;
        case blocked: dropBlood(slot, value, {Pop::blocked, display}); return Reaction::block;
        // A heal is a negative loss. The value is widened before its sign changes, because the
        // lowest int has no positive counterpart.
        case heal: dropBlood(slot, -int64_t{value}, {Pop::heal, value}); return Reaction::heal;
        case criticalHeal:
            dropBlood(slot, -int64_t{value}, {Pop::criticalHeal, value});
            return Reaction::heal;
        case dodge: _floatText(slot, {Pop::dodge}); return Reaction::dodge;
        case anger: dropAnger(slot, value); break;
        case restraint:
            _floatText(slot, {Pop::restraint});
            // Summed up for the bout only; no HP is taken for this code.
            bout_.kezhiHurt += value;
            break;
        // Kept until playDeath() asks whether the unit comes back, and with how much HP.
        case revive:
            if (!battle_.isJump) battle_.reLiveList[slot] = value;
            break;
        default: break;
    }
    return Reaction::none;
}

void FightMgr::dropBlood(int slot, int64_t amount, const FloatNum::Data& shown) {
    _floatText(slot, shown);
    changeHp(slot, amount);
}

void FightMgr::changeHp(int slot, int64_t loss) {
    Player* unit = getPlayer(slot);
    if (!unit) return;
    unit->hurt(loss);
    // The plate gets the unit's resulting HP, not the loss, so the two cannot drift apart.
    if (Plate* plate = scene().plateAt(slot)) plate->updateBlood(unit->hp(), unit->totalHp());
}

void FightMgr::dropAnger(int slot, int change) {
    Player* unit = getPlayer(slot);
    if (!unit) return;
    // Captures the slot and not the unit, so both calls look the unit up again once the delay is
    // over.
    unit->after(angerDelay, [this, slot, change] {
        _floatText(slot, {Pop::anger, change});
        _updateAnger(slot, change);
    });
}

void FightMgr::_updateAnger(int slot, int change) {
    Player* unit = getPlayer(slot);
    if (!unit) return;
    unit->updateAnger(change);
    if (Plate* plate = scene().plateAt(slot)) plate->updateAnger(unit->anger());
}

void FightMgr::hurtOtherTar() {
    // The map is emptied as it is taken, so a later wave of the same bout does not apply it again.
    for (const auto& [key, value] : std::exchange(bout_.fightInfo.buffHurt, {})) {
        // A key of 1203, for example, splits into slot 3 and kind 1200.
        const int slot = key % slotKeys;
        switch (key - slot) {
            case buff_hurt::damage: _hurt({.tar = slot, .hurts = {{hurt_code::damage, value}}}); break;
            case buff_hurt::anger: dropAnger(slot, value); break;
            case buff_hurt::pop: _floatBuff(slot, value); break;
            case buff_hurt::healNumber: _floatText(slot, {Pop::heal, value}); break;
            default: break;
        }
    }
}

std::optional<double> FightMgr::_hurtBuff(const FightBout& record) {
    int handled = 0;
    for (const auto& [buffId, amount] : record.buffHurt) {
        // Keys up to lastOwnKey are not damage over time; the kinds among them are handled in
        // hurtOtherTar().
        if (buffId <= buff_hurt::lastOwnKey) continue;
        const std::optional<int> showId = column(conf().Skill->getBuffInfo(buffId), &BuffRow::show_id);
        // The running index stacks the numbers, each 30 above the one before.
        dropBlood(record.atk, amount, {Pop::overTime, amount, showId, handled++});
        _updateBuff(record.atk, {buff_show::poison, buff_show::burn});
        // A dead attacker takes no further damage over time, and the empty result tells the caller
        // that it has died.
        if (noteDeath(record.atk)) return std::nullopt;
    }
    return handled > 0 ? pauseAfterDamage : plainPause;
}

void FightMgr::_addFightBuff(int step) {
    for (const auto& [key, value] : bout_.fightInfo.buffs) {
        // A clear key carries the slot in its offset and the buff id in its value; any other key
        // is itself the buff id and goes to the attacker. The offset runs from 1 to 99, so
        // clearBuffsKey itself is not a clear key.
        const bool isClearKey = key > clearBuffsKey && key < clearBuffsKey + slotKeys;
        const BuffRow* buff = conf().Skill->getBuffInfo(isClearKey ? value : key);
        if (!buff || buff->step != step) continue;
        if (isClearKey != (buff->affect_type == BuffRow::clears)) {
            log::debug("buff {} does not go with the key {}", buff->id, key);
        } else if (isClearKey) {
            _floatBuff(key - clearBuffsKey, buff->show_id);
            removeAllBuffs(key - clearBuffsKey);
        } else {
            _addSingleBuff(_getAtk(), key, value);
        }
    }
}

void FightMgr::_addSingleBuff(int slot, int buffId, int value) {
    const BuffRow* buff = conf().Skill->getBuffInfo(buffId);
    Player* unit = getPlayer(slot);
    if (!buff || !unit) return;

    if (isLasting(*buff)) {
        // The same buff does not stack: the old one goes with its node, and the new entry starts
        // its count of bouts afresh.
        _removeBuffById(slot, buffId);
        // The effect may load later; its own node can be removed at any time.
        Node& holder = unit->getTopLayer().add();
        // Stored even without an effect, since _updateBuff() counts the bouts on this entry.
        battle_.buffList[slot][buffId] = {.effect = &holder};
        if (buff->effect_id)
            mgr().effect->playEffect({.id = *buff->effect_id, .addTo = &holder, .from = unit});
    } else if (buff->effect_id) {
        playOnUnit(*unit, *buff->effect_id);
    }

    // The amount comes from the buff's row and not from value. dropAnger() floats its own number,
    // so the buff's label is left out.
    if (buff->show_id == buff_show::angerGain || buff->show_id == buff_show::angerLoss)
        return dropAnger(slot, buff->angerChange());
    if (buff->show_id == buff_show::heal) dropBlood(slot, -int64_t{value}, {Pop::heal, value});
    _floatBuff(slot, buff->show_id);
}

void FightMgr::_updateBuff(int slot, std::initializer_list<int> showIds) {
    std::vector<int> ended;
    for (auto& [buffId, lasting] : battle_.buffList[slot]) {
        // Both dereferences rely on _addSingleBuff(), which stores a buff only if its row exists
        // and its show_id is one of the lasting kinds.
        const BuffRow& buff = *conf().Skill->getBuffInfo(buffId);
        if (std::ranges::count(showIds, *buff.show_id) && ++lasting.curBout >= buff.max_bout)
            ended.push_back(buffId);
    }
    // Removed after the loop, because taking an entry out of the map during it would invalidate
    // the loop's iterator. With a max_bout of 2, the second count ends the buff.
    for (const int buffId : ended) _removeBuffById(slot, buffId);
}

void FightMgr::_removeBuffById(int slot, int buffId) {
    const auto lasting = battle_.buffList[slot].extract(buffId);
    // The entry may be missing, and its node may already have gone with the unit, so both are
    // tested.
    if (lasting && lasting.mapped().effect) lasting.mapped().effect->removeFromParent();
}

void FightMgr::removeAllBuffs(int slot) {
    const auto& buffs = battle_.buffList[slot];
    while (!buffs.empty()) _removeBuffById(slot, buffs.begin()->first);
}

bool FightMgr::noteDeath(int slot) {
    const Player* unit = getPlayer(slot);
    if (!unit || unit->hp() > 0) return false;
    // Several hits can find the same unit dead; listing its slot once keeps its death from being
    // played twice. The result is true either way.
    if (!std::ranges::count(battle_.deathList, slot)) battle_.deathList.push_back(slot);
    return true;
}

void FightMgr::_checkDeath(const Callback<>& continuation) {
    if (!battle_.life) return;
    // Taken out before anything plays, so a death noted meanwhile waits for the next check. The
    // continuation counts on one done call for each slot, which every path of playDeath() has to
    // keep up.
    const std::vector<int> slots = std::exchange(battle_.deathList, {});
    const Callback<> played = afterAll(battle_.life.get(), slots.size(), continuation);
    for (const int slot : slots) playDeath(slot, played);
}

void FightMgr::playDeath(int slot, const Callback<>& done) {
    removeAllBuffs(slot);
    Player* unit = getPlayer(slot);
    if (!unit) return done();
    // Extracting the revival uses it up, so a second death of the same unit is final.
    const auto revival = battle_.reLiveList.extract(slot);
    if (!revival) {
        // Comes before the removal, because the effect is played from the unit.
        playOnUnit(*unit, battle_effect::death, 0, done);
        unit->removeFromParent();
        return scene().removeBottomPlate(slot);
    }
    // Last link of the chain: death effect, revive effect, then the unit is shown again and
    // healed. Until then it is hidden but not removed, so changeHp() can still find it by its
    // slot.
    const Callback<> comeBack{unit, [this, unit, slot, done, hp = revival.mapped()] {
                                  unit->setVisible(true);
                                  changeHp(slot, -int64_t{hp});
                                  done();
                              }};
    unit->setVisible(false);
    playOnUnit(*unit, battle_effect::death, 0,
               {unit, [this, unit, comeBack] { playOnUnit(*unit, battle_effect::revive, 0, comeBack); }});
}

void FightMgr::playOnUnit(Player& unit, int effectId, int clip, const Callback<>& onEnd) {
    // An effect without a row counts as finished at once. Otherwise _checkDeath() would wait for
    // an end that never comes.
    if (!BoneLoadMgr::findEffect(effectId)) return onEnd();
    mgr().effect->playEffect({.id = effectId, .playIndex = clip, .from = &unit, .endCallFunc = onEnd});
}

void FightMgr::_floatText(int slot, const FloatNum::Data& data) {
    const Player* unit = getPlayer(slot);
    // While a battle is being skipped no numbers float, but dropBlood() still changes the HP.
    if (battle_.isJump || !unit) return;
    placeOver(scene().getTopLayer().add<FloatNum>(data), *unit, data.index,
              data.type == Pop::restraint ? restraintDepth : popDepth);
}

void FightMgr::_floatBuff(int slot, std::optional<int> showId) {
    const Player* unit = getPlayer(slot);
    if (!battle_.isJump && unit && showId)
        placeOver(scene().getTopLayer().add<BuffFloat>(*showId), *unit, 0, popDepth);
}

}  // namespace gb
