/*
 * Picks from the pack what the workshop may take, grouped by quality. workshopCandidates() filters
 * by a test such as mayCompose() or mayStarDown(), and searchAutoGroups() takes at most one ready
 * set from each quality of such a result.
 */
#include "cache/workshop.h"

#include "cache/equipment_stats.h"
#include "cache/pack.h"
#include "cache/registry.h"
#include "conf/equipment/compose.h"
#include "conf/item.h"
#include "conf/registry.h"

namespace gb {
namespace {

bool isSpare(const ItemRecord& item) {
    const std::optional<int> kind = itemRowOf(item.mId).type;
    if (kind == pack_type::EQUIPMENT) return !isWornPiece(item);
    // Only equipment and sprites can be spare, so another kind ends as false here.
    return kind == pack_type::SPRITE && !isFielded(item) && !isPartner(item);
}

/// A card has no levels of a piece and a piece none of a card, so one order serves both.
auto howRaised(const ItemPtr& item) {
    return std::tuple(refineLevel(*item), strengthenLevel(*item), cardStage(*item), cardLevel(*item),
                      cardStep(*item), ItemConf::getPower(*item), item->mId);
}

}  // namespace

bool isUntouched(const ItemRecord& item) {
    // A card at level 1 still counts as untouched, one at level 2 does not.
    return !isRaisedPiece(item) && cardStage(item) <= 0 && cardStep(item) <= 0 && cardLevel(item) <= 1;
}

bool mayCompose(const ItemRecord& item) {
    return isSpare(item) && itemQualityOf(item.mId) < topItemQuality;
}

bool mayStarDown(const ItemRecord& item) {
    return isSpare(item) && itemQualityOf(item.mId) >= lowestStarDownQuality && !G_is7sCard(item.mId);
}

ItemsByQuality workshopCandidates(int kind, bool (*test)(const ItemRecord&)) {
    ItemsByQuality candidates;
    for (const auto& [slot, item] : cache().Pack->getTypePackInfo(kind)) {
        // The entry is made only when an item passes, so no quality is left with an empty list.
        if (test(*item)) candidates[itemQualityOf(item->mId)].push_back(item);
    }
    return candidates;
}

ItemsByQuality searchAutoGroups(ItemsByQuality& candidates) {
    ItemsByQuality groups;
    for (auto& [quality, items] : candidates) {
        if (items.size() < composeSetSize) continue;
        // The least raised come first and equals keep their order; the caller's lists are
        // reordered too. If one of the first composeSetSize items is raised, the quality gets no
        // group.
        std::ranges::stable_sort(items, {}, howRaised);
        const ItemList group(items.begin(), items.begin() + composeSetSize);
        if (std::ranges::all_of(group, [](const ItemPtr& item) { return isUntouched(*item); }))
            groups[quality] = group;
    }
    return groups;
}

ItemList castableCrystals() {
    ItemList crystals;
    for (const auto& [slot, item] : cache().Pack->getTypePackInfo(pack_type::PRO)) {
        if (conf().Compose->castingOf(item->mId)) crystals.push_back(item);
    }
    return crystals;
}

}  // namespace gb
