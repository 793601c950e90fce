/*
 * Turns the switch reply into a list of entries and keeps one hosted screen open beside it. A tap
 * and a jump through nextStep both end in imgzhaocai, which checks the level, marks the entry,
 * closes the old screen and opens the new one.
 */
#include "features/activity/hub.h"

#include "cache/player.h"
#include "features/common/screen.h"

namespace gb {

void ActivityHub::fill(const ActivitySwitchReply& reply) {
    data = chooseRows();
    for (ActiveRow& row : data) {
        const auto state = reply.acts.find(row.id);
        // An id missing from the reply, or sent as asTable, keeps the table's own on_off.
        if (state != reply.acts.end() && state->second != act_switch::asTable) row.on_off = state->second;
    }
    initListView();
}

void ActivityHub::initListView() {
    entries_.clear();
    for (size_t index = 0; index < data.size(); ++index) {
        const ActiveRow& row = data[index];
        if (row.on_off != act_switch::open) continue;
        Node* node = addEntry(row);
        if (!node) continue;
        entries_.push_back({.id = row.id, .lv = row.lv, .index = index, .node = node});
        // Captures the id, not the entry, since entries_ can move its elements as it grows.
        node->onTap(bind([this, id = row.id] {
            const auto found = std::ranges::find(entries_, id, &Entry::id);
            if (found != entries_.end()) imgzhaocai(*found);
        }));
    }
}

void ActivityHub::nextStep(int id) {
    const auto found = std::ranges::find(entries_, id, &Entry::id);
    found != entries_.end() ? imgzhaocai(*found) : notListed(id);
}

void ActivityHub::notListed(int) {
    openFirst();
}

void ActivityHub::openFirst() {
    if (!entries_.empty()) imgzhaocai(entries_.front());
}

void ActivityHub::imgzhaocai(const Entry& entry) {
    if (entry.lv > cache().Player->getLevel()) return G_TipsOfstr(tr("SYS_OPNE_LV", entry.lv));
    showSelection(entry);
    if (BaseView* previous = openview.get()) previous->closeSelfView();
    // Cleared because openScreen may host nothing for this id.
    openview = nullptr;
    openScreen(entry.id);
}

BaseView* ActivityHub::host(const AnyViewName& name) {
    BaseView* view = mgr().ViewMgr->showView(name.path);
    openview = view;
    return view;
}

}  // namespace gb
