/*
 * Checks which pieces of the bag are chosen to replace worn ones, and how many rune slots a card
 * has open. The choice reads the worn gear and the bag from the cache, so each case clears both,
 * fills them from short Piece descriptions and compares the powers of what is chosen. The rune
 * check needs no cache, just a card record.
 */
#include "cache/worn.h"

#include "cache/equipment.h"
#include "cache/pack.h"
#include "conf/constants.h"
#include "conf/item.h"
#include "support/model_test.h"

namespace gb {
namespace {

/// At quality 6, serials 1 to 3 are suits and serial 4 is none.
struct Piece {
    int part, quality, serial, power;

    ItemPtr at(int index) const {
        // Part 2, quality 6, serial 1 becomes 112026001. Part and quality must stay single digits,
        // or they would spill into the digits beside them.
        const int mId = 112'000'000 + part * 10'000 + quality * 1000 + serial;
        return std::make_shared<ItemRecord>(ItemRecord{index, mId, 1, {{property_index::POWER, power}}});
    }
};

using Worn = ModelTest;

TEST_F(Worn, TheOneKeyChoiceTakesQualityThenSuitsThenPower) {
    const struct {
        const char* name;
        std::vector<Piece> worn, bag;
        std::vector<int> chosenPowers;
    } cases[] = {
        {"an empty bag", {{1, 5, 1, 10}}, {}, {}},
        {"a lower quality", {{1, 5, 1, 10}}, {{1, 4, 1, 99}}, {}},
        {"more and less power", {{1, 6, 4, 10}, {2, 6, 4, 10}}, {{1, 6, 4, 11}, {2, 6, 4, 9}}, {11}},
        {"a suit beats power", {}, {{1, 6, 4, 99}, {1, 6, 1, 1}, {2, 6, 1, 2}}, {1, 2}},
        {"one piece is no suit", {}, {{1, 6, 4, 99}, {1, 6, 1, 1}}, {99}},
        {"the stronger suit", {}, {{1, 6, 1, 1}, {2, 6, 1, 2}, {1, 6, 2, 3}, {2, 6, 2, 4}}, {3, 4}},
        {"a tie keeps the worn suit", {{1, 6, 2, 5}, {2, 6, 2, 5}}, {{1, 6, 1, 4}, {2, 6, 1, 6}}, {}},
        {"copies of worn suit pieces", {{1, 6, 1, 5}, {2, 6, 1, 5}}, {{1, 6, 1, 6}, {2, 6, 1, 4}}, {6}},
        {"tier after tier", {}, {{1, 6, 4, 1}, {1, 5, 1, 9}, {2, 4, 1, 2}}, {1, 2}},
    };
    for (const auto& [name, worn, bag, chosenPowers] : cases) {
        cache_.clear();
        for (const Piece& piece : worn)
            cache_.Equipment->updatePackData(piece.at(wearIndex(slot_range::wornEquipment, 3, piece.part)));
        int index = slot_range::bag;
        for (const Piece& piece : bag) cache_.Pack->addItem(piece.at(++index));
        std::vector<int> powers;
        for (const ItemPtr& piece : checkEquipOne(3)) powers.push_back(ItemConf::getPower(*piece));
        EXPECT_EQ(powers, chosenPowers) << name;
    }
}

TEST_F(Worn, RuneSlotsOpenAsTheCardEvolves) {
    constexpr int plain = 231005001;
    constexpr int ultimate = 231007010;
    const std::array<int, 4> cases[] = {{plain, 0, 4, 2}, {plain, 0, 5, 3}, {plain, 1, 0, 4},
                                        {plain, 2, 0, 5}, {plain, 3, 0, 6}, {ultimate, 0, 0, 6}};
    for (const auto& [mId, stage, steps, open] : cases) {
        const ItemRecord card{
            0, mId, 1, {{item_property::stage, stage}, {item_property::evolutionSteps, steps}}};
        for (int slot = 1; slot <= partCount; ++slot)
            EXPECT_EQ(isRuneSlotOpen(slot, card), slot <= open) << stage << "+" << steps << ", slot " << slot;
    }
}

}  // namespace
}  // namespace gb
