// The tournament's shop: the goods of the shop of the player's last placing, each once a day, for badges.

#include <algorithm>

#include "cache/contest.h"
#include "conf/contest/lwds.h"
#include "conf/registry.h"
#include "devserver/contest.h"
#include "devserver/rules.h"
#include "engine/base/clock.h"

namespace gb::dev {
namespace {

struct ContestPlaceState {
    /// The player's final place in the last tournament; 0 when he only took part.
    int place = 0;
};
BOOST_DESCRIBE_STRUCT(ContestPlaceState, (), (place))

/// The goods bought today; the shop is stocked afresh at midnight.
struct ContestShopDay {
    std::vector<int> bought;
};
BOOST_DESCRIBE_STRUCT(ContestShopDay, (), (bought))

/// Once the tournament is over, where the player came in it; otherwise where he came in the last one.
int placingOf(Role& role) {
    using namespace contest_stage;
    if (contestStage(role) == ended) {
        const Id64 own = role.profile().id;
        const ContestDraw draw = contestDraw(role);
        for (const auto& [stage, place] :
             {std::pair{ended, 1}, {finalBets, 2}, {semiBets, 3}, {quarterBets, 5}}) {
            const std::vector<ContestUser> seats = contestSeats(draw, stage);
            if (std::ranges::find(seats, own, &ContestUser::roleId) != seats.end()) return place;
        }
    }
    return role.state<ContestPlaceState>().place;
}

int secondsToMidnight() {
    const int64_t now = wallClock().now();
    const int64_t local = now + wallClock().utcOffset(now);
    return int(secondsADay - local % secondsADay);
}

bool isShop(int shopId) {
    const std::vector<const LwdsShopRow*> shops = conf().Contest->getShoplist();
    return std::ranges::any_of(shops, [shopId](const LwdsShopRow* row) { return row->shopid == shopId; });
}

/// The shop's tables name gold and diamonds by their money types, and anything else means badges.
Currency currencyOf(int type) {
    if (type == int(Currency::gold) || type == int(Currency::diamonds)) return Currency(type);
    return Currency::badges;
}

ContestShopReply shop(Role& role, const ContestShopRequest& request) {
    require(isShop(request.shopId));
    const std::vector<int>& bought = role.today<ContestShopDay>().bought;
    ContestShopReply reply{.lwdsRank = placingOf(role), .refreshTime = secondsToMidnight()};
    for (const LwdsShopItemRow* row : conf().Contest->getShopItemByShopID(request.shopId))
        reply.shopList[row->id] = std::ranges::count(bought, row->id) > 0 ? 1 : 0;
    return reply;
}

ContestBuyReply buy(Role& role, const ContestBuyRequest& request) {
    const LwdsShopItemRow& goods = required(conf().Contest->getShopItemById(request.shop_index));
    const std::optional<int> allowed = contest_shop::shopOfPlacing(placingOf(role));
    require(!allowed || *allowed == goods.shopid);
    std::vector<int>& bought = role.today<ContestShopDay>().bought;
    require(std::ranges::count(bought, goods.id) == 0, contest_status::noChampion);
    role.spend(currencyOf(goods.type), goods.buyprice);
    role.grant(goods.itemid, std::max(goods.num, 1));
    bought.push_back(goods.id);
    return {.shop_index = goods.id};
}

}  // namespace

void installContestShop(Rules& rules) {
    rules.on(shop);
    rules.on(buy);
    rules.command("placing PLACE",
                  [](const Command& line) { line.role().state<ContestPlaceState>().place = line.number(1); });
}

}  // namespace gb::dev
