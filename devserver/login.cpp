/*
 * Takes a connection from an account to a role in play. `logIn` finds the role or leaves the
 * session with just an account, from which `checkName` and `createRole` carry on; `chooseStarter`
 * gives a new role its first card, and `enterGame` sends the role's data. A reconnecting client
 * goes through `resume` with the signature of its last sign-in. `bind` is the step these paths
 * share, and it keeps a role to a single session.
 */
#include "message/login.h"

#include "conf/registry.h"
#include "conf/sensitive_words.h"
#include "devserver/console.h"
#include "devserver/lineup.h"
#include "devserver/world.h"
#include "engine/base/random.h"
#include "engine/base/utf8.h"
#include "message/connection.h"

namespace gb::dev {
namespace {

constexpr std::string_view veteranAccount = "veteran";
constexpr size_t longestName = 6;
constexpr std::string_view welcome =
    "欢迎来到灵纹兽的世界！#3#20|每日登录可领取丰厚奖励，祝各位驯兽师旅途愉快。#1#20";

// Returns the first match in the roster, or null. The pointer is to the roster's own role, which
// sessions then hold.
Role* findRole(const std::function<bool(const Profile&)>& matches) {
    for (Role& role : world().roster.all()) {
        if (matches(role.profile())) return &role;
    }
    return nullptr;
}

/// Whoever else plays the role is thrown out.
void bind(Session& session, Role& role) {
    for (Session& other : world().sessions) {
        if (other.role == &role && &other != &session) other.kick(status::loggedInElsewhere);
    }
    session.account = role.profile().account;
    session.role = &role;
    world().web.acceptPaymentsFor(role.profile().id.key());
}

/// A new signature ends the right of every earlier connection to resume.
const Profile& signIn(Session& session, Role& role) {
    bind(session, role);
    Profile& profile = role.profile();
    // The seed repeats after a restart, so the old signature and the time are mixed in.
    const uint64_t salt = std::hash<std::string>()(profile.loginSign) ^ wallClock().now();
    // The role's key comes first and the mixed number follows as 16 hex digits, so signatures of
    // two roles differ even if their numbers agree.
    profile.loginSign = fmt::format("{}-{:016x}", profile.id.key(), rng().next() ^ salt);
    return profile;
}

// The career is set at creation, so this role passes the check in `enterGame` without choosing a
// starter.
Role& createVeteran(const Account& account) {
    Role& role = world().roster.create({.account = account, .name = "资深驯兽师", .career = 1});
    rules().onVeteran(role);
    return role;
}

LoginReply logIn(Session& session, const LoginRequest& request) {
    const Account account{request.accountId, request.channelId, request.serverId};
    require(!account.name.empty(), status::loginExpired);
    // The session is reset before the search. If no role is found, it keeps the account, which
    // `createRole` needs, and no longer points to a role from an earlier login.
    session.account = account;
    session.role = nullptr;
    session.inGame = false;

    Role* role = findRole([&](const Profile& profile) { return profile.account == account; });
    if (!role && account.name == veteranAccount) role = &createVeteran(account);
    if (!role) return {{status::noRole}, world().versionId};
    const Profile& profile = signIn(session, *role);
    return {.versionId = world().versionId,
            .career = profile.career,
            .loginSign = profile.loginSign,
            .roleIdStr = profile.id.key(),
            .auth = authorityOf(*role)};
}

void resume(Session& session, const ResumeRequest& request) {
    Role* role = findRole([&](const Profile& profile) { return profile.loginSign == request.loginSign; });
    // The empty signature is refused separately, because a role that has not signed in yet could
    // match it.
    if (!role || request.loginSign.empty()) return session.kick(status::badSignature);
    bind(session, *role);
    // A role without a career has still to choose its starter, so it is bound but not yet in the
    // game.
    session.inGame = role->profile().career != 0;
}

CheckNameReply checkName(Session& session, const CheckNameRequest& request) {
    require(session.account.has_value(), status::notLoggedIn);
    const std::string& name = request.roleName;
    // The length is counted in characters rather than bytes, so six Chinese characters fit.
    // Comparing the name with its repaired form turns away malformed UTF-8.
    require(!name.empty() && utf8::length(name) <= longestName && name.find(' ') == name.npos &&
                // The cross-server lists write a name after its server's prefix and a dot.
                name.find('.') == name.npos && utf8::repaired(name) == name,
            status::nameNotAllowed);
    require(!conf().SensitiveWords->isContentSpecialChar(name), status::nameNotAllowed);
    require(!world().roster.nameIsTaken(name, session.account->serverId), status::nameTaken);
    return {};
}

RoleDataReply enterGame(Session& session, const RoleDataRequest&) {
    Role& role = required(session.role, status::notLoggedIn);
    require(role.profile().career != 0);
    RoleDataReply reply;
    // The login event and the hooks may change the role, so they run, and `settle` after them,
    // before the role's info and money are read. `markTold` follows once the reply holds them.
    role.did(Event::login);
    rules().onLogin(role, reply);
    role.settle();
    reply.roleInfo = role.info();
    reply.money = role.money();
    reply.guideId = role.profile().guideId;
    role.markTold();
    session.inGame = true;
    return reply;
}

RoleDataReply chooseStarter(Session& session, const ChooseStarterRequest& request) {
    Role& role = required(session.role, status::notLoggedIn);
    // A second choice, as after a reconnect, only asks for the role again.
    if (role.profile().career == 0) {
        // The career must be a valid position in `starters`, counted from 1, and the card is
        // fielded before the career is stored. A career other than 0 thus means that the starter
        // has been given.
        field(role, required(entryAt(starters, request.career)), 1);
        role.profile().career = request.career;
    }
    return enterGame(session, {});
}

CreateRoleReply createRole(Session& session, const CreateRoleRequest& request) {
    require(!session.role, status::noRole);
    // This also checks that the session has an account, which is dereferenced below.
    checkName(session, {request.roleName});
    require(request.roleSex == 1 || request.roleSex == 2);
    Role& role = world().roster.create(
        {.account = *session.account, .name = request.roleName, .sex = request.roleSex});
    const Profile& profile = signIn(session, role);
    return {.loginSign = profile.loginSign, .roleIdStr = profile.id.key()};
}

BagReply sendBag(Role& role, const BagRequest&) {
    return {.packInfo = role.itemInfos(slot_range::bag),
            .equipInfo = role.itemInfos(slot_range::wornEquipment),
            .fwUsedInfo = role.itemInfos(slot_range::wornRunes),
            .fwPackInfo = role.itemInfos(slot_range::runeBag)};
}

MarqueeReply sendMarquee(Role&, const MarqueeRequest&) {
    return {.noticeStr = world().marquee.empty() ? std::string(welcome) : world().marquee};
}

HeartbeatReply beat(Session&, const HeartbeatRequest&) {
    return {.serverTime = static_cast<int32_t>(wallClock().now())};
}

}  // namespace

void installLogin(Rules& rules) {
    rules.on(logIn);
    rules.on(resume);
    rules.on(checkName);
    rules.on(createRole);
    rules.on(chooseStarter);
    rules.on(enterGame);
    rules.on(sendBag);
    rules.on(sendMarquee);
    rules.on(beat);
}

}  // namespace gb::dev
