/*
 * Applies a request's changes to the role's data and works out what the client must then be told.
 * Setters write to data_ alone, while told_ keeps what the client last received; takeFramesAround
 * compares the two, packs the differences as pushes and marks them told. catchUp brings the day
 * and the counters up to date, and settle has to run before the frames are taken, since it changes
 * properties that they report. Features' states are live objects that findState makes on first use
 * and snapshot writes back as JSON.
 */
#include "devserver/role.h"

#include <boost/core/demangle.hpp>

#include <algorithm>
#include <limits>

#include "conf/registry.h"
#include "conf/role.h"
#include "devserver/rules.h"
#include "devserver/wire.h"
#include "engine/base/clock.h"

namespace gb::dev {
namespace {

using namespace property_index;

constexpr int64_t secondsPerDay = 24 * 3600;
// The space cannot occur in an identifier, so the daily and the lasting state of one struct get
// different keys.
constexpr std::string_view dailyPrefix = "today ";

/// The property ids of something that refills by itself.
struct Counter {
    int count;
    int cap;
    int secondsLeft;
    int secondsPerUnit;
};

// The id of the count is also the key in nextUnitAt.
constexpr Counter counters[] = {
    {TILI, MAX_TILI, TILI_TIMES, TILI_TIMES_RESET},
    {ADVENT_COUNT, ADVENT_MAXCOUNT, ADVENT_TIMES, ADVENT_TIMES_RESET},
    {ATHLETICS_COUT, ATHLETICS_MAX, ATHLETICS_TIMES_LAST, ATHLETICS_TIMES_RESET},
};

/// What the wire can carry.
int clamped(int64_t amount) {
    // A negative sum becomes 0, so callers that must not overspend check the balance first.
    return static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max()));
}

// Currencies without a status here, such as crossCoins and radar, fall to notEnoughItems.
int32_t statusForLackOf(Currency currency) {
    switch (currency) {
        case Currency::gold: return status::notEnoughGold;
        case Currency::diamonds: return status::notEnoughDiamonds;
        case Currency::badges: return status::notEnoughBadges;
        case Currency::contribution: return status::notEnoughContribution;
        case Currency::activityCoins: return status::notEnoughActivityCoins;
        case Currency::points: return status::notEnoughPoints;
        case Currency::dataSources: return status::notEnoughDataSources;
        case Currency::crystals: return status::notEnoughCrystals;
        case Currency::fragments: return status::notEnoughFragments;
        default: return status::notEnoughItems;
    }
}

}  // namespace

// told_ copies data_, not the moved-from argument, which works because data_ is declared first.
Role::Role(RoleData data) : data_(std::move(data)), told_(data_.holdings) {}

RoleInfo Role::info() const {
    // A copy, because the time and the countdowns are worked out for the client and not stored.
    PropertyMap properties = data_.holdings.properties;
    properties[SEVER_TIME] = clamped(wallClock().now());
    for (const Counter& counter : counters)
        properties[counter.secondsLeft] = secondsToNextUnit(counter.count);
    return {.roleId = profile().id,
            .roleIdStr = profile().id.key(),
            .roleName = profile().name,
            .roleLevel = level(),
            .roleExp = property(EXP),
            .sex = profile().sex,
            .vip = vip(),
            .vipIcon = property(headCode),
            .power = property(POWER),
            .titleId = profile().titleId,
            .guildId = profile().guildId,
            .guildName = profile().guildName,
            .roleProperty = toWire(properties)};
}

void Role::addProperty(int id, int amount) {
    // Widened before adding, so a sum past the int range is capped instead of overflowing.
    setProperty(id, clamped(int64_t{property(id)} + amount));
}

void Role::spendProperty(int id, int amount, int32_t refusal) {
    // A negative amount would pass the next check and add to the property.
    require(amount >= 0);
    require(property(id) >= amount, refusal);
    addProperty(id, -amount);
}

void Role::addExp(int amount) {
    addProperty(EXP, amount);
    // Each turn reads the level anew: 350 exp against needs of 100, 200 and 300 gains two levels
    // and leaves 50. Without a row for the next level, the exp stays as it is.
    while (conf().Role->findLevel(level() + 1)) {
        const std::optional<int> needed = conf().Role->getExp(level());
        if (!needed || property(EXP) < *needed) break;
        addProperty(EXP, -*needed);
        addProperty(LV, 1);
        did(Event::gainLevel);
    }
}

int Role::secondsToNextUnit(int counterId) const {
    const auto due = data_.nextUnitAt.find(counterId);
    // A counter without an entry is not counting down, and an overdue one also gives 0.
    return due == data_.nextUnitAt.end() ? 0 : clamped(due->second - wallClock().now());
}

void Role::setBalance(Currency currency, int64_t amount) {
    data_.holdings.money[static_cast<int>(currency)] = clamped(amount);
}

void Role::spend(Currency currency, int64_t amount, int32_t refusal) {
    require(amount >= 0);
    // Here status::ok means that the caller gave no refusal of its own.
    require(balance(currency) >= amount, refusal == status::ok ? statusForLackOf(currency) : refusal);
    if (amount == 0) return;
    grant(currency, -amount);
    if (currency == Currency::gold) did(Event::spendGold, clamped(amount));
    if (currency == Currency::diamonds) did(Event::spendDiamonds, clamped(amount));
}

Money Role::money() const {
    return moneyOf(data_.holdings);
}

// The pointer holds until restore, or for a daily state until catchUp starts a new day.
void* Role::findState(const std::type_info& identity, bool daily, const reflect::Type& type,
                      std::shared_ptr<void> (*make)()) {
    // A struct gb::dev::Quest is kept as "Quest", or as "today Quest" when daily, so renaming a
    // struct parts it from its saved state.
    const std::string qualified = boost::core::demangle(identity.name());
    const std::string name =
        std::string(daily ? dailyPrefix : "") + qualified.substr(qualified.rfind(':') + 1);
    const auto [live, isNew] = liveStates_.try_emplace(name, LiveState{&type});
    // Names lose their namespace, so two structs can meet under one key; without this check, one
    // would be cast to the other.
    if (live->second.type != &type) throw std::logic_error("two features keep a state named " + name);
    if (isNew) {
        live->second.value = make();
        const auto saved = data_.states.find(name);
        if (saved != data_.states.end() &&
            !json::readValue(saved->second, type, live->second.value.get()).empty()) {
            log::info("The saved {} no longer fits, and starts afresh", name);
            // The failed read may have filled part of the object, so a new one replaces it.
            live->second.value = make();
        }
    }
    return live->second.value.get();
}

void Role::did(Event event, int times) {
    rules().onEvent(*this, event, times);
}

void Role::catchUp() {
    const int64_t now = wallClock().now();
    // Shifted to local time before dividing: at 57600 with an offset of 28800 it is already day 1.
    const int64_t day = (now + wallClock().utcOffset(now)) / secondsPerDay;
    // A last day of 0 means that none was recorded yet, so only the day is stored. After days 100
    // and 103, CREATE_DAY grows by 3 but onNewDay runs once.
    if (const int64_t last = std::exchange(data_.day, day); last != 0 && last != day) {
        const auto isDaily = [](const auto& entry) { return entry.first.starts_with(dailyPrefix); };
        // Both copies must go: snapshot would write a live one back, and findState would read a
        // saved one again.
        std::erase_if(data_.states, isDaily);
        std::erase_if(liveStates_, isDaily);
        addProperty(CREATE_DAY, clamped(day - last));
        rules().onNewDay(*this);
    }
    refillCounters();
}

void Role::refillCounters() {
    const int64_t now = wallClock().now();
    for (const Counter& counter : counters) {
        const int64_t period = std::max(property(counter.secondsPerUnit), 1);
        // Keeps a countdown that is already running; a new one starts a full period from now.
        int64_t& due = data_.nextUnitAt.try_emplace(counter.count, now + period).first->second;
        // If the period has become shorter, the wait shrinks to fit it.
        due = std::min(due, now + period);
        // Due at 1000 with a period of 300, a visit at 1700 gains three units and leaves 1900 due,
        // so the time already waited is kept.
        for (; due <= now && property(counter.count) < property(counter.cap); due += period)
            addProperty(counter.count, 1);
        // At the cap nothing counts down, so the next unit spent starts a full period.
        if (property(counter.count) >= property(counter.cap)) data_.nextUnitAt.erase(counter.count);
    }
}

void Role::settle() {
    // Runs before the sum, so that changes the rules make to a card's power are included.
    rules().onChange(*this);
    setProperty(POWER, 0);
    for (const ItemRecord* card : lineup()) addProperty(POWER, card->propertys.get(POWER));
    // Starts the countdown of a counter that the handler took below its cap, in time for the
    // pushes.
    refillCounters();
}

// The reference follows later changes, so whoever means to restore from it needs a copy.
const RoleData& Role::snapshot() {
    for (const auto& [name, live] : liveStates_)
        data_.states[name] = json::writeValue(*live.type, live.value.get());
    return data_;
}

void Role::restore(RoleData data) {
    data_ = std::move(data);
    // The next findState then reads the restored JSON. told_ stays as it is, since the client was
    // not told of what is undone.
    liveStates_.clear();
    forgetPending();
}

PropertyMap Role::changedProperties() const {
    PropertyMap changed;
    for (const auto& [id, value] : data_.holdings.properties) {
        if (value != told_.properties.get(id)) changed[id] = value;
    }
    // Put in whether or not the value differs; SEVER_TIME is read from the clock, not from the
    // properties.
    for (const int id : pushAgain_)
        changed[id] = id == SEVER_TIME ? clamped(wallClock().now()) : property(id);
    // The client runs the countdowns by itself; they go along only when their counter does.
    for (const Counter& counter : counters) {
        if (changed.contains(counter.count)) changed[counter.secondsLeft] = secondsToNextUnit(counter.count);
    }
    return changed;
}

std::string Role::takeFrames(const std::string& reply) {
    Frames frames = takeFramesAround(reply);
    return frames.ahead + frames.reply;
}

Role::Frames Role::takeFramesAround(const std::string& reply) {
    std::string pushes;
    if (data_.holdings.money != told_.money) pushes += MsgPacket::createPacket(MoneyPush{.money = money()});
    for (const PackPush& push : packPushes(told_.items, data_.holdings.items, departed_))
        pushes += MsgPacket::createPacket(push);
    if (const PropertyMap changed = changedProperties(); !changed.empty())
        pushes += MsgPacket::createPacket(PropertyPush{.property = toWire(changed)});
    pushes += extraPushes_;

    // With replyFirst_ nothing goes ahead, and the pushes follow within the reply.
    Frames frames = replyFirst_ ? Frames{.reply = reply + pushes} : Frames{.ahead = pushes, .reply = reply};
    // Comes last, because it clears the extra pushes and replyFirst_ that the frames are built
    // from.
    markTold();
    return frames;
}

std::vector<ItemInfo> Role::takeItemChanges(int first, int end) {
    const auto& held = data_.holdings.items;
    // What the client knows, with only this range brought up to date, so changes in other slots
    // are left out here and still pushed later.
    auto after = told_.items;
    after.erase(after.lower_bound(first), after.lower_bound(end));
    after.insert(held.lower_bound(first), held.lower_bound(end));
    std::vector<ItemInfo> changes;
    for (const PackPush& push : packPushes(told_.items, after, departed_))
        std::ranges::copy(push.packInfo.itemBaseInfo, std::back_inserter(changes));
    told_.items = std::move(after);
    // These departures are now in the reply, and the later pushes must not repeat them.
    std::erase_if(departed_, [&](const auto& entry) { return entry.first >= first && entry.first < end; });
    return changes;
}

void Role::markTold() {
    told_ = data_.holdings;
    forgetPending();
}

void Role::forgetPending() {
    departed_.clear();
    pushAgain_.clear();
    extraPushes_.clear();
    replyFirst_ = false;
}

}  // namespace gb::dev
