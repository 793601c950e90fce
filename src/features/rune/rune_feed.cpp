/*
 * Works out what the chosen runes would bring the target, and can choose runes by itself. Sums are
 * taken afresh from target and select on each call, so nothing has to be kept in step. checkmax
 * and autoFill also show tips, so a call to them can be seen by the player.
 */
#include "features/rune/rune_feed.h"

#include "cache/rune.h"
#include "cache/rune_stats.h"
#include "conf/item.h"
#include "conf/rune/rune.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "message/rune.h"

namespace gb {

const RuneLevelRow* RuneFeed::nextLevel() const {
    return runeLevelRow(target, levelOfRune(target) + 1);
}

int64_t RuneFeed::addexp() const {
    int64_t sum = 0;
    for (const ItemPtr& rune : select) sum += G_ExpofRune(*rune);
    return sum;
}

int RuneFeed::next_need() const {
    // With 100 needed and 30 held this gives 70. It is 0 at the highest level, and never negative.
    return nextLevel() ? std::max(nextLevel()->need_exp - target.propertys.get(runeExperience), 0) : 0;
}

bool RuneFeed::has(const ItemRecord& rune) const {
    // Compares the index and not the pointer, so a rune read anew from the cache still counts as
    // chosen.
    return std::ranges::count(select, rune.index, &ItemRecord::index) > 0;
}

bool RuneFeed::isFull() const {
    return select.size() >= mostRunesFed;
}

bool RuneFeed::checkmax() const {
    // Asks whether a level exists beyond the one that the present choice already reaches.
    const bool roomLeft = runeLevelRow(target, G_CanUptolv(target, addexp()) + 1) != nullptr;
    if (!roomLeft) G_TipsOfstr(nextLevel() ? tr("DEC_NEW_38") : tr("DEC_NEW_22"));
    return roomLeft;
}

void RuneFeed::autoFill() {
    constexpr int bestCommonQuality = 3;
    if (isFull() || !checkmax()) return;
    ItemList candidates = runesToFeed();
    if (candidates.empty()) return G_TipsOfstr(tr("DEC_NEW_37"));
    // A target of quality 5 takes runes up to 3, one of quality 2 only up to 2, so nothing better
    // than the target is fed.
    const int bestQuality = std::min(qualityOf(target.mId), bestCommonQuality);
    std::erase_if(candidates,
                  [&](const ItemPtr& rune) { return has(*rune) || qualityOf(rune->mId) > bestQuality; });
    if (candidates.empty()) return G_TipsOfstr(tr("RES_RES_43"));
    for (const ItemPtr& rune : candidates) {
        select.push_back(rune);
        // Checked after each rune, so the last one added may bring more than the highest level
        // needs.
        if (isFull() || !checkmax()) return;
    }
}

ItemList runesToFeed() {
    ItemList runes = cache().Rune->getPackinfo();
    std::ranges::sort(runes, {}, [](const ItemPtr& rune) {
        // The index settles ties, which keeps the order the same from one call to the next.
        return std::tuple(qualityOf(rune->mId), ItemConf::getPower(*rune), rune->index);
    });
    return runes;
}

}  // namespace gb
