#pragma once

#include <optional>
#include <string>
#include <vector>

#include "conf/activity/welfare_rows.h"
#include "conf/base_conf.h"
#include "conf/lottery/tour_award.h"
#include "conf/value.h"

namespace gb {

/// The game modes of the hub, by the ids of their rows.
namespace hub_mode {
enum Id : int {
    arena = 1,
    tower = 2,
    tournament = 3,
    islands = 4,
    campBattle = 5,
    crossLadder = 6,
    dailyDungeons = 7,
    worldBoss = 8,
    crossContest = 9,
    bigWorld = 10,
};
}

struct HubRow {
    int id = 0;
    std::string name;
    /// The level at which the mode opens.
    int lv = 0;
    int sort = 0;
    /// The tile's picture.
    std::string src;
    /// Said in place of the usual tip while the mode is locked.
    std::string show_tips;
};
BOOST_DESCRIBE_STRUCT(HubRow, (), (id, name, lv, sort, src, show_tips))

/// An activity's switch: the table's `on_off`, and the state that the server's map gives it.
namespace act_switch {
inline constexpr int open = 1;
inline constexpr int closed = 2;
/// The server leaves the table's word standing.
inline constexpr int asTable = 0;
}  // namespace act_switch

/// One limited-time or welfare activity.
struct ActiveRow {
    int id = 0;
    /// 1 and 4 the main hub; 2 the double-eleven tabs; 3 the limited hub alone.
    int actType = 0;
    std::string name;
    int on_off = 0;
    int sort = 0;
    int lv = 1;
    /// The entry's frame in the main hub.
    int color = 1;
    /// The icon, res/itemicon/<src>.png; an item id names that item's icon.
    std::string src;
    /// The limited hub's icon, in place of `src`.
    std::optional<std::string> icon_src;
    std::optional<int64_t> startTime;
    std::optional<int> endDay;
    // Kept for the server's calendar.
    std::optional<int> openDay;
    std::optional<int> mergDay;
    std::optional<int> time_type;
};
BOOST_DESCRIBE_STRUCT(ActiveRow, (),
                      (id, actType, name, on_off, sort, lv, color, src, icon_src, startTime, endDay, openDay,
                       mergDay, time_type))

/// A notice of the limited-time notices screen.
struct ActiveLimitRow {
    int id = 0;
    int sort = 0;
    std::string title;
    /// The period, written out.
    std::string time;
    std::string content1;
    std::string content2;
};
BOOST_DESCRIBE_STRUCT(ActiveLimitRow, (), (id, sort, title, time, content1, content2))

/// A day of the daily gift's run.
struct TthlRow {
    int id = 0;
    std::vector<Reward> gifts;
};
BOOST_DESCRIBE_STRUCT(TthlRow, (), (id, gifts))

/// The rows of the two lucky-star tables. The dial's cells in `itemList` are {index, item id, amount, two
/// numbers of the server's, weight}; item id -2 is the double cell.
namespace lucky_star_row {
enum Id : int {
    itemList = 1,
    free_time = 2,
    one_cost_diamond = 3,
    ten_cost_diamond = 4,
    praise_free_count = 5,
    /// Lucky value that a single draw and a ten draw add.
    one_lucky_value = 6,
    ten_lucky_value = 7,
    /// Lucky value each box needs, boxes 1 to 5.
    treasure_lucky_value = 8,
    /// What each box holds, a list of {item id, amount} per box.
    treasure_items = 9,
    /// What places 1 to 3 win; the rank page shows the first of each.
    rank_items = 10,
    /// The most praised player's award.
    pop_items = 11,
    praise_limit_time = 14,
    rank_min_lucky_value = 15,
    /// The least level that draws, and from which free draws and boxes mark the activity.
    lucky_star_level_limit = 17,
};
}

/// A tier of the daily spend gifts, or one of the update gifts.
struct QuotaGiftRow {
    int id = 0;
    /// Diamonds spent in the day; for an update gift, the recharge that unlocks it.
    int quota = 0;
    std::vector<Reward> gifts;
};
BOOST_DESCRIBE_STRUCT(QuotaGiftRow, (), (id, quota, gifts))

/// What a final place of the level or power ranking pays: 400 or 500 plus the place.
struct RankAwardRow {
    int id = 0;
    std::vector<Reward> awardList;
};
BOOST_DESCRIBE_STRUCT(RankAwardRow, (), (id, awardList))

/// A tier of the expansion rewards, unlocked at a cumulative `count`.
struct ExpansionRow {
    int id = 0;
    int count = 0;
    std::vector<Reward> awardList;
};
BOOST_DESCRIBE_STRUCT(ExpansionRow, (), (id, count, awardList))

/// An awakening task: 6000, then the gene tier and the level to reach, two digits each.
struct GeneAwakeRow {
    int id = 0;
    std::string title;
    std::vector<Reward> awardList;
};
BOOST_DESCRIBE_STRUCT(GeneAwakeRow, (), (id, title, awardList))

/// A day of the investment plan.
struct InvestPlanRow {
    int id = 0;
    int day = 0;
    std::string dec;
    std::vector<Reward> itemList;
};
BOOST_DESCRIBE_STRUCT(InvestPlanRow, (), (id, day, dec, itemList))

// The year celebration's tables. A row's id is its stage times 1000 plus its place.

/// A single recharge of `gold` diamonds pays `awardList`, `count` times.
struct YearRechargeRow {
    int id = 0;
    int gold = 0;
    int count = 0;
    std::vector<Reward> awardList;
};
BOOST_DESCRIBE_STRUCT(YearRechargeRow, (), (id, gold, count, awardList))

struct YearTaskRow {
    int id = 0;
    /// What the server counts; the client shows the title.
    int type = 0;
    int count = 0;
    std::string title;
    std::vector<Reward> awardList;
};
BOOST_DESCRIBE_STRUCT(YearTaskRow, (), (id, type, count, title, awardList))

/// Sold for `gold` diamonds, `count` on the whole server and `person_count` to each player.
struct YearShopRow {
    int id = 0;
    int gold = 0;
    int count = 0;
    int person_count = 0;
    std::vector<Reward> awardList;
};
BOOST_DESCRIBE_STRUCT(YearShopRow, (), (id, gold, count, person_count, awardList))

inline constexpr int yearStageOf(int rowId) {
    return rowId / 1000;
}

/// A recharge-to-unlock gift, keyed by its activity.
struct SevenCzRow {
    int id = 0;
    /// The diamonds to recharge.
    int quota = 0;
    std::vector<Reward> gifts;
};
BOOST_DESCRIBE_STRUCT(SevenCzRow, (), (id, quota, gifts))

/// A tier of the daily single recharge.
struct EveryDayRechargeRow {
    int id = 0;
    /// One recharge of this much reaches it, in tenths of what the player is shown.
    int gold = 0;
    int count = 1;
    std::vector<Reward> awardList;
};
BOOST_DESCRIBE_STRUCT(EveryDayRechargeRow, (), (id, gold, count, awardList))

/// A tier of the first-recharge gift, and its tab.
struct FirstChargeTierRow {
    int id = 0;
    /// The diamonds recharged that it needs.
    int quota = 0;
    /// The tab's background.
    std::string icon;
    std::vector<Reward> gifts;
};
BOOST_DESCRIBE_STRUCT(FirstChargeTierRow, (), (id, quota, icon, gifts))

/// The tables of the activities and of the hub's modes.
class activeConf : public BaseConf {
public:
    activeConf();

    /// In the order of the hub's list.
    std::vector<const HubRow*> getallFuben() const { return conf_fuben.sortedBy(&HubRow::sort); }
    const HubRow* getFuben(int id) const { return lookUp(conf_fuben, id); }
    static constexpr int getFBOpenLevel() { return 15; }

    /// By `sort`, ascending; equal ones by id.
    std::vector<const ActiveRow*> getallactive() const { return conf.sortedBy(&ActiveRow::sort); }
    /// Null, silently, for an id that the table lacks.
    const ActiveRow* getConfItem(int id) const { return conf.find(id); }
    std::vector<const ActiveLimitRow*> getConfLimitAcitive() const {
        return active_limit.sortedBy(&ActiveLimitRow::sort);
    }

    /// The settings of the two lucky-star editions, by `lucky_star_row`; null for an id that they lack.
    const NameValueRow* getLuckItem(int id) const { return act_lucky.find(id); }
    const NameValueRow* getLuckItem2(int id) const { return act_lucky2.find(id); }
    /// The red-packet reels' settings: 1 the amounts, 2 the packets a player may open; null for another id.
    const NameValueRow* getItem(int id) const { return act_red_packet.find(id); }

    /// The daily spend gifts' tiers 1 to n, in id order.
    std::vector<const QuotaGiftRow*> getXfhl() const;
    /// The dice board's lap rewards, the same rows that its own accessor hands out.
    std::vector<const TourAwardRow*> getTourAwards() const { return tour_award.sortedBy(&TourAwardRow::id); }
    /// Null, silently, for an id that the table lacks.
    const RankAwardRow* getRand_award(int id) const { return rank_award.find(id); }
    /// The first recharge's tiers, in no particular order.
    std::vector<const FirstChargeTierRow*> getAllFirstAward() const;
    /// Null, silently, for an id that the table lacks.
    const SevenCzRow* getItemByid_7x(int id) const { return seven_cz.find(id); }
    const Table<EveryDayRechargeRow>& getEveryDayRecharge() const { return every_day_recharge; }

    /// A day of the daily diamonds' schedule, 1 to 7; null, silently, for any other.
    const DiamondDayRow* getDayItem(int day) const { return act_diamond.find(day); }
    /// Every row of its table, in no particular order.
    std::vector<const CrystalAwardRow*> getCrystalAwards() const {
        return crystal_awards.sortedBy(&CrystalAwardRow::id);
    }
    std::vector<const CrystalExchangeRow*> getCrystalExhange() const {
        return crystal_exchange.sortedBy(&CrystalExchangeRow::id);
    }
    std::vector<const YearLimitRow*> getYearLimit() const { return act_year.sortedBy(&YearLimitRow::id); }

    /// The daily gift's days, keyed by day.
    Table<TthlRow> tthlConf;
    /// The two update gifts, keyed 1 and 2.
    Table<QuotaGiftRow> update_gift;

    const Table<ExpansionRow>& getExpansionCof() const { return xqj_count; }
    const Table<GeneAwakeRow>& getGeneAwake() const { return gene_awake; }
    const Table<InvestPlanRow>& getAllPlan() const { return act_plan; }
    const Table<YearRechargeRow>& getSingleCharge() const { return year_mrdb; }
    const Table<YearTaskRow>& getLimitTask() const { return limit_task; }
    const Table<YearShopRow>& getLimitShop() const { return limit_shop; }

private:
    Table<HubRow> conf_fuben;
    Table<ActiveRow> conf;
    Table<ActiveLimitRow> active_limit;
    // The rows of these belong to the recharge-reward, lottery and welfare activities that read them.
    Table<NameValueRow> act_lucky, act_lucky2;
    Table<QuotaGiftRow> xfhlConf;
    Table<RankAwardRow> rank_award;
    Table<SevenCzRow> seven_cz;
    Table<EveryDayRechargeRow> every_day_recharge;
    Table<FirstChargeTierRow> conf_first;
    Table<NameValueRow> act_red_packet;
    Table<TourAwardRow> tour_award;
    Table<DiamondDayRow> act_diamond;
    Table<YearLimitRow> act_year;
    Table<CrystalAwardRow> crystal_awards;
    Table<CrystalExchangeRow> crystal_exchange;
    Table<ExpansionRow> xqj_count;
    Table<GeneAwakeRow> gene_awake;
    Table<InvestPlanRow> act_plan;
    Table<YearRechargeRow> year_mrdb;
    Table<YearTaskRow> limit_task;
    Table<YearShopRow> limit_shop;
};

}  // namespace gb
