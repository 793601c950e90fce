/*
 * Lists the nodes under a root that can be seen, and tests a node against a slash-separated path
 * from its last step upwards.
 */
#include "engine/scene/search.h"

#include "engine/scene/node.h"

namespace gb {
namespace {

void collectShown(Node& node, std::vector<Node*>& nodes) {
    if (!node.visible() || node.opacity() == 0) return;
    nodes.push_back(&node);
    for (Node* child : node.children()) collectShown(*child, nodes);
}

bool matchesStep(const Node& node, std::string_view step) {
    return step.starts_with('#') ? step.substr(1) == std::to_string(node.tag()) : step == node.name();
}

}  // namespace

std::vector<Node*> shownNodes(Node& root) {
    std::vector<Node*> nodes;
    collectShown(root, nodes);
    return nodes;
}

bool matchesPath(const Node& node, std::string_view path) {
    // Without a slash, npos + 1 wraps to 0, so the whole path is one step.
    const size_t slash = path.rfind('/');
    if (!matchesStep(node, path.substr(slash + 1))) return false;
    if (slash == path.npos) return true;
    // Levels may be skipped: "PackView/Button_use" also matches with a list in between.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (matchesPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace gb
