#pragma once

#include <boost/describe/class.hpp>

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/flat_map.h"

// A message is a described struct with a `msgId`, in any header of this folder; the build enters it in
// the catalogue. Its fields go on the wire in the order of the description: see docs/protocol.md.

namespace gb {

/// A request is 1MMNNN, its reply 5MMNNN and a push 8MMNNN, where MM numbers the feature.
using MsgId = int32_t;

/// The version of the catalogue. Client and server must agree on it.
inline constexpr int32_t g_msg_version = 53;

constexpr MsgId replyTo(MsgId request) {
    return request + 400000;
}

constexpr bool isRequest(MsgId id) {
    return id < replyTo(100000);
}

/// The base of replies and pushes. The status travels in the frame's head: leave this base out of the
/// description.
struct Reply {
    int32_t status = 0;
};

/// The id of a role, a guild or a battle. All zero is no id.
struct Id64 {
    uint32_t high = 0;
    uint32_t low = 0;

    /// Reads "12_34", or a lone "34". What is not a number counts as 0.
    static Id64 fromKey(std::string_view key);
    /// "12_34"
    std::string key() const;

    explicit operator bool() const { return high != 0 || low != 0; }
    auto operator<=>(const Id64&) const = default;
};
BOOST_DESCRIBE_STRUCT(Id64, (), (high, low))

/// The one kind of map on the wire. It lies in one block, so that a map of thousands of entries costs what a
/// list of them does.
using IntMap = FlatMap<int32_t, int32_t>;

struct Definition;

/// Compiled once, with the catalogue, so that using a message costs no template work.
template <class Message>
const Definition& definitionOf();

}  // namespace gb
