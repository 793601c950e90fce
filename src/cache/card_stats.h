#pragma once

#include <string>

#include "conf/constants.h"
#include "conf/item_record.h"
#include "conf/item_row.h"
#include "conf/stat_sum.h"

// What the tables say of a card. Only `G_CardisEqualToHero` looks at the player.

namespace gb {

struct CardEvoRow;

inline constexpr int stepsPerStage = 10;
inline constexpr int lastCardStage = 3;
/// Cards below this quality are only material.
inline constexpr int lowestGrowingQuality = 4;

inline int cardLevel(const ItemRecord& card) {
    return card.propertys.get(property_index::LV, 1);
}
/// From 0.
inline int cardStage(const ItemRecord& card) {
    return card.propertys.get(item_property::stage);
}
inline int cardStep(const ItemRecord& card) {
    return card.propertys.get(item_property::evolutionSteps);
}
inline bool isFielded(const ItemRecord& card) {
    return card.propertys.get(item_property::battleSlot) > 0;
}
inline bool isPartner(const ItemRecord& card) {
    return card.propertys.get(item_property::partnerSlot) > 0;
}
/// An empty row for an unknown id.
const ItemRow& itemRowOf(int mId);
int itemQualityOf(int mId);
/// A copy at another stage and step.
ItemRecord cardAt(ItemRecord card, int stage, int step);

bool G_is7sCard(int mId);
/// Whether it has a successor by ultimate evolution.
bool G_isNextCard(const ItemRecord& card);
bool G_CardisMax(const ItemRecord& card);
/// Whether it can gain no level now.
bool G_CardisEqualToHero(const ItemRecord& card);
/// Whether something has been spent on it, so that it should be reborn before it is consumed.
bool isRaisedCard(const ItemRecord& card);
/// How many of the card's talents, from the first, are in force.
int openTalentCount(int stage, int step);

std::optional<float> G_CardScale(int imageCode);
std::optional<float> G_GardChange(const ItemRecord& card);

/// The stats and the power that the card table gives the item's form at a stage.
PropertyMap formProperties(int mId, int stage);
StatSum G_getCardPro(const ItemRecord& card);
/// What the card's level adds to its attack, hit points and power. No percentage raises it, so a level-up
/// adds exactly the change of these to what the card shows.
StatSum levelStats(const ItemRecord& card);
/// What the card would gain by reaching `level`.
StatSum levelGain(const ItemRecord& card, int level);

// Experience.

/// What the card's line has gathered at that level; 0 past its top.
int cardExpAt(const ItemRecord& card, int level);
/// The level that `exp` more would give it, up to its `max_lvl`.
int levelReachedWith(const ItemRecord& card, int64_t exp);

// Composing: from quality 5 on, a card grows by consuming cards of listed kinds.

enum class ComposeCheck { possible = 0, qualityTooLow = 1, notAtThisStage = 2 };
ComposeCheck G_isHeCompose(int mId, int stage);
inline bool canCompose(const ItemRecord& card) {
    return G_isHeCompose(card.mId, cardStage(card)) == ComposeCheck::possible;
}

/// The row number that follows the last stage: its step 10.
inline constexpr int finalComposeRow = 4;
/// The row that caps the card's count now; null when there is none.
const CardEvoRow* composeCapRow(const ItemRecord& card);
int composeCap(const ItemRecord& card);
/// The key of the kind's row after `count` of it; nothing for a kind that the card does not eat.
std::optional<int> composeKey(int mId, int kind, int count);
/// The gold for the next card of a kind of which it has eaten `count`.
int composePrice(int mId, int kind, int count);

/// A talent earned by consuming `count` cards of a kind.
struct ComposeTalent {
    int kind = 0;
    int count = 0;
    int talent = 0;
};
/// All that the card can earn, kind by kind.
std::vector<ComposeTalent> composeTalents(int mId);
std::vector<ComposeTalent> composeTalents(const CardEvoRow& row);

/// How many cards of each kind a card has consumed.
struct DevourCounts {
    /// Reads "item_count" texts, and skips what is not one.
    static DevourCounts parse(const std::vector<std::string>& mergeEatIds);

    int of(int kind) const;
    int total() const;
    /// With `change` more of a kind, which becomes the latest.
    DevourCounts with(int kind, int change) const;

    /// The kind consumed last is at the end.
    std::vector<Reward> kinds;
};
BOOST_DESCRIBE_STRUCT(DevourCounts, (), (kinds))

/// The stage's base values and the bonus of the consumed cards; levels and steps do not count.
StatSum G_getCardPro_compose(const ItemRecord& card, const DevourCounts& counts);

/// The talents in force: the innate ones, those that the stage and step open, and those earned by the
/// cards consumed.
std::vector<int> openTalents(const ItemRecord& card, const DevourCounts& counts);
/// What no percentage raises: all that the card's growth adds to its first form (its level, steps, stages
/// and consumed cards) and what its talents' percentages make of that first form. The percentages of genes,
/// gear, bonds, fruit and training raise the first form alone, so a step of growth adds to the card's
/// figures exactly the change of these.
StatSum unraisedStats(const ItemRecord& card, const DevourCounts& counts);

}  // namespace gb
