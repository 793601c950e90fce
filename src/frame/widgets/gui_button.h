#pragma once

#include "engine/scene/node.h"

namespace gb {

/// A red point on the top right corner of a button, or of any other node. It is a handle: copy it
/// freely, or make one where it is needed, as in `GUIButton(button("Button_bag")).setNumber(3)`.
class GUIButton {
public:
    /// Uses the node's "Badge" if its layout gives it one; else adds one, `inset` in from the corner.
    explicit GUIButton(Node& button, Vec2 inset = {10, 10});

    /// `plainDot` shows a red dot without a number. Any other number is a count: below 1 the badge is
    /// hidden, and 99 is the most that it shows.
    void setNumber(int64_t number) const;

private:
    Weak<Node> badge_;
};

}  // namespace gb
