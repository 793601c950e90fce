#pragma once

#include "engine/scene/node.h"

namespace gb {

/// Notices sideways swipes that begin on its area. In a layout: <Swipe minLength="40" swallow="false"/>.
class ScollLayer : public Node {
public:
    explicit ScollLayer(float minLength, bool swallow = false) : minLength_(minLength), swallow_(swallow) {}

    void setMoveLeftCalllBack(Callback<> callback) { left_ = std::move(callback); }
    void setMoveRightCalllBack(Callback<> callback) { right_ = std::move(callback); }

private:
    Node* copy() const override;
    Claim claim(const Touch& touch) override;
    void touched(const Touch& touch) override;

    float minLength_;
    bool swallow_;
    Callback<> left_;
    Callback<> right_;
};

}  // namespace gb
