#pragma once

#include "conf/base_conf.h"

namespace gb {

/// A player level. `att_101` is the experience that fills its bar.
struct LevelRow {
    int id = 0;
    std::optional<int> att_101, att_102, att_103, att_105, att_117, att_118;
};
BOOST_DESCRIBE_STRUCT(LevelRow, (), (id, att_101, att_102, att_103, att_105, att_117, att_118))

/// A feature that a level unlocks, or that an item names as its source.
struct FeatureRow {
    int id = 0;
    int lv = 0;
    /// The key of its view constant.
    std::string name;
    std::optional<int> page;
    /// Its title.
    std::string buy_tl;
    /// How it yields the item.
    std::string dec;
};
BOOST_DESCRIBE_STRUCT(FeatureRow, (), (id, lv, name, page, buy_tl, dec))

/// A row of either list of names: `xing` is a family name, `ming` a given name.
struct NamePartRow {
    std::string xing, ming;
};
BOOST_DESCRIBE_STRUCT(NamePartRow, (), (xing, ming))

/// The player's levels, what they unlock, and names for a new role.
class RoleConf : public BaseConf {
public:
    RoleConf();

    /// Null, without a debug line, for a level that does not exist.
    const LevelRow* findLevel(int level) const { return conf_.find(level); }
    std::optional<int> getExp(int level) const;
    std::optional<int> getManual(int level) const;
    std::optional<int> getExplore(int level) const;

    /// The features that some level unlocks.
    std::vector<const FeatureRow*> getOpenList() const;
    /// The source with this view key: the one for `page` when there is one, else the first.
    const FeatureRow* getSysOpne(std::string_view name, std::optional<int> page = std::nullopt) const;
    /// Every source that an item may name.
    const Table<FeatureRow>& getSources() const { return opendec_; }

    /// A random name.
    std::string getName() const;

private:
    Table<LevelRow> conf_;
    Table<NamePartRow> roleName_;
    Table<NamePartRow> xing_;
    Table<FeatureRow> lvup_;
    Table<FeatureRow> opendec_;
};

}  // namespace gb
