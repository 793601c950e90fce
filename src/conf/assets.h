#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gb {

/// The name of an entry, counted from 1, of a list of pictures: `assetAt("btn.FRAME", quality)`.
std::string assetAt(std::string_view key, int64_t entry);

/// The paths of icons, or nothing (and a debug line) when there is no such file.
namespace PathMgr {
std::optional<std::string> getItemImagePath(std::string_view id);
std::optional<std::string> getImageHeadPath(std::string_view id);
}  // namespace PathMgr

/// The player levels at which things open.
namespace res::kai {
inline constexpr int achi = 5;
inline constexpr int chat_world = 40;
inline constexpr int horn = 40;
/// The warehouse opens at this VIP level or at this player level.
inline constexpr int house_vip = 8;
inline constexpr int house_lv = 80;
/// The level at which the first recharge is offered.
inline constexpr int racharge = 30;
inline constexpr int redBag = 15;
inline constexpr int rolelv = 1;
inline constexpr int showMainRedBag = 15;
inline constexpr int strategy = 1;
}  // namespace res::kai

/// How large each screen shows a creature, by its quality (1 to 7) and its stage (1 to 4).
namespace res::card {
inline constexpr float petdetail = 0.55f;
inline constexpr float digScale = 0.7f;
inline constexpr float jinghua = 0.6f;
inline constexpr float choujiang = 0.6f;
float formationScale(int quality, int stage);
float buzhen(int quality);
float fight(int quality, int stage);
float copy(int quality, int stage);
}  // namespace res::card

}  // namespace gb
