#pragma once

#include "conf/text.h"
#include "devserver/rules.h"
#include "message/guild.h"

// The guilds, which belong to no single role. The rules of each guild feature live in a file of their
// own (guild.cpp the hall, founding, members and notices); they share what this header declares.

namespace gb::dev {

struct GuildMemberState {
    Id64 roleId;
    /// See `guild_job`.
    int job = guild_job::member;
    int64_t joinedAt = 0;
    /// For the stand-in's own members, who are never online: when they were last seen.
    int64_t lastSeen = 0;
    int todayPoint = 0;
    int totalPoint = 0;
    /// Shown for a member who is no role of the roster or the bots.
    std::string name;
    int level = 1;
    int power = 0;
    int head = 0;
    int vip = 0;
};
BOOST_DESCRIBE_STRUCT(GuildMemberState, (),
                      (roleId, job, joinedAt, lastSeen, todayPoint, totalPoint, name, level, power, head,
                       vip))

struct GuildApplication {
    Id64 roleId;
    int64_t at = 0;
};
BOOST_DESCRIBE_STRUCT(GuildApplication, (), (roleId, at))

struct GuildDamage {
    Id64 roleId;
    int64_t damage = 0;
    int fightsToday = 0;
};
BOOST_DESCRIBE_STRUCT(GuildDamage, (), (roleId, damage, fightsToday))

struct Guild {
    Id64 id;
    std::string name;
    /// 1 to 3.
    int icon = 1;
    int level = 1;
    /// Within the level.
    int exp = 0;
    std::string notice;
    /// The least battle power of an applicant; 0 for none.
    int minPower = 0;
    /// The least level of an applicant; 0 for none.
    int minLevel = 0;
    /// Takes applicants in without a review.
    bool acceptsAll = false;
    /// What is left of the rename allowance.
    int renames = 1;
    std::vector<GuildMemberState> members;
    std::vector<GuildApplication> applicants;
    /// Newest first, each "MM-DD hh:mm#text".
    std::vector<std::string> news;
    // The period's prayer.
    int prayerProgress = 0;
    int prayers = 0;
    std::vector<std::string> prayerLines;
    // The dungeon: the stage that every member attacks, its hit points out of 100, and who did what.
    int stage = 500101;
    int stageHp = 100;
    std::vector<GuildDamage> damage;
};
BOOST_DESCRIBE_STRUCT(Guild, (),
                      (id, name, icon, level, exp, notice, minPower, minLevel, acceptsAll, renames, members,
                       applicants, news, prayerProgress, prayers, prayerLines, stage, stageHp, damage))

/// A role's own guild state.
struct GuildRoleState {
    /// When the role last left a guild; it may not join another for a day.
    int64_t leftAt = 0;
};
BOOST_DESCRIBE_STRUCT(GuildRoleState, (), (leftAt))

namespace guilds {

inline constexpr int64_t day = 86'400;

/// Null for an id that names no guild.
Guild* find(Id64 id);
/// The role's guild; refuses with `guild_status::noGuild` when it has none.
Guild& of(Role& role);
/// All guilds, the stand-in's own first.
std::vector<Guild>& all();
GuildMemberState* member(Guild& guild, Id64 roleId);
/// The role's entry; refuses when it is no member.
GuildMemberState& self(Guild& guild, Role& role);
/// The member limit of the guild's level.
int memberLimit(const Guild& guild);
/// Adds guild experience, and levels up as far as it fills.
void addExp(Guild& guild, int amount);
/// The events of the news, by their row of `guild_dongtai_template`.
enum class News { founded = 10001, joined, expelled, prayed, levelled, attacked, cleared };

/// Puts a line on top of the news, "MM-DD hh:mm#text".
void addNews(Guild& guild, std::string text);
/// The same, with the event's template filled in.
void addNews(Guild& guild, News event, std::initializer_list<TextArgument> values);
/// The role, the bot or nobody.
Role* roleOf(Id64 id);
/// The figures that several replies carry, for that member.
GuildBaseFields baseFields(const Guild& guild, Role& role);
/// Adds the role to the guild, and tells it.
void join(Guild& guild, Role& role, int job);
/// Takes the role out, and tells it; the last member's leaving ends the guild.
void leave(Guild& guild, Id64 roleId);
/// The leader gives the role's guild a new name, with the guild's own allowance or a card. Returns it.
std::string rename(Role& role, const std::string& name, bool withAllowance);

}  // namespace guilds

}  // namespace gb::dev
