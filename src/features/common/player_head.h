#pragma once

#include <cstdint>
#include <optional>

namespace gb {

class Node;

/// Fills a `PlayerHead` of the layouts: the portrait of a head code, the frame that the power has
/// earned (or the code's own without a power), and the VIP plate, which `vipShown` may hide.
void showPlayerHead(Node& head, int headCode, std::optional<int64_t> power, int vipLevel, bool vipShown);

/// Fills a head of "Image_frame", "Image_icon" and "Image_dw" from a head code: the code's own frame and
/// portrait, and the badge of a division above the lowest that has one.
void showDivisionHead(Node& head, int headCode);

/// Whether a VIP plate of that level shows in chat: from VIP 2, and always outside the reduced mode.
bool chatVipShown(int vipLevel);
/// Whether VIP plates show at all.
bool vipPlatesShown();

}  // namespace gb
