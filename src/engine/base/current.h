#pragma once

#include <typeinfo>
#include <utility>

namespace gb {

[[noreturn]] void throwMissing(const std::type_info& type);

/// While it lives, makes one object the `T` that accessors such as `files()` and `conf()` return.
/// Whoever owns a service holds one of these beside it; a test puts its own in front.
template <class T>
class Current {
public:
    explicit Current(T& instance) : previous_(std::exchange(instance_, &instance)) {}
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;
    ~Current() { instance_ = previous_; }

    static T* find() { return instance_; }

    static T& get() {
        if (!instance_) throwMissing(typeid(T*));
        return *instance_;
    }

private:
    static inline T* instance_ = nullptr;
    T* previous_;
};

}  // namespace gb
