#pragma once

namespace gb {

/// Held around a call into a system library that keeps some of what it allocates to the end and never frees
/// it: the graphics driver, the system's bus, the sound libraries. The sanitized build's leak check passes
/// over what this thread allocates meanwhile, so that a leak that it reports is ours. No list of
/// suppressions could tell those blocks apart: the libraries keep no frame pointers, so a block's origin
/// ends in them, and the graphics driver is unloaded before the check names its frames. So hold it around
/// the library's call alone, never around code of ours.
class ForeignMemory {
public:
    ForeignMemory();
    ~ForeignMemory();
    ForeignMemory(const ForeignMemory&) = delete;
    ForeignMemory& operator=(const ForeignMemory&) = delete;
};

/// Calls `call` under a `ForeignMemory`.
template <class Call>
decltype(auto) foreignCall(Call&& call) {
    [[maybe_unused]] const ForeignMemory foreign;
    return call();
}

}  // namespace gb
