/*
 * Maps a library with dlopen and looks up its functions, while complete_ records whether anything
 * was missing.
 */
#include "engine/io/shared_library.h"

#include <dlfcn.h>

#include "engine/base/log.h"

namespace gb {

SharedLibrary::SharedLibrary(const char* soname)
    : name_(soname), handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)), complete_(handle_ != nullptr) {}

void* SharedLibrary::find(const char* name) {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

bool SharedLibrary::usable() const {
    // The exchange sets reported_ at the first failure, so later calls log nothing.
    if (!complete_ && !std::exchange(reported_, true)) {
        const char* fault = dlerror();
        log::error("the library {} cannot be used: {}", name_, fault ? fault : "a function is missing");
    }
    return complete_;
}

}  // namespace gb
