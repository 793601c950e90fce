/*
 * Checks an expedition on ann's first island from dispatch to the last collection, along with its
 * speed-up. The fixture gives her one card at a fixed level, and the expected yields are worked
 * out from that card's bonus. A test starts an expedition, moves the clock by whole hours to bring
 * steps due, and collects them, comparing the island's record and log with the change in her
 * balance. The island must be idle before a start is accepted, so the order of starts and
 * collections matters.
 */
#include "message/island.h"
#include "devserver/role.h"
#include "support/stand_in_test.h"

namespace gb::dev {
namespace {

constexpr int card = 231005001;
/// The first of the gold crystals needs no stock; the third does.
constexpr int freeCrystal = 221015050, boughtCrystal = 221015052;
constexpr int64_t hour = 3600;
/// At this level the card's bonus, 11.395%, is rounded up to 11.40%.
constexpr int roundingLevel = 4;

class IslandRules : public StandInTest {
protected:
    IslandRules() {
        server->edit("ann", [&](Role& role) {
            ItemRecord& created = role.create(card);
            // The level is set before any expedition starts, because the expected 1140, 5570, 6
            // and 56 all rest on the bonus at this level.
            created.propertys[property_index::LV] = roundingLevel;
            cardIndex = created.index;
        });
        ann->settle();
        own = server->role("ann").profile().id;
    }

    // Keeps the record part of the reply, for the first of ann's own islands.
    IslandRecord island() { return ann->ask<IslandDetailReply>(IslandDetailRequest{own, 1}); }
    // Moves on from the present time, so waits in a row add up.
    void wait(int64_t seconds) { clock.set(clock.now() + seconds); }

    int cardIndex = 0;
    Id64 own;
};

TEST_F(IslandRules, IdleIslandsAreToldWithoutLookingUpACrystalTheyDoNotHold) {
    ASSERT_EQ(ann->ask<IslandsReply>(IslandsRequest{own, "", IslandsAsk::view}).status, status::ok);
    EXPECT_EQ(island().awardJb, 0);
    // Checked last, because both the map and the detail request have to be answered before the log
    // can show whether either looked for a crystal.
    EXPECT_FALSE(logs.logged("没有这个配置")) << "an idle island has no crystal to look up";
}

TEST_F(IslandRules, AnExpeditionPaysInThreeStepsAndCollectingTheLastFreesTheIsland) {
    const IslandsReply map = ann->ask<IslandsReply>(IslandsRequest{own, "", IslandsAsk::view});
    ASSERT_EQ(map.status, status::ok);
    ASSERT_EQ(map.wkList.size(), 1u);
    EXPECT_EQ(map.wkList[0].state, island_state::idle);

    // The refusal must leave the island and the card free, or the start that follows would find
    // the island busy.
    EXPECT_EQ(ann->ask<ExpeditionStartReply>(ExpeditionStartRequest{1, boughtCrystal, cardIndex}).status,
              island_status::notEnoughCrystal);
    ASSERT_EQ(ann->ask<ExpeditionStartReply>(ExpeditionStartRequest{1, freeCrystal, cardIndex}).status,
              status::ok);
    EXPECT_EQ(ann->ask<ExpeditionStartReply>(ExpeditionStartRequest{1, freeCrystal, cardIndex}).status,
              island_status::islandBusy);
    IslandRecord running = island();
    // Three steps of an hour each leave 10800 seconds to run, with no step waiting yet.
    EXPECT_EQ(std::tuple(running.state, running.cardId, running.awardState, running.lastTime),
              std::tuple(island_state::running, card, 0, int32_t(3 * hour)));
    EXPECT_GT(running.cardAdd, 0);
    // The bonus is held in hundredths of a percent: 11.395% is rounded to 11.40% and kept as 1140.
    EXPECT_EQ(running.cardAdd, 1140) << "11.40%, as the dispatch screen shows it";
    EXPECT_EQ(ann->ask<ExpeditionCollectReply>(ExpeditionCollectRequest{1}).status, island_status::islandBusy)
        << "nothing waits yet";

    wait(hour);
    running = island();
    EXPECT_EQ(std::tuple(running.awardState, running.nextAwardTime), std::tuple(1, int32_t(hour)));
    ASSERT_GT(running.awardJb, 0);
    EXPECT_TRUE(running.genEvents.back().starts_with("40102#"));
    // The base for both gold checks, the one after the first collection and the one after the
    // last.
    const int gold = server->role("ann").balance(Currency::gold);
    // Collecting midway empties the island but does not end the expedition, so the state stays
    // running.
    const ExpeditionCollectReply first = ann->ask<ExpeditionCollectReply>(ExpeditionCollectRequest{1});
    EXPECT_EQ(std::tuple(first.state, first.awardState, first.awardJb),
              std::tuple(island_state::running, 0, 0));
    EXPECT_EQ(server->role("ann").balance(Currency::gold), gold + running.awardJb);

    // Two hours were left, so five go well past the end. One step is already collected and two are
    // waiting, yet awardState reads 3: it tells how far the expedition has come, not how many
    // steps remain to be collected.
    wait(5 * hour);
    EXPECT_EQ(island().awardState, 3) << "the card stands still after the last step";
    const ExpeditionCollectReply last = ann->ask<ExpeditionCollectReply>(ExpeditionCollectRequest{1});
    // The last collection clears the card and the crystal, which makes both the island and the
    // card free for another start.
    EXPECT_EQ(std::tuple(last.state, last.cardId, last.mId), std::tuple(island_state::idle, 0, 0));
    EXPECT_EQ(server->role("ann").balance(Currency::gold), gold + 5570) << "5000 with 11.40%, as previewed";
}

TEST_F(IslandRules, TheStepsComeToTheYieldThatTheDispatchScreenPreviewed) {
    // The base yield with the card's 11.40%, a half going up; small yields lost most to rounding each step
    // down.
    const struct {
        int crystal;
        Currency paid;
        // With the bonus, 5000 gold come to 5570, 5 diamonds to 5.57 and so 6, and 50 badges to
        // 55.7 and so 56.
        int previewed;
    } cases[] = {{freeCrystal, Currency::gold, 5570},
                 {221015055, Currency::diamonds, 6},
                 {221015060, Currency::badges, 56}};
    for (const auto& [crystal, paid, previewed] : cases) {
        // Accepted in the second and third cases because the case before collected its last step
        // and freed the island.
        ASSERT_EQ(ann->ask<ExpeditionStartReply>(ExpeditionStartRequest{1, crystal, cardIndex}).status,
                  status::ok);
        const int before = server->role("ann").balance(paid);
        // The log outlives an expedition, so counting begins behind the entries of earlier cases.
        const size_t earlier = island().genEvents.size();
        int logged = 0;
        for (int step = 0; step < 3; ++step) {
            wait(hour);
            const std::vector<std::string> events = island().genEvents;
            // The log is summed once, in the third round, when all three steps are in it; summing
            // in each round would count the first steps again.
            for (size_t i = earlier; step == 2 && i < events.size(); ++i) {
                if (events[i].starts_with("40102#"))
                    logged += std::stoi(events[i].substr(events[i].rfind('#') + 1));
            }
            ASSERT_EQ(ann->ask<ExpeditionCollectReply>(ExpeditionCollectRequest{1}).status, status::ok);
        }
        // Three equal shares of 5.57 diamonds, each rounded down, would pay 1 + 1 + 1 = 3. The
        // test therefore fixes the sum and leaves open how it is split between the steps.
        EXPECT_EQ(server->role("ann").balance(paid) - before, previewed) << crystal;
        EXPECT_EQ(logged, previewed) << crystal << ": the log's steps";
    }
}

TEST_F(IslandRules, ASpeedUpBringsThePendingStepWithinTheVipAllowance) {
    ASSERT_EQ(ann->ask<ExpeditionStartReply>(ExpeditionStartRequest{1, freeCrystal, cardIndex}).status,
              status::ok);
    EXPECT_EQ(ann->ask<SpeedUpPriceReply>(SpeedUpPriceRequest{1}).status, island_status::noSpeedUpLeft)
        << "none at VIP 0";

    // Both are needed: the VIP level allows the speed-up, and a known 1000 diamonds lets its price
    // be checked.
    server->edit("ann", [](Role& role) {
        role.setProperty(property_index::VIPLV, 1);
        role.setBalance(Currency::diamonds, 1000);
    });
    ann->settle();
    // Asked first, since the quoted yield and cost are what the speed-up is then held to.
    const SpeedUpPriceReply price = ann->ask<SpeedUpPriceReply>(SpeedUpPriceRequest{1});
    ASSERT_EQ(price.status, status::ok);
    EXPECT_GT(price.speedCount, 0);
    const ExpeditionSpeedUpReply sped = ann->ask<ExpeditionSpeedUpReply>(ExpeditionSpeedUpRequest{1});
    ASSERT_EQ(sped.status, status::ok);
    // One step is skipped: the time left falls from three hours to two and the step's gold waits
    // on the island, still to be collected.
    EXPECT_EQ(std::tuple(sped.awardState, sped.awardJb, sped.lastTime),
              std::tuple(1, price.awardMoney, int32_t(2 * hour)));
    EXPECT_EQ(server->role("ann").balance(Currency::diamonds), 1000 - price.speedMoney);
}

}  // namespace
}  // namespace gb::dev
