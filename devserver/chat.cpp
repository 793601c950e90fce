/*
 * Handles chat lines, horns, player cards and red packets, and looks up players and bots for other
 * rules. Lines are built by lineFrom and pushed to one player, a guild or everyone. A red packet
 * is cut into shares by hand, stored with a player and announced with its id, by which grab later
 * finds it. Bots speak and send too, but their packets are kept in a player's store, since
 * findPacket searches no other place. Commands let a tester trigger bot packets, bot lines and
 * system broadcasts.
 */
#include "message/chat.h"
#include "conf/item.h"
#include "conf/props.h"
#include "conf/registry.h"
#include "conf/sensitive_words.h"
#include "conf/table.h"
#include "devserver/bots.h"
#include "devserver/guild.h"
#include "devserver/rules.h"
#include "devserver/social.h"
#include "devserver/wire.h"
#include "devserver/world.h"
#include "engine/base/random.h"
#include "engine/base/utf8.h"
#include "message/contest.h"

namespace gb::dev {
namespace {

constexpr int worldChatLevel = 40;
constexpr int hornLevel = 40;
constexpr int chatMax = 25;
// Faces do not count towards this limit, unlike in chat lines and blessings.
constexpr int hornMax = 15;
constexpr int blessingMax = 15;
constexpr int facesMax = 3;
// A face such as "[01]" takes four characters.
constexpr int faceLength = 4;
constexpr int hornDiamonds = 10;
// In seconds, so one day.
constexpr int64_t packetLife = 86400;
// The currency number in an item's ext03 that makes its red packet one for the guild.
constexpr int guildMoney = 4;

constexpr std::string_view botLines[] = {"大家好呀[01]", "有人一起打世界首领吗？", "今天的竞技场好难[09]",
                                         "新人求带[05]", "红包来一个[17]"};
constexpr std::string_view botAnswers[] = {"收到[02]", "好的，一会儿见！", "哈哈，你说得对[07]"};

// Shares move from left to grabs one at a time, so the two together number the shares that were
// cut.
struct StoredPacket {
    Id64 id;
    int mId = 0;
    Id64 sender;
    /// 1 world, 2 guild.
    int channel = 1;
    // The sender's guild at the time of sending; a later change of guild does not alter who may
    // grab.
    Id64 guildId;
    int64_t sentAt = 0;
    /// The shares still to be grabbed.
    std::vector<int> left;
    std::vector<RedPacketGrab> grabs;
};
BOOST_DESCRIBE_STRUCT(StoredPacket, (), (id, mId, sender, channel, guildId, sentAt, left, grabs))

/// A broadcast that the server makes itself; "#role_name" stands for a player.
struct LabaRow {
    int id = 0;
    std::string content_str;
};
BOOST_DESCRIBE_STRUCT(LabaRow, (), (id, content_str))

/// The packets that this role has sent, and those that bots have sent while it played.
struct PacketStore {
    // Raised before use, so the first packet of a store gets 1.
    uint32_t lastId = 0;
    std::vector<StoredPacket> packets;
};
BOOST_DESCRIBE_STRUCT(PacketStore, (), (lastId, packets))

bool inGuild(const Role& role) {
    return static_cast<bool>(role.profile().guildId);
}

ChatLinePush lineFrom(const Role& sender, int type, std::string text) {
    return {.chatType = type,
            .contentStr = std::move(text),
            .roleId = sender.profile().id,
            .roleName = sender.profile().name,
            .vipLevel = sender.vip(),
            .power = sender.property(property_index::POWER),
            .vipIcon = sender.property(Role::headCode),
            .titleId = sender.profile().titleId};
}

// The sender is among the receivers when it is a player, and so sees its own line.
void pushToAll(const ChatLinePush& line) {
    for (Role& player : players()) player.push(line);
}

void pushToGuild(Id64 guild, const ChatLinePush& line) {
    for (Role& player : players()) {
        if (player.profile().guildId == guild) player.push(line);
    }
}

Role& someBot() {
    const std::span<Role> all = bots();
    require(!all.empty());
    return rng().pick(all);
}

// Here a face counts as its four characters: "hi[01]" has 6 characters and one face. Too many
// faces and too many characters are refused with the same status.
void checkText(std::string_view text, int most, int32_t tooLong) {
    require(!text.empty());
    require(faces(text) <= facesMax && characters(text) <= most, tooLong);
    require(!conf().SensitiveWords->isContentSpecialChar(text), chat_status::bannedWord);
}

ChatSendReply chat(Role& role, const ChatSendRequest& request) {
    checkText(request.contentStr, chatMax, chat_status::lineTooLong);
    // A name makes the line private even if a guild is given as well; without either it goes to
    // the world.
    if (!request.roleName.empty()) {
        Role& addressee = required(findPlayerByName(request.roleName), chat_status::noAddressee);
        ChatLinePush line = lineFrom(role, chat_type::privately, request.contentStr);
        line.toName = addressee.profile().name;
        // The sender gets its own private line back. A bot answers with a stock line, and a player
        // who writes to himself does not get the line twice.
        role.push(line);
        if (isBotName(addressee.profile().name)) {
            ChatLinePush answer =
                lineFrom(addressee, chat_type::privately, std::string(rng().pick(botAnswers)));
            answer.toName = role.profile().name;
            role.push(answer);
        } else if (&addressee != &role) {
            addressee.push(line);
        }
        return {};
    }
    if (request.guildId) {
        // The sender's own guild, whatever the request names.
        require(inGuild(role), chat_status::noGuild);
        pushToGuild(role.profile().guildId, lineFrom(role, chat_type::guild, request.contentStr));
        return {};
    }
    // The level is asked for world chat alone; private and guild lines pass without it.
    require(role.level() >= worldChatLevel, status::levelTooLow);
    pushToAll(lineFrom(role, chat_type::world, request.contentStr));
    pushToAll(lineFrom(someBot(), chat_type::world, std::string(rng().pick(botLines))));
    return {};
}

PlayerCardReply card(Role& role, const PlayerCardRequest& request) {
    const Role& player = required(findPlayer(request.roleId));
    // Online means that secondsOffline gives 0, so bots follow their plan here too.
    return {.roleId = player.profile().id,
            .roleName = player.profile().name,
            .isOnline = secondsOffline(player) == 0 ? 1 : 0,
            .isFriend = isFriendOf(role, request.roleId) ? 1 : 0,
            .roleLevel = player.level(),
            .power = player.property(property_index::POWER),
            .vipLevel = player.vip(),
            .vipIcon = player.property(Role::headCode),
            .guildName = player.profile().guildName};
}

/// Two players' lineups side by side, for the player card and the screens that list players.
CompareReply compareLineups(Role&, const CompareRequest& request) {
    Role& a = required(findPlayer(request.tarAId));
    Role& b = required(findPlayer(request.tarBId));
    CompareReply reply{.tarAName = a.profile().name,
                       .tarALvl = a.level(),
                       .tarAPower = a.property(property_index::POWER),
                       .tarBName = b.profile().name,
                       .tarBLvl = b.level(),
                       .tarBPower = b.property(property_index::POWER)};
    for (ItemRecord* card : a.lineup()) reply.tarACards.push_back(toWire(*card));
    for (ItemRecord* card : b.lineup()) reply.tarBCards.push_back(toWire(*card));
    return reply;
}

HornReply horn(Role& role, const HornRequest& request) {
    require(role.level() >= hornLevel, status::levelTooLow);
    const std::string_view text = request.contentStr;
    // The limit is on the text without its faces: 15 letters and two faces are 23 characters, and
    // 23 - 4 * 2 = 15 still fits.
    require(!text.empty() && faces(text) <= facesMax &&
            characters(text) - faceLength * faces(text) <= hornMax);
    require(!conf().SensitiveWords->isContentSpecialChar(text), chat_status::bannedWord);
    // A loudspeaker from the bag is used up first, and diamonds pay when there is none. Either way
    // the text has been checked before.
    if (role.count(props::loudspeaker) > 0) {
        role.spend(props::loudspeaker, 1);
    } else {
        role.spend(Currency::diamonds, hornDiamonds);
    }
    pushToAll(lineFrom(role, chat_type::playerHorn, request.contentStr));
    return {};
}

/// Cuts a sum into shares of at least 1, at random.
std::vector<int> cut(int total, int shares) {
    // Fewer than one share is taken as one. With a total below the number of shares the loop does
    // not run, and each share stays at 1.
    std::vector<int> parts(static_cast<size_t>(std::max(shares, 1)), 1);
    for (int rest = total - static_cast<int>(parts.size()); rest > 0;) {
        // An average-sized piece of the rest goes to a random share, and then the rest shrinks:
        // 100 in 5 shares leaves 95, then 76 after a piece of 19, then 61 after 15. A piece is at
        // least 1, so the loop ends, and it cannot exceed the rest, so the sum is exact.
        const int piece = std::max(1, rest / static_cast<int>(parts.size()));
        parts[static_cast<size_t>(rng().between(0, static_cast<int>(parts.size()) - 1))] += piece;
        rest -= piece;
    }
    return parts;
}

// The keeper stores the packet and the sender is shown as its giver; they differ when a bot sends.
// The returned reference holds until the keeper's store gets another packet.
StoredPacket& hand(Role& keeper, const Role& sender, int mId, const std::string& blessing) {
    const ItemConf& items = *conf().Item;
    const int money = items.getExt03(mId).value_or(1);
    PacketStore& store = keeper.state<PacketStore>();
    // The keeper's number and its own counter together make the id, so two packets of one keeper
    // differ.
    StoredPacket packet{.id = {keeper.profile().id.low, ++store.lastId},
                        .mId = mId,
                        .sender = sender.profile().id,
                        .channel = money == guildMoney ? 2 : 1,
                        .guildId = sender.profile().guildId,
                        .sentAt = wallClock().now(),
                        .left = cut(items.getExt02(mId).value_or(1), items.getExt01(mId).value_or(1))};
    ChatLinePush line = lineFrom(
        sender, packet.channel == 2 ? chat_type::guildRedPacket : chat_type::worldRedPacket, blessing);
    line.ext01 = packet.id;
    packet.channel == 2 ? pushToGuild(packet.guildId, line) : pushToAll(line);
    store.packets.push_back(std::move(packet));
    return store.packets.back();
}

SendRedPacketReply sendPacket(Role& role, const SendRedPacketRequest& request) {
    const ItemRecord& item = role.item(request.index);
    // The slot must hold the very item that the client names, so a bag that has changed meanwhile
    // does not spend something else.
    require(item.mId == request.mId && props::isRedPacket(item.mId));
    checkText(request.contentStr, blessingMax, chat_status::lineTooLong);
    const bool forGuild = conf().Item->getExt03(item.mId).value_or(0) == guildMoney;
    require(!forGuild || inGuild(role), chat_status::noGuild);
    // Copied first, because taking the last one may remove the record that item refers to.
    const int mId = item.mId;
    role.take(request.index, 1);
    hand(role, role, mId, request.contentStr);
    return {};
}

// Searches the stores of all players, as the id alone does not lead to the keeper here. Gives null
// for an unknown id, and otherwise a pointer that holds until that store changes.
StoredPacket* findPacket(Id64 id) {
    for (Role& player : players()) {
        for (StoredPacket& packet : player.state<PacketStore>().packets) {
            if (packet.id == id) return &packet;
        }
    }
    return nullptr;
}

std::vector<RedPacketGrab> awardsOf(const StoredPacket& packet) {
    std::vector<RedPacketGrab> awards = packet.grabs;
    for (RedPacketGrab& grab : awards) grab.flag = 0;
    // On a tie the first of the largest wins the mark: of 5, 9 and 9, the earlier 9. The flags are
    // set on a copy, so the stored grabs stay unmarked.
    const auto best = std::ranges::max_element(awards, {}, &RedPacketGrab::moneyZs);
    if (best != awards.end()) best->flag = grab_result::largestShare;
    return awards;
}

GrabRedPacketReply grab(Role& role, const GrabRedPacketRequest& request) {
    StoredPacket* found = findPacket(request.hbId);
    // An unknown packet is answered with a status and its id instead of a refusal, so the reply
    // still says which packet is gone.
    if (!found) {
        GrabRedPacketReply gone{.hbId = request.hbId};
        gone.status = chat_status::redPacketGone;
        return gone;
    }
    StoredPacket& packet = *found;
    require(packet.channel == 1 || role.profile().guildId == packet.guildId, chat_status::noGuild);
    GrabRedPacketReply reply{.hbId = packet.id, .mId = packet.mId};
    const auto mine = std::ranges::find(packet.grabs, role.profile().id, &RedPacketGrab::roleId);
    // The order decides what the player is told: an earlier grab still shows its amount after the
    // packet has expired or run out, and expiry comes before emptiness. At exactly 86400 seconds a
    // share can still be taken.
    if (mine != packet.grabs.end()) {
        reply.flag = grab_result::alreadyGrabbed;
        reply.moneyZs = mine->moneyZs;
    } else if (wallClock().now() - packet.sentAt > packetLife) {
        reply.flag = grab_result::expired;
    } else if (packet.left.empty()) {
        reply.flag = grab_result::noneLeft;
    } else {
        const int amount = packet.left.back();
        packet.left.pop_back();
        role.grant(static_cast<Currency>(conf().Item->getExt03(packet.mId).value_or(1)), amount);
        packet.grabs.push_back({.roleId = role.profile().id,
                                .roleName = role.profile().name,
                                .roleIcon = role.property(Role::headCode),
                                .moneyZs = amount});
        reply.flag = grab_result::won;
        reply.moneyZs = amount;
    }
    // Sent with each outcome above, so a player who got nothing still sees the shares of the
    // others.
    reply.awards = awardsOf(packet);
    return reply;
}

/// A bot hands out a packet; with "guild" one for the command's own guild.
void botPacket(const Command& command) {
    constexpr int worldPacket = 221015005;
    constexpr int guildPacket = 221015009;
    Role& bot = someBot();
    const bool forGuild = command.has(1) && command.word(1) == "guild";
    Role& keeper = command.role();
    const Id64 ownGuild = bot.profile().guildId;
    // The packet takes its guild from the sender, so the bot poses as a member while hand runs,
    // and its own guild is put back at the end.
    if (forGuild) bot.profile().guildId = keeper.profile().guildId;
    StoredPacket& packet = hand(keeper, bot, forGuild ? guildPacket : worldPacket, "恭喜发财，大吉大利");
    // A bot's share is taken at once, so that the packet has a grab to show.
    const int amount = packet.left.back();
    packet.left.pop_back();
    packet.grabs.push_back({.roleId = bot.profile().id,
                            .roleName = bot.profile().name,
                            .roleIcon = bot.property(Role::headCode),
                            .moneyZs = amount});
    bot.profile().guildId = ownGuild;
}

void botSays(const Command& command) {
    pushToAll(
        lineFrom(someBot(), chat_type::world, command.has(1) ? command.word(1) : std::string(botLines[0])));
}

/// A system line for the ticker: the text, or a template's id with the champion's name.
void systemHorn(const Command& command) {
    std::string text = command.word(1);
    const Table<LabaRow> templates("laba_template");
    // Text that does not start with a number reads as 0, and without a matching template it is
    // sent as it stands.
    if (const LabaRow* row = templates.find(std::atoll(text.c_str()))) {
        text = row->content_str;
        constexpr std::string_view champion = "#role_name";
        // Replaces the first placeholder alone, with the given name or else that of the command's
        // role.
        if (const size_t at = text.find(champion); at != std::string::npos)
            text.replace(at, champion.size(),
                         command.has(2) ? command.word(2) : command.role().profile().name);
    }
    for (Role& player : players())
        player.push(HornPush{.roleName = "系统", .contentStr = text, .cType = chat_type::systemHorn});
}

}  // namespace

std::list<Role>& players() {
    return world().roster.all();
}

Role* findPlayer(Id64 id) {
    return guilds::roleOf(id);
}

// Needs the exact name. Players are searched before bots, so a player wins when both bear it.
Role* findPlayerByName(std::string_view name) {
    for (Role& player : players()) {
        if (player.profile().name == name) return &player;
    }
    for (Role& bot : bots()) {
        if (bot.profile().name == name) return &bot;
    }
    return nullptr;
}

int secondsOffline(const Role& player) {
    // Bots come and go on a fixed plan; players are taken to be online.
    constexpr int plan[] = {0, 0, 5400, 59, 172800, 3600, 86399, 7200};
    if (!isBotName(player.profile().name)) return 0;
    const auto number = static_cast<size_t>(player.profile().id.low);
    // The bot's number picks the entry, counted from 1: bot 3 has been away for 5400 seconds. Bots
    // beyond the plan are online.
    return number >= 1 && number <= std::size(plan) ? plan[number - 1] : 0;
}

int faces(std::string_view text) {
    int count = 0;
    // The bound keeps the closing bracket within the text, so anything shorter than four bytes has
    // no face. "[01][2]" has one.
    for (size_t at = 0; at + 3 < text.size(); ++at) {
        // The cast is needed because bytes of Chinese text can be negative as char, which isdigit
        // does not allow.
        if (text[at] == '[' && std::isdigit(static_cast<unsigned char>(text[at + 1])) &&
            std::isdigit(static_cast<unsigned char>(text[at + 2])) && text[at + 3] == ']') {
            ++count;
            // Together with the loop's own step this moves past the whole face.
            at += 3;
        }
    }
    return count;
}

// Counts decoded characters and not bytes, so two Chinese characters count as 2 although they take
// six bytes.
int characters(std::string_view text) {
    return static_cast<int>(utf8::decode(text).size());
}

void installChat(Rules& rules) {
    rules.on(chat);
    rules.on(card);
    rules.on(compareLineups);
    rules.on(horn);
    rules.on(sendPacket);
    rules.on(grab);
    rules.command("redbag [guild]", botPacket);
    rules.command("say [TEXT]", botSays);
    rules.command("broadcast TEXT|TEMPLATE [NAME]", systemHorn);
}

}  // namespace gb::dev
