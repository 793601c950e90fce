/*
 * Plays the dealings between island owners: rescuing a friend, calling a guard, and listing
 * robbers. The fixture gives ann two bot friends and an expedition on her island 1, and each test
 * builds on that start. Commands fix the outcome of a rescue, and direct edits of ann's role bring
 * about attacks and robberies that would otherwise have to be waited for.
 */
#include "devserver/bots.h"
#include "devserver/island.h"
#include "devserver/social.h"
#include "support/stand_in_test.h"

namespace gb::dev {
namespace {

constexpr int card = 231005001;
constexpr int freeCrystal = 221015050;
/// The first bot takes up every guard post it is offered; the second's island is under attack.
constexpr size_t guard = 0, attacked = 1;

// Only the first two bots become friends, so any higher number, such as 5, stands for a stranger.
class IslandFriendsRules : public StandInTest {
protected:
    IslandFriendsRules() {
        server->edit("ann", [&](Role& role) {
            cardIndex = role.create(card).index;
            for (const size_t bot : {guard, attacked}) befriend(role, bots()[bot]);
            // The comma puts both calls into one loop body, so ids and names share the bot's
            // number as index.
            for (const Role& bot : bots())
                botIds.push_back(bot.profile().id), botNames.push_back(bot.profile().name);
        });
        ann->settle();
        own = server->role("ann").profile().id;
        // Sends the new card out to island 1, so that ann has an island that can be attacked.
        EXPECT_EQ(ann->ask<ExpeditionStartReply>(ExpeditionStartRequest{1, freeCrystal, cardIndex}).status,
                  status::ok);
    }

    Id64 bot(size_t number) const { return botIds.at(number); }
    // Takes ann's own id as well as a friend's.
    IslandsReply islandsOf(Id64 id) {
        return ann->ask<IslandsReply>(IslandsRequest{id, "", IslandsAsk::view});
    }
    // Needs the expedition begun in the constructor, as it changes the state of an island already
    // held.
    void attackOwnIsland() {
        server->edit("ann", [](Role& role) { islandOf(role, 1).state = island_state::firstAttacked; });
    }

    int cardIndex = 0;
    Id64 own;
    std::vector<Id64> botIds;
    std::vector<std::string> botNames;
};

TEST_F(IslandFriendsRules, AFriendsBurningIslandIsRescuedOnceAndBothSidesGainTheBonus) {
    const IslandFriendsReply friends =
        ann->ask<IslandFriendsReply>(IslandFriendsRequest{IslandFriendsAsk::visitable});
    // The friends come in the order of the bots, which lets guard and attacked serve as indexes
    // here.
    ASSERT_EQ(friends.wkFriendList.size(), 2u);
    EXPECT_EQ(friends.wkFriendList[attacked].helpCount, 1) << "one island burns";
    EXPECT_EQ(friends.wkFriendList[guard].helpCount, 0);

    const IslandsReply theirs = islandsOf(bot(attacked));
    ASSERT_EQ(theirs.status, status::ok);
    ASSERT_EQ(theirs.wkList.size(), 1u);
    EXPECT_TRUE(island_state::isAttacked(theirs.wkList[0].state));
    EXPECT_EQ(theirs.helpCount, helpsADay);
    EXPECT_EQ(islandsOf(bot(5)).status, island_status::noSuchPlayer) << "not a friend";

    EXPECT_EQ(ann->ask<IslandRescueReply>(IslandRescueRequest{bot(guard), 1}).status,
              island_status::rescueNotNeeded);
    // The name gets a "#" before the rescue, so that the log entries written by it have to deal
    // with one.
    server->edit("ann", [](Role& role) { role.profile().name = "a#nn"; });
    // Settles the outcome in advance, so it has to come before the request.
    server->command("ann", "rescue win");
    const IslandRescueReply won = ann->ask<IslandRescueReply>(IslandRescueRequest{bot(attacked), 1});
    ASSERT_EQ(won.status, status::ok);
    EXPECT_EQ(won.state, 1);
    const IslandsReply after = islandsOf(bot(attacked));
    // A win adds 1000 to the island's bonus and uses up one of the day's helps.
    EXPECT_EQ(std::tuple(after.wkList[0].state, after.wkList[0].helpAdd, after.helpCount),
              std::tuple(island_state::rescued, 1000, helpsADay - 1));
    EXPECT_TRUE(after.wkList[0].genEvents.back().starts_with("40105#"));
    EXPECT_EQ(after.wkList[0].genEvents.back().find("a#nn"), std::string::npos)
        << "a name in a log entry loses its \"#\", which parts the entry's fields";
    EXPECT_NE(after.wkList[0].genEvents.back().find("#ann#"), std::string::npos);
    const IslandDetailReply mine = ann->ask<IslandDetailReply>(IslandDetailRequest{own, 1});
    EXPECT_EQ(mine.helpAdd, 1000);
    // The rescue is logged on both islands under different numbers: 40105 on the friend's and
    // 40106 on the rescuer's.
    EXPECT_TRUE(mine.genEvents.back().starts_with("40106#"));
    EXPECT_EQ(ann->ask<IslandRescueReply>(IslandRescueRequest{bot(attacked), 1}).status,
              island_status::rescueNotNeeded)
        << "the fire is out";
}

TEST_F(IslandFriendsRules, ALostRescueLeavesTheMonsterAndTheHelpsRunOut) {
    for (int help = 0; help < helpsADay; ++help) {
        // The outcome is ordered again for each rescue rather than once for the loop.
        server->command("ann", "rescue lose");
        const IslandRescueReply lost = ann->ask<IslandRescueReply>(IslandRescueRequest{bot(attacked), 1});
        ASSERT_EQ(lost.status, status::ok);
        // A lost fight is still a valid request: the status is ok, and the state of 0 tells the
        // loss.
        EXPECT_EQ(lost.state, 0);
    }
    const IslandsReply theirs = islandsOf(bot(attacked));
    EXPECT_TRUE(island_state::isAttacked(theirs.wkList[0].state));
    // Each lost rescue adds 500, half of what a win gives, so the bonus is helpsADay times 500.
    EXPECT_EQ(std::tuple(theirs.wkList[0].helpAdd, theirs.helpCount), std::tuple(helpsADay * 500, 0));
    // The island is still under attack, but with no helps left the answer is noTarget, not
    // rescueNotNeeded.
    EXPECT_EQ(ann->ask<IslandRescueReply>(IslandRescueRequest{bot(attacked), 1}).status,
              island_status::noTarget);
}

TEST_F(IslandFriendsRules, AGuardIsInvitedToAnAttackedIslandAndTakesUpThePost) {
    // Before the attack both the invitation and the call for help are refused, so these checks
    // must come ahead of attackOwnIsland.
    EXPECT_EQ(ann->ask<GuardInviteReply>(GuardInviteRequest{bot(guard), 1}).status,
              island_status::islandNotAttacked);
    EXPECT_EQ(ann->ask<HelpCallReply>(HelpCallRequest{1}).status, island_status::islandNotAttacked);
    attackOwnIsland();
    EXPECT_EQ(ann->ask<HelpCallReply>(HelpCallRequest{1}).status, status::ok);
    EXPECT_EQ(ann->ask<GuardInviteReply>(GuardInviteRequest{bot(5), 1}).status, island_status::guardRefused)
        << "not a friend";
    // This bot leaves the invitation open, so a second one is a repeat. The guard invited after it
    // accepts at once and takes the post.
    ASSERT_EQ(ann->ask<GuardInviteReply>(GuardInviteRequest{bot(attacked), 1}).status, status::ok);
    EXPECT_EQ(ann->ask<GuardInviteReply>(GuardInviteRequest{bot(attacked), 1}).status,
              island_status::alreadyInvited);
    ASSERT_EQ(ann->ask<GuardInviteReply>(GuardInviteRequest{bot(guard), 1}).status, status::ok);

    const IslandFriendsReply candidates =
        ann->ask<IslandFriendsReply>(IslandFriendsRequest{IslandFriendsAsk::guardCandidates, 1});
    ASSERT_EQ(candidates.wkFriendList.size(), 2u);
    EXPECT_EQ(candidates.wkFriendList[guard].hasInvite, 2) << "guarding";
    EXPECT_EQ(candidates.wkFriendList[attacked].hasInvite, 1) << "invited";
    const IslandDetailReply island = ann->ask<IslandDetailReply>(IslandDetailRequest{own, 1});
    EXPECT_EQ(island.cheerName, botNames[guard]);
    std::string logged = botNames[guard];
    // A bot's name may hold a "#", which the log leaves out. It is removed here too, before
    // comparing with the entry's last field, while cheerName above shows the name in full.
    std::erase(logged, '#');
    EXPECT_EQ(island.genEvents.back().substr(island.genEvents.back().rfind('#') + 1), logged);
    EXPECT_EQ(island.cheerScore, candidates.wkFriendList[guard].score);
    EXPECT_EQ(islandsOf(own).cheerCount, 2);
    // The same invitation gave alreadyInvited earlier. Once the post is filled, guardTaken is the
    // answer that counts.
    EXPECT_EQ(ann->ask<GuardInviteReply>(GuardInviteRequest{bot(attacked), 1}).status,
              island_status::guardTaken);
}

TEST_F(IslandFriendsRules, RobbersAreListedForRevengeWithAllTheyTook) {
    EXPECT_TRUE(ann->ask<IslandEnemiesReply>(IslandEnemiesRequest{}).enemyList.empty());
    server->edit("ann", [](Role& role) {
        // Both robberies are by the same bot but take different goods, to show how they are
        // merged.
        noteRobber(role, bots()[3], 221015052, 300);
        noteRobber(role, bots()[3], 221015057, 20);
    });
    const IslandEnemiesReply enemies = ann->ask<IslandEnemiesReply>(IslandEnemiesRequest{});
    ASSERT_EQ(enemies.enemyList.size(), 1u);
    const IslandEnemy& robber = enemies.enemyList[0];
    // The two raids make one entry: a count of 2, the type of the later one, and 300 + 20 = 320
    // goods in all.
    EXPECT_EQ(std::tuple(robber.roleName, robber.txDaoCount, robber.qdDaoType, robber.qdResCount),
              std::tuple(botNames[3], 2, 221015057, 320));
}

}  // namespace
}  // namespace gb::dev
