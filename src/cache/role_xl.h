#pragma once

#include "cache/base_cache.h"
#include "message/leader.h"

namespace gb {

struct TrainingNodeRow;

/// 0 for a node that `levels` lacks.
int trainingLevelIn(const IntMap& levels, int node);
/// Whether all of the node's parents are high enough.
bool isTrainingOpen(const TrainingNodeRow& node, const IntMap& levels);

/// The one training tree that the server has told of last.
class RoleXlCache : public BaseCache {
public:
    void init() override { data_ = {}; }

    void setData(const TrainingTreeReply& tree) { data_ = tree; }
    const TrainingTreeReply& getData() const { return data_; }
    int getLevel(int node) const { return trainingLevelIn(data_.levMap, node); }

    void updateData(const TrainingStepReply& step);
    void updateZero();
    void updateCout(int resetsMade);

private:
    TrainingTreeReply data_;
};

}  // namespace gb
