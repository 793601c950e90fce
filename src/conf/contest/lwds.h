#pragma once

#include "conf/base_conf.h"

namespace gb {

/// The rewards of a final place of the tournament.
struct LwdsAwardRow {
    /// The place's last number: 1, 2, 4, 8, or 16 for taking part.
    int id = 0;
    std::string name;
    std::vector<Reward> items;
};
BOOST_DESCRIBE_STRUCT(LwdsAwardRow, (), (id, name, items))

/// What a like of the champion pays, as the champion chooses.
struct LwdsWinnerRow {
    /// The payout type, 1 to 3.
    int id = 0;
    /// The diamonds that the champion pays to choose it.
    int cost = 0;
    int type = 0;
    /// The gold that a like pays its giver.
    int zan_jb = 0;
    /// Shown to the champion when he saves the choice.
    std::vector<Reward> reward;
};
BOOST_DESCRIBE_STRUCT(LwdsWinnerRow, (), (id, cost, type, zan_jb, reward))

/// A tab of the tournament shop.
struct LwdsShopRow {
    int id = 0;
    int shopid = 0;
    std::string dec;
    /// The caption's picture, under "res/views/ui_res/imagefont/".
    std::string src;
};
BOOST_DESCRIBE_STRUCT(LwdsShopRow, (), (id, shopid, dec, src))

/// Goods of the tournament shop: `id` is (`shopid` - 1) * 8 + `sort`.
struct LwdsShopItemRow {
    int id = 0;
    int shopid = 0;
    int sort = 0;
    int itemid = 0;
    int num = 1;
    /// How it is paid: 1 gold, 2 diamonds, 3 badges.
    int type = 0;
    int oldprice = 0;
    int buyprice = 0;
};
BOOST_DESCRIBE_STRUCT(LwdsShopItemRow, (), (id, shopid, sort, itemid, num, type, oldprice, buyprice))

/// The gold that a bet on a match of the knockout may stake.
struct LwdsJingcaiRow {
    /// The players of the stage: 8, 4 or 2.
    int id = 0;
    /// Stakes 1 to 3.
    std::vector<int> money_jbs;
};
BOOST_DESCRIBE_STRUCT(LwdsJingcaiRow, (), (id, money_jbs))

/// The tournament's tables.
class LWDSawardsconf : public BaseConf {
public:
    LWDSawardsconf();

    std::vector<const LwdsAwardRow*> getAllItemaward() const;
    /// The payout of a like; null for an unknown type.
    const LwdsWinnerRow* getItemByIndex(int id) const { return winners_.find(id); }
    std::vector<const LwdsShopRow*> getShoplist() const;
    /// In the order of `sort`.
    std::vector<const LwdsShopItemRow*> getShopItemByShopID(int shopId) const;
    const LwdsShopItemRow* getShopItemById(int id) const { return lookUp(shopItems_, id); }
    /// The stakes of a stage by its number of players; null for another number.
    const LwdsJingcaiRow* getStakes(int players) const { return stakes_.find(players); }

private:
    Table<LwdsAwardRow> awards_;
    Table<LwdsWinnerRow> winners_;
    Table<LwdsShopRow> shops_;
    Table<LwdsShopItemRow> shopItems_;
    Table<LwdsJingcaiRow> stakes_;
};

}  // namespace gb
