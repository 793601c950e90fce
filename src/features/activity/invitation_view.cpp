/*
 * Carries server replies for the invitation feature to its views. The proxy's constructor
 * registers the reply handlers; a good info or code-entry reply goes to the invitation view if the
 * view manager finds it, while the list of invitees opens its own view. The invitation view
 * requests its data as the last step of init, so until reqInfoSucc runs it has neither the own
 * code nor the tier data, and its tap handlers must cope with that. The awards view sends no
 * request and draws from the count and bit mask handed to it.
 */
#include "features/activity/invitation_view.h"

#include "cache/player.h"
#include "conf/activity/gifts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/screen.h"
#include "features/login/sdk_bridge.h"

namespace gb {

InvitationProxy::InvitationProxy() {
    add(&InvitationProxy::reqInvitationinfoCallback);
    add(&InvitationProxy::invitateCallback);
    add(&InvitationProxy::invitatedFriendCallback);
    add(&InvitationProxy::reqShareCallbacl);
}

void InvitationProxy::reqInvitationinfoCallback(const InvitationInfoReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::INVITATEFRIEND)) view->reqInfoSucc(reply);
}

// The code kept in PlayerCache picks the refusal tip: INVITATE_TIPS2 when it is empty,
// INVITATE_TIPS3 otherwise. It has to be read before it is cleared. Since the second case clears
// it, a repeated refusal gets the first tip unless the code has been set again. Statuses other
// than ok and refused pass without a tip.
void InvitationProxy::invitateCallback(const InvitationEnterReply& reply) {
    PlayerCache& player = *cache().Player;
    if (reply.status == status::ok) {
        if (auto* view = mgr().ViewMgr->get(_viewname::INVITATEFRIEND)) view->reqInvitateSucc(reply);
        G_TipsOfstr(tr("INVITATE_TIPS4"));
        player.setCode({});
        return;
    }
    if (reply.status != invitation_status::refused) return;
    if (player.getCode().empty()) return G_TipsOfstr(tr("INVITATE_TIPS2"));
    G_TipsOfstr(tr("INVITATE_TIPS3"));
    player.setCode({});
}

void InvitationProxy::invitatedFriendCallback(const InviteesReply& reply) {
    if (reply.status != status::ok) return;
    mgr().ViewMgr->showView(_viewname::INVITATEDFRIENDLIST).setData(reply);
}

// Static because the constructor calls it to choose the layout before the base class exists. The
// constructor, init and reqInfoSucc must all get the same answer, as the tier and share widgets
// are touched only when it is true.
bool InvitationView::traditional() {
    return globals().g_language == LANGUAGE::CHINA_TW;
}

InvitationView::InvitationView()
    : BaseView({.showtype = view_show_type::UI,
                .layout = traditional() ? "InvitationView_tw" : "InvitationView"}) {}

void InvitationView::init() {
    label("Text_23").setText(tr("ACTIVE_TEXT23"));
    label("Text_24").setText(tr("ACTIVE_TEXT24"));
    label("Text_25").setText(tr("ACTIVE_TEXT25"));
    label("Text_26").setText(tr("ACTIVE_TEXT26"));
    child<Button>("Button_send").setTitle(tr("ACTIVE_TEXT27"));
    label("Text_28").setText(tr("ACTIVE_TEXT28"));
    child("Panel_entered").setVisible(false);
    label("Text_29").setText(tr("ACTIVE_TEXT29"));
    label("Text_30").setText(tr("ACTIVE_TEXT30"));
    child<Button>("Button_list").setTitle(tr("ACTIVE_TEXT31"));
    onTap("Button_send", [this] { send(); });
    onTap("Button_list", [] { proxy().Invatate->invitatedFriend(); });
    if (traditional()) {
        label("Text_34").setText(tr("ACTIVE_TEXT34"));
        child<Button>("Button_awards").setTitle(tr("ACTIVE_TEXT35"));
        onTap("Button_awards", [this] {
            // The levels come from the info reply, so a tap before it arrives does nothing.
            if (!info_) return;
            mgr().ViewMgr->showView(_viewname::INVITATEAWARD).setData(info_->levCount, info_->levSign);
        });
        onTap("Button_share", [] {
            mgr().sdk->share();
            proxy().Invatate->reqShare(InvitationProxy::shareTask);
        });
    }
    proxy().Invatate->reqInvitationInfo();
}

void InvitationView::reqInfoSucc(const InvitationInfoReply& reply) {
    info_ = reply;
    ownCode_ = reply.roleKey;
    label("Text_ownCode").setText(reply.roleKey);
    // An empty tarRoleKey leaves the entry panel in place, so the player can still type a code.
    if (!reply.tarRoleKey.empty()) showEntered(reply.tarRoleKey);
    label("Text_count").setText(tr("HSUI_DESC39", reply.renCount));
    if (traditional()) label("Text_tierCount").setText(tr("ACTIVE_TEXT36", reply.levCount));
}

void InvitationView::reqInvitateSucc(const InvitationEnterReply& reply) {
    if (!reply.tarRoleKey.empty()) showEntered(reply.tarRoleKey);
}

// Swaps the entry panel for the entered one. Nothing in this view swaps them back.
void InvitationView::showEntered(const std::string& code) {
    child("Panel_entry").setVisible(false);
    child("Panel_entered").setVisible(true);
    label("Text_entered").setText(code);
}

void InvitationView::send() {
    // Sent as typed: only the emptiness test ignores blanks.
    const std::string code = child<EditBox>("Edit_code").text();
    if (trimmed(code).empty()) return G_TipsOfstr(tr("INVITATE_TIPS1"));
    // Until the info reply arrives ownCode_ is empty. The blank test above has already turned away
    // an empty input, so the comparison cannot match by accident and the code goes to the server.
    if (code == ownCode_) return G_TipsOfstr(tr("INVITATE_TIPS5"));
    proxy().Invatate->invitate(code);
}

void InvitatedFriend::init() {
    label("Text_20").setText(tr("ACTIVE_TEXT20"));
    label("Text_21").setText(tr("ACTIVE_TEXT21"));
    label("Text_22").setText(tr("ACTIVE_TEXT22"));
}

void InvitatedFriend::setData(const InviteesReply& reply) {
    // Stored in the member before the table is shown, because the row callback reads invitees_ by
    // index whenever a row is filled. Index 0 becomes the row named Invitee_1.
    invitees_ = reply.roleKeyFriends;
    child<TableView>("List").show(
        invitees_.size(), {this, [this](Node& row, size_t index) {
                               const Invitee& invitee = invitees_[index];
                               row.setName(fmt::format("Invitee_{}", index + 1));
                               row.child<Label>("Text_name").setText(invitee.roleName);
                               row.child<Label>("Text_first").setText(std::to_string(invitee.firstGlod));
                               row.child<Label>("Text_award").setText(std::to_string(invitee.awardZs));
                           }});
}

void InvitateAwardView::setData(int count, int sign) {
    auto& list = child<ListView>("List");
    list.clear();
    const auto& tiers = conf().Invitate->getData();
    // Table rows and tierSizes are paired by position, so both must keep the same order. The
    // shorter of the two ends the loop.
    for (size_t i = 0; i < tiers.size() && i < InvitateConf::tierSizes.size(); ++i) {
        const int size = InvitateConf::tierSizes[i];
        Node& row = list.appendRow();
        row.setName(fmt::format("Tier_{}", size));
        fillRewardCells(row.child<RewardRow>("Prizes"), tiers[i]->items);
        row.child<Label>("Text_goal").setText(tr("ACTIVE_TEXT37", size));
        row.child<Label>("Text_count").setText(std::to_string(count));
        row.child<Label>("Text_size").setText(fmt::format("/{}", size));
        // The bit number is the tier's size, not its position in the list. A sign of 10 is binary
        // 1010, with bits 1 and 3 set, so the tiers of 1 and 3 are received and those of 5 and 10
        // are not. A size must stay below the width of unsigned for the shift to be defined.
        const bool received = (unsigned(sign) & (1u << size)) != 0;
        row.child("Button_received").setVisible(received);
        // A claimed tier keeps its goal, so the player can tell which it was, and drops only its count.
        for (const char* text : {"Text_count", "Text_size"}) row.child(text).setVisible(!received);
    }
}

}  // namespace gb
