/*
 * Fills a table with the group members kept in the cache and sends the player's requests through
 * the contest proxy. setData and fill both read the cached group, so the proxy stores a page
 * before it calls setData. Filling the last row asks for the next page, whose reply leads back to
 * setData. A comparison starts in sendDuibi and ends in comPareCalllBack.
 */
#include "features/contest/contest_group_view.h"

#include "cache/contest.h"
#include "cache/player.h"
#include "conf/format.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "features/common/screen.h"
#include "features/contest/contest_proxy.h"
#include "net/net_mgr.h"

namespace gb {

void ContestGroupView::init() {
    label("Text_caption").setText("");
}

void ContestGroupView::setData() {
    const ContestGroupReply& group = cache().Contest->getGroupInfo();
    label("Text_caption").setText(tr("CONTEST_DEC2", group.groupId, group.selfRank));
    child<TableView>("List_members").show(group.lwdsArrays.size(), {this, [this](Node& row, size_t index) {
                                                                        fill(row, index);
                                                                    }});
}

void ContestGroupView::fill(Node& row, size_t index) {
    // Read again for each row, since the table calls back with an index and the list may have
    // changed since setData.
    const std::vector<ContestGroupMember>& members = cache().Contest->getGroupInfo().lwdsArrays;
    if (index >= members.size()) return;
    const ContestGroupMember& member = members[index];
    row.child<Label>("Text_name").setText(member.roleName);
    row.child<Label>("Text_power").setText(G_FormatPower(member.power));
    row.child("Button_compare").onTap(bind([this, member] { sendDuibi(member); }));
    // The last row asks for the next page; past the last one the proxy sends nothing.
    if (index + 1 == members.size()) {
        // Put off with a zero delay, so that the request does not start while the table is still
        // filling its rows.
        after(0, [] { proxy().Contest->sendMyGroup(cache().Contest->getCurpage() + 1); });
    }
}

void ContestGroupView::sendDuibi(const ContestGroupMember& member) {
    if (member.roleId == cache().Player->getRoleId()) return G_TipsOfstr(tr("CONTEST_DEC27"));
    // Kept until the reply comes, because comPareCalllBack hands this id to openComparison along
    // with the reply.
    compared_ = member.roleId;
    comparedName_ = member.roleName;
    proxy().Contest->sendCompare(cache().Player->getRoleId(), member.roleId);
    // sendCompare only sends, unlike the proxy's sendAndWait requests, so the wait is started
    // here.
    mgr().NetMgr->wait(replyTo(CompareRequest::msgId));
}

void ContestGroupView::comPareCalllBack(const CompareReply& reply) {
    openComparison(reply, compared_);
}

}  // namespace gb
