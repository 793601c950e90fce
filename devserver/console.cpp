/*
 * Registers the console commands that change roles, the clock, the marquee, the sessions and the
 * replies. A command that needs a role asks the line for it, which refuses a line about nobody;
 * one that acts on sessions goes through audience, which then takes them all. A client can send
 * lines too, through CommandRequest, and they run when its role's authority is above 0.
 */
#include "devserver/console.h"

#include <algorithm>

#include "conf/registry.h"
#include "conf/role.h"
#include "conf/shop/recharge.h"
#include "devserver/event.h"
#include "devserver/wall_time.h"
#include "devserver/world.h"
#include "message/connection.h"
#include "message/login.h"

namespace gb::dev {
namespace {

// Starts at 0, so a role's client has no use of the console until prepared as a veteran or raised
// by the auth command.
struct Authority {
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(Authority, (), (level))

/// The command's own role, or everybody when it is about nobody.
std::vector<Session*> audience(const Command& command) {
    std::vector<Session*> sessions;
    for (Session& session : world().sessions) {
        // hasRole is tested first, since role() would refuse a line about nobody.
        if (!command.hasRole() || session.role == &command.role()) sessions.push_back(&session);
    }
    return sessions;
}

/// A level above the role's own is reached one level after another, each paying what it pays in play.
void setLevel(const Command& command) {
    Role& role = command.role();
    const int level = command.number(1);
    // Refuses a level without a row before anything has changed.
    require(conf().Role->findLevel(level));
    // From level 5 to 8 this runs three times, with a gainLevel event at each step. For a lower
    // level it does not run, and the line after it sets the level without an event.
    while (role.level() < level) {
        role.addProperty(property_index::LV, 1);
        role.did(Event::gainLevel);
    }
    role.setProperty(property_index::LV, level);
    role.setProperty(property_index::EXP, 0);
}

/// clock TIME | clock +SECONDS | clock midnight, which stops a few seconds short of the next day
void setClock(const Command& command) {
    constexpr int64_t shortOfMidnight = 3;
    // A signed number is a step from now and a bare one a time in itself: at 1000, "+60" sets 1060
    // and "60" sets 60.
    const bool isStep = command.word(1).starts_with('+') || command.word(1).starts_with('-');
    if (command.word(1) == "midnight") {
        world().clock.set(now() + untilMidnight() - shortOfMidnight);
    } else {
        world().clock.set((isStep ? now() : 0) + command.number(1));
    }
    // The clock belongs to the world, so the whole roster is brought up to date, whichever role
    // the line is about.
    for (Role& role : world().roster.all()) {
        role.catchUp();
        role.settle();
        role.pushAgain(property_index::SEVER_TIME);
    }
}

void setMarquee(const Command& command) {
    world().marquee = command.word(1);
    for (Role& role : world().roster.all()) role.push(MarqueePush{.noticeStr = world().marquee});
}

/// With a request's id it lies in wait for that request; without, it strikes now.
void befall(const Command& command, Mishap::Kind kind, bool Session::*effect) {
    if (command.has(1)) {
        // Kept by request id and not by role, so a second mishap for the same request replaces the
        // first.
        world().mishaps[command.number(1)] = {kind};
    } else {
        for (Session* session : audience(command)) session->*effect = true;
    }
}

void addRoleCommands(Rules& rules) {
    rules.command("level LEVEL", setLevel);
    rules.command("exp AMOUNT", [](const Command& line) { line.role().addExp(line.number(1)); });
    rules.command("vip LEVEL|almost", [](const Command& line) {
        Role& role = line.role();
        // Compared as a word first, because number() would refuse "almost".
        if (line.word(1) != "almost")
            return role.setProperty(property_index::VIPLV, std::max(line.number(1), 0));
        // One experience short of the next level, which the smallest payment then reaches.
        const std::optional<int> next = conf().Recharge->getNextExp(role.vip() + 1);
        // Without a further threshold there is nothing to stop short of, and the line is refused.
        // With one at 300, the experience is set to 299.
        require(next.has_value());
        role.setProperty(property_index::VIPEXP, *next - 1);
    });
    rules.command("property ID VALUE",
                  [](const Command& line) { line.role().setProperty(line.number(1), line.number(2)); });
    rules.command("money TYPE BALANCE", [](const Command& line) {
        line.role().setBalance(Currency{line.number(1)}, line.number(2));
    });
    rules.command("give ITEM [AMOUNT]",
                  [](const Command& line) { line.role().grant(line.number(1), line.number(2, 1)); });
    rules.command("take ITEM [AMOUNT, or all]", [](const Command& line) {
        // With no amount given, the role's whole count of the item is spent.
        line.role().spend(line.number(1), line.number(2, line.role().count(line.number(1))));
    });
    rules.command("item SLOT PROPERTY VALUE", [](const Command& line) {
        line.role().item(line.number(1)).propertys[line.number(2)] = line.number(3);
    });
    rules.command("guide STEP", [](const Command& line) { line.role().profile().guideId = line.number(1); });
    rules.command("auth LEVEL",
                  [](const Command& line) { line.role().state<Authority>().level = line.number(1); });
    rules.command("pay YUAN",
                  [](const Command& line) { world().rules.onPayment(line.role(), line.number(1)); });
}

void addTroubleCommands(Rules& rules) {
    rules.command("fail REQUEST STATUS", [](const Command& line) {
        world().mishaps[line.number(1)] = {Mishap::Kind::fail, line.number(2)};
    });
    rules.command("drop [REQUEST]",
                  [](const Command& line) { befall(line, Mishap::Kind::drop, &Session::closing); });
    rules.command("stall [REQUEST]",
                  [](const Command& line) { befall(line, Mishap::Kind::stall, &Session::stalled); });
    rules.command("resume", [](const Command& line) {
        for (Session* session : audience(line)) session->stalled = false;
    });
    // Dividing by 1000.0 keeps the fraction: 250 becomes 0.25 seconds, where whole numbers would
    // give 0. A negative lag counts as none.
    rules.command("lag MILLISECONDS",
                  [](const Command& line) { world().replyLag = std::max(line.number(1), 0) / 1000.0; });
    rules.command("late MILLISECONDS", [](const Command& line) {
        world().pushLag = std::max(line.number(1), 0) / 1000.0;
        // A lag still above 0 leaves the sessions alone; at 0 those of the audience send
        // everything at once.
        if (world().pushLag > 0) return;
        for (Session* session : audience(line)) session->sendAll();
    });
    rules.command("kick STATUS", [](const Command& line) {
        for (Session* session : audience(line)) session->kick(line.number(1));
    });
    rules.command("error ERROR_ID",
                  [](const Command& line) { line.role().push(ErrorPush{.errorId = line.number(1)}); });
    rules.command("version VERSION_ID", [](const Command& line) { world().versionId = line.number(1); });
    rules.command("flood COUNT", [](const Command& line) {
        for (int sent = 0; sent < line.number(1); ++sent)
            line.role().push(HeartbeatReply{.serverTime = int32_t(wallClock().now())});
    });
}

}  // namespace

int authorityOf(Role& role) {
    return role.state<Authority>().level;
}

void installConsole(Rules& rules) {
    rules.onVeteran.add([](Role& role) { role.state<Authority>().level = 1; });
    rules.on<CommandRequest>([](Role& role, const CommandRequest& request) {
        // The line is bound to the sender's role. Without authority it is not run, yet the client
        // gets the same empty reply.
        if (authorityOf(role) > 0) world().run(Command(request.cmdStr, &role));
        return CommandReply();
    });
    addRoleCommands(rules);
    addTroubleCommands(rules);
    rules.command("clock TIME|+SECONDS|midnight", setClock);
    rules.command("marquee TEXT", setMarquee);
    rules.command("update [KILOBYTES]",
                  [](const Command& line) { world().web.offerPackage({.kilobytes = line.number(1, 0)}); });
}

}  // namespace gb::dev
