/*
 * Sends the server's friend replies on to the screens and prepares the lists they show. The
 * constructor registers the reply handlers. A list reply that succeeds is sorted and handed to the
 * friend view if it is open, while a refused action ends in a tip or in silence. The number of
 * gifts waiting is kept in the player cache, so it is updated even when no view is open. The free
 * functions do the ordering, the wording of times and the counting, and use nothing but their
 * arguments.
 */
#include "features/friend/friend_proxy.h"

#include <cmath>

#include "cache/player.h"
#include "engine/base/clock.h"
#include "features/chat/chatting_view.h"
#include "features/common/screen.h"
#include "features/friend/friend_view.h"

namespace gb {
namespace {

// In seconds, as are the times given to offlineText.
constexpr int minute = 60;
constexpr int hour = 3600;

/// Halves up.
int nearest(int seconds, int unit) {
    // 5400 seconds in hours is 1.5, and adding 0.5 before the floor gives 2; 5399 gives 1.
    return static_cast<int>(std::floor(seconds / double(unit) + 0.5));
}

}  // namespace

std::vector<FriendRecord> sortItems(std::vector<FriendRecord> list) {
    // The id settles ties, so two players alike in everything else keep the same places whenever
    // the list is fetched again.
    const auto order = [](const FriendRecord& a, const FriendRecord& b) {
        if (a.listTime != b.listTime) return a.listTime < b.listTime;
        if (a.power != b.power) return a.power > b.power;
        if (a.isTl != b.isTl) return a.isTl < b.isTl;
        return a.roleId.key() < b.roleId.key();
    };
    // The partition returns the tail of the list, so offline.begin() is also the end of the online
    // part and bounds the first sort. The two parts are then sorted apart with the same order.
    auto offline = std::ranges::stable_partition(list, [](const FriendRecord& r) { return r.listTime == 0; });
    std::ranges::stable_sort(list.begin(), offline.begin(), order);
    std::ranges::stable_sort(offline, order);
    return list;
}

// Minutes round up, so one second already reads as 1 minute and 3541 seconds as 60. Hours and days
// round to the nearest: 5400 seconds is 2 hours, and 84600, still under a day, is 24 hours. Zero
// or less counts as online.
std::string offlineText(int seconds) {
    if (seconds <= 0) return tr("HSUI_DESC17");
    if (seconds < hour) return tr("HSUI_DESC23", (seconds + minute - 1) / minute);
    if (seconds < secondsADay) return tr("HSUI_DESC24", nearest(seconds, hour));
    return tr("HSUI_DESC25", nearest(seconds, secondsADay));
}

int unclaimedGifts(const std::vector<FriendRecord>& gifts) {
    return static_cast<int>(std::ranges::count(gifts, 0, &FriendRecord::isTl));
}

FriendProxy::FriendProxy() {
    add(&FriendProxy::reqFriendListCallback);
    add(&FriendProxy::reqSysCommandFriendCallback);
    add(&FriendProxy::reqGetMenualListCallback);
    add(&FriendProxy::reqGiveMenualCallback);
    add(&FriendProxy::reqInvitationFriendCallback);
    add(&FriendProxy::reqGetMenualCallbacl);
    add(&FriendProxy::reqDelFriendCallback);
}

void FriendProxy::reqFriendListCallback(const FriendListReply& reply) {
    if (reply.status != status::ok) return;
    cache().Player->_setHaoYNumber(reply.tlCount);
    if (auto* view = mgr().ViewMgr->get(_viewname::FRIEND))
        view->setListData(friend_tab::friends, sortItems(reply.friendList), reply.tlCount);
}

void FriendProxy::reqSysCommandFriendCallback(const FindPlayersReply& reply) {
    if (reply.status != status::ok) return;
    // The empty list still goes on to the view below, which clears the rows of the search before.
    if (reply.friendList.empty()) G_TipsOfstr(tr("FRIEND_TIPS2"));
    if (auto* view = mgr().ViewMgr->get(_viewname::FRIEND))
        view->setListData(friend_tab::found, sortItems(reply.friendList), std::nullopt);
}

void FriendProxy::reqGetMenualListCallback(const GiftListReply& reply) {
    if (reply.status != status::ok) return;
    // Claimed gifts stay listed, but they are no longer waiting.
    cache().Player->_setHaoYNumber(unclaimedGifts(reply.friendList));
    cache().Player->mainRedPointsChanged();
    if (auto* view = mgr().ViewMgr->get(_viewname::FRIEND))
        view->setListData(friend_tab::gifts, sortItems(reply.friendList), reply.canLingTl);
}

void FriendProxy::reqGiveMenualCallback(const GiveStaminaReply& reply) {
    // These refusals have their own tips, so they are tested before the general check, which drops
    // other failures silently.
    if (reply.status == friend_status::notAFriend) return G_TipsOfstr(tr("FRINED_TIPS4"));
    if (reply.status == friend_status::givenToday) return G_TipsOfstr(tr("FRIEND_TIPS5"));
    if (reply.status != status::ok) return;
    G_TipsOfstr(tr("FRIEND_TIPS3", 1));
    if (auto* view = mgr().ViewMgr->get(_viewname::FRIEND)) view->reqGiveMenualSucc(reply);
}

void FriendProxy::reqInvitationFriendCallback(const InviteFriendReply& reply) {
    // A status without a case of its own shows nothing.
    switch (reply.status) {
        case status::ok: return G_TipsOfstr(tr("FRIEND_TIPS6"));
        case friend_status::alreadyFriends: return G_TipsOfstr(tr("FRIEND_TIPS7"));
        case friend_status::friendListFull: return G_TipsOfstr(tr("FRIEND_TIPS8"));
        case friend_status::alreadyAsked: return G_TipsOfstr(tr("FRIEND_TIPS9"));
        case friend_status::theirListFull: return G_TipsOfstr(tr("FRIEND_TIPS14"));
        default: return;
    }
}

void FriendProxy::reqGetMenualCallbacl(const ClaimStaminaReply& reply) {
    if (reply.status == friend_status::dailyClaimsUsed) return G_TipsOfstr(tr("FRIEND_TIPS10"));
    if (reply.status == friend_status::staminaFull) return G_TipsOfstr(tr("FRIEND_TIPS11"));
    if (reply.status != status::ok) return;
    // The view reports the amount gained and asks for the gift list again, so nothing is changed
    // in the cache here.
    if (auto* view = mgr().ViewMgr->get(_viewname::FRIEND)) view->getMenualSucc(reply);
}

void FriendProxy::reqDelFriendCallback(const DeleteFriendReply& reply) {
    if (reply.status != status::ok) return;
    // The friend view comes first; the chat hears of the deletion only when that view is not open.
    if (auto* view = mgr().ViewMgr->get(_viewname::FRIEND)) return view->delFriendSucc(reply);
    if (auto* chat = mgr().ViewMgr->get(_viewname::CHATTING)) chat->delFriendSucc(reply);
}

}  // namespace gb
