/*
 * Plays a battle between two armies turn by turn and writes it into a report, then reads such a
 * report back to tell the hit points it leaves. The battle holds one unit per fighter; a turn
 * picks a skill and its targets, and changes the units as it writes the entries. The ledger works
 * from the entries and the buff table alone, so a new kind of entry that moves hit points has to
 * be taught to both. Random draws come from the caller's generator in a fixed order, so adding or
 * moving one changes what a seed gives.
 */
#include "devserver/battle/simulator.h"

#include "conf/battle/skill.h"
#include "conf/card.h"
#include "conf/formation/role_xl.h"
#include "conf/registry.h"

namespace gb::dev {
namespace {

constexpr double dodgeChance = 0.05;
constexpr double blockChance = 0.08;
constexpr double criticalChance = 0.15;
constexpr double criticalFactor = 1.5;
constexpr double blockFactor = 0.5;
/// The unit of restraint bonuses and revive chances.
constexpr double hundredthOfAPercent = 1e-4;
/// Hit points are about eight times the attack; this keeps an even battle to four or five rounds.
constexpr double damageFactor = 1.6;
// This and `mendShare` are shares of the actor's attack: with an attack of 1000, an ailment costs
// its bearer 300 points a turn and a healing buff mends 500.
constexpr double ailmentShare = 0.3;
constexpr double mendShare = 0.5;
constexpr double fortifiedFactor = 0.9;
/// The first and best of the fire birds comes back once, with this share of its hit points.
constexpr int risingKind = 6317004;
// A fighter spared by its revive chance comes back with this share too.
constexpr double risingShare = 0.3;
constexpr int rowLength = 3;
constexpr int bestGrade = 3;

// What a skill does in battle. `percent` scales the attack, `ailment_chance` is in whole percent,
// and `ailment` and `own_buff` are buff ids. An `aim` that the battle does not know hits the whole
// living enemy side.
struct SkillAffectRow {
    int id = 0;
    std::string aim;
    int percent = 100;
    int ailment = 0;
    int ailment_chance = 0;
    int own_buff = 0;
};
BOOST_DESCRIBE_STRUCT(SkillAffectRow, (), (id, aim, percent, ailment, ailment_chance, own_buff))

struct Ailment {
    int boutsLeft = 0;
    int damage = 0;
};

// A fighter during the battle. Places count from 1, so place 5 stands in column 1 of row 1, both
// counted from 0.
struct Unit {
    int slot = 0;
    Fighter fighter;
    int hp = 0;
    int anger = 0;
    bool stunned = false;
    bool fortified = false;
    bool canRise = false;
    /// Damage over time, by buff id.
    std::map<int, Ailment> ailments;

    bool isOwn() const { return battle_slot::isOwn(slot); }
    int column() const { return (fighter.place - 1) % rowLength; }
    int row() const { return (fighter.place - 1) / rowLength; }
    // The sum is clamped in 64 bits, so a blow beyond what is left ends on exactly 0, which the
    // battle reads as fallen.
    void changeHp(int64_t change) { hp = int(std::clamp<int64_t>(hp + change, 0, fighter.maxHp)); }
    void changeAnger(int change) { anger = std::clamp(anger + change, 0, maxAnger); }
};

using Units = std::vector<Unit*>;

// Drops the fraction but gives at least 1, so a weak blow still counts; the upper bound keeps the
// cast within an int.
int wholePoints(double points) {
    return int(std::clamp(points, 1.0, 2e9));
}

/// Each of the three types restrains the next.
bool restrains(const Unit& attacker, const Unit& target) {
    // For types 1 to 3: 1 restrains 2, 2 restrains 3, and 3 % 3 + 1 brings 3 back to 1.
    return conf().Card->getKzType(attacker.fighter.cardId) % 3 + 1 ==
           conf().Card->getKzType(target.fighter.cardId);
}

/// The share that restraint adds to a blow: the attacker's edge and the target's weakness, as a card's
/// details state them.
double restraintShare(const Unit& attacker) {
    const RoleXlConf& training = *conf().RoleXl;
    return hundredthOfAPercent *
           (training.getValue(training_setting::baseRestraintBonus).real() + attacker.fighter.restraintBonus +
            training.getValue(training_setting::baseRestraintRelief).real());
}

// Good for one battle, since `report_` and the units carry over from turn to turn. `living` hands
// out pointers into `units_`, so nothing may add or reorder units once the rounds have begun.
class Battle {
public:
    Battle(const Army& own, const Army& enemies, Random& random) : random_(random) {
        enlist(own, battle_slot::ownBase, report_.selfArmy);
        enlist(enemies, battle_slot::enemyBase, report_.targetArmy);
    }

    FightReport fight(const BattleRules& rules) {
        // The sides take turns, place by place.
        std::ranges::stable_sort(units_, {}, [&](const Unit& unit) {
            // False sorts before true: at equal places the own unit comes first, unless
            // `enemyFirst` turns the comparison round.
            return std::pair(unit.fighter.place, unit.isOwn() == rules.enemyFirst);
        });
        for (int round = 1; round <= rules.rounds && !isOver(); ++round) {
            for (Unit& unit : units_) {
                // The second test of `isOver` matters, because `aim` needs at least one living foe
                // and the last one may have fallen earlier in this round.
                if (unit.hp > 0 && !isOver()) report_.bouts.push_back(takeTurn(unit, round));
            }
        }
        // The outcome is the sign of `start`. `win` is set from the rules alone, to the slot base
        // of the side that moves first.
        report_.start = grade();
        report_.win = rules.enemyFirst ? battle_slot::enemyBase : battle_slot::ownBase;
        return report_;
    }

private:
    void enlist(const Army& army, int base, std::vector<FightUnit>& records) {
        for (const Fighter& fighter : army) {
            const FightUnit& record = records.emplace_back(FightUnit{
                base + fighter.place, fighter.cardId, fighter.maxHp, fighter.currHp, fighter.anger});
            // The kind is the card id without its last two digits: 631700412 / 100 is 6317004.
            // Such a card skips the draw for its revive chance.
            units_.push_back({.slot = record.index,
                              .fighter = fighter,
                              .hp = record.startHp(),
                              .anger = fighter.anger,
                              .canRise = fighter.cardId / 100 == risingKind || isSpared(fighter)});
        }
    }

    bool isSpared(const Fighter& fighter) {
        return fighter.reviveChance > 0 && random_.chance(fighter.reviveChance * hundredthOfAPercent);
    }

    Units living(bool own) {
        Units units;
        for (Unit& unit : units_) {
            if (unit.hp > 0 && unit.isOwn() == own) units.push_back(&unit);
        }
        return units;
    }

    bool isOver() { return living(true).empty() || living(false).empty(); }

    // Runs from 3, a win without a loss, to -3. An enemy still standing makes it a loss: with 3 of
    // 5 left it is -2, with all 5 left -1. A single one left gives -3, even if it came alone.
    int grade() {
        const int standing = int(living(false).size());
        if (standing > 0)
            return standing == 1 ? -bestGrade : standing < std::ssize(report_.targetArmy) ? -2 : -1;
        const int fallen = int(report_.selfArmy.size() - living(true).size());
        return fallen == 0 ? bestGrade : fallen <= 2 ? 2 : 1;
    }

    FightBout takeTurn(Unit& actor, int round) {
        const std::vector<int>& skills = conf().Card->getSkill(actor.fighter.cardId);
        FightBout bout{.atk = actor.slot, .bout = round};
        // The skill is chosen before the ailments bite, so a bout that ends early still names one.
        if (!skills.empty()) bout.skillId = actor.anger >= fullAnger ? skills.back() : skills.front();
        sufferAilments(actor, bout);
        const SkillRow* skill = conf().Skill->getInfoById(bout.skillId);
        const SkillAffectRow* affect = affects_.find(bout.skillId);
        // The exchange clears the stun as it is tested, so a stun costs one turn. The bout is
        // still returned, because it carries the damage of the ailments.
        if (actor.hp == 0 || std::exchange(actor.stunned, false) || !skill || !affect) return bout;

        const bool heals = affect->aim == "allies";
        for (Unit* target : aim(actor, affect->aim))
            bout.targets.push_back(heals ? heal(actor, *target, *affect) : strike(actor, *target, *affect));
        actor.changeAnger(skill->anger);
        if (const BuffRow* buff = conf().Skill->getBuffInfo(affect->own_buff))
            gainOwnBuff(actor, *buff, bout);
        return bout;
    }

    static void sufferAilments(Unit& actor, FightBout& bout) {
        for (auto& [buffId, ailment] : actor.ailments) {
            if (actor.hp == 0) break;
            bout.buffHurt[buffId] = ailment.damage;
            // The damage falls before the count drops, so a `max_bout` of 2 hurts on two turns of
            // the bearer. Spent ailments are erased after the loop, which walks the same map.
            actor.changeHp(-ailment.damage);
            --ailment.boutsLeft;
        }
        std::erase_if(actor.ailments, [](const auto& entry) { return entry.second.boutsLeft <= 0; });
    }

    // Needs a living foe unless the rule is "allies", since the nearest one is read without a test
    // for an empty list.
    Units aim(const Unit& actor, std::string_view rule) {
        if (rule == "allies") return living(actor.isOwn());
        Units foes = living(!actor.isOwn());
        Unit* nearest = *std::ranges::min_element(foes, {}, [&](const Unit* foe) {
            // The row weighs more than the column: seen from place 4, a foe on place 2 is nearer
            // than one on place 4.
            return std::pair(foe->row(), std::abs(foe->column() - actor.column()));
        });
        if (rule == "single") return {nearest};
        if (rule == "weakest") return {*std::ranges::min_element(foes, {}, &Unit::hp)};
        if (rule == "row") std::erase_if(foes, [&](const Unit* foe) { return foe->row() != nearest->row(); });
        if (rule == "column")
            std::erase_if(foes, [&](const Unit* foe) { return foe->column() != nearest->column(); });
        // With two foes or fewer there is nothing to choose, and no random number is drawn.
        if (rule == "pair" && foes.size() > 2) {
            random_.shuffle(foes);
            foes.resize(2);
        }
        return foes;
    }

    double force(const Unit& actor, const SkillAffectRow& affect) {
        // An attack of 1000 at 150 percent gives between 1380 and 1620.
        return actor.fighter.attack * (affect.percent / 100.0) * random_.real(0.92, 1.08);
    }

    FightTarget heal(const Unit& actor, Unit& target, const SkillAffectRow& affect) {
        const bool critical = random_.chance(criticalChance);
        const int points = wholePoints(force(actor, affect) * (critical ? criticalFactor : 1));
        // The record takes the full points even where `maxHp` cuts the gain; the ledger cuts it in
        // the same way.
        target.changeHp(points);
        return {.tar = target.slot,
                .hurts = {{critical ? hurt_code::criticalHeal : hurt_code::heal, points}}};
    }

    FightTarget strike(const Unit& actor, Unit& target, const SkillAffectRow& affect) {
        FightTarget entry{.tar = target.slot};
        if (random_.chance(dodgeChance)) {
            entry.hurts[hurt_code::dodge] = 0;
            return entry;
        }
        // A block is drawn only when the critical draw has failed. Counting dodges, about 14
        // percent of blows are critical and 6.5 percent blocked.
        const auto [code, factor] = random_.chance(criticalChance)
                                        ? std::pair(hurt_code::critical, criticalFactor)
                                    : random_.chance(blockChance) ? std::pair(hurt_code::blocked, blockFactor)
                                                                  : std::pair(hurt_code::damage, 1.0);
        const double plain =
            force(actor, affect) * damageFactor * factor * (target.fortified ? fortifiedFactor : 1);
        const int bonus = restrains(actor, target) ? wholePoints(plain * restraintShare(actor)) : 0;
        if (bonus > 0) entry.hurts[hurt_code::restraint] = bonus;
        // The blow's entry already includes the bonus, which also stands on its own under
        // `restraint`; the hit points lose this total once.
        entry.hurts[code] = wholePoints(plain + bonus);
        target.changeHp(-entry.hurts[code]);

        if (target.hp == 0) {
            // A target that falls gets no ailment from the same blow, even when it rises.
            rise(target, entry);
        } else if (random_.chance(affect.ailment_chance / 100.0)) {
            if (const BuffRow* buff = conf().Skill->getBuffInfo(affect.ailment))
                afflict(actor, target, *buff, entry);
        }
        return entry;
    }

    static void rise(Unit& fallen, FightTarget& entry) {
        // The exchange uses up the one chance to rise.
        if (!std::exchange(fallen.canRise, false)) return;
        fallen.hp = entry.hurts[hurt_code::revive] = wholePoints(fallen.fighter.maxHp * risingShare);
        fallen.ailments.clear();
        fallen.stunned = false;
    }

    static void afflict(const Unit& actor, Unit& target, const BuffRow& buff, FightTarget& entry) {
        entry.buffs[buff.id] = 0;
        target.changeAnger(buff.angerChange());
        if (buff.show_id == buff_show::stun) target.stunned = true;
        // The damage is fixed by the attacker's attack at this moment. The same buff again
        // replaces the old entry and does not add to it.
        if (buff.show_id == buff_show::poison || buff.show_id == buff_show::burn)
            target.ailments[buff.id] = {buff.max_bout, wholePoints(actor.fighter.attack * ailmentShare)};
    }

    void gainOwnBuff(Unit& actor, const BuffRow& buff, FightBout& bout) {
        if (buff.affect_type == BuffRow::clears) return cleanse(actor, buff, bout);
        const bool heals = buff.show_id == buff_show::heal;
        // A buff that neither clears, heals nor moves anger counts as fortifying. It lasts to the
        // end of the battle, so gaining it again leaves no entry.
        const bool fortifies = !heals && buff.angerChange() == 0;
        if (fortifies && std::exchange(actor.fortified, true)) return;
        bout.buffs[buff.id] = heals ? wholePoints(actor.fighter.attack * mendShare) : 0;
        actor.changeHp(bout.buffs[buff.id]);
        actor.changeAnger(buff.angerChange());
    }

    // Helps one ally, the first in turn order that is stunned or ailing, which may be the actor
    // itself.
    void cleanse(const Unit& actor, const BuffRow& buff, FightBout& bout) {
        for (Unit* ally : living(actor.isOwn())) {
            if (!ally->stunned && ally->ailments.empty()) continue;
            ally->stunned = false;
            ally->ailments.clear();
            bout.buffs[clearBuffsKey + ally->slot] = buff.id;
            return;
        }
    }

    Random& random_;
    Table<SkillAffectRow> affects_{"skill_affect"};
    std::vector<Unit> units_;
    FightReport report_;
};

/// Adds up what a record does to the hit points, without knowing the rules that made it.
class Ledger {
public:
    explicit Ledger(const FightReport& report) {
        for (const auto* army : {&report.selfArmy, &report.targetArmy}) {
            for (const FightUnit& unit : *army) {
                hp[unit.index] = unit.startHp();
                maxHp_[unit.index] = unit.maxHp;
            }
        }
        for (const FightBout& bout : report.bouts) enter(bout);
    }

    std::map<int, int> hp;

private:
    // A fallen slot stays at 0 whatever is added; a revive entry is what lifts it.
    void change(int slot, int64_t points) {
        if (hp.contains(slot) && hp[slot] > 0)
            hp[slot] = int(std::clamp<int64_t>(hp[slot] + points, 0, maxHp_[slot]));
    }

    void enterBuffs(int slot, const IntMap& buffs) {
        for (const auto& [id, value] : buffs) {
            if (column(conf().Skill->getBuffInfo(id), &BuffRow::show_id) == buff_show::heal)
                change(slot, value);
        }
    }

    void enter(const FightTarget& target) {
        using namespace hurt_code;
        for (const auto& [code, value] : target.hurts) {
            if ((code >= damage && code <= critical) || code == blocked) change(target.tar, -value);
            if (code == heal || code == criticalHeal) change(target.tar, value);
            if (code == revive && hp[target.tar] == 0) hp[target.tar] = value;
        }
        enterBuffs(target.tar, target.buffs);
    }

    // Follows the order of a turn: ailments, blows, own buffs. The order matters because hit
    // points are clamped at each step.
    void enter(const FightBout& bout) {
        for (const auto& [key, value] : bout.buffHurt) {
            if (key > buff_hurt::lastOwnKey) change(bout.atk, -value);
            // Keys in this range carry a slot, and the points fall on that slot and not on the
            // actor.
            if (key > buff_hurt::damage && key < buff_hurt::anger) change(key - buff_hurt::damage, -value);
        }
        for (const FightTarget& target : bout.targets) enter(target);
        enterBuffs(bout.atk, bout.buffs);
    }

    std::map<int, int> maxHp_;
};

}  // namespace

FightReport simulate(const Army& own, const Army& enemies, Random& random, const BattleRules& rules) {
    return Battle(own, enemies, random).fight(rules);
}

std::map<int, int> finalHitPoints(const FightReport& report) {
    return Ledger(report).hp;
}

int64_t damageDealt(const FightReport& report) {
    const std::map<int, int> left = finalHitPoints(report);
    int64_t lost = 0;
    // Counts the net loss: an enemy that began with 1000, fell and rose with 300 adds 700.
    for (const FightUnit& unit : report.targetArmy) lost += std::max(0, unit.startHp() - left.at(unit.index));
    return lost;
}

}  // namespace gb::dev
