/*
 * Loads a role from each readable ".json" file of a folder, creates new roles numbered above the
 * files found, and writes a role's file when its text has changed. Loading and creation share
 * `lastNumber_`: it has to pass the number of each file before a new role counts on from it.
 */
#include "devserver/roster.h"

#include <algorithm>
#include <filesystem>

#include "devserver/bots.h"
#include "devserver/rules.h"
#include "engine/io/files.h"

namespace gb::dev {

namespace fs = std::filesystem;

Roster::Roster(std::string folder) : folder_(std::move(folder)) {
    // A folder that cannot be opened sets this code instead of throwing, and the loop then has no
    // entries.
    std::error_code noFolder;
    // A directory is listed in no fixed order; the set makes the roles load in the order of their
    // paths.
    std::set<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(folder_, noFolder)) {
        if (entry.path().extension() == ".json") paths.insert(entry.path());
    }
    for (const fs::path& path : paths) {
        // An unreadable role keeps its number, so that no new one overwrites its file.
        lastNumber_ = std::max(lastNumber_, Id64::fromKey(path.stem().string()).low);
        RoleData data;
        if (json::read(readFile(path).value_or(""), data)) {
            roles_.emplace_back(std::move(data));
        } else {
            log::error("Cannot read the role {}", path.string());
        }
    }
}

bool Roster::nameIsTaken(std::string_view name, int serverId) const {
    return isBotName(name) || std::ranges::any_of(roles_, [&](const Role& role) {
               return role.profile().name == name && role.profile().account.serverId == serverId;
           });
}

Role& Roster::create(Profile profile) {
    // With files up to number 10007 the next role gets 10008, whatever its server.
    profile.id = {static_cast<uint32_t>(profile.account.serverId), ++lastNumber_};
    Role role({.profile = std::move(profile)});
    rules().onNewRole(role);
    role.catchUp();
    return roles_.emplace_back(std::move(role));
}

void Roster::save(Role& role) {
    if (folder_.empty()) return;
    const std::string text = json::write(role.snapshot());
    // The exchange stores the new text and returns the old, so an unchanged role costs no write.
    if (text == std::exchange(saved_[role.profile().id], text)) return;
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    const fs::path path = fs::path(folder_) / (role.profile().id.key() + ".json");
    if (!writeFile(path, text)) log::error("Cannot save {}", path.string());
}

}  // namespace gb::dev
