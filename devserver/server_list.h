#pragma once

#include <string>
#include <vector>

namespace gb::dev {

/// One page of the server list as JSON, newest server first. Every server is at `address`.
std::string serverListPage(int page, const std::vector<int>& lastServers, const std::string& address);

}  // namespace gb::dev
