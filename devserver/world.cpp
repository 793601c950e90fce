/*
 * Sends a client's frames in order of time, and runs console commands. Replies wait in `outgoing`
 * and delayed pushes in `held`; sendDue merges the two whenever frames are added or flushed.
 */
#include "devserver/world.h"

#include <limits>

#include "engine/base/current.h"
#include "message/connection.h"

namespace gb::dev {

void Session::kick(int32_t status) {
    // What still waits goes first, so the error push arrives behind it.
    sendAll();
    socket->send(MsgPacket::createPacket(ErrorPush{{status}}));
    role = nullptr;
    inGame = false;
    closing = true;
}

double Session::send(std::string frames, double now, double lag) {
    // With `now` at 10, a lag of 2 and the last frame due at 15, this one goes at 15 and not at
    // 12.
    const double at = outgoing.empty() ? now + lag : std::max(now + lag, outgoing.back().first);
    if (frames.empty()) return at;
    outgoing.emplace_back(at, std::move(frames));
    sendDue(now);
    return at;
}

void Session::hold(std::string frames, double at, double now) {
    if (frames.empty()) return;
    held.emplace_back(held.empty() ? at : std::max(at, held.back().first), std::move(frames));
    sendDue(now);
}

void Session::sendPushes(std::string frames, double now) {
    held.empty() ? void(send(std::move(frames), now)) : hold(std::move(frames), now, now);
}

void Session::sendAll() {
    sendDue(std::numeric_limits<double>::infinity());
}

void Session::sendDue(double now) {
    const auto due = [now](const auto& queue) { return !queue.empty() && queue.front().first <= now; };
    while (due(outgoing) || due(held)) {
        // When both fronts are due the earlier one goes first, and `outgoing` wins a tie.
        auto& queue =
            due(outgoing) && (!due(held) || outgoing.front().first <= held.front().first) ? outgoing : held;
        socket->send(queue.front().second);
        queue.pop_front();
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
