#pragma once

#include "devserver/role_data.h"
#include "message/player.h"

// The stand-in's state in the shapes that messages carry.

namespace gb::dev {

PropertyList toWire(const PropertyMap& properties);
ItemInfo toWire(const ItemRecord& item);
Money moneyOf(const Holdings& holdings);

/// The pushes that turn a client's `before` into `after`: at most one for each kind of operation.
/// `departed` holds the last state of records that have gone.
std::vector<PackPush> packPushes(const std::map<int, ItemRecord>& before,
                                 const std::map<int, ItemRecord>& after,
                                 const std::map<int, ItemRecord>& departed);

}  // namespace gb::dev
