/*
 * Keeps the request handlers and console commands in two maps, where the first entry under a key
 * stays and a second is only logged.
 */
#include "devserver/rules.h"

#include "devserver/world.h"

namespace gb::dev {

void Rules::command(std::string usage, std::function<void(const Command&)> run) {
    // "science STAR" is named "science"; a usage without a space is the whole name. It is copied
    // out before `usage` is moved.
    const std::string name = usage.substr(0, usage.find(' '));
    if (!commands_.try_emplace(name, ConsoleEntry{std::move(usage), std::move(run)}).second)
        log::error("The command {} is given twice", name);
}

void Rules::add(MsgId request, const Route& route) {
    if (!routes_.try_emplace(request, route).second) log::error("Request {} has two handlers", request);
}

const Rules::Route* Rules::route(MsgId request) const {
    const auto entry = routes_.find(request);
    return entry == routes_.end() ? nullptr : &entry->second;
}

Role& Rules::roleOf(Session& session) {
    return required(session.role, status::notLoggedIn);
}

const Rules& rules() {
    return world().rules;
}

}  // namespace gb::dev
