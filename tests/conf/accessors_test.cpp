/*
 * Reads the shipped tables through their accessors and compares them with known rows, with ids
 * that have no row and with keys past the end of a table. Accessors differ in what they do without
 * a row: some give a default, some an empty value or null, and some also write a log line, so
 * callers depend on the exact answer. One test walks the whole item table and follows its
 * references into the other tables. The last ones cover random names and the chat filters.
 */
#include "conf/buy_price.h"
#include "conf/card.h"
#include "conf/conf_mgr.h"
#include "conf/guize.h"
#include "conf/item.h"
#include "conf/role.h"
#include "conf/sensitive_words.h"
#include "conf/sys.h"
#include "engine/base/utf8.h"
#include "support/model_test.h"

namespace gb {
namespace {

using Accessors = ModelTest;

constexpr int starter = 231005001;
constexpr int crown = 112014001;

TEST_F(Accessors, NamesFollowStageAndGrowth) {
    const struct {
        int mId;
        PropertyMap properties;
        bool next;
        // The stage picks the name and the steps add the suffix. Asking for the next step turns +2
        // into +3 for a card, while the refined crown stays at +4. A stage as large as INT32_MAX
        // gives an empty name.
        const char* name;
    } cases[]{
        {starter, {}, false, "涟漪鲸"},
        {starter, {{item_property::stage, 1}, {item_property::evolutionSteps, 2}}, false, "碧波鲸+2"},
        {starter, {{item_property::evolutionSteps, 2}}, true, "涟漪鲸+3"},
        {starter, {{item_property::stage, INT32_MAX}}, false, ""},
        {crown, {}, false, "烈风头冠"},
        {crown, {{item_property::refineLevel, 4}}, true, "烈风头冠+4"},
    };
    for (const auto& c : cases) EXPECT_EQ(conf().Item->getName(c.mId, &c.properties, c.next), c.name);

    const PropertyMap grown{{item_property::stage, 3}};
    EXPECT_EQ(conf().Item->getSrc(starter), 631500101);
    // The model follows the stage: 631500101 + 3 gives 631500104. Without properties there is no
    // stage to add.
    EXPECT_EQ(conf().Item->getModel(starter, &grown), 631500104);
    EXPECT_EQ(conf().Item->getICardType({.mId = starter, .propertys = {{item_property::stage, 9}}}), 3);
    EXPECT_EQ(conf().Item->getJieName(starter, 0), "初阶");
    EXPECT_EQ(conf().Item->getEquipmentQhId(crown, 12), 41012);
}

TEST_F(Accessors, AnUnknownIdGetsTheDefaultAndADebugLine) {
    const ItemConf& items = *conf().Item;
    EXPECT_EQ(items.getMaxQhLv(999), 1);
    EXPECT_EQ(conf().Card->getKzType(999), 1);
    // Must come before the getItemPart call, which does log 999. It shows that the two accessors
    // above give their default of 1 silently.
    EXPECT_FALSE(log_.logged("999"));

    EXPECT_EQ(items.getItemPart(999), 1);
    EXPECT_TRUE(log_.logged("ItemConf(配置表)没有这个配置:999"));
    EXPECT_FALSE(items.getModel(999) || items.getICardType({.mId = 999}) || items.getPojia(999) ||
                 items.UseToVire(999));
    EXPECT_EQ(items.getPojia(crown), 0);
    EXPECT_EQ(conf().Card->getAtt(999), 0);
    EXPECT_EQ(ConfMgr::getItembyID(1), std::nullopt);
    EXPECT_TRUE(log_.logged("找不到ID 1物品！"));
    EXPECT_TRUE(conf().Guize->getTextById(34).empty());
}

TEST_F(Accessors, EveryItemNamesOnlyWhatExists) {
    const ItemConf& items = *conf().Item;
    for (const ItemRow& row : items.getall()) {
        SCOPED_TRACE(row.id);
        EXPECT_TRUE(row.type && row.sort > 0 && row.color >= 1 && row.color <= 7);
        // Cards have no picture id in their own row, and all other kinds must have one.
        EXPECT_EQ(row.type == pack_type::SPRITE, !row.src);
        for (const int cardId : row.srcs) EXPECT_TRUE(conf().Card->find(cardId));
        // An id of 0 means no reference and passes. args is read only for a positive sp_type, as a
        // row without one need not have any.
        for (const int id : {row.type_id, row.new_id, row.old_id, row.sp_type > 0 ? row.args->arg1 : 0})
            EXPECT_TRUE(id == 0 || items.getItemConf(id));
        for (const WeightedReward& drop : row.drops) EXPECT_TRUE(items.getItemConf(drop.id));
    }
}

TEST_F(Accessors, SettingsAndSmallTablesHoldTheirFixedValues) {
    EXPECT_EQ(conf().Sys->getValue("fuwen_up_jb_coef").real(), 4.3);
    // An index past the end of the list gives its last entry.
    EXPECT_EQ(conf().Sys->getValue("camp_inspire_cost").atOrLast(4).whole(), 200);
    EXPECT_EQ(conf().Sys->getValue("vip_first_reward").rewards().at(1), (Reward{112026002, 1}));
    EXPECT_FALSE(conf().Sys->getValue("nothing"));
    EXPECT_EQ(conf().Card->getCost(1004), 7668);
    // The table holds an id of exactly INT32_MAX, so adding to it in an int would overflow.
    EXPECT_EQ(conf().Card->getItem(cardEvoKey(starter, 1))->id, INT32_MAX);
    EXPECT_EQ(conf().Role->getExp(11), 1230);
    EXPECT_EQ(conf().Role->getExp(100), 1079376);
    EXPECT_EQ(conf().Item->getloaclEquippower(crown), 63);
}

TEST_F(Accessors, PricesPastTheTableAreTheLargestOrNone) {
    const buypriceConf& prices = *conf().buyprice;
    EXPECT_EQ(prices.getTowerPrice(1), 0);
    // Past the end the accessors part ways: the tower price stays at its largest, 500, the cross
    // price becomes 0, and getPrice gives no value at all, which a caller has to check for.
    EXPECT_EQ(prices.getTowerPrice(107), 500);
    EXPECT_EQ(prices.getPriceCross(100), 0);
    EXPECT_EQ(prices.getPrice(107), std::nullopt);
    EXPECT_EQ(prices.getPriceMax(), 80);
}

TEST_F(Accessors, ASourceIsFoundByItsPageOrElseTheFirst) {
    EXPECT_EQ(conf().Role->getSysOpne("SHOP", 4)->buy_tl, "充值");
    // Without a page the first source of that name is taken. A name that has none gives null, as
    // PACK does.
    EXPECT_EQ(conf().Role->getSysOpne("SHOP")->buy_tl, "道具商店");
    EXPECT_EQ(conf().Role->getSysOpne("COPY", 3)->buy_tl, "战役");
    EXPECT_EQ(conf().Role->getSysOpne("PACK"), nullptr);
}

TEST_F(Accessors, RandomNamesFitTheNameBox) {
    // The names are drawn at random, so one draw would prove little. Length is counted in
    // characters; in UTF-8 a single Chinese one takes three bytes.
    for (int i = 0; i < 200; ++i) {
        const size_t length = utf8::length(conf().Role->getName());
        EXPECT_TRUE(length >= 3 && length <= 5);
    }
}

TEST_F(Accessors, ChatIsTestedForBannedWordsAndAdvertising) {
    const struct {
        const char* text;
        bool banned, advertising;
    } cases[]{
        {"", false, false},          {"你这个呆瓜兽", true, false}, {"呆 瓜兽", false, false},
        {"群群", false, false},      {"便宜群", false, true},       {"特价群", false, true},
        {"优惠", false, false},      {"低价的\n钻石", false, true}, {"钻石低价", false, false},
        {"0555014209", false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(conf().SensitiveWords->isContentSpecialChar(c.text), c.banned) << c.text;
        EXPECT_EQ(conf().SensitiveWords->checkChatWords(c.text), c.advertising) << c.text;
    }
}

}  // namespace
}  // namespace gb
