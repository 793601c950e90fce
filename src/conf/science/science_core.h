#pragma once

#include <string>

#include "conf/base_conf.h"
#include "conf/item_record.h"
#include "engine/base/flat_map.h"

namespace gb {

/// A card item that the science core collects.
struct ScienceCardRow {
    /// A card's step once its box has been claimed.
    static constexpr int claimedStep = 5;
    /// Tuples {property id, value}.
    using Bonuses = std::vector<std::array<int, 2>>;

    int id = 0;
    /// The stages that its slots take.
    std::vector<int> cons;
    /// For each step: all that the card gives by then, and what that slot adds.
    std::vector<Bonuses> property, property_before;
    std::vector<Reward> award;

    int star() const;
    int slotCount() const { return star() == 1 ? 1 : 4; }
    /// Adds what the card gives at that step to `sum`.
    void addBonuses(int step, PropertyMap& sum) const;
    /// Whether the card is an untouched, idle copy at the stage of that slot. Slots count from 1.
    bool accepts(const ItemRecord& card, int slot) const;
};
BOOST_DESCRIBE_STRUCT(ScienceCardRow, (), (id, cons, property, property_before, award))

struct ScienceStarRow {
    int id = 0;
    /// The player level that it needs.
    int lv = 0;
    int total_exp = 0;
    std::vector<Reward> award;
    /// Its other condition.
    std::string dec;
};
BOOST_DESCRIBE_STRUCT(ScienceStarRow, (), (id, lv, total_exp, award, dec))

class ScienceCoreConf : public BaseConf {
public:
    ScienceCoreConf();

    const Table<ScienceCardRow>& getMainConfig() const { return cards_; }
    const Table<ScienceStarRow>& getAwardConfig() const { return stars_; }
    const ScienceCardRow* getInfo(int cardId) const { return cards_.find(cardId); }
    const ScienceStarRow* getAwardInfo(int star) const { return stars_.find(star); }
    std::vector<const ScienceCardRow*> cardsOf(int star) const;
    /// The highest star that a player of that level has opened, given each star's experience.
    int highestOpenStar(const FlatMap<int32_t, int32_t>& starExp, int level) const;

private:
    Table<ScienceCardRow> cards_;
    Table<ScienceStarRow> stars_;
};

}  // namespace gb
