#pragma once

namespace gb::dev {

class Role;

/// Above 0 for a role whose client may send console commands.
int authorityOf(Role& role);

}  // namespace gb::dev
