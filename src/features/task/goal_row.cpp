/*
 * Draws the part of a row that tasks and achievements share and ties its button to the claim
 * request. Without a goal the row gets frame 1, no icon and no text.
 */
#include "features/task/goal_row.h"

#include "conf/item.h"
#include "conf/task/task.h"
#include "features/common/activity_parts.h"
#include "features/common/screen.h"
#include "features/task/task_proxy.h"

namespace gb {

void fillGoalRow(Node& row, const TaskInfo& record, const GoalRow* goal) {
    row.child<Sprite>("Image_frame").setImage(assetAt("btn.FRAME", goal ? goal->color : 1));
    row.child<Sprite>("Image_icon")
        .setImage(goal ? PathMgr::getItemImagePath(goal->icon()).value_or("") : "");
    row.child<Label>("Text_des").setText(goal ? goal->des : "");
    // Every state other than claimable and claimed counts as locked.
    const ClaimState state = record.is_get == TaskState::claimable ? ClaimState::claimable
                             : record.is_get == TaskState::claimed ? ClaimState::claimed
                                                                   : ClaimState::locked;
    setClaimCell(row, state, "", LockedCell::nothing);
    // Copies the id, as the record may have changed or gone by the time of the tap.
    row.child("Button_claim").onTap({&row, [id = record.taskId] { proxy().task->sendMessageGet(id); }});
}

}  // namespace gb
