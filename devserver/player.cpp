#include "devserver/player.h"

#include <algorithm>

#include "conf/buy_price.h"
#include "conf/item.h"
#include "conf/props.h"
#include "conf/registry.h"
#include "conf/role.h"
#include "conf/shop/recharge.h"
#include "devserver/rules.h"
#include "message/player.h"

namespace gb::dev {
namespace {

using namespace property_index;

constexpr int noFirstRechargeButton = 999;
constexpr int arenaTriesAPurchase = 5;
constexpr int materialsPage = 1;

/// The purchases made, by the counter's id.
struct CounterPurchases {
    std::map<int, int> made;
};
BOOST_DESCRIBE_STRUCT(CounterPurchases, (), (made))

/// The next refill of a counter.
struct Offer {
    int limitId;
    int units;
    int price;
    Event event;
};

Offer offerFor(Role& role, int counterId) {
    const int ordinal = role.today<CounterPurchases>().made[counterId] + 1;
    const buypriceConf& prices = *conf().buyprice;
    const auto unitsOf = [](int mId) { return std::max(conf().Item->getExp(mId), 1); };
    switch (counterId) {
        case TILI:
            return {TILI_BUY, unitsOf(PRO_USE_TL[0]), prices.getPrice(ordinal).value_or(prices.getPriceMax()),
                    Event::buyStamina};
        case ADVENT_COUNT:
            return {VIP_BUY_ADVENT, unitsOf(PRO_USE_TM[0]),
                    prices.getPriceADV(ordinal).value_or(prices.getPriceMax()), Event::buyAdventureTickets};
        case ATHLETICS_COUT:
            return {ATHLETICS_BUY_TIMES, arenaTriesAPurchase, prices.getAthleticsPrice(ordinal),
                    Event::buyArenaTries};
        case READND_CROSS_COUNT:
            return {CROSS_BUY_MAX, unitsOf(props::crossTicket),
                    prices.getPriceCross(ordinal).value_or(prices.getPriceMax()), Event::buyLadderFights};
        default: refuse();
    }
}

PurchasesReply sendPurchases(Role& role, const PurchasesRequest& request) {
    const int units = offerFor(role, request.stype).units;
    return {.count = unitsForSale(role, request.stype),
            .buyCount = role.today<CounterPurchases>().made[request.stype] * units};
}

BuyCountReply buyUnits(Role& role, const BuyCountRequest& request) {
    const Offer offer = offerFor(role, request.stype);
    // The ladder asks for "one purchase" with a count of 0.
    require(request.count == offer.units || (request.stype == READND_CROSS_COUNT && request.count == 0));
    require(unitsForSale(role, request.stype) > 0, status::purchaseLimit);
    // This reply alone reports too few diamonds by the code for gold.
    role.spend(Currency::diamonds, offer.price, status::notEnoughGold);
    role.addProperty(request.stype, offer.units);
    ++role.today<CounterPurchases>().made[request.stype];
    role.did(offer.event);
    // The arena is told what can still be bought; the other counters what was.
    const int count = request.stype == ATHLETICS_COUT ? unitsForSale(role, request.stype) : offer.units;
    return {.stype = request.stype, .count = count};
}

RoleInfoReply sendRoleInfo(Role& role, const RoleInfoRequest&) {
    return {.roleInfo = role.info()};
}

MaterialsReply sendMaterials(Role& role, const MaterialsRequest& request) {
    require(request.pageType == materialsPage);
    return {.caliaoInfo = role.itemInfos(slot_range::materials)};
}

void applyVipLimits(Role& role) {
    for (const int id : {MAX_TILI, ADVENT_MAXCOUNT, ATHLETICS_MAX, TILI_TIMES_RESET, ADVENT_TIMES_RESET,
                         ATHLETICS_TIMES_RESET})
        role.setProperty(id, vipLimit(role, id));
}

/// Keeps the division, the frame and the icon.
void updateHeadCode(Role& role) {
    constexpr int sexDigit = 100'000'000;
    constexpr int vipDigits = 1'000'000;
    role.setProperty(Role::headCode, role.profile().sex * sexDigit + role.vip() % 100 * vipDigits +
                                         role.property(Role::headCode) % vipDigits);
}

void startRole(Role& role) {
    role.setProperty(LV, 1);
    role.setProperty(CREATE_DAY, 1);
    role.setProperty(FIRST_RED, noFirstRechargeButton);
    role.grant(Currency::gold, 10'000);
    role.grant(Currency::diamonds, 100);
    fillCounters(role);
}

void startItem(Role&, ItemRecord& item) {
    const ItemRow& row = required(conf().Item->getItemConf(item.mId));
    if (row.type == pack_type::SPRITE) item.propertys[LV] = 1;
    for (const auto& [id, stat] :
         {std::pair{POWER, row.power}, {ATK, row.att_102}, {DEF, row.att_103}, {MAX_HP, row.att_105}}) {
        if (stat) item.propertys.try_emplace(id, *stat);
    }
}

/// A level reached fills the counters and adds its own stamina and adventure tickets on top, so that a
/// player who was full still gains by it.
void rewardLevel(Role& role) {
    fillCounters(role);
    role.addProperty(TILI, conf().Role->getManual(role.level()).value_or(0));
    role.addProperty(ADVENT_COUNT, conf().Role->getExplore(role.level()).value_or(0));
}

}  // namespace

int vipLimit(const Role& role, int id) {
    // The gold purchases, the island speed-ups, the four treasure dungeons' bought tries, the ladder's fights
    // and bought fights, the map's bought march charges and the warehouse: the client reads these from the
    // table too, and counts VIP 0's as row 0 gives them, 0 where it names none. The limits that only the
    // server counts by have no row 0 to go by: VIP 0 has level 1's.
    constexpr int sharedWithTheClient[] = {40323, 40351, 40354, 40355, 40356,
                                           40357, 40358, 40359, 40362, 40401};
    const int lowest = std::ranges::count(sharedWithTheClient, id) > 0 ? 0 : 1;
    return conf().Recharge->getVipLimit(std::clamp(role.vip(), lowest, conf().Recharge->getVipcount()), id);
}

void fillCounters(Role& role) {
    applyVipLimits(role);
    for (const auto& [count, cap] :
         {std::pair{TILI, MAX_TILI}, {ADVENT_COUNT, ADVENT_MAXCOUNT}, {ATHLETICS_COUT, ATHLETICS_MAX}}) {
        role.setProperty(count, std::max(role.property(count), role.property(cap)));
    }
}

int unitsForSale(Role& role, int counterId) {
    const Offer offer = offerFor(role, counterId);
    const int left =
        vipLimit(role, offer.limitId) / offer.units - role.today<CounterPurchases>().made[counterId];
    return std::max(left, 0) * offer.units;
}

void installPlayer(Rules& rules) {
    rules.on(sendRoleInfo);
    rules.on(sendMaterials);
    rules.on(sendPurchases);
    rules.on(buyUnits);
    rules.onNewRole.add(startRole);
    rules.onNewItem.add(startItem);
    rules.onChange.add(applyVipLimits);
    rules.onChange.add(updateHeadCode);
    rules.onEvent.add([](Role& role, Event event, int) {
        if (event == Event::gainLevel) rewardLevel(role);
    });
}

}  // namespace gb::dev
