#pragma once

#include "features/battle/float_num.h"
#include "features/battle/player.h"
#include "message/fight_report.h"

namespace gb {

class FightScene;
struct BuffRow;
struct EffectRow;
struct GuideRow;
struct SkillRow;

/// Replays the stored record, bout by bout. It decides nothing: every number comes from the record.
///
/// Two branches run side by side in a bout, the hits and the actor's own movement, and the next bout
/// begins when both have ended. fight_mgr.cpp has that loop, fight_staging.cpp the effect chains and the
/// leaps, and fight_strikes.cpp what a hit does.
class FightMgr : public Owner {
public:
    void enterFight(FightScene& scene);
    /// Skips the rest of the battle: at once before the first bout, else when the running one is over.
    void jumpFight();
    void setPlayersName(bool shown);
    /// Null for an empty slot.
    Player* getPlayer(int slot) const;

private:
    /// Positions in the bout's list of targets.
    using Entries = std::vector<size_t>;

    enum class Reaction { none, hit, dodge, critical, heal, block };

    struct LastingBuff {
        int curBout = 0;
        Weak<Node> effect;
    };

    struct Battle {
        Weak<FightScene> scene;
        /// A node of the scene that owns the battle's callbacks, so that they end with it.
        Weak<Node> life;
        std::vector<FightBout> curCombatInfo;
        /// How many bouts have begun.
        size_t curCursor = 0;
        bool isJump = false;
        std::map<int, Weak<Player>> players;
        /// The slots whose death is still to be played.
        std::vector<int> deathList;
        /// The hit points with which a slot's unit will come back.
        std::map<int, int> reLiveList;
        /// By slot, then by buff id.
        std::map<int, std::map<int, LastingBuff>> buffList;
    };

    struct Bout {
        /// The same for the bout's steps: none of them can reach into a later bout.
        Weak<Node> life;
        FightBout fightInfo;
        const SkillRow* skillInfo = nullptr;
        /// The next target to be taken into a strike group.
        size_t curStep = 0;
        std::vector<bool> struck;
        /// The hits of the strike group that are still due.
        size_t fightCount = 0;
        /// What restraint has added in this strike group.
        int64_t kezhiHurt = 0;
        bool shakeState = false;
        /// The actor has left its slot.
        bool skillMoveState = false;
        bool skillEndState = false;
        bool actionEnding = false;
        bool actionEndState = false;
        Timer watchdog;
    };

    FightScene& scene() const { return *battle_.scene; }
    int _getAtk() const { return bout_.fightInfo.atk; }
    Player* atkTar() const { return getPlayer(_getAtk()); }
    const FightTarget& target(size_t entry) const { return bout_.fightInfo.targets[entry]; }
    Vec2 homeOf(int slot) const;
    Callback<> inBout(Callback<>::Function step) const;
    void later(double seconds, Callback<>::Function step);

    // The loop.
    Player& bringIn(const FightUnit& unit, Callback<> onAppeared);
    void fightStart();
    void _combatProcess();
    void beginBout(const FightBout& record);
    void endOfBouts();
    void _guideStep(size_t guideIndex);
    void playGuideEffect(const GuideRow& row, const Callback<>& done);
    void _startFight();
    void _combatStep();
    void formGroup();
    void _endCallFunc();
    void _skillEnd();
    void _skillActionEnd();
    void _checkNextSkill();
    void noteProgress();
    void abandonBout();
    void resolveUnstruck();
    void enterJump();
    void fightEnd();

    // Staging.
    void _effectTrigger(const Entries& group, int effectId);
    void _effectAction(const Entries& group, const EffectRow& row);
    void _effectPlay(const Entries& list, const EffectRow& row, int wave);
    void playStep(const Entries& list, const EffectRow& row, int clip, Player* from);
    void _triggerCallFunc(std::string_view event, const Entries& list, const EffectRow& row);
    void liftTargets(const Entries& list);
    void dropTargets(const Entries& list);
    void _moveToPrepare(Player& actor, Vec2 to, bool outward, Callback<> onArrive);
    void _back();

    // Strikes.
    void _smitten(const Entries& list);
    void react(int slot, Reaction reaction);
    Reaction _hurt(const FightTarget& entry);
    Reaction applyCode(const FightTarget& entry, int code, int value);
    void dropBlood(int slot, int64_t amount, const FloatNum::Data& shown);
    void changeHp(int slot, int64_t loss);
    void dropAnger(int slot, int change);
    void _updateAnger(int slot, int change);
    void hurtOtherTar();
    /// The pause before the strike; nothing when the damage has killed the actor.
    std::optional<double> _hurtBuff(const FightBout& record);
    void _addFightBuff(int step);
    void _addSingleBuff(int slot, int buffId, int value);
    void _updateBuff(int slot, std::initializer_list<int> showIds);
    void _removeBuffById(int slot, int buffId);
    void removeAllBuffs(int slot);
    bool noteDeath(int slot);
    void _checkDeath(const Callback<>& continuation);
    void playDeath(int slot, const Callback<>& done);
    void playOnUnit(Player& unit, int effectId, int clip = 0, const Callback<>& onEnd = {});
    void _floatText(int slot, const FloatNum::Data& data);
    void _floatBuff(int slot, std::optional<int> showId);

    Battle battle_;
    Bout bout_;
};

/// A callback that runs `then` on the last of `count` calls, or at once when `count` is 0.
Callback<> afterAll(const Owner* owner, size_t count, const Callback<>& then);

}  // namespace gb
