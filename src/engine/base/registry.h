#pragma once

#include <functional>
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

/// A key whose member its registry makes when it is first used, for members that take long to make and
/// that many runs never need.
template <class T>
class LazySlot {
public:
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!object_) {
            if (!make_) throwMissing(typeid(T*));
            object_ = &make_();
        }
        return *object_;
    }

private:
    template <class Base>
    friend class Registry;

    mutable T* object_ = nullptr;
    std::function<T&()> make_;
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

    /// `make` returns the new member, which can use other members then.
    template <class T, class Make>
    void declare(LazySlot<T>& slot, Make make) {
        slot.make_ = [this, make]() -> T& {
            T* object = make();
            members_.emplace_back(object, [](Base* member) { delete static_cast<T*>(member); });
            return *object;
        };
        declared_.push_back([&slot] { *slot; });
    }
    template <class T>
    void declare(LazySlot<T>& slot) {
        declare(slot, [] { return new T(); });
    }
    /// The same as `declare`, for a member that needs nothing else.
    template <class T>
    void create(LazySlot<T>& slot) {
        declare(slot);
    }

    /// Makes at once every member that would be made on first use.
    void makeAll() const {
        for (const auto& make : declared_) make();
    }

protected:
    using Member = std::unique_ptr<Base, void (*)(Base*)>;

    const std::vector<Member>& members() const { return members_; }

private:
    std::vector<Member> members_;
    std::vector<std::function<void()>> declared_;
};

}  // namespace gb
