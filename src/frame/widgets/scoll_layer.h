#pragma once

#include "engine/scene/node.h"

namespace gb {

/// Notices sideways swipes that begin on its area. In a layout: <Swipe minLength="40" swallow="false"/>.
class ScollLayer : public Node {
public:
    explicit ScollLayer(float minLength, bool swallow = false) : minLength_(minLength), swallow_(swallow) {}

    void setMoveLeftCalllBack(Callback<> callback) { left_ = std::move(callback); }
    void setMoveRightCalllBack(Callback<> callback) { right_ = std::move(callback); }
    void setTouchBeginCallBack(Callback<> callback) { began_ = std::move(callback); }
    /// Given the way from the finger back to where it came down.
    void setMoveingCallback(Callback<Vec2> callback) { moving_ = std::move(callback); }

private:
    Node* copy() const override;
    Claim claim(const Touch& touch) override;
    void touched(const Touch& touch) override;

    float minLength_;
    bool swallow_;
    Callback<> left_;
    Callback<> right_;
    Callback<> began_;
    Callback<Vec2> moving_;
};

}  // namespace gb
