#pragma once

#include <string>

#include "message/task.h"

namespace gb {

class Node;
struct GoalRow;

/// Fills what the rows of tasks and achievements share: icon, description, claim button and stamp.
/// `goal` is null for a record that the tables lack.
void fillGoalRow(Node& row, const TaskInfo& record, const GoalRow* goal);

/// The small picture of an award. Empty for an unknown item.
std::string awardIcon(int mId);

}  // namespace gb
