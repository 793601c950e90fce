#pragma once

#include <variant>

#include "cache/base_cache.h"
#include "cache/level_snapshot.h"
#include "message/battle.h"

namespace gb {

/// The mode that a battle belongs to.
enum class FightType {
    tutorial,
    campaign,
    arena,
    tower,
    guildDungeon,
    contestVideo,
    islandGuard,
    islandRaid,
    campVideo,
    dailyDungeon,
    crossLadder,
    crossVideo,
    worldBoss,
    crossFinalVideo,
    worldVideo,
};

/// The reply of each `FightType`, in that order. The tutorial has none.
using BattleReply =
    std::variant<std::monostate, StageFightReply, ArenaFightReply, TowerFightReply, GuildFightReply,
                 ContestVideoReply, IslandGuardFightReply, IslandRaidReply, CampVideoReply, DungeonFightReply,
                 CrossFightReply, CrossVideoReply, BossFightReply, CrossFinalVideoReply, WorldVideoReply>;

/// The rounds that the rules let a battle of that type last. In a round each unit on the field acts once at
/// most, and a battle ends when its rounds are over.
constexpr int mostRounds(FightType type) {
    return type == FightType::worldBoss ? 5 : 20;
}

/// False for a record with more bouts than its type's rounds allow to a full field: it cannot come from a
/// battle, and playing it would take hours.
bool isPlayable(const FightReport& report, FightType type);

/// The values of `fightState` and `fightLevelUp`.
namespace fight_state {
enum State : int { none = 0, campaign = 1, arena = 2 };
}

/// What ties a battle to the screen that asked for it. That screen sets these before it sends.
struct FightFlags {
    Id64 curFightId;
    std::string curFightName;
    int64_t curFightPower = 0;
    int curFightSex = 0;
    /// The stage's place in its chapter, or the opponent's in the arena list.
    int curFightIndex = 0;
    int curFightRank = 0;

    /// The stage has three stars, so its battle may be skipped.
    bool canJump = false;
    /// The stage has no star yet, so its plot is played.
    bool isFightPlot = false;
    /// A battle has been asked for; further taps are ignored.
    bool isClickFight = false;
    /// The tower's battle is not replayed.
    bool jumpFight = false;

    /// While above 0, a level-up is held back in `fightLevelUp` and `fightLevelParams`.
    int fightState = fight_state::none;
    int fightLevelUp = fight_state::none;
    std::optional<LevelSnapshot> fightLevelParams;
};

/// The battle to replay.
class FightCache : public BaseCache, public FightFlags {
public:
    FightCache();

    void init() override;

    /// The reply's kind is the fight type.
    void setData(BattleReply reply);
    const BattleReply& getData() const { return fightData_; }
    /// Null when the stored battle is of another mode.
    template <class ModeReply>
    const ModeReply* getData() const {
        return std::get_if<ModeReply>(&fightData_);
    }
    FightType getType() const { return static_cast<FightType>(fightData_.index()); }
    /// The stored reply's record, or else the scripted or the sample battle.
    const FightReport& getFightReport() const;
    /// Makes the scripted first battle the one to replay.
    const FightReport& newerGuideFightData();

private:
    BattleReply fightData_;
    FightReport data_;
};

}  // namespace gb
