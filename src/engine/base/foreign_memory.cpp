/*
 * Pauses the leak checker for the object's lifetime under the address sanitizer, and does nothing
 * in other builds.
 */
#include "engine/base/foreign_memory.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace gb {

#ifdef __SANITIZE_ADDRESS__
ForeignMemory::ForeignMemory() {
    __lsan_disable();
}

ForeignMemory::~ForeignMemory() {
    __lsan_enable();
}
#else
ForeignMemory::ForeignMemory() = default;
ForeignMemory::~ForeignMemory() = default;
#endif

}  // namespace gb
