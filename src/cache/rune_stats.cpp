/*
 * Works out a rune's level, experience and stats from its properties and the conf tables. The
 * level table is reached through runeLevelRow(), whose null past the highest level ends the climb
 * in G_CanUptolv().
 */
#include "cache/rune_stats.h"

#include <cmath>

#include "conf/constants.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "conf/rune/rune.h"
#include "conf/sys.h"

namespace gb {
namespace {

using Columns = StatColumns;

// One member pointer reads both the item's row and the level's row, so a stat needs a single entry
// here.
constexpr std::pair<int, std::optional<int> Columns::*> statColumns[] = {
    {102, &Columns::att_102},
    {103, &Columns::att_103},
    {105, &Columns::att_105},
    {106, &Columns::att_106},
    {107, &Columns::att_107},
    {108, &Columns::att_108},
    {109, &Columns::att_109},
    {110, &Columns::att_110},
    {116, &Columns::att_116},
    {119, &Columns::att_119},
    {120, &Columns::att_120},
    {121, &Columns::att_121},
    {122, &Columns::att_122},
    {123, &Columns::att_123},
    {124, &Columns::att_124},
    {125, &Columns::att_125},
    {202, &Columns::att_202},
    {203, &Columns::att_203},
    {205, &Columns::att_205},
    {206, &Columns::att_206},
    {208, &Columns::att_208},
    {209, &Columns::att_209},
    {210, &Columns::att_210},
    {216, &Columns::att_216},
    {property_index::POWER, &Columns::power},
};

}  // namespace

int levelOfRune(const ItemRecord& rune) {
    return rune.propertys.get(item_property::runeLevel);
}

const RuneLevelRow* runeLevelRow(const ItemRecord& rune, int level) {
    if (level > conf().Item->getMaxQhLv(rune.mId)) return nullptr;
    return conf().Rune->getItem(conf().Item->getAttPre(rune.mId).value_or(0), level);
}

int64_t G_ExpofRune(const ItemRecord& rune) {
    // all_exp is the running total for the level; the property holds only what came after.
    const int64_t held = column(runeLevelRow(rune, levelOfRune(rune)), &RuneLevelRow::all_exp).value_or(0);
    return held + rune.propertys.get(runeExperience);
}

int G_CanUptolv(const ItemRecord& rune, int64_t extra) {
    const int64_t total = G_ExpofRune(rune) + extra;
    int level = levelOfRune(rune);
    // A rune at level 2 with a total of 330, where levels 3 and 4 need 250 and 400, ends at 3. An
    // exact total is enough.
    while (const RuneLevelRow* next = runeLevelRow(rune, level + 1)) {
        if (next->all_exp > total) break;
        ++level;
    }
    return level;
}

ItemRecord G_CalculateRunePro(ItemRecord rune, int level) {
    const ItemRow* item = conf().Item->getItemConf(rune.mId);
    if (!item) return rune;
    rune.propertys[item_property::runeLevel] = level;
    for (const auto& [id, member] : statColumns) {
        const auto base = item->*member;
        const auto gained = column(runeLevelRow(rune, level), member);
        // Set from the tables, not added to the old value, so calculating again does not pile up:
        // 50 from the item and 20 from the level make 70.
        if (base || gained) rune.propertys[id] = base.value_or(0) + gained.value_or(0);
    }
    return rune;
}

int64_t goldToFeed(int64_t experience) {
    return int64_t(std::floor(double(experience) * conf().Sys->getValue("fuwen_up_jb_coef").real()));
}

}  // namespace gb
