/*
 * Keeps friend lists, friend requests and the daily gifts of stamina between players, with bots
 * taking part. Lists and requests last in `state`, while gifts and claims are kept in `today`.
 * Bots act when a player's handler or the `onChange` hook calls `botsAnswer` and `botsGive`, not
 * on a timer. Between two players a friendship is stored on both sides; with a bot it is stored on
 * the player's side alone, so code that changes the other side first tests `isBotName`.
 */
#include "conf/constants.h"
#include "devserver/bots.h"
#include "devserver/rules.h"
#include "devserver/social.h"
#include "devserver/wall_time.h"
#include "devserver/world.h"
#include "engine/base/utf8.h"
#include "message/friend.h"

namespace gb::dev {
namespace {

constexpr size_t mostFriends = 20;
constexpr int claimsADay = 30;
constexpr int staminaAGift = 1;
constexpr size_t recommendations = 5;
/// A bot takes this long to answer a friend request.
constexpr int64_t botAnswerSeconds = 30;

struct Friends {
    std::vector<Id64> ids;
    /// Players that this role has asked, who have not answered.
    std::vector<Id64> asked;
};
BOOST_DESCRIBE_STRUCT(Friends, (), (ids, asked))

struct BotAsk {
    Id64 bot;
    // When the request was made, in the seconds of `now()`.
    int64_t at = 0;
};
BOOST_DESCRIBE_STRUCT(BotAsk, (), (bot, at))

/// Requests to bots, which answer them a little later.
struct BotAsks {
    std::vector<BotAsk> waiting;
};
BOOST_DESCRIBE_STRUCT(BotAsks, (), (waiting))

struct StaminaGift {
    Id64 from;
    bool claimed = false;
};
BOOST_DESCRIBE_STRUCT(StaminaGift, (), (from, claimed))

struct FriendDay {
    /// Friends given stamina today.
    std::vector<Id64> given;
    // Gifts received today. Claimed ones stay in the list, which is how `botsGive` knows that a
    // bot has already given.
    std::vector<StaminaGift> gifts;
    int claims = 0;
};
BOOST_DESCRIBE_STRUCT(FriendDay, (), (given, gifts, claims))

bool contains(const std::vector<Id64>& ids, Id64 id) {
    return std::ranges::count(ids, id) > 0;
}

bool areFriends(Role& role, Id64 other) {
    return contains(role.state<Friends>().ids, other);
}

// The meaning of `isTl` depends on the caller: stamina given today in the friend list, gift
// claimed in the gift list, and 0 in a search.
FriendRecord recordOf(const Role& player, int isTl) {
    return {.roleId = player.profile().id,
            .roleName = player.profile().name,
            .roleLevel = player.level(),
            .power = player.property(property_index::POWER),
            .vipLevel = player.vip(),
            .roleIcon = player.property(Role::headCode),
            .guildName = player.profile().guildName,
            .listTime = secondsOffline(player),
            .isTl = isTl};
}

/// Bots are generous: each friend among them gives stamina every day.
void botsGive(Role& role) {
    FriendDay& today = role.today<FriendDay>();
    for (const Id64 id : role.state<Friends>().ids) {
        const Role* bot = findBot(id);
        // Adds a gift just once per bot and day, so this may be called as often as needed.
        if (bot && std::ranges::count(today.gifts, id, &StaminaGift::from) == 0) today.gifts.push_back({id});
    }
}

/// A bot accepts a request once it has had time to answer, unless one of the two lists has filled
/// meanwhile.
void botsAnswer(Role& role) {
    Friends& mine = role.state<Friends>();
    std::erase_if(role.state<BotAsks>().waiting, [&](const BotAsk& ask) {
        // Returning false keeps the request waiting: one made at 1000 is answered from 1030 on.
        if (now() - ask.at < botAnswerSeconds) return false;
        Role* bot = findPlayer(ask.bot);
        // Tests the limit itself because `befriend` refuses when the list is full, which would
        // fail the unrelated request that led here.
        if (bot && !contains(mine.ids, ask.bot) && mine.ids.size() < mostFriends) befriend(role, *bot);
        // Done even when no friendship came of it, so that the player may ask again.
        std::erase(mine.asked, ask.bot);
        return true;
    });
}

int unclaimed(Role& role) {
    return static_cast<int>(std::ranges::count(role.today<FriendDay>().gifts, false, &StaminaGift::claimed));
}

FriendListReply friendList(Role& role, const FriendListRequest&) {
    // Answers come before gifts, so a bot that accepts now also gives its stamina in this same
    // reply.
    botsAnswer(role);
    botsGive(role);
    FriendListReply reply{.tlCount = unclaimed(role)};
    const FriendDay& today = role.today<FriendDay>();
    for (const Id64 id : role.state<Friends>().ids) {
        if (const Role* other = findPlayer(id))
            reply.friendList.push_back(recordOf(*other, contains(today.given, id)));
    }
    return reply;
}

bool matches(const Role& player, std::string_view name) {
    return name.empty() || player.profile().name.find(name) != std::string::npos;
}

FindPlayersReply findPlayers(Role& role, const FindPlayersRequest& request) {
    botsAnswer(role);
    FindPlayersReply reply;
    const auto consider = [&](const Role& player) {
        if (&player == &role || areFriends(role, player.profile().id) || !matches(player, request.roleName))
            return;
        // Without a name the reply stops at five recommendations, and bots are considered first. A
        // search by name has no such limit.
        if (request.roleName.empty() && reply.friendList.size() >= recommendations) return;
        reply.friendList.push_back(recordOf(player, 0));
    };
    for (const Role& bot : bots()) consider(bot);
    for (const Role& player : players()) consider(player);
    return reply;
}

GiftListReply giftList(Role& role, const GiftListRequest&) {
    botsAnswer(role);
    botsGive(role);
    const FriendDay& today = role.today<FriendDay>();
    // What is left of the day's claims: after 12 of them, 18.
    GiftListReply reply{.canLingTl = claimsADay - today.claims};
    for (const StaminaGift& gift : today.gifts) {
        if (const Role* giver = findPlayer(gift.from))
            reply.friendList.push_back(recordOf(*giver, gift.claimed));
    }
    return reply;
}

GiveStaminaReply give(Role& role, const GiveStaminaRequest& request) {
    require(areFriends(role, request.roleId), friend_status::notAFriend);
    FriendDay& today = role.today<FriendDay>();
    require(!contains(today.given, request.roleId), friend_status::givenToday);
    today.given.push_back(request.roleId);
    Role& other = required(findPlayer(request.roleId));
    // A bot has no use for the gift, so it is just marked as given. A player gets it in today's
    // list, and the count of unclaimed gifts is renewed.
    if (!isBotName(other.profile().name)) {
        other.today<FriendDay>().gifts.push_back({role.profile().id});
        other.setProperty(property_index::REAND_HAOYOUTL, unclaimed(other));
    }
    return {.roleId = request.roleId};
}

InviteFriendReply invite(Role& role, const InviteFriendRequest& request) {
    // A bot's overdue answer is settled first, so that the checks below see the new friend or the
    // cleared request.
    botsAnswer(role);
    Role& other = required(findPlayer(request.roleId));
    require(&other != &role);
    Friends& mine = role.state<Friends>();
    require(!contains(mine.ids, request.roleId), friend_status::alreadyFriends);
    require(mine.ids.size() < mostFriends, friend_status::friendListFull);
    require(!contains(mine.asked, request.roleId), friend_status::alreadyAsked);
    mine.asked.push_back(request.roleId);
    // A bot's answer is queued for `botsAnswer`; a player gets a mail instead. In both cases the
    // id stays in `asked`, which blocks a second request.
    if (isBotName(other.profile().name)) {
        role.state<BotAsks>().waiting.push_back({request.roleId, now()});
        return {};
    }
    require(other.state<Friends>().ids.size() < mostFriends, friend_status::theirListFull);
    deliverMail(other, {.mtype = mail_kind::friendRequest,
                        .titleStr = "好友申请",
                        .contentStr = fmt::format("{}想和你成为好友。", role.profile().name),
                        .sendRoleId = role.profile().id});
    return {};
}

ClaimStaminaReply claim(Role& role, const ClaimStaminaRequest& request) {
    FriendDay& today = role.today<FriendDay>();
    require(today.claims < claimsADay, friend_status::dailyClaimsUsed);
    const int cap = role.property(property_index::MAX_TILI);
    require(role.property(property_index::TILI) < cap, friend_status::staminaFull);
    int claimed = 0;
    for (StaminaGift& gift : today.gifts) {
        // Without a `roleId` this goes through all unclaimed gifts; with one it takes that
        // friend's gift alone.
        if (gift.claimed || (request.roleId && gift.from != request.roleId)) continue;
        // Checked again for each gift, as both values move in the loop. At 98 stamina with a cap
        // of 100, two of five gifts are claimed and three stay for later.
        if (today.claims >= claimsADay || role.property(property_index::TILI) + staminaAGift > cap) break;
        gift.claimed = true;
        ++today.claims;
        ++claimed;
        role.addProperty(property_index::TILI, staminaAGift);
        if (request.roleId) break;
    }
    // Only gifts of one's own, and each once.
    require(claimed > 0);
    return {.roleId = request.roleId};
}

DeleteFriendReply unfriend(Role& role, const DeleteFriendRequest& request) {
    require(areFriends(role, request.roleId));
    // Today's records of gifts stay, so ending and renewing a friendship on the same day doesn't
    // bring a second gift.
    std::erase(role.state<Friends>().ids, request.roleId);
    if (Role* other = findPlayer(request.roleId); other && !isBotName(other->profile().name))
        std::erase(other->state<Friends>().ids, role.profile().id);
    return {.roleId = request.roleId};
}

void countGifts(Role& role) {
    // Bots are roles too, but keep no friend list or gifts.
    if (isBotName(role.profile().name)) return;
    botsAnswer(role);
    botsGive(role);
    role.setProperty(property_index::REAND_HAOYOUTL, unclaimed(role));
}

}  // namespace

// Adds each role to the other's list, skipping the side of a bot, and clears requests pending in
// either direction. The refusal is worded from the view of `first`, so the acting role should be
// passed there.
void befriend(Role& first, Role& second) {
    const Id64 a = first.profile().id;
    const Id64 b = second.profile().id;
    for (auto [role, other] : {std::pair{&first, b}, std::pair{&second, a}}) {
        if (isBotName(role->profile().name)) continue;
        Friends& friends = role->state<Friends>();
        // A full list is no obstacle when the other is already in it, since nothing would be
        // added.
        require(friends.ids.size() < mostFriends || contains(friends.ids, other),
                role == &first ? friend_status::friendListFull : friend_status::theirListFull);
        if (!contains(friends.ids, other)) friends.ids.push_back(other);
        std::erase(friends.asked, other);
    }
}

bool isFriendOf(Role& role, Id64 other) {
    return areFriends(role, other);
}

// Refers to the live list: `befriend` and `unfriend` change it, so copy it before calling
// `befriend` in a loop over it.
const std::vector<Id64>& friendsOf(Role& role) {
    return role.state<Friends>().ids;
}

void installFriends(Rules& rules) {
    rules.on(friendList);
    rules.on(findPlayers);
    rules.on(giftList);
    rules.on(give);
    rules.on(invite);
    rules.on(claim);
    rules.on(unfriend);
    rules.onChange.add(countGifts);
    rules.command("befriend [COUNT]", [](const Command& command) {
        // A negative number becomes 0 before the cast, which would otherwise turn it into a huge
        // count; the next line limits it to the bots there are.
        const auto count = size_t(std::max(command.number(1, 2), 0));
        for (Role& bot : bots().first(std::min(count, bots().size()))) befriend(command.role(), bot);
    });
}

}  // namespace gb::dev
