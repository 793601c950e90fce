/*
 * Plays the client's side of the protocol over loopback in one thread, polling the server and its
 * own socket in turn after a request until both are in step; the replies then stand in `received`,
 * where they are looked up by id.
 */
#include "support/bare_client.h"

#include <stdexcept>

#include "message/status.h"

namespace gb {

BareClient::BareClient(dev::Server& server)
    : server_(server), socket_("127.0.0.1", std::to_string(server.port())) {
    settle();
}

RoleDataReply BareClient::enter(const std::string& account, int career) {
    if (ask<LoginReply>(LoginRequest{.accountId = account, .serverId = 1}).status != status::noRole)
        return ask<RoleDataReply>(RoleDataRequest{});
    // The reply to this is dropped, since the next request clears `received`.
    send(CreateRoleRequest{.roleSex = 1, .roleName = account});
    return ask<RoleDataReply>(ChooseStarterRequest{career});
}

void BareClient::settle() {
    do {
        server_.poll();
        for (MsgRecord& record : splitter_.splitPacket(socket_.poll())) received.push_back(std::move(record));
    } while (isOpen() && !server_.inStepWith(socket_));
}

std::vector<MsgId> BareClient::ids() const {
    std::vector<MsgId> all;
    for (const MsgRecord& record : received) all.push_back(record.msgId);
    return all;
}

const void* BareClient::lastOf(MsgId id) const {
    // Newest first, so of several with the same id the last wins; the pointer holds only until the
    // next request clears the records.
    for (auto record = received.rbegin(); record != received.rend(); ++record) {
        if (record->msgId == id) return record->message.get();
    }
    throw std::runtime_error("the server did not send " + std::to_string(id));
}

}  // namespace gb
