/*
 * Turns two rows of one name-value table into typed lists, one of multipliers and one of draws.
 * Each call converts the row again and returns a fresh list, so callers that need it often should
 * keep the result.
 */
#include "conf/lottery/cornucopia.h"

#include <algorithm>

namespace gb {
namespace {

constexpr int rangesRow = 1;
constexpr int stepsRow = 2;

}  // namespace

CornucopiaConf::CornucopiaConf() : BaseConf("CornucopiaConf"), pot_("act_treasure_pot") {}

std::vector<PotRange> CornucopiaConf::ranges() const {
    std::vector<PotRange> ranges;
    const ConfValue& value = columnOrEmpty(pot_.find(rangesRow), &NameValueRow::value);
    // A missing row arrives here as an empty value, which is no list.
    if (!value.isList()) return ranges;
    // Fields go by position: the multiple first, then the weight.
    for (const ConfValue& entry : value.list()) ranges.push_back({entry.at(1).whole(), entry.at(2).whole()});
    return ranges;
}

std::vector<PotStep> CornucopiaConf::steps() const {
    std::vector<PotStep> steps;
    const ConfValue& value = columnOrEmpty(pot_.find(stepsRow), &NameValueRow::value);
    if (!value.isList()) return steps;
    // Here the first field is the quota and the second the cost.
    for (const ConfValue& entry : value.list()) steps.push_back({entry.at(1).whole(), entry.at(2).whole()});
    return steps;
}

int CornucopiaConf::bestMultiple() const {
    // Multipliers of 150 and 250 give 250; weights play no part.
    int best = 0;
    for (const PotRange& range : ranges()) best = std::max(best, range.multiple);
    return best;
}

}  // namespace gb
