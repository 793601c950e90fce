/*
 * Two journeys log in as "veteran", drive the leader's screens by taps, and compare the texts
 * shown with the client's cache and the server's role. The first raises one line until the
 * currency runs short. The second trains a node, checks the tree's unlocking and drawing, then
 * resets it and compares the money with what was there at the start. Within a test the steps build
 * on each other, so one tap more or less changes the figures expected after it.
 */
#include "cache/fortune.h"
#include "cache/player.h"
#include "devserver/battle/battle.h"
#include "features/leader/role_xl_main.h"
#include "support/journey.h"

namespace gb {
namespace {

TEST_F(Journey, InheritingCostsBadgesAndRaisesPower) {
    loginAs("veteran");
    command("money 3 1000");
    // Read before the raise, since the last comparison needs the power without it.
    const int64_t power = cache().Player->getPower();
    tap("MainTopLayerView/Tab_2");
    tap("Button_2_0_0");
    EXPECT_EQ(text("Line_102/Text_power_gain"), "+81");

    tap("Line_102/Button_up");
    EXPECT_EQ(text("Line_102/Text_level"), "1/100");
    EXPECT_EQ(text("Line_102/Text_bonus"), "+27");
    // The 1000 granted less the 349 that the first raise cost leave 651.
    EXPECT_EQ(text("Line_105/Text_price"), "651/349");
    EXPECT_GT(cache().Player->getPower(), power);

    tap("Line_102/Button_up");
    EXPECT_EQ(takeToast(), tr("NO_ENOUGH_HZ"));
    EXPECT_EQ(text("Line_102/Text_level"), "1/100");
}

TEST_F(Journey, TrainingUnlocksNodesAndAResetPaysBack) {
    loginAs("veteran");
    const Money before = cache().Fortune->getFortuneInfo();
    // Asks the server's role rather than the screen, and afresh at each call, so it serves both
    // before and after the reset.
    const auto bonusOfFirstCard = [this] {
        int bonus = 0;
        edit([&bonus](dev::Role& role) { bonus = dev::armyOf(role).front().restraintBonus; });
        return bonus;
    };
    tap("MainTopLayerView/Tab_2");
    tap("Panel_clone_0");
    tap("Button_z");
    // With nothing trained yet, the reset only raises a toast; further down, the same button leads
    // to a confirmation.
    tap("Button_reset");
    EXPECT_EQ(takeToast(), tr("RES_PPP_51"));
    tap("Node_6");
    look("training-locked");
    EXPECT_FALSE(find("Button_train"));
    tap("RoleXLTips/Button_close");

    tap("Node_1");
    for (int step = 0; step < 10; ++step) tap("Button_train");
    run(2);
    look("training-node");
    tap("RoleXLTips/Button_close");
    EXPECT_EQ(text("Node_1/Text_level"), "10/30");
    EXPECT_EQ(text("Node_3/Text_level"), "0/100");
    EXPECT_TRUE(find("Node_4/Image_lock"));
    look("training-tree");
    // The tree takes the screen's height, and each line still runs from one node's middle to the other's.
    const std::pair<int, int> joints[] = {{1, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 6}};
    for (size_t line = 0; line < std::size(joints); ++line) {
        const Node& picture = node(fmt::format("RoleXLMain/Line_{}", line + 1));
        const Size size = picture.size();
        // The ends are the middles of the picture's left and right edges; toWorld brings in its
        // rotation and scale.
        const Vec2 from = picture.toWorld({0, size.height / 2});
        const Vec2 to = picture.toWorld({size.width, size.height / 2});
        const auto middle = [this](int slot) {
            return node(fmt::format("RoleXLMain/Node_{}", slot)).worldBounds().center();
        };
        const auto [start, end] = joints[line];
        // A picture may run either way along its joint, so both pairings are measured and the
        // smaller sum of the two ends' distances counts.
        const float apart = std::min((from - middle(start)).length() + (to - middle(end)).length(),
                                     (to - middle(start)).length() + (from - middle(end)).length());
        EXPECT_LT(apart, 4) << "line " << line + 1;
    }
    EXPECT_EQ(bonusOfFirstCard(), 500);
    // The second tab has a tree of its own: the ten levels of the first must not show there.
    tap("RoleXLMain/Tab_2");
    EXPECT_EQ(text("Node_1/Text_level"), "0/30");
    tap("RoleXLMain/Tab_1");

    tap("Button_reset");
    look("training-reset");
    tap("Button_sure");
    EXPECT_TRUE(find("Node_3/Image_lock"));
    EXPECT_EQ(bonusOfFirstCard(), 0);
    // The ten steps are paid back in full, while the reset itself takes 100 of the other currency.
    EXPECT_EQ(cache().Fortune->getSjy(), before.moneySjy);
    EXPECT_EQ(cache().Fortune->getZs(), *before.moneyZs - 100);
    tap("RoleXLMain/Button_close");
    EXPECT_TRUE(find("FormationView/Leader"));
}

}  // namespace
}  // namespace gb
