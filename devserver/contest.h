#pragma once

#include "devserver/role.h"
#include "message/contest.h"
#include "message/fight_report.h"

namespace gb::dev {

/// The tournament's stage as the role sees it, one of `contest_stage`; the console's `contest` sets it.
int contestStage(Role& role);
namespace contest_game {
/// A game's number is its stage times this plus a count; the groups count as stage 16.
inline constexpr int stageFactor = 10000;
inline constexpr int groupStage = 16;
}  // namespace contest_game

/// A battle of the tournament, side A first. The two lineups decide it.
struct ContestGame {
    /// Also the seed of the battle, so that its replay fights it again as it went.
    int frIndex = 0;
    ContestUser a;
    ContestUser b;
    bool aWins = false;
};

/// The tournament that the role plays in: his group's games, then the knockout that their winners fight.
struct ContestDraw {
    std::vector<ContestGame> groupGames;
    /// By the number left, 8, 4, 2 and 1: the players, numbered so that the lowest seat meets the highest.
    std::map<int, std::vector<ContestUser>> seats;
    std::vector<ContestGame> knockoutGames;
};
/// Fights the whole tournament afresh from the lineups as they stand.
ContestDraw contestDraw(Role& role);
/// Who stands on the seats of a stage; none before the knockout.
std::vector<ContestUser> contestSeats(const ContestDraw& draw, int stage);
/// The role, or the other player of that id.
Role& contestant(Role& role, Id64 id);
/// The battle of a game, the same each time for the same lineups.
FightReport contestBattle(Role& role, const ContestGame& game);

/// The champion whom the role sees reigning, as the first seat of the sign-up stages; none before the first
/// tournament has ended. The console's `champion` sets him.
std::optional<ContestUser> reigningChampion(Role& role);

}  // namespace gb::dev
