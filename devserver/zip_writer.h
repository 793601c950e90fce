#pragma once

#include <map>
#include <string>

namespace gb::dev {

/// The bytes of a zip archive of files, given as contents by name.
std::string zipOf(const std::map<std::string, std::string>& files);

}  // namespace gb::dev
