#pragma once

#include <optional>

#include "message/types.h"

// The records that the messages of many features carry.

namespace gb {

struct Property {
    /// See `property_index`.
    int32_t type = 0;
    int32_t value = 0;

    bool operator==(const Property&) const = default;
};
BOOST_DESCRIBE_STRUCT(Property, (), (type, value))

using PropertyList = std::vector<Property>;

/// A stack, card, piece of equipment or rune that a role holds.
struct ItemInfo {
    /// The slot: see `slot_range`.
    int32_t index = 0;
    int32_t mId = 0;
    int32_t amount = 0;
    PropertyList propertys;
};
BOOST_DESCRIBE_STRUCT(ItemInfo, (), (index, mId, amount, propertys))

/// What a claim, a draw or a battle gave.
struct RewardInfo {
    int32_t mId = 0;
    int32_t amount = 0;
    PropertyList propertys;
};
BOOST_DESCRIBE_STRUCT(RewardInfo, (), (mId, amount, propertys))

struct RoleInfo {
    Id64 roleId;
    std::string roleIdStr;
    std::string roleName;
    int32_t roleLevel = 0;
    /// Within the current level.
    int32_t roleExp = 0;
    int32_t sex = 0;
    int32_t vip = 0;
    /// The portrait.
    int32_t vipIcon = 0;
    int32_t power = 0;
    int32_t titleId = 0;
    Id64 guildId;
    std::string guildName;
    PropertyList roleProperty;
};
BOOST_DESCRIBE_STRUCT(RoleInfo, (),
                      (roleId, roleIdStr, roleName, roleLevel, roleExp, sex, vip, vipIcon, power, titleId,
                       guildId, guildName, roleProperty))

/// Balances. Whatever comes off the wire has all twelve.
struct Money {
    std::optional<int32_t> moneyZs;       ///< diamonds
    std::optional<int32_t> moneyJb;       ///< gold
    std::optional<int32_t> moneyHz;       ///< badges
    std::optional<int32_t> moneySh;       ///< the cross-server shop's coin
    std::optional<int32_t> moneyHy;       ///< activity coins
    std::optional<int32_t> moneyFs;       ///< flying stones
    std::optional<int32_t> moneyLd;       ///< radar charges
    std::optional<int32_t> moneyJf;       ///< event points
    std::optional<int32_t> moneySjy;      ///< data sources, for leader training
    std::optional<int32_t> moneySksp;     ///< big-world fragments
    std::optional<int32_t> moneyCrystal;  ///< event crystals
    std::optional<int32_t> moneyGx;       ///< guild contribution
};
BOOST_DESCRIBE_STRUCT(Money, (),
                      (moneyZs, moneyJb, moneyHz, moneySh, moneyHy, moneyFs, moneyLd, moneyJf, moneySjy,
                       moneySksp, moneyCrystal, moneyGx))

struct NoticeInfo {
    std::string title;
    std::string timeStr;
    std::string contentStr;
};
BOOST_DESCRIBE_STRUCT(NoticeInfo, (), (title, timeStr, contentStr))

}  // namespace gb
