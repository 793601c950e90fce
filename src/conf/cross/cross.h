#pragma once

#include "conf/base_conf.h"

namespace gb {

/// A tier of the cross-server ladder; tier 0 is the unranked player before his placement games.
struct CrossTierRow {
    int id = 0;
    std::string name;
    /// The points at which a promotion series starts; 0 for tier 0.
    int dw_max = 0;
    /// The games of the series; for tier 0, the placement games.
    int jjs_count = 0;
    /// The wins that the series needs.
    int jjs_win = 0;
    /// Points lost when the series fails.
    int jjs_loser_ds = 0;
    int win_ds = 0;
    int loser_ds = 0;
    /// The cross coins of a win and of a loss.
    int dw_win_shval = 0;
    int dw_loser_shval = 0;
    /// The tier's diamonds.
    int award_zs = 0;
    /// Points added for a streak of n wins, at position n.
    std::vector<int> lxwin_awards;
    /// The tier after a series, at the number of its wins plus 1.
    std::vector<int> jjs_dw;
    std::vector<int> win_dw;
    std::vector<std::string> army_names;
    /// The lineups of the placement games' opponents.
    std::vector<std::vector<int>> armys;
};
BOOST_DESCRIBE_STRUCT(CrossTierRow, (),
                      (id, name, dw_max, jjs_count, jjs_win, jjs_loser_ds, win_ds, loser_ds, dw_win_shval,
                       dw_loser_shval, award_zs, lxwin_awards, jjs_dw, win_dw, army_names, armys))

/// The stakes of a bracket's stage, by the number of players in it: 16, 8, 4 or 2.
struct CrossStakeRow {
    int id = 0;
    /// The three amounts of gold a bet chooses from.
    std::vector<int> moneys;
};
BOOST_DESCRIBE_STRUCT(CrossStakeRow, (), (id, moneys))

/// What a final place of a bracket pays.
struct CrossRewardRow {
    int id = 0;
    /// The place as shown.
    std::string name;
    std::vector<Reward> items;
};
BOOST_DESCRIBE_STRUCT(CrossRewardRow, (), (id, name, items))

/// A level of the draw machine. The server alone reads the weights.
struct DrawLevelRow {
    int id = 0;
    /// The cross coins of one draw.
    int cost = 0;
    /// {the level it moves to, 0 to stay; unused; weight}.
    std::vector<std::vector<int>> lz_conf;
    /// {pool, amount, unused, unused, weight}.
    std::vector<std::vector<int>> pz_conf;
};
BOOST_DESCRIBE_STRUCT(DrawLevelRow, (), (id, cost, lz_conf, pz_conf))

struct DrawPoolRow {
    int id = 0;
    std::vector<WeightedReward> awards_conf;
};
BOOST_DESCRIBE_STRUCT(DrawPoolRow, (), (id, awards_conf))

/// A rune of the fragment exchange.
struct FragmentExchangeRow {
    int id = 0;
    int fw_id = 0;
    /// In fragments.
    int cost = 0;
};
BOOST_DESCRIBE_STRUCT(FragmentExchangeRow, (), (id, fw_id, cost))

/// The ladder, the king's war and the draw machine.
class CrossConf : public BaseConf {
public:
    CrossConf();

    /// Null for a tier without a row.
    const CrossTierRow* getDwItem(int64_t tier) const { return tiers_.find(tier); }
    const CrossStakeRow* getCaiItem(int stage) const { return stakes_.find(stage); }
    const DrawLevelRow* getSh_Item(int level) const { return levels_.find(level); }
    const DrawPoolRow* getPool(int pool) const { return pools_.find(pool); }
    const FragmentExchangeRow* getExchange(int id) const { return exchange_.find(id); }
    /// In no particular order.
    std::vector<const FragmentExchangeRow*> getAllItem() const;
    std::vector<const CrossRewardRow*> getAllItemaward() const;

private:
    Table<CrossTierRow> tiers_;
    Table<CrossStakeRow> stakes_;
    Table<CrossRewardRow> rewards_;
    Table<DrawLevelRow> levels_;
    Table<DrawPoolRow> pools_;
    Table<FragmentExchangeRow> exchange_;
};

/// The second contest.
class Cross2Conf : public BaseConf {
public:
    Cross2Conf();

    const CrossStakeRow* getCaiItem(int stage) const { return stakes_.find(stage); }
    std::vector<const CrossRewardRow*> getAll_1_Itemaward() const;
    std::vector<const CrossRewardRow*> getAll_2_Itemaward() const;

private:
    Table<CrossStakeRow> stakes_;
    Table<CrossRewardRow> rewards_;
    Table<CrossRewardRow> allRewards_;
};

}  // namespace gb
