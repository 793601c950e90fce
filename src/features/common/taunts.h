#pragma once

#include <span>
#include <string>

namespace gb {

class Node;

/// Makes a <Taunt> bubble pop up again and again: first with one of the `opening` lines, then with `idle`
/// ones. The lines must outlive it, as a table's do.
void playTaunts(Node& bubble, std::span<const std::string> opening, std::span<const std::string> idle,
                double pause);

}  // namespace gb
