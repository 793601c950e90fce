/*
 * Checks equipment numbers piece by piece, then by suit, then by the groups offered for composing.
 * A piece carries a strengthening and a refining level, and its stats are the sum of the item and
 * one row for each. The group test puts items in the pack and collects the candidates afresh on
 * each call.
 */
#include "cache/equipment_stats.h"

#include "cache/pack.h"
#include "cache/workshop.h"
#include "conf/equipment/growth.h"
#include "conf/equipment/suit.h"
#include "support/model_test.h"

namespace gb {
namespace {

using EquipmentStats = ModelTest;

constexpr int purpleCrown = 112014001;

TEST_F(EquipmentStats, APieceIsWorthItsItemAndBothItsRows) {
    const ItemRecord piece{.mId = purpleCrown};
    EXPECT_EQ(G_getEquipPro(piece), (StatSum{50, 600, 63}));
    EXPECT_EQ(G_getEquipPro(pieceAt(piece, 10, 1)), (StatSum{114, 1464, 149}));
    EXPECT_EQ(G_getEquipPro(pieceAt(piece, 25, 5)),
              (StatSum{50 + 49 + 227, 600 + 648 + 3025, 63 + 65 + 303}));
    EXPECT_EQ(G_getEquipPro(pieceAt({.mId = 1}, 3, 3)), StatSum{});
    EXPECT_EQ(strengthenPrice(pieceAt(piece, 1, 0)), 6);
    EXPECT_EQ(refinePrice(piece), 3067);
    EXPECT_EQ(refinePrice(pieceAt(piece, 0, 5)), 0);
    EXPECT_EQ(conf().EquipmentJh->getPower(44005), 302);
}

TEST_F(EquipmentStats, ASuitGivesEveryTierThatItsWornPiecesReach) {
    constexpr int suit = 601004;
    EXPECT_EQ(conf().Suit->getEquipmentIdList(suit),
              (std::vector{112023001, 112043001, 112053001, 112063001}));
    EXPECT_EQ(conf().Suit->getEquipmentNameList(suit).at(2), "攻击 +10%  生命 +8%  命中 +45");
    // Tiers add up: two pieces give 7, a third adds no attack, and the fourth brings 10 more,
    // making 17.
    for (const auto& [worn, attack] : {std::pair(1, 0), {2, 7}, {3, 7}, {4, 17}}) {
        PropertyMap bonuses;
        addSuitBonuses(bonuses, conf().Suit->getEquipmentPropertyList(suit), worn);
        EXPECT_EQ(bonuses.get(202), attack) << worn;
    }
}

TEST_F(EquipmentStats, AnAutoGroupIsTheFiveLeastRaisedAndAllUntouched) {
    auto add = [slot = slot_range::bag](int strengthened) mutable {
        cache().Pack->addItem(
            std::make_shared<ItemRecord>(pieceAt({++slot, purpleCrown, 1}, strengthened, 0)));
    };
    const auto groups = [] {
        ItemsByQuality candidates = workshopCandidates(pack_type::EQUIPMENT, mayCompose);
        return searchAutoGroups(candidates);
    };
    // The first of the five is raised, so only four are untouched and no group forms. After the
    // sixth is added, the raised piece in slot bag + 1 is left out and the group begins at bag +
    // 2.
    for (const int level : {1, 0, 0, 0, 0}) add(level);
    EXPECT_TRUE(groups().empty());
    add(0);
    EXPECT_EQ(groups().at(4).front()->index, slot_range::bag + 2);
}

}  // namespace
}  // namespace gb
