#pragma once

#include <stdexcept>

#include "message/status.h"
#include "net/net_mgr.h"

namespace gb {

/// A feature's way to the server. Its constructor adds the handlers, and may not use the caches, the
/// tables or other proxies; its public functions are the feature's requests.
class BaseProxy : public Owner {
public:
    bool isConnect() const { return net_.isConnect(); }

protected:
    BaseProxy() = default;

    /// Makes `handler` the one handler of the reply or push that it takes. A second proxy that takes the same
    /// one would silently put the first out of work, whichever was built later, so it throws.
    template <class Proxy, class Message>
    void add(void (Proxy::*handler)(const Message&)) {
        claim(Message::msgId);
        net_.add(Message::msgId,
                 {this, [this, handler](const void* message, const std::any&) {
                      (static_cast<Proxy*>(this)->*handler)(*static_cast<const Message*>(message));
                  }});
    }

    /// A handler that keeps the message, or a part of it, takes it as its own and moves from it rather than
    /// copying it.
    template <class Proxy, class Message>
    void add(void (Proxy::*handler)(Message&&)) {
        claim(Message::msgId);
        net_.add(Message::msgId,
                 {this, [this, handler](void* message, const std::any&) {
                      (static_cast<Proxy*>(this)->*handler)(std::move(*static_cast<Message*>(message)));
                  }});
    }

    /// The second argument is the request that the reply answers, or the context that was sent with it.
    /// It is empty for a reply that nobody asked for, and for a request sent without that context.
    template <class Proxy, class Message, class Context>
    void add(void (Proxy::*handler)(const Message&, const Context&)) {
        const auto call = [this, handler](const void* message, const std::any& sent) {
            const auto* context = std::any_cast<Context>(&sent);
            (static_cast<Proxy*>(this)->*handler)(*static_cast<const Message*>(message),
                                                  context ? *context : Context{});
        };
        claim(Message::msgId);
        net_.add(Message::msgId, {this, call}, true);
    }

    template <class Request>
    void send(const Request& request, std::any context = {}) {
        net_.send(request, std::move(context));
    }

    /// See `NetMgr::wait`.
    void wait(MsgId replyId, bool ignoreLoad = false) { net_.wait(replyId, ignoreLoad); }

    /// Sends, and waits for the request's own reply.
    template <class Request>
    void sendAndWait(const Request& request, std::any context = {}) {
        send(request, std::move(context));
        wait(replyTo(Request::msgId));
    }

private:
    void claim(MsgId msgId) const {
        if (net_.takes(msgId)) throw std::logic_error(fmt::format("{} has a handler already", msgId));
    }

    NetMgr& net_ = Current<NetMgr>::get();
};

}  // namespace gb
