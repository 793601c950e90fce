#pragma once

#include <map>
#include <set>
#include <string>

namespace gb::dev {

/// The bytes of a zip archive of files, given as contents by name. Those named in `links` are stored as
/// symbolic links to their contents.
std::string zipOf(const std::map<std::string, std::string>& files, const std::set<std::string>& links = {});

}  // namespace gb::dev
