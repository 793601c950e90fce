/*
 * Tests the development server itself rather than one feature of the game: accounts, saved roles,
 * pushes, snapshots, the trouble its console can cause, and its web side. A bare client talks to a
 * server that runs on a stepped clock, so waiting is done by advancing the clock. Most tests
 * change a role through edit() and then compare the ids and contents of the messages that arrive.
 * Their order counts as much as their values, because a client relies on seeing the pushes of a
 * request before its reply.
 */
#include <gtest/gtest.h>

#include "conf/item.h"
#include "conf/registry.h"
#include "devserver/bots.h"
#include "devserver/web.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/package.h"
#include "message/connection.h"
#include "message/guild.h"
#include "message/player.h"
#include "support/bare_client.h"
#include "support/driver.h"

namespace gb::dev {
namespace {

using namespace property_index;
using Ids = std::vector<MsgId>;

// Several tests need a bag item that refills stamina; the first of the list serves for all of
// them.
constexpr int staminaProp = PRO_USE_TL[0];

// A piece of role state that no feature of the game touches, so a change in it can only come from
// the test. Its default of 0 is what an undone or restored role must show.
struct Tally {
    int count = 0;
};
// Boost.Describe makes the field visible to generic code. A field missing from this list would not
// be seen by code that walks the description.
BOOST_DESCRIBE_STRUCT(Tally, (), (count))

int valueIn(const PropertyList& list, int id) {
    const auto found = std::ranges::find(list, id, &Property::type);
    // -1 stands for a property that is not in the list, which the tests use to tell "not sent"
    // from "sent as 0".
    return found == list.end() ? -1 : found->value;
}

int firstItemOf(int kind) {
    // The column is optional, so the kind is wrapped to compare like with like. The kind must
    // occur in the table, since the result is dereferenced without a check.
    return std::ranges::find(conf().Item->getall(), std::optional(kind), &ItemRow::type)->id;
}

class StandIn : public testing::Test {
protected:
    StandIn() { restart(); }

    // Replaces the server by a new one on the same folder, so that it finds what the old one
    // saved. The client goes first because it is tied to the old server, and emplace destroys that
    // server before it builds the next. The clock runs on.
    void restart() {
        client.reset();
        server.emplace(Server::Options{.dataFolder = data.path()}, clock);
        client.emplace(*server);
    }

    /// Changes the role of "ann", and lets the pushes arrive.
    void edit(const std::function<void(Role&)>& change) {
        // Old messages are dropped first, so that last() and ids() afterwards speak only of this
        // change.
        client->received.clear();
        server->edit("ann", change);
        client->settle();
    }

    // Fetches a page and waits for it. The handler writes into a local variable, so the request
    // has to be finished and handed over by poll() before the answer is returned.
    HttpReply get(const std::string& url) {
        const Owner owner;
        HttpReply answer;
        Http web;
        web.get(url, {&owner, [&](const HttpReply& reply) { answer = reply; }});
        web.waitForAll();
        web.poll();
        return answer;
    }

    // The server uses the folder and the clock, and the client uses the server. This order of
    // declaration makes the client go first when a test ends.
    LogWatch logs;
    TempFolder data;
    SteppedClock clock{Driver::startTime, Driver::utcOffset};
    std::optional<Server> server;
    std::optional<BareClient> client;
};

TEST_F(StandIn, ANewAccountGoesThroughCreationAndTheStarter) {
    // A client that lasts only for this line creates "ann", so that her name is taken when the
    // second account asks for it.
    BareClient(*server).enter("ann");
    EXPECT_EQ(client->ask<RoleInfoReply>(RoleInfoRequest{}).status, status::notLoggedIn);
    const auto unknown = client->ask<LoginReply>(LoginRequest{.accountId = "bob", .serverId = 1});
    EXPECT_EQ(unknown.status, status::noRole);
    EXPECT_EQ(unknown.versionId, 53);
    // The refused names come before the good one, because the account has its role after the first
    // success.
    for (const auto& [name, expected] :
         {std::pair{"ann", status::nameTaken}, {"a b", status::nameNotAllowed}, {"bob", status::ok}}) {
        EXPECT_EQ(client->ask<CreateRoleReply>(CreateRoleRequest{0, 2, name}).status, expected) << name;
    }
    // The login now finds a role where it said noRole before, but its career is 0 until a starter
    // is chosen.
    EXPECT_EQ(client->ask<LoginReply>(LoginRequest{.accountId = "bob", .serverId = 1}).career, 0);

    client->send(ChooseStarterRequest{2});
    EXPECT_EQ(client->ids(), Ids{RoleDataReply::msgId});
    const RoleInfo role = client->ask<RoleDataReply>(ChooseStarterRequest{1}).roleInfo;
    EXPECT_GT(role.power, 0);
    // Only the presence of these properties is checked: a value of 0 passes, a missing one does
    // not.
    for (const int id :
         {40203, 40335, 40336, 40337, 40411, 40412, 40413, 40421, 40422, 40423, 40431, 40432, 40433, 40764})
        EXPECT_NE(valueIn(role.roleProperty, id), -1) << id;
    const BagReply bag = client->ask<BagReply>(BagRequest{});
    ASSERT_EQ(bag.packInfo.size(), 1u);
    EXPECT_EQ(bag.packInfo[0].mId, 231005001);
}

TEST_F(StandIn, TheVeteranAndTheBotsHaveLineups) {
    client->enter("veteran");
    server->edit("veteran", [](Role& role) {
        EXPECT_EQ(role.lineup().size(), 6u);
        // More than 50 places stay free in the bag, so tests that use the veteran can grant items
        // without filling it.
        EXPECT_LT(role.items(slot_range::bag).size(), Role::bagLimit - 50u);
        EXPECT_EQ(bots().front().lineup().size(), 6u);
    });
}

TEST_F(StandIn, RolesAndSignaturesOutliveARestart) {
    client->enter("ann");
    edit([](Role& role) {
        role.grant(staminaProp, 3);
        role.state<Tally>().count = 5;
    });
    // The signature is read from the old server and used on the new one, which shows that it is
    // saved with the role.
    const std::string sign = server->role("ann").profile().loginSign;
    restart();
    client->send(ResumeRequest{sign});
    // A resume that succeeds is silent. The bag reply after it proves that the connection belongs
    // to the role again.
    EXPECT_EQ(client->ids(), Ids{});
    EXPECT_EQ(client->ask<BagReply>(BagRequest{}).packInfo.back().amount, 3);
    EXPECT_EQ(server->role("ann").state<Tally>().count, 5);

    BareClient stranger(*server);
    EXPECT_EQ(stranger.ask<ErrorPush>(ResumeRequest{""}).status, status::badSignature);
    BareClient second(*server);
    // Logging in from another connection takes the role away from the first one, which is told why
    // and then closed.
    second.enter("ann");
    client->settle();
    EXPECT_EQ(client->last<ErrorPush>().status, status::loggedInElsewhere);
    EXPECT_FALSE(client->isOpen());
}

TEST_F(StandIn, APurchaseCostsIsPushedFirstAndIsLimitedByTheDay) {
    client->enter("ann");
    int unit = 0;
    edit([&](Role& role) {
        unit = conf().Item->getExp(staminaProp);
        // One diamond short: a purchase costs 30, as the later step from 1000 to 970 shows.
        role.setBalance(Currency::diamonds, 29);
    });
    EXPECT_EQ(client->ask<BuyCountReply>(BuyCountRequest{TILI, unit}).status, 20010001);
    // The refusal comes alone, with no push of money or properties before it.
    EXPECT_EQ(client->ids(), Ids{BuyCountReply::msgId});

    // The client sends a console command of its own next, and this allows it to.
    server->command("ann", "auth 1");
    client->send(CommandRequest{"money 2 1000"});
    client->send(BuyCountRequest{TILI, unit});
    EXPECT_EQ(client->ids(), (Ids{MoneyPush::msgId, PropertyPush::msgId, BuyCountReply::msgId}));
    EXPECT_EQ(client->last<MoneyPush>().money.moneyZs, 970);
    // The push holds what changed and not the whole list, so the level is absent.
    EXPECT_EQ(valueIn(client->last<PropertyPush>().property, LV), -1);
    // Buys until none are left for the day. Should a purchase be refused early, the ASSERT ends
    // the test, where the loop would otherwise never finish.
    while (client->ask<PurchasesReply>(PurchasesRequest{TILI}).count > 0)
        ASSERT_EQ(client->ask<BuyCountReply>(BuyCountRequest{TILI, unit}).status, 0);
    EXPECT_EQ(client->ask<BuyCountReply>(BuyCountRequest{TILI, unit}).status, status::purchaseLimit);
    // Twelve hours on a new day has begun for the server, and the count of purchases starts at 0
    // again.
    clock.advance(12 * 3600);
    EXPECT_EQ(client->ask<PurchasesReply>(PurchasesRequest{TILI}).buyCount, 0);
}

TEST_F(StandIn, CountersRefillAndLevelsRise) {
    client->enter("ann");
    edit([](Role& role) { role.spendProperty(TILI, 5); });
    // 100 seconds are too short for a point of stamina, so the heartbeat brings only its own
    // reply. After 3700 in all there is something to push.
    clock.advance(100);
    client->send(HeartbeatRequest{});
    EXPECT_EQ(client->ids(), Ids{HeartbeatReply::msgId});
    clock.advance(3600);
    client->send(HeartbeatRequest{});
    EXPECT_EQ(client->last<PropertyPush>().property, (PropertyList{{TILI, 12}, {TILI_TIMES, 1700}}));

    // 1205 points of experience raise the role to level 2, and EXP keeps only the 5 that are left
    // over.
    edit([](Role& role) { role.addExp(1205); });
    EXPECT_EQ(valueIn(client->last<PropertyPush>().property, LV), 2);
    EXPECT_EQ(valueIn(client->last<PropertyPush>().property, EXP), 5);
}

TEST_F(StandIn, ItemPushesAreTotalsButChangesForMaterials) {
    client->enter("ann");
    // Puts the last pack push into a short text, such as "add 200002=5", so that a step can be
    // compared in one go. Slots are listed in the order in which they were pushed.
    const auto pushed = [&] {
        const PackChange& change = client->last<PackPush>().packInfo;
        std::string text = change.opType == PackOp::add ? "add" : "reduce";
        for (const ItemInfo& item : change.itemBaseInfo)
            text += fmt::format(" {}={}", item.index, item.amount);
        return text;
    };
    // The steps act on the same role one after another, and each expected text builds on those
    // before it. Granting 2 and then 3 of the stamina item pushes a total of 5, while 5 and then 2
    // of a material push the change of 2. The lambdas capture nothing, which lets them convert to
    // plain function pointers.
    const std::pair<void (*)(Role&), const char*> steps[] = {
        {[](Role& role) { role.grant(staminaProp, 2); }, "add 200002=2"},
        {[](Role& role) { role.grant(staminaProp, 3); }, "add 200002=5"},
        {[](Role& role) { role.grant(firstItemOf(pack_type::MATERIAL), 5); }, "add 700001=5"},
        {[](Role& role) { role.grant(firstItemOf(pack_type::MATERIAL), 2); }, "add 700001=2"},
        {[](Role& role) { role.take(700001, 3); }, "reduce 700001=3"},
        {[](Role& role) {
             // Spending and granting in one edit arrive as a single push. An emptied slot is
             // reported with the amount 0, and still under "add".
             role.spend(staminaProp, 5);
             role.grant(firstItemOf(pack_type::EQUIPMENT), 1);
         },
         "add 200002=0 200003=1"},
        {[](Role& role) { role.move(200003, 406001); }, "add 200003=0 406001=1"},
        {[](Role& role) { role.item(406001).propertys[item_property::refineLevel] = 1; }, "add 406001=1"},
    };
    for (const auto& [step, expected] : steps) {
        edit(step);
        EXPECT_EQ(pushed(), expected);
    }
}

TEST_F(StandIn, ASnapshotBringsBackRolesAndGuildsAndTellsTheClientOfTheDifference) {
    client->enter("veteran");
    const Id64 guild = server->role("veteran").profile().guildId;
    // The test is about leaving a guild, so it would prove nothing if the veteran had none.
    ASSERT_TRUE(guild);
    const auto start = server->snapshot();
    ASSERT_EQ(server->command("veteran", "guild leave"), "");
    server->edit("veteran", [](Role& role) {
        role.setProperty(TILI, 0);
        role.state<Tally>().count = 5;
    });
    client->settle();
    ASSERT_EQ(client->ask<GuildInfoReply>(GuildInfoRequest{}).status, guild_status::noGuild);

    // Dropping the earlier messages makes sure that the property push read below was caused by the
    // restore and not by the edit.
    client->received.clear();
    server->restore(*start);
    client->settle();
    EXPECT_GT(valueIn(client->last<PropertyPush>().property, TILI), 0);
    // The tally had not been used when the snapshot was taken, so it returns to its default and
    // does not keep the 5.
    EXPECT_EQ(server->role("veteran").state<Tally>().count, 0);
    EXPECT_EQ(server->role("veteran").profile().guildId, guild);
    EXPECT_EQ(client->ask<GuildInfoReply>(GuildInfoRequest{}).status, status::ok);
}

TEST_F(StandIn, ARefusalUndoesEverything) {
    const int gold = *client->enter("ann").money.moneyJb;
    // The last step asks for more items than the bag can hold and throws. Gold, state and a push
    // were already changed by then, and all three have to be undone together.
    EXPECT_ANY_THROW(edit([](Role& role) {
        role.spend(Currency::gold, 10);
        role.state<Tally>().count = 1;
        role.push(ChestPush{});
        role.grant(231005001, Role::bagLimit);
    }));
    // The exception left edit() before it could settle, so a heartbeat fetches whatever was sent.
    // Its reply alone shows that the chest push was dropped.
    client->send(HeartbeatRequest{});
    EXPECT_EQ(client->ids(), Ids{HeartbeatReply::msgId});
    EXPECT_EQ(server->role("ann").balance(Currency::gold), gold);
    EXPECT_EQ(server->role("ann").state<Tally>().count, 0);
}

TEST_F(StandIn, TheConsoleCausesTrouble) {
    client->enter("ann");
    // Unlike the empty text of a success, a command that fails answers with its usage or the
    // reason.
    EXPECT_EQ(server->command("ann", "level x"), "usage: level LEVEL");
    EXPECT_EQ(server->command("ann", "world-rob"), "the role has no task on the map to rob");
    // The forced status is used up by one reply: the same request is answered with 0 further down.
    server->command("", "fail 101009 77");
    EXPECT_EQ(client->ask<RoleInfoReply>(RoleInfoRequest{}).status, 77);

    // A stalled request gets no answer, but it is not lost: its reply arrives after "resume".
    server->command("", "stall 101009");
    client->send(RoleInfoRequest{});
    EXPECT_EQ(client->ids(), Ids{});
    server->command("", "resume");
    client->settle();
    EXPECT_EQ(client->last<RoleInfoReply>().status, 0);

    server->command("ann", "auth 1");
    client->send(CommandRequest{"clock +60"});
    EXPECT_EQ(valueIn(client->last<PropertyPush>().property, SEVER_TIME), Driver::startTime + 60);

    // A slow line: the pushes come at once, the reply and what follows it after the lag, in their order.
    server->command("", "lag 300");
    client->send(CommandRequest{"exp 1"});
    EXPECT_EQ(client->ids(), Ids{PropertyPush::msgId});
    client->send(HeartbeatRequest{});
    EXPECT_EQ(client->ids(), Ids{});
    // The clock counts seconds and the lag is given in milliseconds, so 0.3 is exactly the 300 set
    // above.
    clock.advance(0.3);
    client->settle();
    EXPECT_EQ(client->ids(), (Ids{CommandReply::msgId, HeartbeatReply::msgId}));
    server->command("", "lag 0");
    client->send(HeartbeatRequest{});
    EXPECT_EQ(client->ids(), Ids{HeartbeatReply::msgId});
    // The number is the status that the client is told before its connection closes.
    client->send(CommandRequest{"kick 21090001"});
    EXPECT_EQ(client->last<ErrorPush>().status, status::accountBarred);
    EXPECT_FALSE(client->isOpen());
}

TEST_F(StandIn, UnderLateTheRepliesGoAtOnceAndThePushesKeepTheirOrder) {
    client->enter("ann");
    server->command("ann", "auth 1");
    // The reverse of the lag above: now the pushes are held for 2000 milliseconds and the replies
    // go at once.
    server->command("", "late 2000");
    client->send(CommandRequest{"exp 1"});
    EXPECT_EQ(client->ids(), Ids{CommandReply::msgId});
    client->send(HeartbeatRequest{});
    EXPECT_EQ(client->ids(), Ids{HeartbeatReply::msgId}) << "a reply waits for no push";
    clock.advance(1);
    client->received.clear();
    // This push is made one second after the first and would be due at three seconds on its own.
    server->edit("ann", [](Role& role) { role.setProperty(TILI, 7); });
    client->settle();
    EXPECT_EQ(client->ids(), Ids{}) << "a push that comes unasked goes behind those held";
    clock.advance(1);
    client->settle();
    // Two seconds after the first push both arrive together. The later one joined the queue, and
    // the value 7 in the last shows that they were not swapped.
    EXPECT_EQ(client->ids(), (Ids{PropertyPush::msgId, PropertyPush::msgId}));
    EXPECT_EQ(valueIn(client->last<PropertyPush>().property, TILI), 7);
    server->command("", "late 0");
    // With no delay the usual order is back, the push before the reply.
    client->send(CommandRequest{"exp 1"});
    EXPECT_EQ(client->ids(), (Ids{PropertyPush::msgId, CommandReply::msgId}));
}

TEST_F(StandIn, ServesTheListUpdatesAndPayments) {
    Web& web = server->web();
    const std::string page = get(web.serverListUrl() + "?c=102&s1=3&s2=0&s3=0&p=1").body;
    for (const std::string& part : {std::string("\"pageTotal\":3"), std::string("last_list"),
                                    fmt::format("127.0.0.1:{}", server->port())})
        EXPECT_NE(page.find(part), page.npos) << part;

    // The offered package becomes version 200 on top of 199, and its size in kilobytes appears in
    // the version file as pkgtotal.
    web.offerPackage({.files = {{"res/note.json", "{}"}}, .kilobytes = 6000});
    EXPECT_EQ(get(web.updateRoot() + "kep/version.txt").body,
              R"({"pkg_version":200,"last_version":199,"pkgtotal":6000})");
    // Only the next request for this file fails, so the second download below gets the archive.
    web.failNext("update.zip");
    EXPECT_FALSE(get(web.updateRoot() + "kep/v200/update.zip").ok());
    const PackageInstaller installer(data.path() + "client", "res/version.json");
    // The installer reads the archive from its own path, so the download has to be stored there
    // before install() is called. An empty text again means success.
    writeFile(installer.archivePath(), get(web.updateRoot() + "kep/v200/update.zip").body);
    EXPECT_EQ(installer.install([](std::string_view) { return true; }), "");
    EXPECT_NE(readFile(data.path() + "client/res/version.json")->find("\"pkg_version\":200"),
              std::string::npos);

    const RoleDataReply role = client->enter("ann");
    // A payment for an unknown role is refused, so the id used next is taken from ann's login.
    EXPECT_FALSE(get(web.origin() + "/pay?roleId=9_9&money=30").ok());
    EXPECT_TRUE(get(web.origin() + "/pay?money=30&roleId=" + role.roleInfo.roleIdStr).ok());
    // The payment came in over the web side, and its money push reaches the game client only when
    // that is served.
    client->settle();
    EXPECT_GT(client->last<MoneyPush>().money.moneyZs, role.money.moneyZs);
}

}  // namespace
}  // namespace gb::dev
