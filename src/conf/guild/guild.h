#pragma once

#include <map>

#include "conf/base_conf.h"
#include "conf/value.h"

namespace gb {

/// Chapter ids are 5000 + the chapter's number, stage ids the chapter id × 100 + the stage, 1 to 4.
namespace guild_fb {
inline constexpr int chapterBase = 5000;
inline constexpr int stagesPerChapter = 4;
/// The places of the dungeon's ranking that earn diamonds: the rows of its reward table.
inline constexpr int rewardedPlaces = 10;

constexpr int chapterId(int number) {
    return chapterBase + number;
}
constexpr int chapterOfStage(int stageId) {
    return stageId / 100;
}
constexpr int stageNumber(int stageId) {
    return stageId % 100;
}
constexpr int stageId(int chapterId, int stage) {
    return chapterId * 100 + stage;
}
}  // namespace guild_fb

/// One chest of the prayer bar: a reward and the progress that opens it.
struct PrayerChestItem {
    int id = 0;
    int amount = 0;
    int threshold = 0;
};
BOOST_DESCRIBE_STRUCT(PrayerChestItem, (), (id, amount, threshold))

/// A guild level.
struct GonghuiRow {
    int id = 0;
    /// What fills the level's bar; none on the top level.
    std::optional<int> exp;
    int limit_count = 0;
    int fb_daylimit = 0;
    /// What fills the prayer bar.
    int qf_jindu = 0;
    std::optional<std::string> src;
    std::vector<PrayerChestItem> qf_awards;
};
BOOST_DESCRIBE_STRUCT(GonghuiRow, (), (id, exp, limit_count, fb_daylimit, qf_jindu, src, qf_awards))

/// A kind of prayer.
struct GonghuiQifuRow {
    int id = 0;
    /// 1 gold, 2 diamonds.
    int type = 0;
    int cost = 0;
    int add_jingdu = 0;
    int add_exp = 0;
    int add_gongxian = 0;
};
BOOST_DESCRIBE_STRUCT(GonghuiQifuRow, (), (id, type, cost, add_jingdu, add_exp, add_gongxian))

struct GuildChapterRow {
    int id = 0;
    std::string title;
    std::string name;
    /// Backgrounds in res/maps/: the battles' and the stage screen's.
    std::string mapid;
    std::string mapid2;
    std::vector<Reward> award;
    /// The four stage ids in order.
    std::vector<int> levels;
    // Only the server reads these.
    int min_gx = 0, max_gx = 0, money_gx = 0, ratio = 0, damping_factor = 0;
    /// Shown as coming soon, and closed.
    bool forbiden = false;
};
BOOST_DESCRIBE_STRUCT(GuildChapterRow, (),
                      (id, title, name, mapid, mapid2, award, levels, min_gx, max_gx, money_gx, ratio,
                       damping_factor, forbiden))

struct GuildFubenRow {
    int id = 0;
    /// The card picture that stands for the stage.
    int model = 0;
    /// Only the server reads it.
    std::vector<int> army;
    /// The box's contents.
    std::vector<WeightedReward> awards;
    std::string name;
    /// The speech bubble's lines while the stage is the current one.
    std::vector<std::string> speak;
};
BOOST_DESCRIBE_STRUCT(GuildFubenRow, (), (id, model, army, awards, name, speak))

/// What a place of the dungeon ranking earns.
struct GuildRankAwardRow {
    int id = 0;
    int money_zs = 0;
    int rank_begin = 0;
    int rank_end = 0;
};
BOOST_DESCRIBE_STRUCT(GuildRankAwardRow, (), (id, money_zs, rank_begin, rank_end))

struct GuildShopRow {
    int id = 0;
    /// 1 or 2.
    int page = 1;
    int item_id = 0;
    int amount = 1;
    int buy_count = 0;
    int guild_level = 1;
    int money_gx = 0;
    std::optional<int> money_zs;
};
BOOST_DESCRIBE_STRUCT(GuildShopRow, (),
                      (id, page, item_id, amount, buy_count, guild_level, money_gx, money_zs))

/// A prize of the tech cups: {number, item id, amount, grand, and three for the server}.
struct TechPrize {
    int number = 0;
    int itemId = 0;
    int amount = 0;
    bool grand = false;
};

struct TechTimes {
    int free_count = 0;
    int max_reset = 0;
};

/// The guild's tables.
class GuildConf : public BaseConf {
public:
    GuildConf();

    // Guild levels.
    std::optional<int> getExp(int level) const;
    std::optional<int> getLimitCount(int level) const;
    std::optional<int> getMaxjingdu(int level) const;
    std::optional<std::string> getSrc(int level) const;
    /// The prayer chests by threshold, each with its rewards in table order.
    std::optional<std::map<int, std::vector<PrayerChestItem>>> getReward(int level) const;
    const Table<GonghuiRow>& levels() const { return levels_; }

    const GonghuiQifuRow* getQifuitem(int kind) const { return lookUp(prayers_, kind); }
    const GuildRankAwardRow* getRankReward(int rank) const { return lookUp(rankAwards_, rank); }

    // The dungeon. Chapters and stages are looked up without a debug line.
    const GuildChapterRow* getGuildChapter(int chapterId) const { return chapters_.find(chapterId); }
    const GuildFubenRow* getGuildFb(int stageId) const { return stages_.find(stageId); }
    const Table<GuildChapterRow>& getGuildFbAll() const { return chapters_; }
    /// The highest chapter number, at least 1. That chapter only marks the end.
    int getMaxChapterIdx() const;
    /// False for a chapter without a row.
    bool isForbiden(int number) const;

    /// Null, without a debug line, for goods that the table does not list.
    const GuildShopRow* getShopItem(int index) const { return shop_.find(index); }
    const Table<GuildShopRow>& shopRows() const { return shop_; }

    // The tech cups.
    /// Counted from 1; none outside the list.
    std::optional<TechPrize> getTechList(int number) const;
    std::vector<TechPrize> getAllTechList() const;
    /// The diamonds for the paid cup of that ordinal, from 1; past the list the last price.
    int getTechZS(int ordinal) const;
    TechTimes getTechTimes() const;
    int getMaxRecord() const;

private:
    const ConfValue& techValue(int id) const;

    Table<GonghuiRow> levels_;
    Table<GonghuiQifuRow> prayers_;
    Table<GuildChapterRow> chapters_;
    Table<GuildFubenRow> stages_;
    Table<GuildRankAwardRow> rankAwards_;
    Table<GuildShopRow> shop_;
    Table<NameValueRow> tech_;
};

/// A guild's progress through the dungeon, "第2章25%", or "100%" past the last chapter.
std::string guildProgressText(int stageId);

}  // namespace gb
