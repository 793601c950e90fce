#pragma once

#include <string>
#include <vector>

namespace gb::dev {

/// Server ids by page, from page 1.
using ServerPages = std::vector<std::vector<int>>;

/// One page of the server list as JSON, newest server first, or as `pages` has it when it is not empty.
/// Every server is at `address`.
std::string serverListPage(int page, const std::vector<int>& lastServers, const std::string& address,
                           const ServerPages& pages = {});

}  // namespace gb::dev
