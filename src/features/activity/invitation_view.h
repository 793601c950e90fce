#pragma once

#include <optional>

#include "frame/base_view.h"
#include "message/invitation.h"
#include "net/base_proxy.h"

namespace gb {

/// Invitation codes: the player's own, the inviter's that the player enters, and those who entered it.
class InvitationProxy : public BaseProxy {
public:
    /// The daily task that a share completes.
    static constexpr int shareTask = 310011;

    InvitationProxy();

    void reqInvitationInfo() { sendAndWait(InvitationInfoRequest{}); }
    void invitate(std::string code) { send(InvitationEnterRequest{std::move(code)}); }
    void invitatedFriend() { send(InviteesRequest{}); }
    void reqShare(int taskId) { send(TaskReportRequest{taskId}); }

private:
    void reqInvitationinfoCallback(const InvitationInfoReply& reply);
    void invitateCallback(const InvitationEnterReply& reply);
    void invitatedFriendCallback(const InviteesReply& reply);
    void reqShareCallbacl(const TaskReportReply&) {}
};

/// The invitation screen: the code to enter, the own code with its count, and under the traditional
/// edition the reward tiers and the share.
class InvitationView : public BaseView {
public:
    InvitationView();
    void reqInfoSucc(const InvitationInfoReply& reply);
    void reqInvitateSucc(const InvitationEnterReply& reply);

private:
    void init() override;
    void send();
    void showEntered(const std::string& code);
    static bool traditional();

    std::optional<InvitationInfoReply> info_;
    std::string ownCode_;
};

/// Those who entered the player's code, with what each brought.
class InvitatedFriend : public BaseView {
public:
    InvitatedFriend() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const InviteesReply& reply);

private:
    void init() override;

    std::vector<Invitee> invitees_;
};

/// The tiers of 1, 3, 5 and 10 invitees, whose rewards come by mail.
class InvitateAwardView : public BaseView {
public:
    InvitateAwardView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(int count, int sign);
};

namespace _viewname {
inline constexpr ViewName<InvitationView> INVITATEFRIEND{"INVITATEFRIEND", "acitve.InvitationView"};
inline constexpr ViewName<InvitatedFriend> INVITATEDFRIENDLIST{"INVITATEDFRIENDLIST",
                                                               "acitve.InvitatedFriend"};
inline constexpr ViewName<InvitateAwardView> INVITATEAWARD{"INVITATEAWARD", "acitve.InvitateAwardView"};
}  // namespace _viewname

}  // namespace gb
