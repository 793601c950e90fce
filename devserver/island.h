#pragma once

#include "devserver/role.h"
#include "message/island.h"

// What the island rules share: each player's islands and the day's counts.

namespace gb::dev {

struct IslandState {
    int daoId = 0;
    int state = island_state::idle;
    int mId = 0;
    int cardId = 0;
    int cardIndex = 0;
    /// The card-table id of the card's stage when it set out, which its picture and its name come from;
    /// 0 in a role saved before it was kept.
    int styleId = 0;
    int64_t startedAt = 0;
    /// Seconds the speed-ups have brought the steps forward.
    int64_t advanced = 0;
    int stepsPaid = 0;
    int stepsLogged = 0;
    /// In hundredths of a percent.
    int cardAdd = 0;
    int helpAdd = 0;
    std::vector<std::string> log;
    /// The guarding friend; an empty name when none.
    Id64 cheerId;
    std::string cheerName;
    int cheerScore = 0;
    int cheerIcon = 0;
    /// Friends asked to guard, who have not answered.
    std::vector<Id64> invited;
    int loseCount = 0;
    int bqdCount = 0;
    int bqc = 0;
    /// What raiders have carried off from the steps that wait to be collected, which never comes to more than
    /// they yield.
    int robbed = 0;
};
BOOST_DESCRIBE_STRUCT(IslandState, (),
                      (daoId, state, mId, cardId, cardIndex, styleId, startedAt, advanced, stepsPaid,
                       stepsLogged, cardAdd, helpAdd, log, cheerId, cheerName, cheerScore, cheerIcon, invited,
                       loseCount, bqdCount, bqc, robbed))

struct IslandsState {
    std::vector<IslandState> islands;
    /// Whether the crystal that the first visit's guide sends out has been given.
    bool guideCrystal = false;
};
BOOST_DESCRIBE_STRUCT(IslandsState, (), (islands, guideCrystal))

/// A name as a log entry holds it: "#" parts the entry's fields.
inline std::string logName(std::string name) {
    std::erase(name, '#');
    return name;
}

inline std::string logName(const Role& player) {
    return logName(player.profile().name);
}

/// What a player has done on the islands today.
struct IslandDay {
    int speedUps = 0;
    int helps = 0;
    int robs = 0;
    int guards = 0;
};
BOOST_DESCRIBE_STRUCT(IslandDay, (), (speedUps, helps, robs, guards))

inline constexpr int helpsADay = 5;

/// A player who has robbed this one.
struct IslandRobber {
    Id64 roleId;
    /// Times robbed.
    int times = 0;
    /// The crystal of the island last robbed, and all that was taken.
    int crystal = 0;
    int taken = 0;
};
BOOST_DESCRIBE_STRUCT(IslandRobber, (), (roleId, times, crystal, taken))

struct IslandRobbers {
    std::vector<IslandRobber> robbers;
};
BOOST_DESCRIBE_STRUCT(IslandRobbers, (), (robbers))

/// Puts the robber on the robbed player's list for revenge.
void noteRobber(Role& robbed, const Role& robber, int crystal, int amount);

/// Island 1 is always open.
IslandsState& islandsOf(Role& role);
/// With the steps that have come written into its log; null when the role has not opened it.
IslandState* findIsland(Role& role, int daoId);
/// Refuses when the role has not opened it.
IslandState& islandOf(Role& role, int daoId);
/// The card-table id of the stage that a card has reached: an evolved card is named and drawn as it is now.
int cardForm(const ItemRecord& card);
IslandRecord recordOf(IslandState& island);
/// The owner's islands, with the asker's counts.
IslandsReply islandsReply(Role& owner, Role& asker);
/// A bot's islands: its first card is out on island 1, and one bot's island is under attack.
void sendBotOut(Role& bot, IslandsState& islands);
/// The islands of a player to rob: chosen, at random, or named by a report mail.
IslandsReply raidTarget(Role& role, const IslandsRequest& request);
/// Hours and minutes, as the log shows them.
std::string timeText();

}  // namespace gb::dev
