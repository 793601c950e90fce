/*
 * Turns a touch into begin, move and sideways swipe callbacks, judging the swipe only when the
 * touch ends.
 */
#include "frame/widgets/scoll_layer.h"

namespace gb {

Node* ScollLayer::copy() const {
    auto* twin = new ScollLayer(*this);
    // The twin keeps the settings but not the original's callbacks.
    twin->left_ = twin->right_ = twin->began_ = {};
    twin->moving_ = {};
    return twin;
}

Claim ScollLayer::claim(const Touch& touch) {
    if (!covers(touch.position)) return Claim::ignore;
    return swallow_ ? Claim::swallow : Claim::watch;
}

void ScollLayer::touched(const Touch& touch) {
    if (touch.phase == Touch::Phase::began) began_();
    if (touch.phase == Touch::Phase::moved) moving_(-touch.travel());
    // At a minLength_ of 40, -40 calls left_ and 39 calls neither.
    if (touch.phase == Touch::Phase::ended && std::abs(touch.travel().x) >= minLength_)
        touch.travel().x < 0 ? left_() : right_();
}

}  // namespace gb
