#pragma once

#include <typeinfo>
#include <utility>

namespace gb {

[[noreturn]] void throwMissing(const std::type_info& type);

/// While it lives, makes one object the `T` that accessors such as `files()` and `conf()` return.
/// A later one stands in front of an earlier one until it goes.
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

/// A `T` that is the current one for as long as it exists.
template <class T>
class Service {
public:
    template <class... Args>
    explicit Service(Args&&... args) : instance_(std::forward<Args>(args)...) {}

    T* operator->() { return &instance_; }
    T& operator*() { return instance_; }

private:
    T instance_;
    Current<T> current_{instance_};
};

}  // namespace gb
