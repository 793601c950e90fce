#pragma once

#include <vector>

namespace gb {

class Node;

/// The controls on the screen that a tap at their centre would reach.
std::vector<Node*> controlsInReach();

}  // namespace gb
