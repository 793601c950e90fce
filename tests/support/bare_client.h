#pragma once

#include "devserver/server.h"
#include "engine/io/tcp.h"
#include "message/login.h"
#include "message/msg_packet.h"

namespace gb {

/// Talks to the stand-in without the game, for testing its rules.
class BareClient {
public:
    explicit BareClient(dev::Server& server);

    /// Logs in and loads the role, first creating it, with `account` as its name, when there is none.
    RoleDataReply enter(const std::string& account, int career = 1);

    /// Sends, and lets all that follows arrive.
    template <class Request>
    void send(const Request& request) {
        received.clear();
        socket_.send(MsgPacket::createPacket(request));
        settle();
    }

    /// Throws when that reply does not come.
    template <class Answer, class Request>
    Answer ask(const Request& request) {
        send(request);
        return last<Answer>();
    }

    template <class Message>
    const Message& last() const {
        return *static_cast<const Message*>(lastOf(Message::msgId));
    }

    void settle();
    /// The ids of `received`.
    std::vector<MsgId> ids() const;
    bool isOpen() const { return socket_.state() != TcpSocket::State::closed; }

    /// Since the last request.
    std::vector<MsgRecord> received;

private:
    const void* lastOf(MsgId id) const;

    dev::Server& server_;
    TcpSocket socket_;
    MsgPacket splitter_;
};

}  // namespace gb
