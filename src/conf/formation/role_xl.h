#pragma once

#include "conf/base_conf.h"
#include "conf/value.h"

namespace gb {

/// The rows of the settings of leader training.
namespace training_setting {
enum Id : int {
    resetPrices = 1,
    /// A player level and a VIP level: either one allows a reset.
    resetLevels = 2,
    /// In hundredths of a percent, before any training.
    baseRestraintBonus = 4,
    baseRestraintRelief = 5,
    goldRefundPercent = 6,
};
}

inline constexpr int trainingTreeCount = 3;
inline constexpr int trainingNodeCount = 6;

/// The tree of one restraint type.
struct TrainingTreeRow {
    int id = 0;
    int open_player_lev = 0;
    /// Its nodes, by slot.
    std::vector<int> up_conf;
};
BOOST_DESCRIBE_STRUCT(TrainingTreeRow, (), (id, open_player_lev, up_conf))

/// The tuple {node id, level that it must reach}.
struct TrainingParent {
    int node = 0;
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(TrainingParent, (), (node, level))

struct TrainingNodeRow {
    int id = 0;
    int kz_id = 0;
    int max_lev = 0;
    std::string name, desc, icon;
    std::vector<TrainingParent> parent_levs;
    /// The same in words.
    std::vector<std::string> desc1;
};
BOOST_DESCRIBE_STRUCT(TrainingNodeRow, (), (id, kz_id, max_lev, name, desc, icon, parent_levs, desc1))

struct TrainingLevelRow {
    int id = 0;
    /// The price of the next step.
    int cost_sjy = 0, cost_jb = 0;
    /// The effect at this level, and at the next.
    std::string d_text, x_text;
    /// The whole bonus. Only the server reads it.
    int att_102 = 0, att_105 = 0, att_126 = 0, att_128 = 0, att_202 = 0, att_205 = 0;
};
BOOST_DESCRIBE_STRUCT(TrainingLevelRow, (),
                      (id, cost_sjy, cost_jb, d_text, x_text, att_102, att_105, att_126, att_128, att_202,
                       att_205))

constexpr int64_t trainingLevelKey(int64_t node, int level) {
    return node * 1000 + level;
}

/// The tables of leader training.
class RoleXlConf : public BaseConf {
public:
    RoleXlConf();

    /// Takes a `training_setting`.
    const ConfValue& getValue(int id) const;
    /// A type without a row gives the first tree.
    const TrainingTreeRow* getSkillByType(int type) const;
    /// The player level of each tree.
    std::vector<int> getOpenLv() const;
    const TrainingNodeRow* getSkillMsg(int node) const { return lookUp(nodes_, node); }
    /// Takes a `trainingLevelKey`.
    const TrainingLevelRow* getSkillLvMsg(int64_t key) const { return levels_.find(key); }

    /// The node in a slot, from 1, of a tree.
    const TrainingNodeRow* nodeAt(int type, int slot) const;
    int resetPrice(int resetsMade) const;
    bool allowsReset(int level, int vip) const;

private:
    Table<NameValueRow> settings_;
    Table<TrainingTreeRow> trees_;
    Table<TrainingNodeRow> nodes_;
    Table<TrainingLevelRow> levels_;
};

}  // namespace gb
