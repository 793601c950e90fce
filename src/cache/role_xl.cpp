/*
 * Applies training steps and resets to the kept tree, and tells from the parents' levels whether a
 * node is open.
 */
#include "cache/role_xl.h"

#include "conf/formation/role_xl.h"

namespace gb {

int trainingLevelIn(const IntMap& levels, int node) {
    return levels.contains(node) ? levels.at(node) : 0;
}

bool isTrainingOpen(const TrainingNodeRow& node, const IntMap& levels) {
    // A node without parents is open, since all_of holds for an empty list.
    return std::ranges::all_of(node.parent_levs, [&levels](const TrainingParent& parent) {
        return trainingLevelIn(levels, parent.node) >= parent.level;
    });
}

void RoleXlCache::updateData(const TrainingStepReply& step) {
    data_.levMap = step.levMap;
    // Only whether anything has been spent matters here.
    data_.costSjySum = std::max(data_.costSjySum, 1);
}

void RoleXlCache::updateZero() {
    // The nodes stay listed, at level 0.
    for (auto& [node, level] : data_.levMap) level = 0;
}

void RoleXlCache::updateCout(int resetsMade) {
    data_.czCount = resetsMade;
    data_.costSjySum = 0;
}

}  // namespace gb
