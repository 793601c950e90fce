#pragma once

#include <string>

namespace gb {

/// A library of the system that is mapped in when it is first needed, rather than when the program starts:
/// some bring dozens of others with them, which would all be loaded before the first frame. It stays
/// mapped until the program ends.
class SharedLibrary {
public:
    /// `soname` is the name that the library's package installs, such as "libzip.so.4".
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;

    /// Finds the function named `name` for `slot`, and tells whether every one asked for so far was found.
    template <class Function>
    bool bind(Function*& slot, const char* name) {
        slot = reinterpret_cast<Function*>(find(name));
        return complete_ = complete_ && slot;
    }

    /// Whether the library was found with every function that has been bound.
    bool complete() const { return complete_; }
    /// The same, with an error line the first time that it was not.
    bool usable() const;

private:
    void* find(const char* name);

    std::string name_;
    void* handle_;
    bool complete_;
    mutable bool reported_ = false;
};

}  // namespace gb
