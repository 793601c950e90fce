#include <gtest/gtest.h>

#include "devserver/guild.h"
#include "message/friend.h"
#include "message/player.h"
#include "support/bare_client.h"
#include "support/driver.h"

namespace gb::dev {
namespace {

constexpr int foundingPrice = 100;

class GuildRules : public testing::Test {
protected:
    GuildRules() { restart(); }

    // The clients hold on to the server, so they go first and are made anew once it is back. The
    // folder and the clock stay, so the new server finds the old data and the same time.
    void restart() {
        ann.reset();
        bob.reset();
        server.emplace(Server::Options{.dataFolder = data.path()}, clock);
        ann.emplace(*server);
        bob.emplace(*server);
        ann->enter("ann");
        bob->enter("bob");
    }

    // Sets the balance to this amount rather than adding to it. Both clients settle, whichever
    // account was edited.
    void give(const std::string& account, Currency currency, int amount) {
        server->edit(account, [&](Role& role) { role.setBalance(currency, amount); });
        ann->settle();
        bob->settle();
    }

    // Gives ann exactly the price, founds the guild and returns its id as the server holds it. Ann
    // is left without diamonds.
    Id64 found(const std::string& name) {
        give("ann", Currency::diamonds, foundingPrice);
        EXPECT_EQ(ann->ask<GuildCreateReply>(GuildCreateRequest{1, name}).status, status::ok);
        return server->role("ann").profile().guildId;
    }

    // The order matters: members are destroyed from the last to the first, so the clients go
    // before the server, and the server before its clock and folder.
    LogWatch logs;
    TempFolder data;
    SteppedClock clock{Driver::startTime, Driver::utcOffset};
    std::optional<Server> server;
    std::optional<BareClient> ann, bob;
};

TEST_F(GuildRules, AFoundingChecksTheNameAndThePriceAndOutlivesARestart) {
    EXPECT_EQ(ann->ask<GuildInfoReply>(GuildInfoRequest{}).status, guild_status::noGuild);
    give("ann", Currency::diamonds, foundingPrice - 1);
    // The founding table answers a short purse with the code of gold, though the price is in diamonds.
    EXPECT_EQ(ann->ask<GuildCreateReply>(GuildCreateRequest{1, "晨星会"}).status, status::notEnoughGold);
    give("ann", Currency::diamonds, foundingPrice);
    // The names are too short, hold a space, are too long, or belong to a guild that exists from
    // the start.
    for (const auto& [name, expected] : {std::pair{"晨星", status::nameNotAllowed},
                                         {"晨 星会", status::nameNotAllowed},
                                         {"一二三四五六七八", status::nameNotAllowed},
                                         {"凌霄阁", status::nameTaken}}) {
        EXPECT_EQ(ann->ask<GuildCreateReply>(GuildCreateRequest{1, name}).status, expected) << name;
    }
    // No new diamonds are given before this, so it also shows that the refusals above took
    // nothing.
    ann->send(GuildCreateRequest{2, "晨星会"});
    EXPECT_EQ(ann->last<GuildChangedPush>().guildId, server->role("ann").profile().guildId);
    EXPECT_EQ(server->role("ann").balance(Currency::diamonds), 0);

    restart();
    const GuildInfoReply info = ann->ask<GuildInfoReply>(GuildInfoRequest{});
    EXPECT_EQ(info.info.guildName, "晨星会");
    EXPECT_EQ(info.info.job, guild_job::leader);
    // A new guild has one rename to spend.
    EXPECT_EQ(info.info.changeNameSign, 1);
    EXPECT_FALSE(ann->ask<GuildApplicantsReply>(GuildApplicantsRequest{}).userList.empty());
    // The first eleven characters, which stand before the "#", are left out of the comparison.
    EXPECT_EQ(ann->ask<GuildNewsReply>(GuildNewsRequest{}).dtList.front().substr(11), "#ann创建了公会");
}

TEST_F(GuildRules, SearchPagesHoldTenAndAnApplicationWaitsForTheLeader) {
    const Id64 guild = found("晨星会");
    const GuildSearchReply first = bob->ask<GuildSearchReply>(GuildSearchRequest{1, ""});
    // There are thirteen guilds with ann's own, so the pages hold ten and three.
    EXPECT_EQ(first.guildList.size(), 10u);
    EXPECT_EQ(first.maxPage, 2);
    EXPECT_EQ(bob->ask<GuildSearchReply>(GuildSearchRequest{2, ""}).guildList.size(), 3u);
    EXPECT_EQ(bob->ask<GuildSearchReply>(GuildSearchRequest{1, "晨星"}).guildList.at(0).guildId, guild);

    EXPECT_EQ(bob->ask<GuildApplyReply>(GuildApplyRequest{guild, 1}).isOk, 1);
    // The second value is 1 to apply and 0 to withdraw. The line after applies again, so that the
    // leader has something to accept.
    EXPECT_EQ(bob->ask<GuildApplyReply>(GuildApplyRequest{guild, 0}).isOk, 0);
    bob->send(GuildApplyRequest{guild, 1});
    EXPECT_EQ(bob->ask<GuildSearchReply>(GuildSearchRequest{1, "晨星"}).guildList.at(0).isShenqing, 1);

    const Id64 bobId = server->role("bob").profile().id;
    EXPECT_EQ(ann->ask<GuildReviewReply>(GuildReviewRequest{guild_review::accept, bobId}).base.guildCount, 2);
    // Ann's request changed bob's membership, so bob has to settle before his side is checked.
    bob->settle();
    EXPECT_EQ(server->role("bob").profile().guildId, guild);
    EXPECT_EQ(bob->ask<GuildMembersReply>(GuildMembersRequest{}).userList.size(), 2u);
    // A member may look but not review, and may not be expelled on his first day.
    EXPECT_EQ(bob->ask<GuildApplicantsReply>(GuildApplicantsRequest{}).status, status::illegal);
    // The same request expels another member when it carries his id, and leaves the guild when it
    // carries the sender's own.
    EXPECT_EQ(ann->ask<GuildQuitReply>(GuildQuitRequest{bobId}).status, guild_status::joinedToday);
    clock.advance(guilds::day);
    EXPECT_EQ(ann->ask<GuildQuitReply>(GuildQuitRequest{bobId}).base.guildCount, 1);
    bob->settle();
    EXPECT_FALSE(server->role("bob").profile().guildId);
}

TEST_F(GuildRules, RefusingAllEmptiesTheListAndTheLastToLeaveEndsTheGuild) {
    const Id64 guild = found("晨星会");
    EXPECT_EQ(ann->ask<GuildReviewReply>(GuildReviewRequest{guild_review::refuseAll, {}}).status, status::ok);
    EXPECT_TRUE(ann->ask<GuildApplicantsReply>(GuildApplicantsRequest{}).userList.empty());

    ann->send(GuildQuitRequest{server->role("ann").profile().id});
    // The push with an empty guild id tells the client that it has left.
    EXPECT_FALSE(ann->last<GuildChangedPush>().guildId);
    EXPECT_EQ(ann->ask<GuildApplyReply>(GuildApplyRequest{guild, 1}).status, status::illegal);
    // A search that finds nothing reports 0 pages, not one empty page.
    EXPECT_EQ(bob->ask<GuildSearchReply>(GuildSearchRequest{1, "晨星"}).maxPage, 0);
}

TEST_F(GuildRules, AMemberTakesOverFromALeaderAwayForAWeek) {
    const GuildSearchReply found = bob->ask<GuildSearchReply>(GuildSearchRequest{1, "落日城"});
    ASSERT_EQ(found.guildList.size(), 1u);
    bob->send(GuildApplyRequest{found.guildList[0].guildId, 1});
    // This guild takes bob in at once, with no review in between.
    EXPECT_EQ(bob->last<GuildChangedPush>().guildId, found.guildList[0].guildId);

    const auto members = bob->ask<GuildMembersReply>(GuildMembersRequest{}).userList;
    const auto leader = std::ranges::find(members, guild_job::leader, &GuildMember::job);
    ASSERT_NE(leader, members.end());
    // Impeachment rests on this absence of at least a week, so it is checked before the request.
    EXPECT_GE(leader->lastTime, 7 * guilds::day);
    EXPECT_EQ(bob->ask<GuildAppointReply>(GuildAppointRequest{guild_career::impeach, leader->roleId}).status,
              status::ok);
    EXPECT_EQ(bob->ask<GuildInfoReply>(GuildInfoRequest{}).info.job, guild_job::leader);
    // The leader renames once, and sets who may apply.
    EXPECT_EQ(bob->ask<GuildRenameReply>(GuildRenameRequest{"夕照城"}).changeNameSign, 0);
    // The single rename is used up, so the second one fails for want of a count.
    EXPECT_EQ(bob->ask<GuildRenameReply>(GuildRenameRequest{"晚霞城"}).status, status::notEnoughCount);
    constexpr int strongest = 2'000'000'000;
    // Two billion still fits a 32-bit int and is far above ann's power, so her application below
    // is turned down.
    bob->send(GuildSetJoinRequest{0, strongest});
    EXPECT_EQ(bob->ask<GuildJoinSettingsReply>(GuildJoinSettingsRequest{}).lastPower, strongest);
    EXPECT_EQ(ann->ask<GuildApplyReply>(GuildApplyRequest{found.guildList[0].guildId, 1}).status,
              guild_status::tooWeak);
}

TEST_F(GuildRules, TheOtherPlayersNameTheirGuildsAlsoAfterARestart) {
    found("晨星会");
    const GuildApplicant joining = ann->ask<GuildApplicantsReply>(GuildApplicantsRequest{}).userList.at(0);
    ann->send(GuildReviewRequest{guild_review::accept, joining.roleId});
    // An unknown player gives "(nobody)", which sets a failed search apart from a player without a
    // guild.
    const auto guildOf = [&](const std::string& name) {
        const auto found = bob->ask<FindPlayersReply>(FindPlayersRequest{name}).friendList;
        return found.empty() ? "(nobody)" : found.front().guildName;
    };
    // The restart runs after each pass, so the second pass reads what was saved.
    for (int run = 0; run < 2; ++run, restart()) {
        EXPECT_EQ(guildOf("凌霄"), "凌霄阁") << "run " << run;
        EXPECT_EQ(guildOf(joining.roleName), "晨星会") << "run " << run;
    }
}

TEST_F(GuildRules, AStandInLeadersAnswerOutlivesARestartAndTheRefusedMayApplyElsewhere) {
    // Returns an empty entry when the search fails, so the test goes on with a reported failure
    // instead of reading an empty list.
    const auto guildNamed = [&](const std::string& name) {
        const GuildSearchReply found = bob->ask<GuildSearchReply>(GuildSearchRequest{1, name});
        EXPECT_EQ(found.guildList.size(), 1u) << name;
        return found.guildList.empty() ? GuildSearchEntry{} : found.guildList.front();
    };
    // Asks the server anew on each call, so it also works after a restart has replaced the server.
    const auto mails = [&] { return server->role("bob").property(property_index::REAND_YOUJIAN); };
    const int mailsBefore = mails();
    // 追风营 takes nobody below level 25, and 茉莉园 has no room left.
    for (const char* name : {"追风营", "茉莉园"}) bob->send(GuildApplyRequest{guildNamed(name).guildId, 1});
    // The restart falls between the application and its answer, so the waiting applications have
    // to be saved as well.
    restart();
    for (const char* name : {"追风营", "茉莉园"}) EXPECT_EQ(guildNamed(name).isShenqing, 1) << name;

    clock.advance(6);
    bob->ask<GuildSearchReply>(GuildSearchRequest{1, ""});
    const int refused = mails();
    EXPECT_EQ(refused, mailsBefore + 2) << "each refusal says why in a mail";
    // The second pass follows a restart and another six seconds. If a settled refusal were
    // answered again, the mail count would rise.
    for (int run = 0; run < 2; ++run, restart(), clock.advance(6)) {
        for (const char* name : {"追风营", "茉莉园"})
            EXPECT_EQ(guildNamed(name).isShenqing, 0) << name << run;
        EXPECT_EQ(mails(), refused) << "run " << run;
    }

    // Two refusals don't keep bob from applying to a third guild, which accepts him.
    const GuildSearchEntry taking = guildNamed("青云会");
    bob->send(GuildApplyRequest{taking.guildId, 1});
    clock.advance(6);
    bob->ask<GuildSearchReply>(GuildSearchRequest{1, ""});
    EXPECT_EQ(server->role("bob").profile().guildId, taking.guildId);
    restart();
    EXPECT_EQ(server->role("bob").profile().guildId, taking.guildId);
    EXPECT_EQ(bob->ask<GuildInfoReply>(GuildInfoRequest{}).info.guildName, "青云会");
}

}  // namespace
}  // namespace gb::dev
