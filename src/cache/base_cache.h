#pragma once

#include "engine/base/lifetime.h"

namespace gb {

/// The base of the caches. A cache is constructed empty, and may not use `conf()` or `cache()` then.
class BaseCache : public Owner {
public:
    BaseCache() = default;
    BaseCache(const BaseCache&) = delete;
    BaseCache& operator=(const BaseCache&) = delete;
    virtual ~BaseCache() = default;

    /// Forgets the last login. Keep the data in one struct, and this is `state_ = {};`.
    virtual void init() = 0;
};

}  // namespace gb
