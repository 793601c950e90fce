/*
 * Checks rules that work on item ids, flags and head codes through free functions. The compose
 * check reads the bag in the cache, so each of its cases loads a bag first; the others work on
 * their arguments alone.
 */
#include "cache/card_stats.h"
#include "cache/pack.h"
#include "cache/red_points.h"
#include "conf/head_code.h"
#include "support/model_test.h"

namespace gb {
namespace {

using SharedRules = ModelTest;

constexpr int quality3Card = 231003001;
constexpr int quality4Card = 231004001;
constexpr int quality5Card = 231005001;
constexpr int quality7Card = 231007001;
constexpr int quality5Piece = 112015001;

// Gives each item a slot of its own, counting up from firstIndex. Groups joined into one bag need
// ranges that do not meet, or a later record would replace an earlier one.
std::vector<ItemInfo> many(int count, int mId, int firstIndex, PropertyList propertys = {}) {
    std::vector<ItemInfo> items;
    for (int i = 0; i < count; ++i) items.push_back({firstIndex + i, mId, 1, propertys});
    return items;
}

TEST_F(SharedRules, FiveUntouchedCardsOrPiecesOfOneQualityBelowTheTopCanBeComposed) {
    const auto with = [](std::initializer_list<std::vector<ItemInfo>> groups) {
        std::vector<ItemInfo> bag;
        for (const auto& group : groups) bag.insert(bag.end(), group.begin(), group.end());
        return bag;
    };
    // Five of one quality are needed, and a raised level, a battle slot or a refine level takes an
    // item out of the count: four plain cards and one at level 2 are not enough. Quality 7 is the
    // top, so five of those give false.
    const std::pair<std::vector<ItemInfo>, bool> cases[] = {
        {with({many(4, quality3Card, 200001), many(1, quality4Card, 200010)}), false},
        {with({many(4, quality3Card, 200001), many(1, quality3Card, 200010, {{property_index::LV, 2}})}),
         false},
        {with({many(4, quality3Card, 200001),
               many(1, quality3Card, 200010, {{item_property::battleSlot, 1}})}),
         false},
        {with({many(5, quality3Card, 200001)}), true},
        {with({many(5, quality7Card, 200001)}), false},
        {with({many(4, quality5Piece, 400001),
               many(1, quality5Piece, 400010, {{item_property::refineLevel, 1}})}),
         false},
        {with({many(5, quality5Piece, 400001)}), true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A load adds to what the bag holds, so each case starts by resetting it.
        cache().Pack->init();
        cache().Pack->setPackInfo(cases[i].first);
        EXPECT_EQ(G_IsCompose(), cases[i].second) << i;
    }
}

TEST_F(SharedRules, FlagsHeadCodesAndFusionChecksReadTheirDigits) {
    // The flags are decimal digits counted from the right, starting at 0: in 10110 the digits 1
    // and 4 are lit, digit 0 is not, and an index past the last digit reads as unlit.
    for (const auto& [index, lit] : {std::pair{1, true}, {0, false}, {4, true}, {5, false}})
        EXPECT_EQ(G_getRedPointAtIdx(10110, index), lit) << index;

    // The code splits as 1|10|05|02|12 into sex, VIP level, dw, power and icon. The picture number
    // joins sex and the two-digit icon, 1 and 12 giving 112.
    const HeadCode head = G_Split_Back(110050212);
    EXPECT_EQ(std::tuple(head.sex, head.vip, head.dw, head.power, head.icon, head.icon_img),
              std::tuple(1, 10, 5, 2, 12, std::string("res/head/112.png")));
    EXPECT_EQ(std::pair(G_Split_Back(150000).sex, G_GetHeadIcon(150000)),
              std::pair(2, std::string("res/head/200.png")));
    EXPECT_EQ(G_GetHeadIcon(250000), "res/head/100.png");

    // Quality is tested along with the stage: quality 4 fails even at stage 1, and quality 5
    // passes at stage 1 but not at stage 0.
    EXPECT_EQ(G_isHeCompose(quality4Card, 1), ComposeCheck::qualityTooLow);
    EXPECT_EQ(G_isHeCompose(quality5Card, 0), ComposeCheck::notAtThisStage);
    EXPECT_EQ(G_isHeCompose(quality5Card, 1), ComposeCheck::possible);
}

}  // namespace
}  // namespace gb
