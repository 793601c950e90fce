/*
 * Looks up an item's frame, icon, name and colour in the item table, with a fallback where a value
 * may be absent.
 */
#include "conf/activity/item_display.h"

#include "conf/assets.h"
#include "conf/item.h"
#include "conf/registry.h"

namespace gb {
namespace {

constexpr int framedQualities = 7;

}  // namespace

std::optional<std::string> rewardFrameIcon(int mId) {
    const std::optional<int> quality = conf().Item->getItemQuality(mId);
    // Only qualities 1 to 7 have a frame, so 0 or 8 gives none.
    if (!quality || *quality < 1 || *quality > framedQualities) return std::nullopt;
    return assetAt("btn.FRAME", *quality);
}

std::string rewardIcon(int mId) {
    return conf().Item->getItemSrcbymid(mId).value_or("");
}

std::string rewardName(int mId) {
    return conf().Item->getName(mId);
}

Color rewardTextColor(int mId) {
    // An item without a quality takes the colour of quality 1.
    return COLOR[conf().Item->getItemQuality(mId).value_or(1)];
}

}  // namespace gb
