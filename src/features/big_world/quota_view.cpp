/*
 * Lists the awards for the data source collected today. setData stores the reply, sorts the
 * configured rows by the state that stateOf derives from it, and fills each line on demand; a tap
 * on claim only sends a request, and the list changes with the next setData.
 */
#include "features/big_world/quota_view.h"

#include "conf/big_world/big_world.h"
#include "features/big_world/big_world_proxy.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"

namespace gb {

void DWorldSksp::init() {
    for (int line = 1; line <= 3; ++line)
        label(fmt::format("Text_rule_{}", line)).setText(trAt("RES_BIG_139", line));
}

ClaimState DWorldSksp::stateOf(const QuotaRow& row) const {
    if (const auto found = reply_.signMap.find(row.id); found != reply_.signMap.end())
        return found->second == 1 ? ClaimState::claimed : ClaimState::locked;
    // Reaching the quota exactly is enough: 500 collected against a quota of 500 is claimable, 499
    // is not.
    return row.quota <= reply_.daySjy ? ClaimState::claimable : ClaimState::locked;
}

void DWorldSksp::setData(const QuotaAwardReply& reply) {
    // Must be stored before the sort, as stateOf reads it.
    reply_ = reply;
    std::vector<const QuotaRow*> rows = conf().BigWorld->getSksp();
    std::ranges::sort(rows, [this](const QuotaRow* a, const QuotaRow* b) {
        // Orders by the numeric value of ClaimState, then by id, so rows in the same state keep a
        // fixed order.
        return std::pair(int(stateOf(*a)), a->id) < std::pair(int(stateOf(*b)), b->id);
    });
    child<TableView>("List").show(
        rows.size(),
        {this, [this, rows](Node& line, size_t index) {
             // rows is captured by value because the table may call this after setData has
             // returned.
             const QuotaRow& row = *rows[index];
             line.child<Label>("Text_desc").setText(row.desc);
             line.child<Label>("Text_progress").setText(fmt::format("({}/{})", reply_.daySjy, row.quota));
             line.child<RewardRow>("Rewards").setRewards(row.items);
             setClaimCell(line, stateOf(row), "");
             const int id = row.id;
             line.child("Button_claim").onTap({this, [id] {
                                                   proxy().BigWorld->send_128020({.index = id, .type = 2});
                                               }});
         }});
}

}  // namespace gb
