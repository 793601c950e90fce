#include "message/invitation.h"

#include "conf/activity/gifts.h"
#include "conf/registry.h"
#include "devserver/bots.h"
#include "devserver/rules.h"
#include "devserver/social.h"

// Invitation codes. A code is a key looked up among the players in memory; it never names a file.

namespace gb::dev {
namespace {

constexpr int shareTask = 310011;
/// What an invitee's recharge brings the inviter, in diamonds a hundred.
constexpr int bonusPercent = 10;

struct Invitation {
    /// The inviter's code that the player entered.
    std::string entered;
    /// The diamonds of the player's first recharge.
    int64_t firstRecharge = 0;
    /// Bots that count as having entered this player's code.
    int botInvitees = 0;
    /// Bit n: the mail of the tier of n invitees has been sent.
    int levSign = 0;
};
BOOST_DESCRIBE_STRUCT(Invitation, (), (entered, firstRecharge, botInvitees, levSign))

struct Shares {
    bool reported = false;
};
BOOST_DESCRIBE_STRUCT(Shares, (), (reported))

/// Eight letters and digits from the role's id, without the look-alikes 0, O, 1 and I.
std::string codeOf(const Role& role) {
    constexpr std::string_view alphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    uint64_t value = (uint64_t(role.profile().id.high) << 32 | role.profile().id.low) * 2654435761u + 97;
    std::string code;
    for (int i = 0; i < 8; ++i, value /= alphabet.size()) code += alphabet[value % alphabet.size()];
    return code;
}

Role* ownerOf(std::string_view code) {
    for (Role& player : players())
        if (codeOf(player) == code) return &player;
    return nullptr;
}

std::vector<Role*> inviteesOf(const Role& inviter) {
    const std::string code = codeOf(inviter);
    std::vector<Role*> invitees;
    for (Role& player : players())
        if (player.state<Invitation>().entered == code) invitees.push_back(&player);
    return invitees;
}

int inviteeCount(Role& inviter) {
    return int(inviteesOf(inviter).size()) + inviter.state<Invitation>().botInvitees;
}

/// Mails the tiers that the count has reached and that have not been paid.
void payTiers(Role& inviter) {
    Invitation& state = inviter.state<Invitation>();
    const int count = inviteeCount(inviter);
    const auto& mails = conf().Invitate->getData();
    for (size_t i = 0; i < mails.size() && i < InvitateConf::tierSizes.size(); ++i) {
        const int size = InvitateConf::tierSizes[i];
        if (count < size || state.levSign & (1 << size)) continue;
        state.levSign |= 1 << size;
        MailRecord mail{
            .mtype = mail_kind::reward, .titleStr = mails[i]->title_str, .contentStr = mails[i]->content_str};
        for (const Reward& reward : mails[i]->items) mail.items.push_back({reward.id, reward.amount, {}});
        deliverMail(inviter, std::move(mail));
    }
}

InvitationInfoReply invitationInfo(Role& role, const InvitationInfoRequest&) {
    const Invitation& state = role.state<Invitation>();
    const int count = inviteeCount(role);
    return {.roleKey = codeOf(role),
            .tarRoleKey = state.entered,
            .renCount = count,
            .levCount = count,
            .levSign = state.levSign};
}

InvitationEnterReply enterCode(Role& role, const InvitationEnterRequest& request) {
    Invitation& state = role.state<Invitation>();
    require(state.entered.empty(), invitation_status::refused);
    Role* inviter = ownerOf(request.tarRoleKey);
    require(inviter && inviter != &role, invitation_status::refused);
    state.entered = request.tarRoleKey;
    payTiers(*inviter);
    return {.tarRoleKey = state.entered};
}

InviteesReply invitees(Role& role, const InviteesRequest&) {
    InviteesReply reply;
    const std::span<Role> botRoles = bots();
    const int botCount = std::min<int>(role.state<Invitation>().botInvitees, int(botRoles.size()));
    for (int i = 0; i < botCount; ++i) {
        const int64_t first = 60 * (i + 1);
        reply.roleKeyFriends.push_back({botRoles[i].profile().name, first, first * bonusPercent / 100});
    }
    for (Role* invitee : inviteesOf(role)) {
        const int64_t first = invitee->state<Invitation>().firstRecharge;
        reply.roleKeyFriends.push_back({invitee->profile().name, first, first * bonusPercent / 100});
    }
    return reply;
}

TaskReportReply reportTask(Role& role, const TaskReportRequest& request) {
    require(request.taskId == shareTask);
    require(!std::exchange(role.today<Shares>().reported, true));
    role.did(Event::share);
    return {};
}

}  // namespace

void installInvitation(Rules& rules) {
    rules.on(invitationInfo);
    rules.on(enterCode);
    rules.on(invitees);
    rules.on(reportTask);
    rules.onPayment.add([](Role& role, int yuan) {
        int64_t& first = role.state<Invitation>().firstRecharge;
        if (first == 0) first = int64_t{yuan} * diamondsAYuan;
    });
    rules.onVeteran.add([](Role& role) {
        // The veteran's tiers were paid long ago.
        Invitation& state = role.state<Invitation>();
        state.botInvitees = 3;
        state.levSign = 1 << 1 | 1 << 3;
    });
    rules.command("invited-by NAME", [](const Command& line) {
        Role& inviter = required(findPlayerByName(line.word(1)));
        line.role().state<Invitation>().entered = codeOf(inviter);
        payTiers(inviter);
    });
}

}  // namespace gb::dev
