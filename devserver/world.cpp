#include "devserver/world.h"

#include "engine/base/current.h"
#include "message/connection.h"

namespace gb::dev {

void Session::kick(int32_t status) {
    sendAll();
    socket->send(MsgPacket::createPacket(ErrorPush{{status}}));
    role = nullptr;
    inGame = false;
    closing = true;
}

void Session::send(std::string frames, double now, double lag) {
    if (frames.empty()) return;
    outgoing.emplace_back(outgoing.empty() ? now + lag : std::max(now + lag, outgoing.back().first),
                          std::move(frames));
    sendDue(now);
}

void Session::sendAll() {
    for (const auto& [at, frames] : std::exchange(outgoing, {})) socket->send(frames);
}

void Session::sendDue(double now) {
    while (!outgoing.empty() && outgoing.front().first <= now) {
        socket->send(outgoing.front().second);
        outgoing.pop_front();
    }
}

void World::run(const Command& command) {
    const auto entry = rules.commands().find(command.name());
    require(entry != rules.commands().end());
    entry->second.run(command);
}

World& world() {
    return Current<World>::get();
}

}  // namespace gb::dev
