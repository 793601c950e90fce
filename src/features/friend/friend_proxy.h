#pragma once

#include "cache/friend.h"
#include "net/base_proxy.h"

namespace gb {

/// Online players first, each part by time offline, then power (highest first), then those not yet
/// given or claimed, then id.
std::vector<FriendRecord> sortItems(std::vector<FriendRecord> list);
/// "online", "5 minutes ago", ... from the seconds since the player was seen.
std::string offlineText(int seconds);
/// The gifts that have not been claimed.
int unclaimedGifts(const std::vector<FriendRecord>& gifts);

/// Friends: the lists, requests, stamina given and claimed, and deleting.
class FriendProxy : public BaseProxy {
public:
    FriendProxy();

    void reqFriendList() { sendAndWait(FriendListRequest{}); }
    /// Empty asks for recommendations, a name searches.
    void reqSysRecommandFriend(std::string roleName) { sendAndWait(FindPlayersRequest{std::move(roleName)}); }
    void reqGetMenualList() { sendAndWait(GiftListRequest{}); }
    void reqGiveMenual(Id64 roleId) { send(GiveStaminaRequest{roleId}); }
    void reqInvitationFriend(Id64 roleId) { send(InviteFriendRequest{roleId}); }
    /// No id claims every gift.
    void reqGetMenual(Id64 roleId) { sendAndWait(ClaimStaminaRequest{roleId}); }
    void reqDelFriend(Id64 roleId) { send(DeleteFriendRequest{roleId}); }

private:
    void reqFriendListCallback(const FriendListReply& reply);
    void reqSysCommandFriendCallback(const FindPlayersReply& reply);
    void reqGetMenualListCallback(const GiftListReply& reply);
    void reqGiveMenualCallback(const GiveStaminaReply& reply);
    void reqInvitationFriendCallback(const InviteFriendReply& reply);
    void reqGetMenualCallbacl(const ClaimStaminaReply& reply);
    void reqDelFriendCallback(const DeleteFriendReply& reply);
};

}  // namespace gb
