#pragma once

#include <optional>
#include <string>

#include "conf/colors.h"

namespace gb {

// How an activity's reward cell draws an item: the frame of its quality, its icon, its name and the
// colour of its quality. Every accessor that offers these lookups answers with these.

/// Null for an item of no quality that has a frame.
std::optional<std::string> rewardFrameIcon(int mId);
std::string rewardIcon(int mId);
std::string rewardName(int mId);
Color rewardTextColor(int mId);

/// A mixin of the four, under the names that the reward lists call.
struct ItemDisplayLookups {
    static std::optional<std::string> getFrameIcon(int mId) { return rewardFrameIcon(mId); }
    static std::string getIcon(int mId) { return rewardIcon(mId); }
    static std::string getName(int mId) { return rewardName(mId); }
    static Color getTextColor(int mId) { return rewardTextColor(mId); }
};

}  // namespace gb
