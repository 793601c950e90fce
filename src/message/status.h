#pragma once

#include <cstdint>
#include <string_view>

namespace gb {

/// The status codes that several features share. A feature's own are in its message header.
namespace status {
enum Code : int32_t {
    illegal = -1,
    ok = 0,
    notEnoughGold = 20010001,
    /// Stamina, tickets or tries.
    notEnoughCount = 20010002,
    notEnoughDiamonds = 20010005,
    notEnoughBadges = 20010006,
    notEnoughContribution = 20010007,
    notEnoughActivityCoins = 20010008,
    notEnoughPoints = 20010009,
    notEnoughActionPoints = 20010010,
    /// No fly charge left for a march on the big world map.
    noFlyCharge = 20010011,
    notEnoughDataSources = 20010012,
    serverClosed = 20010101,
    loggedInElsewhere = 20010102,
    backToLogin = 20010103,
    notLoggedIn = 20010104,
    levelTooLow = 20010111,
    notEnoughCrystals = 20010230,
    notEnoughFragments = 20010240,
    noRole = 21010001,
    nameTaken = 21010002,
    nameNotAllowed = 21010003,
    loginExpired = 21010005,
    bagFull = 21030001,
    notEnoughItems = 21050004,
    purchaseLimit = 21050007,
    accountBarred = 21090001,
    addressBarred = 21090002,
    badSignature = 21090005,
};
}

/// What a status means, for developers; empty when it is not listed. Players get `G_TipsError`.
std::string_view ErrorDef(int32_t code);

}  // namespace gb
