#pragma once

#include <functional>

#include "devserver/command.h"
#include "devserver/role.h"
#include "engine/base/log.h"

namespace gb {
struct RoleDataReply;
}

namespace gb::dev {

struct Session;

/// Functions that run in the order in which their features were installed. One may refuse.
template <class... Args>
class Hook {
public:
    void add(std::function<void(Args...)> function) { functions_.push_back(std::move(function)); }

    void operator()(Args... args) const {
        for (const auto& function : functions_) function(args...);
    }

private:
    std::vector<std::function<void(Args...)>> functions_;
};

/// All that the features have taught the server.
class Rules {
public:
    struct Route {
        /// Null for a request that is not answered.
        const Definition* reply = nullptr;
        /// Returns the reply's frame.
        std::function<std::string(Session&, const void* request)> handle;
    };

    struct ConsoleEntry {
        std::string usage;
        std::function<void(const Command&)> run;
    };

    /// Answers a request with `Reply handler(Role&, const Request&)`, which may also return nothing.
    /// Before the login there is no role: those handlers take the `Session&` instead.
    template <class Answer, class Sender, class Request>
    void on(Answer (*handler)(Sender&, const Request&)) {
        on<Request>(handler);
    }

    /// The same for a lambda.
    template <class Request, class Handler>
    void on(Handler handler) {
        const auto call = [handler](Session& session, const void* request) {
            if constexpr (std::is_invocable_v<Handler, Role&, const Request&>) {
                return handler(roleOf(session), *static_cast<const Request*>(request));
            } else {
                return handler(session, *static_cast<const Request*>(request));
            }
        };
        using Answer = std::invoke_result_t<decltype(call), Session&, const void*>;
        if constexpr (std::is_void_v<Answer>) {
            add(Request::msgId, {nullptr, [call](Session& session, const void* request) {
                                     call(session, request);
                                     return std::string();
                                 }});
        } else {
            add(Request::msgId, {&definitionOf<Answer>(), [call](Session& session, const void* request) {
                                     return MsgPacket::createPacket(call(session, request));
                                 }});
        }
    }

    /// Adds a console command, named by the first word of `usage`.
    void command(std::string usage, std::function<void(const Command&)> run);

    Hook<Role&> onNewRole;
    /// Follows `onNewRole` for the account "veteran": unlock and stock the feature.
    Hook<Role&> onVeteran;
    /// Fill in the feature's share of the reply.
    Hook<Role&, RoleDataReply&> onLogin;
    /// The states kept by `Role::today` are already fresh.
    Hook<Role&> onNewDay;
    /// Give it the properties that its kind starts with.
    Hook<Role&, ItemRecord&> onNewItem;
    /// After every request and command: work out power, limits and red points from the state.
    Hook<Role&> onChange;
    Hook<Role&, Event, int> onEvent;
    /// The desktop host has "paid" that many yuan.
    Hook<Role&, int> onPayment;

    const Route* route(MsgId request) const;
    const std::map<std::string, ConsoleEntry>& commands() const { return commands_; }

private:
    static Role& roleOf(Session& session);
    void add(MsgId request, const Route& route);

    std::map<MsgId, Route> routes_;
    std::map<std::string, ConsoleEntry> commands_;
};

const Rules& rules();

/// In features.cpp.
void installFeatures(Rules& rules);

}  // namespace gb::dev
