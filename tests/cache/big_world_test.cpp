/*
 * Checks the big world's model: the player's own base, the fly charges, the collection tasks and
 * the vehicle in use. Each test stores a world through enter() and then drives the model by its
 * update methods or by a tick. State carries over from step to step within a test, so the order of
 * the calls matters.
 */
#include "cache/big_world.h"

#include "cache/player.h"
#include "cache/tick.h"
#include "conf/big_world/big_world.h"
#include "support/model_test.h"

namespace gb {
namespace {

class WorldModel : public ModelTest {
protected:
    // Both records lie on cell 5 and differ in role and image, which shows which of them the model
    // keeps. A failed ASSERT here leaves only this helper, not the test that called it.
    void enter(int planCount, int leftRecTime, std::vector<CollectTask> tasks = {}) {
        ASSERT_TRUE(world.setData({.maps = {{.gridId = 5, .crossRoleId = {1, 9}, .imgId = 100000101},
                                            {.gridId = 5, .crossRoleId = {1, 7}, .imgId = 100000102}},
                                   .mineGridId = 5,
                                   .planId = 101003,
                                   .planCount = planCount,
                                   .leftRecTime = leftRecTime,
                                   .mineTasks = std::move(tasks)}));
    }

    BigWorldcache& world = *cache().BigWorld;
};

TEST_F(WorldModel, TheOwnBaseIsACopyOfTheLastRecordOfItsCell) {
    enter(4, 0);
    EXPECT_EQ(world.getSelfGrild().crossRoleId, (Id64{1, 7}));
    world.updateRoleImageid({.imgId = 200000203});
    EXPECT_EQ(world.getSelfGrild().imgId, 200000203);
    world.updateBirth({.mineGridId = 401});
    EXPECT_EQ(world.getSelfGrild().gridId, 401);
    // Moving the own base to 401 leaves the stored record on cell 5, so the two are separate
    // objects.
    EXPECT_EQ(world.getData()->maps.at(5).gridId, 5);

    // A world without the own base's record is not stored.
    EXPECT_FALSE(world.setData({.mineGridId = 9}));
    // Still the cell set by updateBirth(), so the refused data changed nothing.
    EXPECT_EQ(world.getData()->mineGridId, 401);
}

TEST_F(WorldModel, TheFlyChargesComeBackOneAtATime) {
    struct Case {
        const char* what;
        int count, countdown, elapsed;
        int countAfter, countdownAfter;
    };
    // Four charges are full and one takes 3600 seconds. In the last row 10800 seconds pass with
    // 1000 left, yet the count rises only from 2 to 3 and the countdown stops at 0.
    constexpr Case cases[] = {
        {"full stands still", 4, 0, 1, 4, 0},
        {"a countdown starts at the full hour", 3, 0, 1, 3, 3599},
        {"the last second brings a charge", 3, 1, 1, 4, 0},
        {"a long pause brings one", 2, 1000, 3 * 3600, 3, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        enter(test.count, test.countdown);
        world.countDown(test.elapsed, 0, 4, 3600);
        EXPECT_EQ(world.getFlyCount(), test.countAfter);
        EXPECT_EQ(world.getleftRecTime(), test.countdownAfter);
    }
    // The next countdown begins on the following tick.
    world.countDown(1, 0, 4, 3600);
    EXPECT_EQ(world.getleftRecTime(), 3599);
}

TEST_F(WorldModel, TheTickWorksOutWhenEachCollectionEnds) {
    enter(4, 0,
          {{.gridId = 1,
            .collectStartTime = 1000,
            .lastColletTime = 1600,
            .collectNum = 100,
            .collectSumNum = 1000,
            .collectSpeed = 10000},
           {.gridId = 2, .collectStartTime = 1000, .collectSumNum = 1000},
           // Enough to pass 32 bits once multiplied.
           {.gridId = 3,
            .collectStartTime = 1000,
            .lastColletTime = 1000,
            .collectSumNum = 545000,
            .collectSpeed = 252315}});
    // The tick adds a second, so the tasks are measured at 2001.
    cache().Player->setSeverTime(2000);
    OneSecondTick tick;
    tick.G_onesecond();
    const std::vector<CollectTask>& tasks = *world.getMineTasks();
    // 600 seconds lie between the start and the last collection, and the remaining 1000 - 100 =
    // 900 units take 900 seconds at a speed of 10000.
    EXPECT_EQ(tasks[0].all, 600 + 900);
    EXPECT_EQ(tasks[0].past, 1001);
    // 1500 seconds in all less the 1001 that have passed.
    EXPECT_EQ(tasks[0].leftRecTime, 499);
    // Without a rate it never ends.
    EXPECT_EQ(tasks[1].all, 0);
    EXPECT_FALSE(tasks[1].leftRecTime);
    // 545000 * 10000 / 252315 is about 21599.98, and the fraction is cut off.
    EXPECT_EQ(tasks[2].all, 21599);

    world.setClear_leftRecTime();
    EXPECT_FALSE(world.getMineTasks()->front().leftRecTime);
    world.setMyTask({.gridX = 1, .gridY = 0}, 200);
    EXPECT_EQ(world.getMineTasks()->front().gridId, 1);
    world.setMyTask({.gridX = 0, .gridY = 0}, 200);
    // Neither task 1 nor task 2 stands before task 3 any longer.
    EXPECT_EQ(world.getMineTasks()->front().gridId, 3);
}

TEST_F(WorldModel, TheVehicleInUseFollowsTheChoiceOnceThereIsASled) {
    enter(4, 0);
    world.chooseVehicle(BigWorldcache::Vehicle::sled);
    // The sled is chosen but has no id yet, so the plane's id stays in use.
    EXPECT_EQ(world.getPlanId(), 101003);
    world.setSledId(201002);
    EXPECT_EQ(world.getPlanId(), 201002);
    EXPECT_EQ(world.getUseID(), sledLine);
    world.chooseVehicle(BigWorldcache::Vehicle::plane);
    EXPECT_EQ(world.getPlanId(), 101003);

    // The choice, the log and its tab outlive a new world.
    world.setPage(3);
    world.chooseVehicle(BigWorldcache::Vehicle::sled);
    enter(4, 0);
    EXPECT_EQ(world.getPage(), 3);
    EXPECT_EQ(world.vehicleChoice(), BigWorldcache::Vehicle::sled);
    EXPECT_EQ(world.getSledId(), 0);
}

}  // namespace
}  // namespace gb
