#pragma once

#include "conf/table.h"

namespace gb {

/// A tower stage id has six digits: 4, the difficulty, three for the floor, and the opponent. With opponent 0
/// it is a position: the floor to be fought next.
namespace tower {
inline constexpr int difficulties = 5;
inline constexpr int topFloor = 100;
/// Easy, normal and hard; each is worth as many stars as its number.
inline constexpr int opponents = 3;
inline constexpr int starsPerAward = 15;
inline constexpr int mostBoxes = 99;
inline constexpr int rankedPlaces = 10;

constexpr int position(int difficulty, int floor) {
    return 400'000 + difficulty * 10'000 + floor * 10;
}
constexpr int difficultyOf(int stageId) {
    return stageId / 10'000 % 10;
}
}  // namespace tower

/// The floor of a tower stage id.
constexpr int getTowerGq(int stageId) {
    return stageId / 10 % 1000;
}

struct TowerStageRow {
    int id = 0;
    int power = 0;
    /// The opponent's head.
    int icon = 0;
    // Only the server reads these.
    int start = 0, guts = 0, lose_guts = 0;
    std::vector<int> army;
    /// The weights are chances in ten thousand.
    std::vector<WeightedReward> awards;
};
BOOST_DESCRIBE_STRUCT(TowerStageRow, (), (id, power, icon, start, guts, lose_guts, army, awards))

struct StarAward {
    int stars = 0;
    std::vector<Reward> items;
};

struct TowerDifficultyRow {
    int id = 0;
    int power_begin = 0;
    /// Each is a number of stars, followed by pairs of item id and amount.
    std::vector<std::vector<int>> start_awards;
};
BOOST_DESCRIBE_STRUCT(TowerDifficultyRow, (), (id, power_begin, start_awards))

struct TowerRankRow {
    std::vector<Reward> rank_awards;
};
BOOST_DESCRIBE_STRUCT(TowerRankRow, (), (rank_awards))

/// The tower's share of `CopyConf`.
class TowerTables {
public:
    TowerTables();

    const TowerStageRow* getTowerInfo(int stageId) const { return stages_.find(stageId); }
    /// Messages name an award by its index in this list.
    std::vector<StarAward> getTowerStarAward(int difficulty) const;
    /// The diamonds for a rank.
    std::optional<int> getTowerAward(int difficulty, int rank) const;
    int towerDifficultyFor(int64_t power) const;

private:
    Table<TowerStageRow> stages_;
    Table<TowerDifficultyRow> difficulties_;
    Table<TowerRankRow> ranks_;
};

/// The diamonds for `count` boxes at one star award, where `bought` have been bought already.
int towerBoxPrice(int difficulty, int count, int bought = 0);
/// How many star awards a sweep passes, from a position up to and including the floor of `limitId`.
int starAwardsSwept(int limitId, int position, int stars);

}  // namespace gb
