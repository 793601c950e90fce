/*
 * Reads the training tables and answers which node sits in a slot, what a reset costs and who may
 * make one. A node takes two lookups: the tree lists node ids by slot, and the id then finds the
 * node's row.
 */
#include "conf/formation/role_xl.h"

#include "engine/base/saturate.h"

namespace gb {

RoleXlConf::RoleXlConf()
    : BaseConf("RoleXlConf"),
      settings_("lead_train_global"),
      trees_("lead_train_tree"),
      nodes_("lead_train_up"),
      levels_("lead_train_up_attr") {}

const ConfValue& RoleXlConf::getValue(int id) const {
    return columnOrEmpty(lookUp(settings_, id), &NameValueRow::value);
}

const TrainingTreeRow* RoleXlConf::getSkillByType(int type) const {
    const TrainingTreeRow* tree = trees_.find(type);
    // The result is null only when the first tree has no row either.
    return tree ? tree : lookUp(trees_, 1);
}

std::vector<int> RoleXlConf::getOpenLv() const {
    std::vector<int> levels;
    for (const TrainingTreeRow& tree : trees_) levels.push_back(tree.open_player_lev);
    return levels;
}

const TrainingNodeRow* RoleXlConf::nodeAt(int type, int slot) const {
    const int* node = entryAt(columnOrEmpty(getSkillByType(type), &TrainingTreeRow::up_conf), slot);
    return node ? getSkillMsg(*node) : nullptr;
}

int RoleXlConf::resetPrice(int resetsMade) const {
    // After 2 resets the price is entry 3, and past the end the last entry holds. The saturated
    // sum keeps a huge count from overflowing.
    return getValue(training_setting::resetPrices).atOrLast(saturatedSum(resetsMade, 1)).whole();
}

bool RoleXlConf::allowsReset(int level, int vip) const {
    const ConfValue& needed = getValue(training_setting::resetLevels);
    return level >= needed.at(1).whole() || vip >= needed.at(2).whole();
}

}  // namespace gb
