/*
 * Runs a game server inside the calls of its owner: poll() accepts sockets, splits what they sent
 * into requests and hands each to the route its message id selects. Work on a role goes through
 * transact, which puts the role back on a refusal, and then through commit, which settles and
 * saves it. Pushes wait with the role until answer or change takes them as frames for the sessions
 * in the game. Handlers reach the world, tables, files, clock and random source as current
 * services, so a Scope must be alive around them.
 */
#include "devserver/server.h"

#include <algorithm>

#include "conf/registry.h"
#include "devserver/command.h"
#include "devserver/world.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "message/connection.h"

namespace gb::dev {
namespace {

/// An empty reply with that status, or the error push when the request has no reply.
std::string refusalFrame(const Definition* reply, int32_t status) {
    if (!reply) return MsgPacket::createPacket(ErrorPush{.errorId = status});
    // The reply's type is known only at run time, so its definition makes the message and the
    // definition's own destroy has to free it.
    const std::unique_ptr<void, void (*)(void*)> message(reply->create(status), reply->destroy);
    return MsgPacket::createPacket(*reply, message.get(), status);
}

/// Runs `work` wholly or not at all, as far as the role goes, and returns its status.
int32_t transact(Role* role, const std::function<void()>& work) {
    // Comes before the copy is taken, so a refusal undoes what `work` did but keeps the catching
    // up.
    if (role) role->catchUp();
    RoleData before = role ? role->snapshot() : RoleData();
    int32_t status = status::illegal;
    try {
        work();
        return status::ok;
    } catch (const Refusal& refusal) {
        status = refusal.status;
    } catch (...) {
        // The status is still illegal here, so an unexpected exception is answered like a plain
        // refusal and the role is put back as well.
        log::uncaughtException();
    }
    // Only this role goes back. What `work` did to the rest of the world stays, and with a null
    // role nothing is undone.
    if (role) role->restore(std::move(before));
    return status;
}

}  // namespace

class Server::Impl {
public:
    /// Puts the server's own services in front of a client's.
    struct Scope {
        // Members are initialised in the order of their declaration, so this server's files,
        // clock, random source and world are current by the time tables() builds the registry on
        // first use.
        explicit Scope(Impl& server)
            : files(server.files_),
              clock(server.world.clock),
              random(server.random_),
              world(server.world),
              tables(server.tables()) {}

        Current<Files> files;
        Current<const Clock> clock;
        Current<Random> random;
        Current<World> world;
        Current<ConfRegistry> tables;
    };

    // The listener is declared before the world and so is built first, which lets Web be given the
    // port that was really taken when the options ask for 0.
    Impl(const Options& options, const Clock& clock)
        : listener(options.port),
          world{.roster = Roster(options.dataFolder.empty() ? "" : options.dataFolder + "/roles"),
                .clock = ShiftedClock(clock),
                .web = Web(options.httpPort, listener.port())},
          files_(programFolder(), options.dataFolder.empty() ? programFolder() : options.dataFolder),
          random_(options.seed),
          clock_(clock) {
        installFeatures(world.rules);
    }

    void serve(Session& session) {
        for (MsgRecord& request : session.splitter.splitPacket(session.socket->poll()))
            session.inbox.push_back(std::move(request));
        // Requests are answered in the order they came. A stall or a drop leaves the loop before
        // pop_front, so the request that met it stays at the head of the inbox.
        while (!session.inbox.empty() && !session.stalled && !session.closing) {
            const Scope scope(*this);
            const std::optional<Mishap> mishap = takeMishap(session.inbox.front().msgId);
            session.stalled = mishap && mishap->kind == Mishap::Kind::stall;
            session.closing = mishap && mishap->kind == Mishap::Kind::drop;
            if (session.stalled || session.closing) break;
            answer(session, session.inbox.front(), mishap ? mishap->status : status::ok);
            session.inbox.pop_front();
        }
        // Only a mark: poll() is walking the list of sessions at this point and erases the marked
        // ones afterwards.
        if (session.splitter.broken() || session.socket->state() == TcpSocket::State::closed)
            session.closing = true;
    }

    /// A change that no request asked for.
    int32_t change(Role* role, const std::function<void()>& work) {
        const Scope scope(*this);
        const int32_t status = transact(role, work);
        // Done after a refusal too, since catchUp may have changed the role before the copy was
        // taken.
        if (role) commit(*role);
        for (Session& session : world.sessions) {
            if (session.inGame) session.sendPushes(session.role->takeFrames(""), now());
        }
        return status;
    }

    // Goes through change, so a payment is undone on a refusal, saved and pushed like any other
    // work. An id that no role has credits nothing.
    void credit(const Web::Payment& payment) {
        for (Role& role : world.roster.all()) {
            if (role.profile().id.key() == payment.roleId)
                change(&role, [&] { world.rules.onPayment(role, payment.yuan); });
        }
    }

    /// Of an account with several roles, the one that is playing.
    Role* findRole(std::string_view account) {
        // Sessions are searched first because the pass over the roster stops at the account's
        // first role, which need not be the one in use.
        for (const Session& session : world.sessions) {
            if (session.role && session.role->profile().account.name == account) return session.role;
        }
        for (Role& role : world.roster.all()) {
            if (role.profile().account.name == account) return &role;
        }
        return nullptr;
    }

    Random& random() { return random_; }
    /// On the clock that the console does not set, so that what waits keeps its time.
    double now() const { return clock_.preciseNow(); }

    TcpListener listener;
    World world;

private:
    /// Loaded on first use, when a client in the same process already holds the rows.
    ConfRegistry& tables() { return tables_ ? *tables_ : tables_.emplace(); }

    std::optional<Mishap> takeMishap(MsgId request) {
        // The entry is taken out of the map, so a mishap strikes one request and the next of that
        // kind is handled normally.
        const auto entry = world.mishaps.extract(request);
        return entry ? std::optional(entry.mapped()) : std::nullopt;
    }

    void answer(Session& session, const MsgRecord& request, int32_t forcedStatus) {
        const Rules::Route* route = world.rules.route(request.msgId);
        if (!route) log::error("The stand-in has no handler for {}", request.definition->name());
        std::string reply;
        // A forced status or a missing route is refused inside transact, before any handler runs,
        // and so takes the same path as a handler's own refusal.
        const int32_t status = transact(session.role, [&] {
            require(forcedStatus == status::ok, forcedStatus);
            require(route && request.message);
            reply = route->handle(session, request.message.get());
        });
        if (status != status::ok) reply = refusalFrame(route ? route->reply : nullptr, status);
        // The session's role is read afresh, as the handler receives the session and may have
        // changed its role since transact was called.
        if (session.role) commit(*session.role);
        if (session.inGame) {
            Role::Frames frames = session.role->takeFramesAround(reply);
            // Without a push lag the pushes go ahead of the reply. With one the order turns: for a
            // reply timed at 10.0 and a lag of 0.5, they are held until 10.5.
            if (world.pushLag > 0) {
                const double replied = session.send(std::move(frames.reply), now(), world.replyLag);
                session.hold(std::move(frames.ahead), replied + world.pushLag, now());
            } else {
                session.sendPushes(std::move(frames.ahead), now());
                session.send(std::move(frames.reply), now(), world.replyLag);
            }
        } else {
            session.send(std::move(reply), now());
        }
        // What the request sent to other players, such as a line of chat, reaches them now.
        for (Session& other : world.sessions) {
            // The requester's frames were taken above, so its session is passed over, and so is
            // any other on the same role.
            if (&other != &session && other.inGame && other.role != session.role)
                other.sendPushes(other.role->takeFrames(""), now());
        }
    }

    void commit(Role& role) {
        // Settling precedes saving, so that what it changes is saved too.
        role.settle();
        world.roster.save(role);
    }

    Files files_;
    Random random_;
    const Clock& clock_;
    std::optional<ConfRegistry> tables_;
};

struct Server::Snapshot {
    // Roles are kept by id and bots by position, which is how restore finds them again.
    std::map<Id64, RoleData> roles;
    std::vector<RoleData> bots;
    std::optional<std::string> guilds;
    Random random{0};
};

std::shared_ptr<const Server::Snapshot> Server::snapshot() {
    auto taken = std::make_shared<Snapshot>();
    World& world = impl_->world;
    for (Role& role : world.roster.all()) taken->roles.emplace(role.profile().id, role.snapshot());
    for (Role& bot : world.bots) taken->bots.push_back(bot.snapshot());
    // writeGuilds takes no arguments and works on the current services, so they have to be this
    // server's.
    const Impl::Scope scope(*impl_);
    taken->guilds = writeGuilds();
    taken->random = impl_->random();
    return taken;
}

void Server::restore(const Snapshot& snapshot) {
    World& world = impl_->world;
    // No single role is named, so change neither rolls back nor saves one here. Each restored role
    // is therefore saved in the loop, and change sends the pushes at the end.
    impl_->change(nullptr, [&] {
        for (Role& role : world.roster.all()) {
            const auto kept = snapshot.roles.find(role.profile().id);
            if (kept == snapshot.roles.end()) continue;
            role.restore(kept->second);
            world.roster.save(role);
        }
        for (size_t i = 0; i < std::min(world.bots.size(), snapshot.bots.size()); ++i)
            world.bots[i].restore(snapshot.bots[i]);
        readGuilds(snapshot.guilds);
        impl_->random() = snapshot.random;
    });
}

Server::Server(const Options& options, const Clock& clock) : impl_(std::make_unique<Impl>(options, clock)) {}
// Defined here because destroying the unique_ptr needs the whole of Impl, which the header only
// declares.
Server::~Server() = default;

int Server::port() const {
    return impl_->listener.port();
}

Web& Server::web() {
    return impl_->world.web;
}

void Server::poll() {
    auto& sessions = impl_->world.sessions;
    while (auto socket = impl_->listener.accept()) sessions.push_back({std::move(socket)});
    for (Session& session : sessions) {
        // Frames whose time has come go out before new requests are answered, so they are not
        // overtaken by later replies.
        session.sendDue(impl_->now());
        impl_->serve(session);
    }
    // Erased only after the loop, since answering one session walks the whole list for the others.
    std::erase_if(sessions, [](const Session& session) { return session.closing; });
    for (const Web::Payment& payment : web().takePayments()) impl_->credit(payment);
}

bool Server::inStepWith(const TcpSocket& client) const {
    return std::ranges::any_of(impl_->world.sessions, [&](const Session& session) {
        return !session.closing && session.socket->inStepWith(client);
    });
}

std::string Server::command(std::string_view account, std::string_view line) {
    // An unknown account gives a null role, just as an empty one does.
    Role* role = account.empty() ? nullptr : impl_->findRole(account);
    const Command command(line, role);
    std::string refusal;
    const int32_t status = impl_->change(role, [&] {
        try {
            impl_->world.run(command);
        } catch (const CommandRefusal& refused) {
            // transact hands back no more than a status, so the text is kept here, and refuse()
            // then makes it put the role back.
            refusal = refused.why;
            refuse();
        }
    });
    if (!refusal.empty()) return refusal;
    if (status == status::ok) return "";
    if (status == status::notLoggedIn) return "name an account that has a role";
    if (status != status::illegal) return fmt::format("refused with {} {}", status, ErrorDef(status));
    // status::illegal covers bad arguments, unknown names and unexpected exceptions alike, so the
    // name decides which text is returned.
    const auto& commands = impl_->world.rules.commands();
    return commands.contains(command.name()) ? "usage: " + commands.at(command.name()).usage
                                             : "no such command";
}

std::string Server::help() const {
    std::string text;
    for (const auto& [name, entry] : impl_->world.rules.commands()) text += entry.usage + '\n';
    return text;
}

void Server::edit(std::string_view account, const std::function<void(Role&)>& change) {
    Role& edited = role(account);
    // Any status but 0 counts as refused, and by then the role has already been put back.
    if (const int32_t status = impl_->change(&edited, [&] { change(edited); }))
        throw std::runtime_error(fmt::format("the change was refused with {}", status));
}

Role& Server::role(std::string_view account) {
    Role* found = impl_->findRole(account);
    if (!found) throw std::runtime_error(fmt::format("the account {} has no role", account));
    return *found;
}

}  // namespace gb::dev
