/*
 * Keeps the shown nodes that the touch dispatcher itself picks at their centre.
 */
#include "support/reach.h"

#include "engine/scene/search.h"
#include "engine/scene/stage.h"

namespace gb {

std::vector<Node*> controlsInReach() {
    std::vector<Node*> controls = shownNodes(*stage().scene());
    std::erase_if(controls, [](Node* node) {
        const Vec2 place = node->worldBounds().center();
        // A node whose centre resolves to another, even its own child, is dropped.
        return !node->touchable() || !Rect{{}, screenSize()}.contains(place) ||
               TouchDispatcher::target(*stage().scene(), place) != node;
    });
    return controls;
}

}  // namespace gb
