#pragma once

#include <string_view>
#include <vector>

namespace gb {

class Node;

/// `root` and all below it that can be seen, parents first.
std::vector<Node*> shownNodes(Node& root);

/// Whether the node is the last step of `path` ("PackView/List/Button_use"), and its ancestors are the
/// others in order. A step is a name, or "#" and a tag.
bool matchesPath(const Node& node, std::string_view path);

}  // namespace gb
