/*
 * Builds the numbers and words that pop over a unit. A constructor adds the pictures as children,
 * places them and starts a single sequence in which the node grows, hangs, fades and removes
 * itself, so nothing has to be called afterwards.
 */
#include "features/battle/float_num.h"

#include "conf/assets.h"
#include "engine/io/files.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"

namespace gb {
namespace {

enum Digits { damageDigits = 1, healDigits = 2, criticalDigits = 3, blockDigits = 7 };

/// The pictures have twice the size at which they are laid out, to stay sharp when a pop swells.
constexpr float pictureScale = 0.5f;
constexpr float digitSpacing = -27;
// Offsets inside the node shrink with it: 52 / 0.5 = 104 units look like 52 once the node stands
// at pictureScale.
constexpr float wordRise = 52 / pictureScale;
/// One hit can bring a number, an anger change and a buff. The last two hang below, so that all can be read.
constexpr float angerDrop = 54 / pictureScale;
constexpr float buffDrop = 72 / pictureScale;

std::string wordPath(std::string_view name) {
    return fmt::format("res/views/ui_res/imagefont/{}.png", name);
}

/// Adds nothing for a show id without a picture: a record can name any.
void addBuffWord(Node& pop, int showId, Vec2 position = {}) {
    const std::string path = wordPath(fmt::format("buff{}", showId));
    if (files().exists(path)) pop.add<Sprite>(path).setPosition(position);
}

Action hop(double seconds, float rise, float scale) {
    return act::parallel({act::moveBy(seconds, {0, rise}), act::scaleTo(seconds, scale * pictureScale)});
}

}  // namespace

FloatNum::FloatNum(const Data& data) {
    const bool gains = data.value > 0;
    switch (data.type) {
        // These three kinds place their parts and start the pop themselves. They must return
        // before lineUp, which would set word and number side by side.
        case Kind::critical: addWordOverNumber("baoji", criticalDigits, data.value); return;
        case Kind::criticalHeal: addWordOverNumber("baoji2", healDigits, data.value); return;
        case Kind::blocked: addWordOverNumber("gedang", blockDigits, data.value); return;
        case Kind::damage: addNumber(damageDigits, data.value); break;
        case Kind::heal: addNumber(healDigits, data.value); break;
        case Kind::dodge: addWord("shanbi"); break;
        case Kind::restraint: addWord("kezhi"); break;
        case Kind::anger:
            addWord(gains ? "nuqi_2" : "nuqi_1");
            addWord(gains ? "jiahao" : "jianhao");
            // The sign is already a picture, so the number goes without it. Widening first matters
            // for the lowest int, whose positive counterpart does not fit an int.
            addNumber(gains ? healDigits : damageDigits, std::abs(int64_t{data.value}));
            break;
        case Kind::overTime:
            if (data.showId) addBuffWord(*this, *data.showId);
            addNumber(damageDigits, data.value);
            break;
    }
    lineUp(data.type == Kind::anger ? -angerDrop : 0);
    pop(0.1f, 2, 1.5f);
}

void FloatNum::addWord(std::string_view name) {
    add<Sprite>(wordPath(name));
}

void FloatNum::addNumber(int font, int64_t number) {
    DigitLabel& digits = add<DigitLabel>(assetAt("font.FLOAT_NUM", font), std::to_string(number));
    digits.setSpacing(digitSpacing);
    digits.setAnchor({0.5, 0.5});
}

void FloatNum::lineUp(float y) {
    float x = 0;
    // Starts at minus half the total width: parts 60 and 40 wide begin at -50 and are centred at
    // -20 and 30. This needs parts anchored at their middle.
    for (const Node* part : children()) x -= part->measure({}).width / 2;
    for (Node* part : children()) {
        const float width = part->measure({}).width;
        part->setPosition({x + width / 2, y});
        x += width;
    }
}

void FloatNum::addWordOverNumber(std::string_view name, int font, int number) {
    addWord(name);
    // The front child is the word only because it was added to an empty node just before.
    children().front()->setPosition({0, wordRise});
    addNumber(font, number);
    pop(0.2f, 2.5f, 1.7f);
}

void FloatNum::pop(float start, float peak, float rest) {
    setScale(start * pictureScale);
    // The hops end 21 higher than they began, and the node lives for 1.06 seconds in all.
    run(act::sequence({hop(0.08, 21, peak), hop(0.08, 8, rest), hop(0.1, -8, rest), act::delay(0.6),
                       act::parallel({act::scaleTo(0.2, 0.2f * pictureScale), act::fadeOut(0.2)}),
                       act::removeSelf()}));
}

BuffFloat::BuffFloat(int showId) {
    // An id without a picture leaves an empty node, which still runs its 0.75 seconds and then
    // goes.
    addBuffWord(*this, showId, {0, -buffDrop});
    setScale(0.1f * pictureScale);
    run(act::sequence({hop(0.08, 21, 1), hop(0.08, 8, 1.3f), hop(0.05, -8, 1.2f), hop(0.04, -8, 1.2f),
                       act::delay(0.2), act::parallel({act::moveBy(0.3, {0, 45}), act::fadeOut(0.3)}),
                       act::removeSelf()}));
}

}  // namespace gb
