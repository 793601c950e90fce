/*
 * Shows a place in a ranking, either as a picture or as digits; every call sets the visibility of
 * both, so a reused badge keeps nothing from its last place.
 */
#include "features/common/place_badge.h"

#include <string>

#include "conf/assets.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"

namespace gb {

void showPlaceBadge(Node& holder, int place) {
    constexpr int medals = 3;
    // Zero and negative places fall to the digits as well, so 0 is written as "0".
    const bool medal = place >= 1 && place <= medals;
    auto& image = holder.child<Sprite>("Image_medal");
    image.setVisible(medal);
    if (medal) image.setImage(assetAt("icon.RANK", place));
    auto& digits = holder.child<DigitLabel>("Digits_place");
    digits.setVisible(!medal);
    digits.setText(medal ? "" : std::to_string(place));
}

void showRewardMedal(Sprite& medal, DigitLabel& digits, int place) {
    constexpr int championDigits = 5;
    constexpr int runnerUpDigits = 6;
    medal.setImage(assetAt("icon.RANK_BLANK", place));
    // Place 1 takes strip 5; every other place takes strip 6.
    digits.setStrip(assetAt("font.FLOAT_NUM", place == 1 ? championDigits : runnerUpDigits));
    digits.setText(std::to_string(place));
}

}  // namespace gb
