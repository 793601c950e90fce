#pragma once

#include <algorithm>

/// The props that do something of their own when they are used.
namespace gb::props {

inline constexpr int loudspeaker = 221015002;
inline constexpr int playerRenameCard = 221015011;
inline constexpr int guildRenameCard = 221015012;
/// Hatches a creature for a player who comes back to it.
inline constexpr int timedEgg = 221015065;
inline constexpr int timedEggSeconds = 10800;
/// They multiply the diamonds of the next payment.
inline constexpr int doubleRechargeCard = 221015033;
inline constexpr int tripleRechargeCard = 221023347;
/// The quality in which the lucky star's doubling card is shown.
inline constexpr int doubleCardQuality = 7;
/// Buys fights in the cross-server war.
inline constexpr int crossTicket = 221011011;
/// What the celebration's shop charges.
inline constexpr int celebrationTicket = 221023350;

constexpr bool isRenameCard(int mId) {
    return mId == playerRenameCard || mId == guildRenameCard;
}

constexpr bool isRedPacket(int mId) {
    return mId >= 221015003 && mId <= 221015009;
}

/// One that acts only from its row's `use_time` on.
constexpr bool isEventDoubleCard(int mId) {
    return mId >= 221015021 && mId <= 221015024;
}

constexpr bool isDoubleCard(int mId) {
    return isEventDoubleCard(mId) || mId == doubleRechargeCard || mId == tripleRechargeCard;
}

/// One that can be used once its countdown has run out.
constexpr bool isCountdownProp(int mId) {
    return mId >= 221015025 && mId <= 221015027;
}

constexpr bool isExpeditionCrystal(int mId) {
    return mId >= 221015050 && mId <= 221015064;
}

constexpr bool isAmong(const auto& ids, int mId) {
    return std::ranges::find(ids, mId) != ids.end();
}

}  // namespace gb::props
