#pragma once

#include "conf/item_record.h"
#include "engine/base/reflect.h"
#include "message/records.h"

namespace gb {

BOOST_DESCRIBE_STRUCT(ItemRecord, (), (index, mId, amount, propertys))

template <>
struct reflect::Describe<PropertyMap> : reflect::Describe<std::map<int, int>> {};

namespace dev {

/// Those that tables name by a money type have that number.
enum class Currency {
    gold = 1,
    diamonds = 2,
    badges = 3,
    contribution = 4,
    dataSources = 10,
    fragments = 11,
    crossCoins = 101,
    activityCoins,
    flyingStones,
    radar,
    points,
    crystals,
};

/// Whose a role is.
struct Account {
    std::string name;
    int channelId = 0;
    int serverId = 0;

    bool operator==(const Account&) const = default;
};
BOOST_DESCRIBE_STRUCT(Account, (), (name, channelId, serverId))

/// The part of a role that no push reports: the reply that changes it tells the client.
struct Profile {
    Account account;
    Id64 id;
    std::string name;
    int sex = 1;
    /// The starter; 0 until it is chosen.
    int career = 0;
    int titleId = 0;
    Id64 guildId;
    std::string guildName;
    int guideId = 0;
    std::string loginSign;
};
BOOST_DESCRIBE_STRUCT(Profile, (),
                      (account, id, name, sex, career, titleId, guildId, guildName, guideId, loginSign))

/// The part that pushes keep up to date in the client.
struct Holdings {
    PropertyMap properties;
    /// By `Currency`.
    PropertyMap money;
    /// By slot.
    std::map<int, ItemRecord> items;
};
BOOST_DESCRIBE_STRUCT(Holdings, (), (properties, money, items))

/// All that is saved of a role.
struct RoleData {
    Profile profile;
    Holdings holdings;
    /// The last day on which the role was seen, counted from 1970 in local time.
    int64_t day = 0;
    /// When each counter that is below its cap gains its next unit.
    std::map<int, int64_t> nextUnitAt;
    /// The features' own states as JSON, by the names of their structs.
    std::map<std::string, std::string> states;
};
BOOST_DESCRIBE_STRUCT(RoleData, (), (profile, holdings, day, nextUnitAt, states))

}  // namespace dev
}  // namespace gb
