#pragma once

#include <list>

#include "devserver/role.h"

namespace gb::dev {

/// The players' roles, each saved in a file of its own.
class Roster {
public:
    /// Loads the roles of a folder. Without one, nothing is saved.
    explicit Roster(std::string folder);

    std::list<Role>& all() { return roles_; }
    /// Where the roles are saved; empty when nothing is.
    const std::string& folder() const { return folder_; }
    bool nameIsTaken(std::string_view name, int serverId) const;

    /// Gives the role its id, and what every role starts with.
    Role& create(Profile profile);
    void save(Role& role);

private:
    std::string folder_;
    std::list<Role> roles_;
    uint32_t lastNumber_ = 10000;
    /// What each file holds.
    std::map<Id64, std::string> saved_;
};

}  // namespace gb::dev
