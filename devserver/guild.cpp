/*
 * Keeps the guilds in one list, which its first use reads from the save or fills with seeds.
 * Request handlers find the role's guild, check his office, change the guild and answer; the
 * functions in guilds:: do the shared work of joining, leaving, renaming and news. A membership is
 * held twice, in the guild's members and in the role's profile, and join and leave change both.
 * After a role changes, showGuild lets waiting applications be answered, refreshes his properties
 * and saves the list if its text differs. References to guilds end when the list grows or shrinks.
 */
#include "devserver/guild.h"

#include <algorithm>
#include <filesystem>
#include <ranges>
#include <span>

#include "conf/guild/guild.h"
#include "conf/registry.h"
#include "conf/sensitive_words.h"
#include "devserver/bots.h"
#include "devserver/social.h"
#include "devserver/wall_time.h"
#include "devserver/world.h"
#include "engine/base/utf8.h"
#include "engine/io/files.h"

namespace gb::dev {

/// A line of the news with `%s` for each of its values.
struct NewsTemplateRow {
    // Equals the numeric value of a guilds::News event, by which addNews finds the row.
    int id = 0;
    std::string content_str;
};
BOOST_DESCRIBE_STRUCT(NewsTemplateRow, (), (id, content_str))

struct GuildWorld {
    // Held by value, so founding a guild or removing an empty one may move the others. Take
    // pointers and references to a guild anew after either.
    std::vector<Guild> guilds;
    // The low half of the newest guild's id, raised before each use. It is saved with the guilds
    // and does not go down when one is removed, so a number is not given out again.
    uint32_t lastNumber = 0;
    /// What the file holds.
    std::string saved;
};
// saved is left out on purpose: it is compared with the written text and must not be part of it.
BOOST_DESCRIBE_STRUCT(GuildWorld, (), (guilds, lastNumber))

namespace {

namespace fs = std::filesystem;

constexpr int foundingPrice = 100;
// Counted in characters, not bytes: a name of three Chinese characters takes nine bytes in UTF-8
// and is just long enough.
constexpr size_t shortestName = 3, longestName = 7, longestNotice = 50;
constexpr int searchPageSize = 10;
// Counted over all guilds together, not for each guild.
constexpr int mostApplications = 3;
/// How long a leader of the stand-in's own takes to answer an application.
constexpr int64_t leaderAnswersAfter = 5;
/// A leader away this long may be impeached.
constexpr int64_t impeachAfter = 7 * guilds::day;
// The high half of the ids of guilds and of members that are no roles. Guilds and members are
// looked up in separate lists, so an equal low half does no harm between the two.
constexpr uint32_t ownGuildHigh = 9;

struct SeedMember {
    std::string_view name;
    int level;
    int power;
};

struct SeedGuild {
    std::string_view name;
    int icon;
    int level;
    /// A bot's place in `bots()`, or -1 for a leader of the guild's own.
    int bot;
    // Read only when bot is negative; a bot's name, level and power come from its role.
    SeedMember leader;
    int minPower = 0;
    bool acceptsAll = false;
    // In seconds, and used only for a leader of the guild's own. The one seed with 8 days is past
    // impeachAfter, so its leader can be impeached from the start.
    int64_t leaderAway = 0;
    int stage = 500101;
    /// The least level of an applicant, whom the leader refuses below it.
    int minLevel = 0;
    /// As many members as the level allows.
    bool full = false;
};

// The order matters: the position gives the guild its number, from 1, and the number decides how
// many helpers it gets and which ones. The fourth value is a place in bots(), so each bot may
// stand here only once.
const SeedGuild seeds[] = {
    {"凌霄阁", 2, 4, 0, {}, 0, false, 0, 500203},
    {"星辰海", 1, 3, 1, {}, 20000, false, 0, 500102},
    {"北辰殿", 3, 3, 2, {}, 0, false, 0, 500104},
    {"白露居", 2, 2, 3, {}, 0, true, 0, 500101},
    {"岩山堂", 1, 2, 4, {}, 0, false, 0, 500101},
    {"糖果屋", 3, 1, -1, {"糖糖", 26, 10000}, 0, true, 0, 500101},
    {"追风营", 1, 1, -1, {"疾风", 32, 16000}, 0, false, 0, 500101, 25},
    {"茉莉园", 2, 1, -1, {"茉茉", 16, 4000}, 0, false, 0, 500101, 0, true},
    {"落日城", 3, 2, -1, {"夕阳", 55, 90000}, 0, true, 8 * guilds::day, 500102},
    {"青云会", 1, 1, -1, {"青岚", 40, 40000}, 0, false, 0, 500101},
    {"月影盟", 2, 1, -1, {"影月", 30, 20000}, 0, false, 0, 500101},
    {"银河站", 3, 1, -1, {"星野", 20, 8000}, 0, false, 0, 500101},
};

constexpr SeedMember helpers[] = {{"阿福", 30, 15000}, {"小七", 25, 9000},  {"铁柱", 45, 36000},
                                  {"花花", 18, 5000},  {"豆豆", 22, 7000},  {"木头", 35, 21000},
                                  {"阿星", 50, 60000}, {"小雨", 28, 12000}, {"胖虎", 33, 18000}};
/// Who fills a full guild.
constexpr SeedMember crowd[] = {
    {"山茶", 21, 6000}, {"石榴", 19, 5200}, {"青柠", 24, 7600}, {"白桃", 17, 4600}, {"芒果", 23, 7000},
    {"椰子", 26, 8200}, {"樱桃", 20, 5800}, {"柚子", 22, 6600}, {"葡萄", 18, 5000}, {"蓝莓", 25, 7900},
    {"荔枝", 27, 8800}, {"杨梅", 16, 4200}, {"枇杷", 21, 6100}, {"雪梨", 19, 5400}, {"金橘", 23, 7200},
    {"红枣", 28, 9300}, {"香瓜", 20, 5900}, {"木瓜", 24, 7500}, {"甘蔗", 22, 6800}};

std::string dateLine(int64_t time) {
    const int64_t local = time + wallClock().utcOffset(time);
    const int64_t days = local / guilds::day;
    // Days since 1970 to month and day, by the civil calendar.
    const int64_t z = days + 719468, era = z / 146097, doe = z - era * 146097;
    // These years begin on 1 March, which puts the leap day last. Day 0 of 1970 gives doe 135080,
    // yoe 369, doy 306 and mp 10. Values of mp from 0 to 9 are March to December, 10 and 11 are
    // January and February, so this is day 1 of month 1.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
    const int64_t dayOfMonth = doy - (153 * mp + 2) / 5 + 1, month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t seconds = local % guilds::day;
    return fmt::format("{:02}-{:02} {:02}:{:02}", month, dayOfMonth, seconds / 3600, seconds / 60 % 60);
}

// An empty path means that the roster has no folder. guildWorld then reads nothing and save writes
// nothing, so the guilds last only as long as the process.
std::string savePath() {
    const std::string& folder = world().roster.folder();
    return folder.empty() ? "" : (fs::path(folder) / "guilds" / "guilds.json").string();
}

/// Sex, VIP level, frame and one of the three portraits of that sex.
int headCodeOf(uint32_t number) {
    // Number 1001 gives sex 2, VIP 1, frame 2 and portrait 13, hence 201000213. The VIP level is
    // reckoned as in helperMember, and the two must stay alike.
    const int sex = 1 + static_cast<int>(number % 2), vip = static_cast<int>(number % 4);
    return sex * 100'000'000 + vip * 1'000'000 + (1 + static_cast<int>(number % 5)) * 100 + 11 +
           static_cast<int>(number % 3);
}

// Makes a member that has no role behind it, so its name, level, power and head are stored in the
// guild itself. The varied values follow from the number alone: 1001 was last seen 1001 % 5 = 1
// hour ago and has 1001 % 7 = 0 points.
GuildMemberState helperMember(const SeedMember& seed, uint32_t number, int job, int64_t now) {
    return {.roleId = {ownGuildHigh, number},
            .job = job,
            .joinedAt = now - 30 * guilds::day,
            .lastSeen = now - (number % 5) * 3600,
            .totalPoint = static_cast<int>(number % 7) * 350,
            .name = std::string(seed.name),
            .level = seed.level,
            .power = seed.power,
            .head = headCodeOf(number),
            .vip = static_cast<int>(number % 4)};
}

// helper is the last member number given out. It is passed by reference through the whole seeding,
// so members of different guilds get different ids.
Guild seeded(const SeedGuild& seed, uint32_t number, uint32_t& helper) {
    const int64_t now = wallClock().now();
    Guild guild{.id = {ownGuildHigh, number},
                .name = std::string(seed.name),
                .icon = seed.icon,
                .level = seed.level,
                .exp = seed.level * 300,
                .notice = "欢迎加入" + std::string(seed.name) + "，每天记得来祈福！",
                .minPower = seed.minPower,
                .minLevel = seed.minLevel,
                .acceptsAll = seed.acceptsAll,
                .stage = seed.stage};
    if (seed.bot >= 0) {
        // Only the id and the guild's own data are stored for a bot. Its name stays empty here and
        // is looked up through its role, as the founding news below has to do.
        const Role& bot = bots()[seed.bot];
        guild.members.push_back({.roleId = bot.profile().id,
                                 .job = guild_job::leader,
                                 .joinedAt = now - 60 * guilds::day,
                                 .lastSeen = now - 600,
                                 .totalPoint = 5000});
    } else {
        GuildMemberState leader = helperMember(seed.leader, ++helper, guild_job::leader, now);
        // At least 20 minutes away, so a leader without a leaderAway of its own does not look as
        // if just seen.
        leader.lastSeen = now - std::max<int64_t>(seed.leaderAway, 1200);
        guild.members.push_back(leader);
    }
    // Guild 1 at level 4 gets 1 + 1 + 4 = 6 helpers, from helpers[1] to helpers[6], the first of
    // them as vice leader. While this stays within the nine helpers, no name comes twice in a
    // guild.
    const int others = 1 + static_cast<int>(number % 3) + seed.level;
    for (int i = 0; i < others; ++i) {
        const SeedMember& seedMember = helpers[(number + i) % std::size(helpers)];
        guild.members.push_back(
            helperMember(seedMember, ++helper, i == 0 ? guild_job::vice : guild_job::member, now));
    }
    // Fills up to whatever the level allows at present; the remainder lets the crowd start over if
    // the limit is higher than its length.
    for (size_t i = 0; seed.full && std::ssize(guild.members) < guilds::memberLimit(guild); ++i)
        guild.members.push_back(helperMember(crowd[i % std::size(crowd)], ++helper, guild_job::member, now));
    // The leader was added first in both branches above, so front() is the founder.
    const GuildMemberState& founder = guild.members.front();
    guilds::addNews(guild, guilds::News::founded,
                    {founder.name.empty() ? bots()[seed.bot].profile().name : founder.name});
    return guild;
}

/// The other players are made afresh at every start, so they learn their guilds from the members' lists.
void tellBotsTheirGuilds(const GuildWorld& all) {
    for (const Guild& guild : all.guilds) {
        for (const GuildMemberState& member : guild.members) {
            if (Role* bot = findBot(member.roleId)) {
                bot->profile().guildId = guild.id;
                bot->profile().guildName = guild.name;
            }
        }
    }
}

// Reads or seeds the guilds on first use. kept is set before the seeding, so a call that comes
// back here meanwhile gets the unfinished world instead of starting a second one. saved stays
// empty after reading, so the first save writes the file once more.
GuildWorld& guildWorld() {
    std::shared_ptr<GuildWorld>& kept = world().guilds;
    if (kept) return *kept;
    kept = std::make_shared<GuildWorld>();
    const std::string path = savePath();
    const std::optional<std::string> text = path.empty() ? std::nullopt : readFile(path);
    if (!text || !json::read(*text, *kept)) {
        uint32_t helper = 1000;
        for (const SeedGuild& seed : seeds) kept->guilds.push_back(seeded(seed, ++kept->lastNumber, helper));
    }
    tellBotsTheirGuilds(*kept);
    return *kept;
}

// Called after each change of a role, so it compares the text first and touches the disk only when
// something differs. A failed write leaves saved as it was, and the next call tries again. An
// error in making the folder is passed over because the write then fails and is logged.
void save() {
    const std::string path = savePath();
    if (path.empty() || !world().guilds) return;
    GuildWorld& all = *world().guilds;
    std::string text = json::write(all);
    if (text == all.saved) return;
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    if (!writeFile(path, text)) return log::error("Cannot save {}", path);
    all.saved = std::move(text);
}

// Compares addresses, so the role must be the very object the session points to, not a copy.
bool isOnline(const Role& role) {
    return std::ranges::any_of(world().sessions,
                               [&](const Session& session) { return session.role == &role; });
}

// The live name wins, so a member who was renamed shows correctly; the stored name serves members
// without a role.
std::string nameOf(const GuildMemberState& member) {
    if (const Role* role = guilds::roleOf(member.roleId)) return role->profile().name;
    return member.name;
}

bool canReview(int job) {
    return job == guild_job::leader || job == guild_job::vice;
}

/// The name of a new guild, or a rename: 3 to 7 characters, no blanks, none banned, none taken.
void checkName(std::string_view name, const Guild* renamed) {
    const size_t length = utf8::length(name);
    require(length >= shortestName && length <= longestName, status::nameNotAllowed);
    // The second search is for the full-width space. It has several bytes in UTF-8 and must be
    // sought as a whole, because find_first_of would match any one of those bytes inside other
    // characters.
    require(name.find_first_of(" \t\r\n") == name.npos && name.find("　") == name.npos,
            status::nameNotAllowed);
    require(!conf().SensitiveWords->isContentSpecialChar(name), status::nameNotAllowed);
    // The guild being renamed is left out, so it may keep its own name. On founding the pointer is
    // null and every guild is compared.
    const bool taken = std::ranges::any_of(
        guilds::all(), [&](const Guild& guild) { return &guild != renamed && guild.name == name; });
    require(!taken, status::nameTaken);
}

// Goes before each join of an applicant, so that nobody who belongs to a guild still waits at
// another. It erases from the lists of applicants, so iterators into them must not be used
// afterwards.
void withdrawEverywhere(Id64 roleId) {
    for (Guild& guild : guilds::all())
        std::erase_if(guild.applicants, [&](const auto& a) { return a.roleId == roleId; });
}

/// The other players who lead no guild ask to join.
void botsApply(Guild& guild) {
    // Reversed and then cut to three: the last three bots, the very last first.
    for (const Role& bot : bots() | std::views::reverse | std::views::take(3)) {
        const Id64 id = bot.profile().id;
        // Any membership makes a bot busy, not only leading. The const can be cast away because
        // member only searches.
        const bool busy = std::ranges::any_of(guilds::all(), [&](const Guild& other) {
            return guilds::member(const_cast<Guild&>(other), id) != nullptr;
        });
        const bool asked =
            std::ranges::any_of(guild.applicants, [&](const auto& a) { return a.roleId == id; });
        if (!busy && !asked) guild.applicants.push_back({id, now()});
    }
}

/// A guild whose leader is one of the stand-in's own, a bot or a member that is no role, answers by itself.
bool ledByStandIn(Guild& guild) {
    const auto leader = std::ranges::find(guild.members, guild_job::leader, &GuildMemberState::job);
    if (leader == guild.members.end()) return false;
    return findBot(leader->roleId) || !guilds::roleOf(leader->roleId);
}

/// Why the leader turns the role away, or nothing.
std::optional<std::string> refusalOf(const Guild& guild, const Role& role) {
    // Being full is tested first, so a role of too low a level hears about a full guild and not
    // about his level.
    if (std::ssize(guild.members) >= guilds::memberLimit(guild)) return "公会成员已满";
    if (role.level() < guild.minLevel) return fmt::format("需要达到{}级才能加入", guild.minLevel);
    return std::nullopt;
}

/// The stand-in's leaders answer the role's applications once they have had time to: they take it in, or
/// turn it away by their guild's rules and say why in a mail.
void leadersAnswer(Role& role) {
    // Nobody has applied before the guilds are read, which the other players' making must not bring about.
    if (!world().guilds) return;
    const Id64 id = role.profile().id;
    for (Guild& guild : guilds::all()) {
        // Tested in every round, since an earlier round may just have taken the role in. His other
        // applications are gone by then, and he must not join twice.
        if (guilds::find(role.profile().guildId)) return;
        const auto application = std::ranges::find(guild.applicants, id, &GuildApplication::roleId);
        // An application made at second 100 is answered from 105 on, at the first change of the
        // role after that, since nothing here runs on a timer.
        if (application == guild.applicants.end() || now() - application->at < leaderAnswersAfter ||
            !ledByStandIn(guild))
            continue;
        if (const std::optional<std::string> why = refusalOf(guild, role)) {
            guild.applicants.erase(application);
            deliverMail(role,
                        {.mtype = mail_kind::notice,
                         .titleStr = "入会申请未通过",
                         .contentStr = fmt::format("{}的会长拒绝了你的入会申请：{}。", guild.name, *why)});
            continue;
        }
        // This also erases the application found above, so the iterator is dead from here on.
        withdrawEverywhere(id);
        guilds::join(guild, role, guild_job::member);
        guilds::addNews(guild, guilds::News::joined, {role.profile().name});
    }
}

GuildSearchEntry searchEntry(Guild& guild, Id64 asker) {
    // Stays null in a guild without a leader, whose name is then sent empty.
    const GuildMemberState* leader = nullptr;
    int power = 0;
    for (const GuildMemberState& member : guild.members) {
        if (member.job == guild_job::leader) leader = &member;
        const Role* role = guilds::roleOf(member.roleId);
        power += role ? role->property(property_index::POWER) : member.power;
    }
    return {
        .guildId = guild.id,
        .guildIcon = guild.icon,
        .guildLevel = guild.level,
        .guildName = guild.name,
        .adminName = leader ? nameOf(*leader) : "",
        .fbId = guild.stage,
        .guildPower = power,
        .count = static_cast<int32_t>(guild.members.size()),
        .isShenqing = std::ranges::any_of(guild.applicants, [&](const auto& a) { return a.roleId == asker; }),
        .minPower = guild.minPower};
}

// Higher level first, then more experience; equals share a place. Among the fresh seeds the guild
// of level 4 is first, the two of level 3 are both second, and those of level 2 are fourth.
int rankOf(const Guild& guild) {
    int rank = 1;
    for (const Guild& other : guilds::all()) {
        if (std::pair(other.level, other.exp) > std::pair(guild.level, guild.exp)) ++rank;
    }
    return rank;
}

// Prefers the live values of a role and falls back on those stored in the guild for a member
// without one. A lastTime of 0 stands for online, so anyone offline is given at least 1 second.
// The asker counts as online without a look at the sessions.
GuildMember memberRecord(const GuildMemberState& member, const Role& asker) {
    const Role* role = guilds::roleOf(member.roleId);
    const bool online = role == &asker || (role && isOnline(*role));
    return {.roleId = member.roleId,
            .roleIcon = role ? role->property(Role::headCode) : member.head,
            .roleName = nameOf(member),
            .roleLevel = role ? role->level() : member.level,
            .job = member.job,
            .power = role ? role->property(property_index::POWER) : member.power,
            .todayPoint = member.todayPoint,
            .totalPoint = member.totalPoint,
            .lastTime = online ? 0 : static_cast<int32_t>(std::max<int64_t>(now() - member.lastSeen, 1)),
            .vipLevel = role ? role->vip() : member.vip};
}

// The hall and founding.

GuildInfoReply info(Role& role, const GuildInfoRequest&) {
    Guild& guild = guilds::of(role);
    const GuildMemberState& self = guilds::self(guild, role);
    const GuildBaseFields base = guilds::baseFields(guild, role);
    return {.info = {.guildName = guild.name,
                     .guildLevel = guild.level,
                     .guildExp = guild.exp,
                     .guildPoint = base.guildPoint,
                     .guildPower = base.guildPower,
                     .guildCount = base.guildCount,
                     .guildGonggao = guild.notice,
                     .changeNameSign = guild.renames,
                     .job = self.job,
                     .areaRank = rankOf(guild),
                     .worldRank = rankOf(guild)}};
}

GuildCreateReply create(Role& role, const GuildCreateRequest& request) {
    // The demands that can refuse the founding, the price included, come before the guild is
    // added, so a refusal leaves no guild without members behind.
    require(!guilds::find(role.profile().guildId), status::illegal);
    require(request.icon >= 1 && request.icon <= 3);
    checkName(request.guildName, nullptr);
    // The founding is paid in diamonds, yet a short purse is answered with the code of gold.
    role.spend(Currency::diamonds, foundingPrice, status::notEnoughGold);
    GuildWorld& all = guildWorld();
    // emplace_back may move all guilds, so the reference is taken from its result, and nothing
    // below adds another guild.
    Guild& guild = all.guilds.emplace_back(
        Guild{.id = {ownGuildHigh, ++all.lastNumber}, .name = request.guildName, .icon = request.icon});
    withdrawEverywhere(role.profile().id);
    guilds::join(guild, role, guild_job::leader);
    guilds::addNews(guild, guilds::News::founded, {role.profile().name});
    botsApply(guild);
    return {};
}

GuildRenameReply rename(Role& role, const GuildRenameRequest& request) {
    // The last argument makes this use up one of the guild's renames; the reply tells how many are
    // left.
    guilds::rename(role, request.name, true);
    return {.name = request.name, .changeNameSign = guilds::of(role).renames};
}

// Searching and applying.

GuildSearchReply search(Role& role, const GuildSearchRequest& request) {
    require(request.pageIndex >= 1);
    std::vector<Guild*> found;
    for (Guild& guild : guilds::all()) {
        // An empty search text is found in every name and so lists all guilds.
        if (guild.name.find(request.guildName) != std::string::npos) found.push_back(&guild);
    }
    // Rounded up: 12 guilds make (12 + 9) / 10 = 2 pages, and page 2 starts at index 10 with two
    // entries. Nothing found makes 0 pages, and a page past the end is empty.
    GuildSearchReply reply{.maxPage =
                               static_cast<int32_t>((found.size() + searchPageSize - 1) / searchPageSize)};
    const size_t first = static_cast<size_t>(request.pageIndex - 1) * searchPageSize;
    for (size_t i = first; i < found.size() && i < first + searchPageSize; ++i) {
        reply.guildList.push_back(searchEntry(*found[i], role.profile().id));
    }
    return reply;
}

// An isOk other than 1 withdraws the application, which is allowed whatever else holds for the
// role. Otherwise the role either joins at once or waits for an answer by review or leadersAnswer.
// minLevel is not looked at here; refusalOf applies it when one of the leaders answers by itself.
GuildApplyReply apply(Role& role, const GuildApplyRequest& request) {
    Guild& guild = required(guilds::find(request.guildId));
    const Id64 id = role.profile().id;
    const auto application = std::ranges::find(guild.applicants, id, &GuildApplication::roleId);
    if (request.isOk != 1) {
        if (application != guild.applicants.end()) guild.applicants.erase(application);
        return {.guildId = guild.id, .isOk = 0};
    }
    require(!guilds::find(role.profile().guildId), status::illegal);
    require(now() - role.state<GuildRoleState>().leftAt >= guilds::day, guild_status::leftToday);
    require(role.property(property_index::POWER) >= guild.minPower, guild_status::tooWeak);
    // Applying again to the same guild neither counts against the limit nor renews the time, so
    // the wait for an answer does not start over.
    if (application == guild.applicants.end()) {
        const auto waiting = std::ranges::count_if(guilds::all(), [&](const Guild& other) {
            return std::ranges::find(other.applicants, id, &GuildApplication::roleId) !=
                   other.applicants.end();
        });
        // With two applications open a third is accepted; with three open a fourth is refused.
        require(waiting < mostApplications, guild_status::tooManyApplications);
        guild.applicants.push_back({id, now()});
    }
    // A full guild that accepts everyone keeps the application waiting instead. On joining, the
    // entry just added above is withdrawn together with the others.
    if (guild.acceptsAll && std::ssize(guild.members) < guilds::memberLimit(guild)) {
        withdrawEverywhere(id);
        guilds::join(guild, role, guild_job::member);
        guilds::addNews(guild, guilds::News::joined, {role.profile().name});
    }
    return {.guildId = guild.id, .isOk = 1};
}

// Members, applicants and offices.

GuildMembersReply members(Role& role, const GuildMembersRequest&) {
    Guild& guild = guilds::of(role);
    GuildMembersReply reply;
    for (const GuildMemberState& member : guild.members) reply.userList.push_back(memberRecord(member, role));
    return reply;
}

GuildApplicantsReply applicants(Role& role, const GuildApplicantsRequest&) {
    Guild& guild = guilds::of(role);
    require(canReview(guilds::self(guild, role).job), status::illegal);
    GuildApplicantsReply reply;
    for (const GuildApplication& application : guild.applicants) {
        const Role* applicant = guilds::roleOf(application.roleId);
        // An applicant whose role cannot be found is not shown, though the application stays in
        // the list, so showGuild may count more than this sends.
        if (!applicant) continue;
        reply.userList.push_back(
            {.roleId = application.roleId,
             .roleIcon = applicant->property(Role::headCode),
             .roleName = applicant->profile().name,
             .roleLevel = applicant->level(),
             .power = applicant->property(property_index::POWER),
             .vipLevel = applicant->vip(),
             .lastTime = isOnline(*applicant) ? 0 : static_cast<int32_t>(now() - application.at),
             .job = 0});
    }
    return reply;
}

// Refuses all applicants, accepts one or refuses one; a value that is neither refuseAll nor accept
// refuses the one named. The room in the guild is checked only on accepting, so a full guild can
// still clear its list.
GuildReviewReply review(Role& role, const GuildReviewRequest& request) {
    Guild& guild = guilds::of(role);
    require(canReview(guilds::self(guild, role).job), status::illegal);
    if (request.isOk == guild_review::refuseAll) {
        guild.applicants.clear();
        return {.base = guilds::baseFields(guild, role)};
    }
    const auto application = std::ranges::find(guild.applicants, request.roleId, &GuildApplication::roleId);
    require(application != guild.applicants.end(), guild_status::noSuchMember);
    if (request.isOk == guild_review::accept) {
        Role& applicant = required(guilds::roleOf(request.roleId));
        if (guilds::find(applicant.profile().guildId)) {
            // Taken by another guild meanwhile: the application stays until it is refused.
            return {{guild_status::applicantTaken}, request.roleId};
        }
        require(std::ssize(guild.members) < guilds::memberLimit(guild), guild_status::guildFull);
        // Ends the iterator found above, so the rest goes by the id and the applicant's role.
        withdrawEverywhere(request.roleId);
        guilds::join(guild, applicant, guild_job::member);
        guilds::addNews(guild, guilds::News::joined, {applicant.profile().name});
    } else {
        guild.applicants.erase(application);
    }
    return {.roleId = request.roleId, .base = guilds::baseFields(guild, role)};
}

GuildAppointReply appoint(Role& role, const GuildAppointRequest& request) {
    Guild& guild = guilds::of(role);
    GuildMemberState& self = guilds::self(guild, role);
    // Handled before the demand for the leader's office, because any other member may impeach. The
    // one who asks becomes leader himself, and the old leader stays as a plain member.
    if (request.career == guild_career::impeach) {
        GuildMemberState* leader = nullptr;
        for (GuildMemberState& member : guild.members) {
            if (member.job == guild_job::leader) leader = &member;
        }
        require(leader && leader != &self, status::illegal);
        const Role* leaderRole = guilds::roleOf(leader->roleId);
        // Both must hold: the leader is not in a session now and was last seen at least 7 days
        // ago. At 6 days and 23 hours the impeachment is still refused.
        const bool away = !(leaderRole && isOnline(*leaderRole)) && now() - leader->lastSeen >= impeachAfter;
        require(away, status::illegal);
        leader->job = guild_job::member;
        self.job = guild_job::leader;
        guilds::addNews(guild, role.profile().name + "成为了新的会长");
        return {};
    }
    require(self.job == guild_job::leader, status::illegal);
    GuildMemberState& target = required(guilds::member(guild, request.roleId), guild_status::noSuchMember);
    // A leader naming himself would end as a plain member, since self is written after target
    // below, and leave the guild without a leader.
    require(&target != &self, status::illegal);
    switch (request.career) {
        case guild_career::leader:
            target.job = guild_job::leader;
            self.job = guild_job::member;
            break;
        case guild_career::vice:
            // There is one vice leader at a time. The old one steps down before the target is set,
            // so naming the present vice leader again leaves him in office.
            for (GuildMemberState& member : guild.members) {
                if (member.job == guild_job::vice) member.job = guild_job::member;
            }
            target.job = guild_job::vice;
            break;
        case guild_career::member: target.job = guild_job::member; break;
        default: refuse(status::illegal);
    }
    return {};
}

GuildQuitReply quit(Role& role, const GuildQuitRequest& request) {
    Guild& guild = guilds::of(role);
    GuildMemberState& self = guilds::self(guild, role);
    if (request.roleId == role.profile().id) {
        // Starts the day during which apply refuses the role. Expelling does not set it, so an
        // expelled role may apply elsewhere at once.
        role.state<GuildRoleState>().leftAt = now();
        // May remove the guild altogether if this was its last member, so guild and self are not
        // touched after it.
        guilds::leave(guild, role.profile().id);
        return {};
    }
    const GuildMemberState& target =
        required(guilds::member(guild, request.roleId), guild_status::noSuchMember);
    // The leader may expel anyone else, the vice leader only plain members.
    const bool outranks =
        self.job == guild_job::leader || (self.job == guild_job::vice && target.job == guild_job::member);
    require(outranks, status::illegal);
    require(now() - target.joinedAt >= guilds::day, guild_status::joinedToday);
    // Copied first, because leaving erases the entry that target refers to. The guild itself
    // remains, since the one who expels is still in it, and so it can be used for the news and the
    // reply.
    const std::string name = nameOf(target);
    guilds::leave(guild, request.roleId);
    guilds::addNews(guild, guilds::News::expelled, {name});
    return {.base = guilds::baseFields(guild, role)};
}

// The notice, the news and the join settings.

GuildNoticeReply notice(Role& role, const GuildNoticeRequest& request) {
    Guild& guild = guilds::of(role);
    require(canReview(guilds::self(guild, role).job), status::illegal);
    // Characters again, not bytes. An empty notice passes and clears the old one.
    require(utf8::length(request.gonggaoStr) <= longestNotice, status::illegal);
    require(!conf().SensitiveWords->isContentSpecialChar(request.gonggaoStr), status::nameNotAllowed);
    guild.notice = request.gonggaoStr;
    return {};
}

GuildNewsReply news(Role& role, const GuildNewsRequest&) {
    return {.dtList = guilds::of(role).news};
}

GuildJoinSettingsReply joinSettings(Role& role, const GuildJoinSettingsRequest&) {
    return {.lastPower = guilds::of(role).minPower};
}

GuildSetJoinReply setJoin(Role& role, const GuildSetJoinRequest& request) {
    Guild& guild = guilds::of(role);
    require(canReview(guilds::self(guild, role).job), status::illegal);
    require(request.lastPower >= 0 && request.lastLevel >= 0);
    // The two limits work at different times: apply tests the power when a role applies, refusalOf
    // tests the level when a leader answers by itself.
    guild.minPower = request.lastPower;
    guild.minLevel = request.lastLevel;
    return {};
}

/// Red points and the guild's level, and the role's last visit; what the role changed in the guilds, an
/// application or an answer to one, is saved whether he belongs to a guild or not.
void showGuild(Role& role) {
    // Comes first, so a role taken in just now already gets his guild's level and red points
    // below.
    leadersAnswer(role);
    Guild* guild = guilds::find(role.profile().guildId);
    GuildMemberState* self = guild ? guilds::member(*guild, role.profile().id) : nullptr;
    if (self) {
        self->lastSeen = now();
        role.setProperty(guildLevelProperty, guild->level);
        const bool reviews = canReview(self->job) && !guild->applicants.empty();
        role.setProperty(property_index::REAND_SHENHE,
                         reviews ? static_cast<int>(guild->applicants.size()) : 0);
    } else if (role.profile().guildId) {
        // The profile names a guild that is gone or no longer lists the role, so the profile is
        // brought in line with the guilds.
        role.profile().guildId = {};
        role.profile().guildName.clear();
    }
    save();
}

void newDay(Role& role) {
    Guild* guild = guilds::find(role.profile().guildId);
    if (!guild) return;
    for (GuildMemberState& member : guild->members) member.todayPoint = 0;
    // New applicants come only on the day of a role who can answer them, the leader or the vice
    // leader.
    if (const GuildMemberState* self = guilds::member(*guild, role.profile().id);
        self && canReview(self->job)) {
        botsApply(*guild);
    }
}

/// The veteran leads a guild of his own, with a vice leader, a few members and bots waiting to join.
void foundVeteransGuild(Role& role) {
    constexpr int veteransGuildLevel = 3;
    // Members are numbered from 5001, well apart from those of the seeds, which start at 1001.
    constexpr uint32_t firstHelper = 5000;
    if (guilds::find(role.profile().guildId)) return;
    GuildWorld& all = guildWorld();
    Guild& guild = all.guilds.emplace_back(Guild{.id = {ownGuildHigh, ++all.lastNumber},
                                                 .name = "远征之旗",
                                                 .icon = 1,
                                                 .level = veteransGuildLevel,
                                                 .notice = "每天祈福、挑战副本，一起拿下下一章！"});
    const int64_t joined = now() - 30 * guilds::day;
    // Entered by hand and not through join, which would set the joining time to now and push a
    // change of guild. The profile and the level property therefore have to be set below as well.
    guild.members.push_back(
        {.roleId = role.profile().id, .job = guild_job::leader, .joinedAt = joined, .lastSeen = now()});
    uint32_t helper = firstHelper;
    for (const SeedMember& seed : std::span(helpers).first(4)) {
        // Only the leader is in the list at the first round, so the first helper becomes vice
        // leader and the other three plain members.
        guild.members.push_back(helperMember(
            seed, ++helper, guild.members.size() == 1 ? guild_job::vice : guild_job::member, now()));
    }
    role.profile().guildId = guild.id;
    role.profile().guildName = guild.name;
    role.setProperty(guildLevelProperty, guild.level);
    guilds::addNews(guild, guilds::News::founded, {role.profile().name});
    // Skips the leader, who is the founder. News goes in at the front, so the founding ends up as
    // the oldest line.
    for (const GuildMemberState& member : std::span(guild.members).subspan(1))
        guilds::addNews(guild, guilds::News::joined, {member.name});
    botsApply(guild);
}

}  // namespace

namespace guilds {

// Any use of the list goes through guildWorld and so reads or seeds the guilds when needed.
std::vector<Guild>& all() {
    return guildWorld().guilds;
}

Guild* find(Id64 id) {
    // An empty id is answered without touching the list, so asking for a role without a guild does
    // not cause the guilds to be read.
    if (!id) return nullptr;
    for (Guild& guild : all()) {
        if (guild.id == id) return &guild;
    }
    return nullptr;
}

// Demands both sides of a membership: the guild in the profile exists, and it lists the role.
// Handlers that start with it can rely on self finding an entry.
Guild& of(Role& role) {
    Guild* guild = find(role.profile().guildId);
    require(guild && member(*guild, role.profile().id), guild_status::noGuild);
    return *guild;
}

// The pointer leads into the members' list and ends with the next join or leave in this guild.
GuildMemberState* member(Guild& guild, Id64 roleId) {
    const auto found = std::ranges::find(guild.members, roleId, &GuildMemberState::roleId);
    return found == guild.members.end() ? nullptr : &*found;
}

GuildMemberState& self(Guild& guild, Role& role) {
    return required(member(guild, role.profile().id), guild_status::noGuild);
}

int memberLimit(const Guild& guild) {
    const GonghuiRow* row = conf().guild->levels().find(guild.level);
    // A level without a row in the table allows 20.
    return row ? row->limit_count : 20;
}

// One gain may raise several levels, and what is left over is kept. With prices of 100, 200 and
// 400, a guild with 0 that gains 350 rises twice and keeps 50. At the highest level in the table,
// or at one without a price, the experience just goes on growing.
void addExp(Guild& guild, int amount) {
    guild.exp += amount;
    while (const GonghuiRow* row = conf().guild->levels().find(guild.level)) {
        if (!row->exp || guild.exp < *row->exp || !conf().guild->levels().find(guild.level + 1)) break;
        guild.exp -= *row->exp;
        ++guild.level;
        addNews(guild, News::levelled, {guild.level});
    }
}

void addNews(Guild& guild, std::string text) {
    constexpr size_t mostNews = 50;
    // Newest first, so cutting the list to 50 drops the oldest. The # parts the date from the
    // text.
    guild.news.insert(guild.news.begin(), dateLine(now()) + "#" + std::move(text));
    if (guild.news.size() > mostNews) guild.news.resize(mostNews);
}

std::string rename(Role& role, const std::string& name, bool withAllowance) {
    Guild& guild = of(role);
    require(self(guild, role).job == guild_job::leader, status::illegal);
    require(!withAllowance || guild.renames > 0, status::notEnoughCount);
    // The last check: office, allowance and name are all tested before anything changes, so a
    // refusal leaves the guild and its allowance as they were.
    checkName(name, &guild);
    guild.name = name;
    if (withAllowance) --guild.renames;
    for (const GuildMemberState& member : guild.members) {
        // Profiles hold a copy of the guild's name, which would go stale for members with a role.
        // Members without one have no copy.
        if (Role* other = roleOf(member.roleId)) other->profile().guildName = name;
    }
    return name;
}

void addNews(Guild& guild, News event, std::initializer_list<TextArgument> values) {
    const Table<NewsTemplateRow> templates("guild_dongtai_template");
    // An event without a row in the table is refused, so a new News value needs its row too.
    const NewsTemplateRow& row = required(templates.find(static_cast<int>(event)));
    addNews(guild, fillPattern(row.content_str, values));
}

// Looks among the bots first, then in the roster. Null is an ordinary answer for the guilds' own
// helpers, and callers then use the values stored with the member.
Role* roleOf(Id64 id) {
    if (Role* bot = findBot(id)) return bot;
    for (Role& role : world().roster.all()) {
        if (role.profile().id == id) return &role;
    }
    return nullptr;
}

// guildPoint is the asking role's own balance of contribution, while the rest describes the guild.
// The power adds live values of roles and stored ones of members without a role.
GuildBaseFields baseFields(const Guild& guild, Role& role) {
    int power = 0;
    for (const GuildMemberState& member : guild.members) {
        const Role* other = roleOf(member.roleId);
        power += other ? other->property(property_index::POWER) : member.power;
    }
    return {.guildExp = guild.exp,
            .guildPoint = role.balance(Currency::contribution),
            .guildLevel = guild.level,
            .guildPower = power,
            .guildCount = static_cast<int32_t>(guild.members.size()),
            .guildGonggao = guild.notice};
}

// Checks nothing itself: the caller must have made sure that the role has no guild and that there
// is room, and must have withdrawn his applications.
void join(Guild& guild, Role& role, int job) {
    guild.members.push_back({.roleId = role.profile().id, .job = job, .joinedAt = now(), .lastSeen = now()});
    role.profile().guildId = guild.id;
    role.profile().guildName = guild.name;
    role.setProperty(guildLevelProperty, guild.level);
    role.push(GuildChangedPush{.guildId = guild.id});
}

void leave(Guild& guild, Id64 roleId) {
    const auto found = std::ranges::find(guild.members, roleId, &GuildMemberState::roleId);
    if (found == guild.members.end()) return;
    // Read before the erase, which ends the iterator.
    const bool wasLeader = found->job == guild_job::leader;
    guild.members.erase(found);
    // A member without a role has no profile to clear; erasing the entry is all there is to do.
    if (Role* role = roleOf(roleId)) {
        role->profile().guildId = {};
        role->profile().guildName.clear();
        for (const int counter : {40706, 40707, 40708, 40709, 40710}) role->setProperty(counter, 0);
        role->setProperty(guildLevelProperty, 0);
        role->push(GuildChangedPush{});
    }
    if (guild.members.empty()) {
        // Destroys the object that guild refers to or moves another into its place, so nothing may
        // use the reference afterwards, here or in the caller.
        std::erase_if(all(), [&](const Guild& other) { return &other == &guild; });
        return;
    }
    if (wasLeader) {
        // The vice leader takes over, or else whoever has given the most.
        auto heir = std::ranges::find(guild.members, guild_job::vice, &GuildMemberState::job);
        // Of several with the same highest total, the one listed first is taken. The list is not
        // empty here, so there is always an heir.
        if (heir == guild.members.end())
            heir = std::ranges::max_element(guild.members, {}, &GuildMemberState::totalPoint);
        heir->job = guild_job::leader;
    }
}

}  // namespace guilds

// Gives nothing while the guilds have not been read, which readGuilds turns back into that same
// state.
std::optional<std::string> writeGuilds() {
    if (!world().guilds) return std::nullopt;
    return json::write(*world().guilds);
}

void readGuilds(const std::optional<std::string>& text) {
    // Without a text the guilds are forgotten, and the next use reads them from the save or seeds
    // them again.
    if (!text) return world().guilds.reset();
    // Read into a new object first, so a text that cannot be read leaves the present guilds in
    // place.
    auto read = std::make_shared<GuildWorld>();
    if (!json::read(*text, *read)) throw std::runtime_error("the guilds cannot be read back");
    // saved tells what the file holds, which going back to other guilds does not change. Carried
    // over, it lets the save below write exactly when the restored guilds differ from the file.
    read->saved = world().guilds ? world().guilds->saved : "";
    world().guilds = std::move(read);
    save();
}

void installGuild(Rules& rules) {
    rules.on(info);
    rules.on(create);
    rules.on(rename);
    rules.on(search);
    rules.on(apply);
    rules.on(members);
    rules.on(applicants);
    rules.on(review);
    rules.on(appoint);
    rules.on(quit);
    rules.on(notice);
    rules.on(news);
    rules.on(joinSettings);
    rules.on(setJoin);
    rules.onChange.add(showGuild);
    // Makes sure that the guilds exist from the first login on, because leadersAnswer does nothing
    // until they do.
    rules.onLogin.add([](Role&, RoleDataReply&) { guildWorld(); });
    rules.onNewDay.add(newDay);
    rules.onVeteran.add(foundVeteransGuild);
    rules.command("guild level|stage N|leave", [](const Command& line) {
        Role& role = line.role();
        if (line.word(1) == "leave") {
            // Does not set leftAt as quit does, so after this command the role may apply again
            // without waiting a day from now.
            if (Guild* guild = guilds::find(role.profile().guildId)) guilds::leave(*guild, role.profile().id);
            return;
        }
        // Comes after the handling of leave, which does nothing for a role without a guild, while
        // level and stage are refused for him.
        Guild& guild = guilds::of(role);
        if (line.word(1) == "level") {
            // Kept between 1 and 10. The experience starts at 0, since what was gathered belonged
            // to the old level.
            guild.level = std::clamp(line.number(2), 1, 10);
            guild.exp = 0;
        } else {
            require(line.word(1) == "stage" && conf().guild->getGuildFb(line.number(2)));
            guild.stage = line.number(2);
            guild.stageHp = 100;
        }
    });
}

}  // namespace gb::dev
