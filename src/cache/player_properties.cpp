/*
 * Files each incoming property value under its id and tells the screens that depend on it. Ids
 * with side effects are looked up in a constant table, whose row says whether the value goes to a
 * field of the role record, to the map or to both, and which signals follow. An id without a row
 * is simply stored in the map. Bulk updates run through the same single-value path, while reads by
 * id come from the map alone.
 */
#include "cache/player_properties.h"

#include "engine/base/log.h"

namespace gb {
namespace {

using namespace property_index;

/// A property that takes more than storing in the map.
struct Setter {
    // The lookup stops at the first row with this id, so a second row for the same id would have
    // no effect.
    int id;
    /// Where in the role record it goes, if anywhere.
    int32_t RoleInfo::*field;
    // When false, the value lives only in the record, and getProperty does not see what
    // updateProperty wrote.
    bool inMap;
    /// Raised in this order.
    std::array<Signal<> PlayerProperties::*, 2> signals;
};

using Player = PlayerProperties;

// A signal place that a row leaves out is null and is skipped. A VIPLV of 5, for instance, is
// written to the map and to `role_.vip`, then raises rechargeChanged and vipChanged.
constexpr Setter ListProperty[]{
    {EXP, &RoleInfo::roleExp, false, {}},
    {LV, &RoleInfo::roleLevel, false, {}},
    {POWER, &RoleInfo::power, false, {}},
    {VIPLV, &RoleInfo::vip, true, {&Player::rechargeChanged, &Player::vipChanged}},
    {VIPEXP, nullptr, true, {&Player::rechargeChanged}},
    {ADVENT_COUNT, nullptr, true, {&Player::topRedPointsChanged}},
    {RANK_LEVEL, nullptr, true, {&Player::topRedPointsChanged, &Player::activityRedPointsChanged}},
    {RANK_POWER, nullptr, true, {&Player::topRedPointsChanged, &Player::activityRedPointsChanged}},
    {EVERY_SINGLE, nullptr, true, {&Player::mainRedPointsChanged}},
    // The badges of the activity hub and of its tab.
    {REAND_ZHAOCAI, nullptr, true, {&Player::topRedPointsChanged, &Player::activityRedPointsChanged}},
    {REAND_CHIJI, nullptr, true, {&Player::topRedPointsChanged, &Player::activityRedPointsChanged}},
    {REAND_DENGJIJL, nullptr, true, {&Player::topRedPointsChanged, &Player::activityRedPointsChanged}},
    {REAND_MEIRICHONGZHI, nullptr, true, {&Player::topRedPointsChanged, &Player::activityRedPointsChanged}},
    {REAND_DANCHONG, nullptr, true, {&Player::topRedPointsChanged, &Player::activityRedPointsChanged}},
    {REAND_LEICHONG, nullptr, true, {&Player::topRedPointsChanged, &Player::activityRedPointsChanged}},
    {OPEN_ACT_PRAISE, nullptr, true, {&Player::topRedPointsChanged, &Player::activityRedPointsChanged}},
    {READND_MONTH_SHOW, nullptr, true, {&Player::topRedPointsChanged, &Player::activityRedPointsChanged}},
    {READND_TTHL_REDP, nullptr, true, {&Player::topRedPointsChanged, &Player::activityRedPointsChanged}},
    {REAND_100, nullptr, true, {&Player::topRedPointsChanged, &Player::activityRedPointsChanged}},
    {OLDPLAYER, nullptr, true, {&Player::topRedPointsChanged, &Player::activityRedPointsChanged}},
    {TOUZHI_DAY, nullptr, true, {&Player::topRedPointsChanged, &Player::activityRedPointsChanged}},
    {ACT_CRYSTAL, nullptr, true, {&Player::topRedPointsChanged, &Player::activityRedPointsChanged}},
    {LUCKY_STAR, nullptr, true, {&Player::activityRedPointsChanged, &Player::giftEventsChanged}},
    // The city's limited-activities and newbie buttons.
    {RICHRANK, nullptr, true, {&Player::giftEventsChanged}},
    {RICHRANKNUM, nullptr, true, {&Player::giftEventsChanged}},
    {NEWBIE_OPEN, nullptr, true, {&Player::mainRedPointsChanged}},
    {NEWBIE_RED, nullptr, true, {&Player::mainRedPointsChanged}},
    {EXPANSION, nullptr, true, {&Player::topRedPointsChanged, &Player::activityRedPointsChanged}},
    {EVERY_SINGLE_OFF, nullptr, true, {&Player::mainRedPointsChanged}},
    {CASH_AWARD, nullptr, true, {&Player::giftEventsChanged}},
};

}  // namespace

// Storing comes before signalling, so a listener that reads the value back gets the new one.
void PlayerProperties::updateProperty(int id, double value) {
    const Setter* setter = std::ranges::find(ListProperty, id, &Setter::id);
    const bool plain = setter == std::end(ListProperty);
    if (plain || setter->inMap) role_.Property[id] = value;
    // Without a row, `setter` points past the table and must not be read below.
    if (plain) return;

    // The cast drops any fraction, so 12.9 becomes 12, and the value must fit in an int32_t.
    if (setter->field) role_.*setter->field = static_cast<int32_t>(value);
    for (const auto signal : setter->signals)
        if (signal) (this->*signal)();
}

void PlayerProperties::updateAllProperty(const PropertyList& properties) {
    // Entries apply in list order, so the last of two equal ids wins, and the signals of one entry
    // go out before the next is stored. propertiesPushed is not raised here.
    for (const auto& [id, value] : properties) updateProperty(id, value);
}

double PlayerProperties::getProperty(int id) const {
    // Looking up with find adds no entry for an absent id, which getAdventMaxCount needs to tell
    // "not sent" from a stored 0.
    const auto found = role_.Property.find(id);
    return found == role_.Property.end() ? 0 : found->second;
}

std::optional<int> PlayerProperties::getAdventMaxCount() const {
    if (role_.Property.contains(ADVENT_MAXCOUNT)) return whole(ADVENT_MAXCOUNT);
    log::debug("最大探险 未发吧");
    return std::nullopt;
}

}  // namespace gb
