#include "devserver/role.h"
#include "message/battle.h"
#include "message/island.h"
#include "message/mail.h"
#include "support/stand_in_test.h"

namespace gb::dev {
namespace {

/// Bot 1's second island is guarded, bot 2's is robbed bare and bot 3's lies idle.
constexpr Id64 guarded{0, 1}, exhausted{0, 2}, idle{0, 3};
// An expedition with this crystal starts without the tests giving ann one first.
constexpr int card = 231005001, freeCrystal = 221015050;

class IslandRaids : public StandInTest {
protected:
    IslandRaids() {
        server->command("ann", "level 40");
        ann->settle();
        own = server->role("ann").profile().id;
    }

    // The type decides how the id is read: a role for chosenTarget and view, a report mail for
    // byMail. With anyRole the name picks the target, or chance does under randomTarget.
    IslandsReply islandsOf(Id64 roleId, std::string name = "", IslandsAsk type = IslandsAsk::chosenTarget) {
        return ann->ask<IslandsReply>(IslandsRequest{roleId, std::move(name), type});
    }
    // Islands are numbered from 1 here but listed from 0 in wkList, so raid(guarded, 1) changes
    // wkList[0].
    IslandRaidReply raid(Id64 target, int daoId) {
        return ann->ask<IslandRaidReply>(IslandRaidRequest{target, daoId});
    }

    Id64 own;
};

TEST_F(IslandRaids, TargetsAreFoundByNameIdOrChanceAndShowWhatTheyWouldYield) {
    const IslandsReply byName = islandsOf(anyRole, "凌霄");
    ASSERT_EQ(byName.status, status::ok);
    EXPECT_EQ(byName.roleId, guarded);
    EXPECT_EQ(byName.roleName, "1#凌霄") << "a bot's sex stands before its name";
    ASSERT_EQ(byName.wkList.size(), 2u);
    EXPECT_GT(byName.wkList[0].atkAward, 0);
    // The guard stands on the second island, index 1; the raids below go to the first.
    EXPECT_EQ(byName.wkList[1].cheerName, "北辰");

    EXPECT_EQ(islandsOf(anyRole, "无此人").status, island_status::noSuchPlayer);
    // at() throws if the second island is missing from the reply, where [] would read past the
    // end.
    EXPECT_EQ(islandsOf(exhausted).wkList.at(1).bqdCount, 2) << "robbed as often as it may be";
    EXPECT_EQ(islandsOf(idle).wkList.at(1).atkAward, 0) << "nothing to take while idle";
    // One draw could miss ann by luck, so ten are made; each must find somebody and none may find
    // her.
    for (int draw = 0; draw < 10; ++draw) {
        const IslandsReply chance = islandsOf(anyRole, "", IslandsAsk::randomTarget);
        ASSERT_EQ(chance.status, status::ok);
        EXPECT_NE(chance.roleId, own);
    }
}

TEST_F(IslandRaids, AWonRaidPaysMarksTheIslandAndMailsTheOwnerWhoseRevengeFindsTheRaider) {
    // Settles the coming fight, so that the gain checked below does not hang on chance.
    server->command("ann", "battle win");
    // The count is compared with its own earlier value, so the bot's island need not start
    // unrobbed.
    const int before = islandsOf(guarded).wkList[0].bqdCount;
    const IslandRaidReply won = raid(guarded, 1);
    ASSERT_EQ(won.status, status::ok);
    EXPECT_GT(won.gotCount, 0);
    const IslandsReply after = islandsOf(guarded);
    EXPECT_EQ(after.qdCount, 1);
    EXPECT_EQ(after.wkList[0].bqdCount, before + 1);

    // The robbed side: a bot robs ann, who is mailed the report and can find the raider through it.
    int cardIndex = 0;
    // The expedition asks for the index of a card that the role holds, not its table number, so
    // the new card's index is carried out through the capture.
    server->edit("ann", [&](Role& role) { cardIndex = role.create(card).index; });
    ASSERT_EQ(ann->ask<ExpeditionStartReply>(ExpeditionStartRequest{1, freeCrystal, cardIndex}).status,
              status::ok);
    // An hour makes the first step due; until then the island holds nothing and island-rob is
    // refused.
    clock.advance(3600);
    // An empty answer means that the command worked; a refusal comes back as text.
    EXPECT_EQ(server->command("ann", "island-rob"), "");
    ann->settle();
    EXPECT_EQ(server->role("ann").property(property_index::REAND_DIG_FUCHOU), 1);
    const auto mails = ann->ask<MailPageReply>(MailPageRequest{.pateCount = 20, .stype = 2, .pageIndex = 1});
    const auto report =
        std::ranges::find(mails.mailInfos, int32_t(mail_kind::islandReport), &MailRecord::mtype);
    ASSERT_NE(report, mails.mailInfos.end());
    // The mail's id goes where a role's id usually does, and byMail makes the server look up the
    // raider behind that report.
    const IslandsReply raider = islandsOf(report->mailId, "", IslandsAsk::byMail);
    ASSERT_EQ(raider.status, status::ok);
    EXPECT_EQ(raider.roleId, guarded);
    EXPECT_EQ(islandsOf(own, "", IslandsAsk::view).wkList[0].bqc, 1);
}

TEST_F(IslandRaids, TheVeteransOwnReportMailAlsoNamesItsRaider) {
    // The veteran already has the report on entering, so no robbery has to be staged here.
    BareClient veteran(*server);
    veteran.enter("veteran");
    const auto mails =
        veteran.ask<MailPageReply>(MailPageRequest{.pateCount = 20, .stype = 2, .pageIndex = 1});
    const auto report =
        std::ranges::find(mails.mailInfos, int32_t(mail_kind::islandReport), &MailRecord::mtype);
    ASSERT_NE(report, mails.mailInfos.end());
    const auto raider = veteran.ask<IslandsReply>(IslandsRequest{report->mailId, "", IslandsAsk::byMail});
    EXPECT_EQ(raider.status, status::ok);
    EXPECT_EQ(raider.roleId, guarded);
}

TEST_F(IslandRaids, ARaiderTakesOnlyWhatTheIslandHoldsAndItLeavesTheOwnersCollection) {
    int cardIndex = 0;
    server->edit("ann", [&](Role& role) { cardIndex = role.create(card).index; });
    ASSERT_EQ(ann->ask<ExpeditionStartReply>(ExpeditionStartRequest{1, freeCrystal, cardIndex}).status,
              status::ok);
    // Asks again at each call, so that every reading follows the clock, the robberies and the
    // collections made since the last one.
    const auto island = [&] { return ann->ask<IslandDetailReply>(IslandDetailRequest{own, 1}); };
    // Robs the island and reads the loot from the newest log entry, where it stands after the last
    // #: 40109#x#250 would give 250. The entry is copied because the reply it comes from is gone
    // at the end of the statement.
    const auto robbed = [&] {
        EXPECT_EQ(server->command("ann", "island-rob"), "");
        const std::string entry = island().genEvents.back();
        EXPECT_TRUE(entry.starts_with("40109#")) << entry;
        return std::stoi(entry.substr(entry.rfind('#') + 1));
    };
    // Read before anything is earned, as the base for both gold checks below.
    const int gold = server->role("ann").balance(Currency::gold);

    // Before the first step is due the island holds nothing, and a raider finds nothing to take.
    EXPECT_EQ(server->command("ann", "island-rob"), "the island holds nothing to take");
    EXPECT_EQ(island().loseCount, 0);
    EXPECT_EQ(islandsOf(own).wkList[0].atkAward, 0) << "nothing for a raider either";

    clock.advance(3600);
    // The whole step is noted before the robbery, since awardJb afterwards shows just what is
    // left.
    const int step = island().awardJb;
    ASSERT_GT(step, 0);
    const int offered = islandsOf(own).wkList[0].atkAward;
    EXPECT_GT(offered, 0);
    EXPECT_LE(offered, step);
    const int taken = robbed();
    // The list's offer and the robbery must agree, so the amount shown to a raider is the amount
    // taken.
    EXPECT_EQ(taken, offered);
    const IslandDetailReply after = island();
    EXPECT_EQ(after.awardJb, step - taken) << "what the raider took has left the island";
    EXPECT_EQ(after.loseCount, 1);
    // The owner is paid what is left: from a step of 1000 with 200 taken, awardJb falls to 800 and
    // collecting adds 800 gold.
    ASSERT_EQ(ann->ask<ExpeditionCollectReply>(ExpeditionCollectRequest{1}).status, status::ok);
    EXPECT_EQ(server->role("ann").balance(Currency::gold), gold + step - taken);
    EXPECT_EQ(island().awardJb, 0);
    EXPECT_EQ(server->command("ann", "island-rob"), "the island holds nothing to take") << "just collected";
    // A refused robbery changes neither the loss count nor the owner's gold.
    EXPECT_EQ(island().loseCount, 1);
    EXPECT_EQ(server->role("ann").balance(Currency::gold), gold + step - taken);
    // The loss belongs to the step that was robbed and is not carried into the next one.
    clock.advance(3600);
    EXPECT_EQ(island().awardJb, step) << "the next step is whole again";
}

TEST_F(IslandRaids, RaidsAreRefusedOnOneselfOnABareIslandAndPastTheDailyLimit) {
    EXPECT_EQ(raid(own, 1).status, battle_status::islandProtected);
    islandsOf(exhausted);
    EXPECT_EQ(raid(exhausted, 2).status, battle_status::islandPlundered);
    EXPECT_EQ(raid(idle, 2).status, battle_status::islandGone);
    // Lost raids use up the daily limit too. They are lost on purpose: wins would raise the
    // island's robbed count and could leave it bare before the tenth raid. All ten are accepted,
    // so the three refusals above cost no attempt.
    for (int robbed = 0; robbed < 10; ++robbed) {
        server->command("ann", "battle lose");
        ASSERT_EQ(raid(guarded, 1).status, status::ok) << robbed;
    }
    EXPECT_EQ(raid(guarded, 1).status, battle_status::noRaidsLeft);
}

TEST_F(IslandRaids, OnlyTheNextIslandsGuardianFightsAndAWinOpensIt) {
    // A guardian's number is 900100 plus its island's, so this one guards island 3 and is refused
    // while island 2 is still closed.
    EXPECT_NE(ann->ask<IslandGuardFightReply>(IslandGuardFightRequest{900103}).status, status::ok);
    server->command("ann", "battle lose");
    ASSERT_EQ(ann->ask<IslandGuardFightReply>(IslandGuardFightRequest{900102}).status, status::ok);
    // A lost fight is still answered with ok; the loss shows in the map, which keeps its single
    // island.
    EXPECT_EQ(islandsOf(own, "", IslandsAsk::view).wkList.size(), 1u);
    // Every guardian's army is made of cards that the table has.
    for (int daoId = 2; daoId <= islandCount; ++daoId) {
        // The outcome is set anew before each guardian. Island 2 is opened by beating 900102,
        // after which the map lists two islands, the newest one last and idle.
        server->command("ann", "battle win");
        ASSERT_EQ(ann->ask<IslandGuardFightReply>(IslandGuardFightRequest{900100 + daoId}).status,
                  status::ok);
        const IslandsReply opened = islandsOf(own, "", IslandsAsk::view);
        ASSERT_EQ(opened.wkList.size(), size_t(daoId));
        EXPECT_EQ(opened.wkList.back().state, island_state::idle);
    }
    EXPECT_NE(ann->ask<IslandGuardFightReply>(IslandGuardFightRequest{900107}).status, status::ok);
}

}  // namespace
}  // namespace gb::dev
