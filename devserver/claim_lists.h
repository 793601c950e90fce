#pragma once

#include <algorithm>
#include <vector>

#include "message/types.h"

// The claim lists of the activities: tiers that are each claimed once, claimable once reached.

namespace gb::dev {

/// How an activity's replies number a tier's state; each activity has its own numbers.
struct ClaimSigns {
    int locked = 0;
    int claimable = 1;
    int claimed = 2;
};

inline bool isClaimed(const std::vector<int>& claimed, int id) {
    return std::ranges::find(claimed, id) != claimed.end();
}

/// Claimed once the id is among `claimed`, else claimable once it is reached.
inline int claimSign(const std::vector<int>& claimed, int id, bool reached, const ClaimSigns& signs) {
    if (isClaimed(claimed, id)) return signs.claimed;
    return reached ? signs.claimable : signs.locked;
}

/// The signs of the rows that are claimed or reached, by the key of each; rows out of reach are left
/// out.
template <class Rows, class KeyOf, class Reached>
IntMap reachedSigns(const Rows& rows, const std::vector<int>& claimed, KeyOf keyOf, Reached reached,
                    const ClaimSigns& signs) {
    IntMap out;
    for (const auto& row : rows) {
        const int key = keyOf(row);
        if (isClaimed(claimed, key))
            out[key] = signs.claimed;
        else if (reached(row))
            out[key] = signs.claimable;
    }
    return out;
}

}  // namespace gb::dev
