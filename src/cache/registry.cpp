#include "cache/registry.h"

#include "cache/base_cache.h"

namespace gb {

CacheRegistry::CacheRegistry() {}

void CacheRegistry::clear() {
    for (const Member& member : members()) member->init();
}

CacheRegistry& cache() {
    return Current<CacheRegistry>::get();
}

}  // namespace gb
