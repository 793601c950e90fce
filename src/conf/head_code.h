#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace gb {

/// What the nine digits of a head code say about a player.
struct HeadCode {
    /// Divisions above this one wear a badge beside the portrait.
    static constexpr int min_dw = 15;
    /// The last division that has a badge of its own.
    static constexpr int topDivision = 30;

    int sex = 0;
    int vip = 0;
    /// The cross-server division.
    int dw = 0;
    /// Chooses the frame.
    int power = 0;
    int icon = 0;
    std::string icon_img;
    std::string frame_img;
    /// The division's name; empty without a row.
    std::string dw_str;
};

/// A code of fewer digits gives only a default portrait and the first frame.
HeadCode G_Split_Back(int code);
std::string G_GetHeadIcon(int code);

/// The portrait frame that another player has earned with that combat power.
std::string G_GetRoleFrameByPower(int64_t power);
/// The same, for a record that may lack the power.
std::optional<std::string> G_getChatPlayerFrameIcon(std::optional<int64_t> power);

}  // namespace gb
