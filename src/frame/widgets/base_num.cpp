/*
 * Builds a number as a row of character sprites, evenly stepped or packed by their own widths.
 */
#include "frame/widgets/base_num.h"

#include "engine/render/sprite.h"

namespace gb {

void BaseNum::setValue(int64_t value) {
    removeAllChildren();
    for (const char character : std::to_string(value)) {
        Sprite& digit = add<Sprite>(fmt::format("{}_{}.png", type_, character));
        // The new digit is already counted, so at a step of 20 the third lands at 40.
        const float step = children().front()->size().width + spacing_;
        digit.setPosition({float(children().size() - 1) * step, 0});
    }
}

void BaseNum::setString(int64_t value) {
    setValue(value);
    center();
}

void BaseNum::center() {
    float x = -spacing_;
    for (Node* digit : children()) {
        digit->setAnchor({0, 0.5});
        digit->setPosition({x, 0});
        x += digit->size().width + spacing_;
    }
    // x includes a gap after the last digit.
    setSize({x - spacing_, children().front()->size().height});
}

}  // namespace gb
