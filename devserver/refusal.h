#pragma once

#include "message/status.h"

namespace gb::dev {

/// Ends a handler: all that it did to the role is undone, and the reply carries this status.
struct Refusal {
    int32_t status;
};

[[noreturn]] inline void refuse(int32_t status = status::illegal) {
    throw Refusal{status};
}

/// The status that refuses a request for an activity that has ended.
inline constexpr int32_t activityEnded = -1;

inline void require(bool condition, int32_t status = status::illegal) {
    if (!condition) refuse(status);
}

/// What `found` points at, such as a table's row. Refuses when it is null.
template <class T>
T& required(T* found, int32_t status = status::illegal) {
    require(found != nullptr, status);
    return *found;
}

}  // namespace gb::dev
