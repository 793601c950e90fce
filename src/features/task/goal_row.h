#pragma once

#include "message/task.h"

namespace gb {

class Node;
struct GoalRow;

/// Fills what the rows of tasks and achievements share: icon, description, claim button and stamp.
/// `goal` is null for a record that the tables lack.
void fillGoalRow(Node& row, const TaskInfo& record, const GoalRow* goal);

}  // namespace gb
