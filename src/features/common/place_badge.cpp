#include "features/common/place_badge.h"

#include <string>

#include "conf/assets.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"

namespace gb {

void showPlaceBadge(Node& holder, int place) {
    constexpr int medals = 3;
    const bool medal = place >= 1 && place <= medals;
    auto& image = holder.child<Sprite>("Image_medal");
    image.setVisible(medal);
    if (medal) image.setImage(assetAt("icon.RANK", place));
    auto& digits = holder.child<DigitLabel>("Digits_place");
    digits.setVisible(!medal);
    digits.setText(medal ? "" : std::to_string(place));
}

}  // namespace gb
