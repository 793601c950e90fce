/*
 * Loads small sets of records into the cached player, purse, bag, worn gear, runes, materials and
 * shop, then reads them back through their getters. The usual path is a load that sets the
 * starting state, a push or second load that changes part of it, and expectations on both what
 * moved and what stayed. The caches are reached through cache() of the shared fixture, so steps
 * within a test build on each other and their order matters.
 */
#include "support/model_test.h"

#include "cache/equipment.h"
#include "cache/fortune.h"
#include "cache/material.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "cache/red_points.h"
#include "cache/rune.h"
#include "cache/shop.h"
#include "message/login.h"

namespace gb {
namespace {

using Model = ModelTest;
using namespace property_index;

constexpr int potion = 221011002;
constexpr int leaf = 710101001;

TEST_F(Model, PushedPropertiesGoToTheRecordOrTheMap) {
    PlayerCache& player = *cache().Player;
    player.setRoleIdStr("7");
    // TILI is listed twice on purpose: the later entry wins, so getTili() gives 5 below.
    player.setRoleInfo({.roleLevel = 3, .roleProperty = {{EXP, 1}, {TILI, 4}, {TILI, 5}}});
    // A pushed EXP lands in roleExp of the record and leaves the property map at the 1 it was
    // loaded with, while VIPLV can be read both through getVip() and from the map. An id without a
    // meaning of its own, such as 99999, is kept in the map.
    player.updateAllProperty({{EXP, 500}, {LV, 30}, {VIPLV, 5}, {99999, 7}});
    player._setTliBuy(2.5);
    EXPECT_EQ(player.getRoleInfo().roleExp, 500);
    EXPECT_EQ(player.getProperty(EXP), 1);
    EXPECT_EQ(player.getLevel(), 30);
    EXPECT_EQ(player.getVip(), 5);
    EXPECT_EQ(player.getProperty(VIPLV), 5);
    EXPECT_EQ(player.getProperty(99999), 7);
    EXPECT_EQ(player.getTili(), 5);
    EXPECT_EQ(player.getTliBuy(), 2.5);
    EXPECT_EQ(player.getAdventMaxCount(), std::nullopt);

    // A new role record empties the property map, so 99999 reads 0 again, but the role id was set
    // apart from the record and outlives it.
    player.setRoleInfo({});
    EXPECT_EQ(player.getProperty(99999), 0);
    EXPECT_EQ(player.getRoleIdStr(), "7");
}

TEST_F(Model, SettersStoreFirstAndThenTellTheirScreens) {
    PlayerCache& player = *cache().Player;
    const Owner owner;
    std::string told;
    // This slot reads the VIP level at the moment it is told. If the setter notified before
    // storing, the text would hold the former level instead of "shop2".
    player.rechargeChanged.connect(&owner, [&] { told += fmt::format("shop{} ", player.getVip()); });
    player.vipChanged.connect(&owner, [&] { told += "role "; });
    player.topRedPointsChanged.connect(&owner, [&] { told += "top "; });
    player.activityRedPointsChanged.connect(&owner, [&] { told += "activity "; });
    player.updateProperty(VIPLV, 2);
    player._setTli(9);
    player.setExpansion(1);
    // One string collects the calls of all four signals, so the comparison pins their order and
    // also that none fires twice.
    EXPECT_EQ(told, "shop2 role top activity ");
}

TEST_F(Model, RedPacketsStayHiddenOnlyForTheDay) {
    constexpr int64_t day = 86400;
    const Date today = clock_.toDate(clock_.now());
    int64_t sameDayLastYear = clock_.now() - 365 * day;
    // Going back 365 days across a 29 February lands one calendar day late: from 10 March 2024 it
    // gives 11 March 2023. One more day back restores the same day of the month, which the case
    // needs in order to show that the day number alone does not hide the packets.
    if (clock_.toDate(sameDayLastYear).day != today.day) sameDayLastYear -= day;
    // The flag is the time of hiding in seconds, kept as text. An hour ago still hides the
    // packets, a full day ago does not, and text that holds no time, empty or "x", counts as never
    // hidden.
    const std::pair<std::string, bool> cases[]{{std::to_string(clock_.now() - 3600), false},
                                               {"", true},
                                               {std::to_string(clock_.now() - day), true},
                                               {std::to_string(sameDayLastYear), true},
                                               {"x", true}};
    for (const auto& [hiddenAt, shown] : cases) {
        cache().Player->setShowRedBag(hiddenAt);
        EXPECT_EQ(cache().Player->getShowRedbag(), shown) << hiddenAt;
    }
}

TEST_F(Model, AMoneyPushChangesOnlyWhatItCarries) {
    FortuneCache& fortune = *cache().Fortune;
    fortune.setFortuneInfo({.moneyZs = 100, .moneyJb = 5000, .moneyHz = 20});
    // A zero that is carried differs from a field left out: moneyZs drops from 100 to 0, while
    // moneyJb and moneyHz keep 5000 and 20. moneyGx is not taken over by a push, so it is still
    // unset at the end.
    fortune.updateFortuneInfo({.moneyZs = 0, .moneySjy = 3, .moneyGx = 9});
    for (const auto& [type, balance] : IntMap{{1, 5000}, {2, 0}, {3, 20}, {4, 0}, {10, 3}, {11, 0}})
        EXPECT_EQ(fortune.getMoneyByType(type), balance) << type;
    EXPECT_FALSE(fortune.getFortuneInfo().moneyGx);
}

TEST_F(Model, TheBagSortsLoadsByKindAndSlot) {
    PackCache& pack = *cache().Pack;
    pack.setPackInfo({{200001, potion, 3},
                      {200002, potion, 4},
                      {200003, 999, 1},
                      {200004, 221075001, 65},
                      {200005, 231005001, 1, {{item_property::battleSlot, 1}}},
                      {200006, 231005003, 1}});
    // Held across the second load to show that a load puts a new record in the slot and does not
    // write into the old one, which keeps its amount of 3.
    const ItemPtr old = pack.getItemByIndex(200001);
    // A second load adds to the bag and replaces slot by slot: 200001 now holds 1 and 200002 still
    // holds 4, which makes the 5 potions counted below.
    pack.setPackInfo({{200001, potion, 1, {{item_property::useCount, 2}}}});
    EXPECT_EQ(old->amount, 3);
    EXPECT_EQ(pack.getItemAmountByMid(pack_type::PRO, potion), 5);
    EXPECT_EQ(pack.getItemAmountByMid(9, potion), 0);
    // Item 999 is in no table, so its record was dropped on loading and its slot stays empty.
    EXPECT_EQ(pack.getItemByIndex(200003), nullptr);
    EXPECT_EQ(pack.getusenums(potion), 2);
    EXPECT_EQ(pack.getSptypeCount(), 2);
    EXPECT_EQ(pack.getEquipCards(), ItemList{pack.isKey(pack_type::SPRITE, 200005)});
    // The pair marks the exact border for the present contents: 245 more still fit, 246 do not.
    EXPECT_FALSE(pack.isOverFlow(245));
    EXPECT_TRUE(pack.isOverFlow(246));

    // An amount of 0 takes the record out of its slot, which leaves the 4 of slot 200002. The use
    // count sent along with the removal is still taken over, so it rises from 2 to 3.
    pack.removeData(pack_type::PRO, *makeItem({200001, potion, 0, {{item_property::useCount, 3}}}));
    EXPECT_EQ(pack.getItemAmountByMid(pack_type::PRO, potion), 4);
    EXPECT_EQ(pack.getusenums(potion), 3);
}

TEST_F(Model, TheBagLoadKeepsTheLastRecordOfEachWornSlotAndRune) {
    constexpr int sword = 112014001, rune = 261001001;
    EquipmentCache& worn = *cache().Equipment;
    worn.setEquitpmentInfo({{401001, sword, 1}, {401002, sword, 2}, {401001, sword, 3}});
    EXPECT_EQ(worn.isKey(401001)->amount, 3);
    EXPECT_EQ(worn.isKey(401002)->amount, 2);

    // A rune takes the place of the one of its slot, where that stood.
    RuneCache& runes = *cache().Rune;
    runes.addpackInfo(makeItem({300002, rune, 1}));
    BagReply bag;
    // Slot 300002 is already held and stays first with its new amount 2. Slot 300001 comes twice:
    // the first record fixes its place, the last one its amount of 3.
    bag.fwPackInfo = {{300001, rune, 1}, {300002, rune, 2}, {300003, rune, 1}, {300001, rune, 3}};
    runes.setInfo(bag);
    std::vector<std::pair<int, int>> held;
    for (const ItemPtr& each : runes.getPackinfo()) held.emplace_back(each->index, each->amount);
    EXPECT_EQ(held, (std::vector<std::pair<int, int>>{{300002, 2}, {300001, 3}, {300003, 1}}));
}

TEST_F(Model, MaterialPushesAreChanges) {
    MaterialCache& materials = *cache().Material;
    materials.savaData({{700001, leaf, 3}});
    // Amounts in a push are differences, not new totals: 3 + 5 - 2 = 6. The reduction for slot
    // 700002, which holds nothing, has no effect even though the item is the same.
    materials.addData(makeItem({700001, leaf, 5}));
    materials.reduceData({700001, leaf, 2});
    materials.reduceData({700002, leaf, 2});
    EXPECT_EQ(materials.getAmount(leaf), 6);
    // Taking the last 6 removes the record itself, so the item has no slot any more instead of one
    // with amount 0.
    materials.reduceData({700001, leaf, 6});
    EXPECT_EQ(materials.getItemIdx(leaf), std::nullopt);
}

TEST_F(Model, TheMysteriousShopKeepsTheEightGoodsOfItsShelvesByKindAndNumber) {
    constexpr int card = 231005001, rune = 400201002, unknown = 987'654'321;
    // Materials, runes, cards, props; an unknown item last.
    const int items[] = {potion, card, rune, leaf, unknown};
    GoodsList goods;
    // Added from 12 down to 1 so that the ascending order on the shelves must come from sorting.
    for (int index = 12; index >= 1; --index)
        goods.push_back({.index = index, .mId = items[index % 5], .amount = 1});
    goods.push_back({.index = 8, .mId = leaf, .amount = 5});
    ShopCache& shop = *cache().Shop;
    shop.RefreshShopsmItem(goods, 60, 2);
    const auto shelves = [&] {
        std::vector<std::pair<int, int>> kept;
        for (const GoodsInfo& good : shop.getTypeShopInfo(ShopKind::mystery))
            kept.emplace_back(good.index, good.amount);
        return kept;
    };
    // Thirteen goods come in and eight stay: three leaves, three runes, then two cards. Card 11,
    // the potions and the unknown items fall off the end. The two goods with index 8 keep the
    // order in which they arrived.
    EXPECT_EQ(shelves(), (std::vector<std::pair<int, int>>{
                             {3, 1}, {8, 1}, {8, 5}, {2, 1}, {7, 1}, {12, 1}, {1, 1}, {6, 1}}));
    // Buying one lowers the first good of index 8 from 1 to 0. A good that is sold out keeps its
    // place on the shelf.
    shop.updateShopInfo({ShopKind::mystery, 8, leaf, 1});
    EXPECT_EQ(shelves()[1], std::pair(8, 0)) << "the first of the goods bought";
    EXPECT_EQ(shop.gettodayCount(), 2);
}

TEST_F(Model, ClearingLeavesNothingOfTheLastLogin) {
    // The reference is taken before the load and read after the clear, so clearing must empty this
    // container in place; screens may hold on to it.
    const ItemsBySlot& props = cache().Pack->getTypePackInfo(pack_type::PRO);
    cache().Pack->setPackInfo({{200001, potion, 3}});
    cache().Equipment->setEquitpmentInfo({{401001, 112014001, 1}});
    cache().Material->savaData({{700001, leaf, 3}});
    cache().Fortune->setFortuneInfo({.moneyJb = 5});
    cache().Player->_setRWnumber(2);
    cache().Player->setLoginSign("sign");
    cache().Player->setCode("invited");

    cache().clear();
    EXPECT_TRUE(props.empty());
    EXPECT_FALSE(cache().Equipment->isKey(401001));
    EXPECT_TRUE(cache().Material->isFirst() && cache().Material->getMaterialData().empty());
    EXPECT_EQ(cache().Fortune->getJb(), 0);
    EXPECT_EQ(cache().Player->getRWnumber(), 0);
    EXPECT_EQ(cache().Player->getLoginSign(), "");
    // The code is the one value here that is kept through a clear.
    EXPECT_EQ(cache().Player->getCode(), "invited");
}

TEST_F(Model, ACounterBelowZeroHidesNoOtherInTheActivityTabsBadge) {
    PlayerCache& player = *cache().Player;
    // The -1 counts as 0; added as it stands it would pull the sum down to 2.
    player.updateAllProperty({{READND_TTHL_REDP, -1}, {REAND_ZHAOCAI, 3}, {READND_MONTH_SHOW, 3}});
    EXPECT_EQ(red_point::activities(), 3) << "month cards at 3 count for nothing";
    // Now month cards at 2 do count, so 3 + 2 + INT32_MAX would overflow an int. The sum stops at
    // INT32_MAX.
    player.updateAllProperty({{READND_MONTH_SHOW, 2}, {REAND_DENGJIJL, INT32_MAX}});
    EXPECT_EQ(red_point::activities(), INT32_MAX);
}

}  // namespace
}  // namespace gb
