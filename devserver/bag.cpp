/*
 * Runs a role's props, their timers and a warehouse beside the bag. Timers do not tick: arrival
 * times are stored by slot, and refreshProp turns them into item properties on arrival, at login
 * and before a use. Using a prop has one of four effects: merging pieces, refilling a counter,
 * putting a double card in force or opening chests. Double cards wait in the state until
 * takeDoubling uses them up. Warehouse items have indexes of their own, apart from the bag's
 * slots.
 */
#include "message/bag.h"

#include "conf/item.h"
#include "conf/props.h"
#include "conf/registry.h"
#include "devserver/bag.h"
#include "devserver/chance.h"
#include "devserver/guild.h"
#include "devserver/player.h"
#include "devserver/rules.h"
#include "devserver/world.h"
#include "engine/base/utf8.h"
#include "message/player.h"

namespace gb::dev {
namespace {

using namespace property_index;
using namespace item_property;

constexpr int energyFruit = 221011001;
constexpr int countdownSeconds = 3600;
constexpr size_t longestName = 5;
constexpr size_t housePageSize = 20;

struct BagState {
    /// Of limited props, by item id.
    std::map<int, int> used;
    /// When each timed prop arrived, by slot.
    std::map<int, int64_t> arrivedAt;
    /// The double cards that are in force, by item id.
    std::map<int, int> doublings;
};
BOOST_DESCRIBE_STRUCT(BagState, (), (used, arrivedAt, doublings))

struct Warehouse {
    // Ordered by warehouse index, so pages list the items in the order they were stored.
    std::map<int, HouseItem> items;
    // Only goes up, so an index is not given out again after its item is taken out.
    int lastIndex = 0;
};
BOOST_DESCRIBE_STRUCT(Warehouse, (), (items, lastIndex))

const ItemRow& rowOf(int mId) {
    return required(conf().Item->getItemConf(mId));
}

/// Brings a timed prop's timer, and a limited one's count, up to date.
void refreshProp(Role& role, ItemRecord& item) {
    const ItemRow& row = rowOf(item.mId);
    BagState& state = role.state<BagState>();
    if (row.is_limit > 0) item.propertys[useCount] = state.used[item.mId];
    if (!row.time_limit && !props::isCountdownProp(item.mId)) return;
    // The first refresh of a slot without an arrival time starts its clock now. After 1000
    // seconds, a prop with a time limit shows 1000 elapsed, and a countdown prop shows 2600 left.
    const int age =
        int(wallClock().now() - state.arrivedAt.try_emplace(item.index, wallClock().now()).first->second);
    if (row.time_limit) item.propertys[secondsElapsed] = age;
    if (!row.time_limit) item.propertys[secondsLeft] = std::max(countdownSeconds - age, 0);
}

// Slots are reused, so the arrival time of an earlier item in this one must go first. Otherwise
// try_emplace would keep it and the new prop would start out aged.
void startProp(Role& role, ItemRecord& item) {
    role.state<BagState>().arrivedAt.erase(item.index);
    refreshProp(role, item);
}

void refreshProps(Role& role, RoleDataReply&) {
    for (ItemRecord* item : role.items(slot_range::bag)) refreshProp(role, *item);
}

/// The counter that a prop refills; 0 for any other.
int counterOf(int mId) {
    if (props::isAmong(PRO_USE_TL, mId) || mId == energyFruit) return TILI;
    if (props::isAmong(PRO_USE_TM, mId)) return ADVENT_COUNT;
    if (props::isAmong(PRO_USE_ATHELETICS, mId)) return ATHLETICS_COUT;
    return mId == props::crossTicket ? READND_CROSS_COUNT : 0;
}

void openChests(Role& role, const ItemRow& chest, int count) {
    // Adds up the draws by item id, so each id is granted once: two draws of 5 become one grant of
    // 10.
    std::map<int, int> won;
    for (int i = 0; i < count; ++i) {
        const WeightedReward& drop = weightedChoice(chest.drops, &WeightedReward::weight);
        won[drop.id] += drop.amount;
    }
    ChestPush push;
    for (const auto& [mId, amount] : won) {
        for (const RewardInfo& reward : role.grant(mId, amount))
            push.itemInfo.push_back({0, reward.mId, reward.amount, reward.propertys});
    }
    role.push(push);
}

/// The client announces the egg at this level, so that is when it arrives.
void giveTimedEgg(Role& role, Event event, int) {
    constexpr int announcedAt = 16;
    if (event == Event::gainLevel && role.level() == announcedAt) role.grant(props::timedEgg, 1);
}

UseItemReply useItem(Role& role, const UseItemRequest& request) {
    ItemRecord& item = role.item(request.index);
    const ItemRow& row = rowOf(item.mId);
    require(item.mId == request.mId && request.amount > 0 && row.type == pack_type::PRO);
    // The limit covers all uses together: with a limit of 5 and 3 used, asking for 3 more makes 6
    // and is refused.
    if (row.is_limit > 0)
        require((role.state<BagState>().used[row.id] += request.amount) <= row.is_limit,
                status::cannotUseItem);
    // The two checks below read the timers, which are only as fresh as the last refresh.
    refreshProp(role, item);
    require(item.propertys.get(secondsLeft) == 0, status::cannotUseItem);
    require(row.id != props::timedEgg || item.propertys.get(secondsElapsed) >= props::timedEggSeconds,
            status::cannotUseItem);
    role.take(request.index, request.amount);

    if (row.sp_type > 0 && row.args) {
        // Pieces merge one set at a time: if arg2 is 30, exactly 30 make one item, and 60 are
        // refused.
        require(request.amount == row.args->arg2);
        role.grant(row.args->arg1, 1);
    } else if (const int counter = counterOf(row.id)) {
        // For these props the row's exp is what one of them adds to the counter.
        role.addProperty(counter, row.exp * request.amount);
    } else if (props::isDoubleCard(row.id)) {
        require(wallClock().now() >= row.use_time, status::cannotUseItem);
        role.state<BagState>().doublings[row.id] += request.amount;
    } else {
        require(!row.drops.empty(), status::cannotUseItem);
        openChests(role, row, request.amount);
    }
    return {};
}

RenameReply useRenameCard(Role& role, const RenameRequest& request) {
    ItemRecord& card = role.item(request.index);
    require(card.mId ==
            (request.reqType == RenameType::guild ? props::guildRenameCard : props::playerRenameCard));
    refreshProp(role, card);
    // An expired card is still used up, and the reply then carries no name. This relies on the
    // refresh above, which brings the elapsed time up to date.
    const bool expired = card.propertys.get(secondsElapsed) >= rowOf(card.mId).time_limit;
    role.take(request.index, 1);
    if (expired) return {.reqType = request.reqType};

    if (request.reqType == RenameType::guild) {
        return {.reqType = request.reqType, .name = guilds::rename(role, request.name, false)};
    }
    const std::string& name = request.name;
    require(!name.empty() && utf8::length(name) <= longestName && name.find(' ') == name.npos,
            status::nameNotAllowed);
    // A name has to be unique only within the role's own server.
    require(!world().roster.nameIsTaken(name, role.profile().account.serverId), status::nameTaken);
    role.profile().name = name;
    return {.reqType = request.reqType, .name = name};
}

HousePageReply sendHousePage(Role& role, const HousePageRequest& request) {
    require(request.page >= 1);
    const Warehouse& house = role.state<Warehouse>();
    HousePageReply reply{
        .page = request.page, .type = request.type, .houseSize = int32_t(house.items.size())};
    size_t position = 0;
    for (const auto& [index, item] : house.items) {
        // The position moves on only for items of the requested type, so pages are counted within
        // that type. Positions 20 to 39 make page 2, and a page past the end is empty. The
        // houseSize sent with it covers all types.
        if (rowOf(item.mid).type == request.type && position++ / housePageSize + 1 == size_t(request.page))
            reply.houseItems.push_back(item);
    }
    return reply;
}

HouseStoreReply store(Role& role, const HouseStoreRequest& request) {
    Warehouse& house = role.state<Warehouse>();
    for (const int index : request.indexs) {
        require(index < slot_range::wornEquipment);
        const ItemRecord item = role.remove(index);
        // Cards in the line-up or in a partner slot may not be stored, nor may props with a timer,
        // whose arrival times belong to bag slots.
        require(item.propertys.get(battleSlot) == 0 && item.propertys.get(partnerSlot) == 0);
        require(!item.propertys.contains(secondsElapsed) && !item.propertys.contains(secondsLeft));
        const int stored = ++house.lastIndex;
        house.items[stored] = {stored, item.mId, item.amount, {item.propertys.begin(), item.propertys.end()}};
    }
    constexpr int houseCapacity = 40401;
    // Checked once for the whole request, after all its items are in.
    require(std::ssize(house.items) <= vipLimit(role, houseCapacity), status::warehouseFull);
    return {};
}

HouseTakeReply takeOut(Role& role, const HouseTakeRequest& request) {
    for (const int index : request.indexs) {
        // The entry leaves the map here but lives on in this handle until the end of the turn. An
        // index that is unknown or listed twice finds nothing and is refused.
        const auto entry = role.state<Warehouse>().items.extract(index);
        require(!entry.empty());
        const HouseItem& item = entry.mapped();
        // Props join their stack; cards and equipment come back as they were.
        if (rowOf(item.mid).type == pack_type::PRO) {
            role.grant(item.mid, item.amount);
        } else {
            role.insert({.mId = item.mid,
                         .amount = item.amount,
                         .propertys = {item.propMap.begin(), item.propMap.end()}},
                        slot_range::bag);
        }
    }
    return {};
}

BuyItemReply buyItem(Role& role, const BuyItemRequest& request) {
    const ItemRow& row = rowOf(request.mId);
    require(request.amount > 0 && row.buy_price && row.buy_type);
    // Only rows with both a price and a currency are for sale. The price is widened before
    // multiplying, since 50000 * 100000 does not fit in 32 bits.
    role.spend(Currency(*row.buy_type), int64_t{*row.buy_price} * request.amount);
    role.grant(row.id, request.amount);
    return {};
}

}  // namespace

int takeDoubling(Role& role, int mId) {
    // A reference into the state, so the decrement below uses the card up. Several cards of one id
    // are spent one call at a time.
    int& inForce = role.state<BagState>().doublings[mId];
    if (inForce == 0) return 1;
    --inForce;
    return conf().Item->getArg1(mId).value().arg1;
}

void installBag(Rules& rules) {
    rules.on(useItem);
    rules.on(useRenameCard);
    rules.on(sendHousePage);
    rules.on(store);
    rules.on(takeOut);
    rules.on(buyItem);
    rules.onEvent.add(giveTimedEgg);
    rules.onNewItem.add(startProp);
    rules.onLogin.add(refreshProps);
}

}  // namespace gb::dev
