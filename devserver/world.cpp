#include "devserver/world.h"

#include "engine/base/current.h"
#include "message/connection.h"

namespace gb::dev {

void Session::kick(int32_t status) {
    socket->send(MsgPacket::createPacket(ErrorPush{{status}}));
    role = nullptr;
    inGame = false;
    closing = true;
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
