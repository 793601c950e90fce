#pragma once

#include <memory>
#include <vector>

#include "engine/base/current.h"

namespace gb {

/// A registry's key. `T` need only be declared here, so a registry can name every member that it
/// will ever hold without including any.
template <class T>
class Slot {
public:
    /// Null until the member is created.
    T* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    T* operator->() const {
        if (!object_) throwMissing(typeid(T*));
        return object_;
    }
    T& operator*() const { return *operator->(); }

private:
    template <class Base>
    friend class Registry;

    T* object_ = nullptr;
};

/// Owns the members behind a set of slots, and destroys them in the reverse order of their creation.
template <class Base>
class Registry {
public:
    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    ~Registry() {
        while (!members_.empty()) members_.pop_back();
    }

    template <class T, class... Args>
    T& create(Slot<T>& slot, Args&&... args) {
        slot.object_ = new T(std::forward<Args>(args)...);
        members_.emplace_back(slot.object_, [](Base* member) { delete static_cast<T*>(member); });
        return *slot.object_;
    }

protected:
    using Member = std::unique_ptr<Base, void (*)(Base*)>;

    const std::vector<Member>& members() const { return members_; }

private:
    std::vector<Member> members_;
};

}  // namespace gb
