#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace gb {

/// Tells whether an Owner is still there. Empty lifelines are dead.
class Lifeline {
public:
    Lifeline() = default;
    bool alive() const { return alive_ && *alive_; }

private:
    friend class Owner;
    explicit Lifeline(std::shared_ptr<const bool> alive);

    std::shared_ptr<const bool> alive_;
};

/// Something that callbacks and weak handles can be tied to: a node, a manager, a proxy.
/// Inherit from it, or keep one as a member to tie callbacks to a shorter span than your own.
class Owner {
public:
    Owner();
    /// A copy is a new owner: nothing tied to the original is tied to it.
    Owner(const Owner&);
    Owner& operator=(const Owner&) { return *this; }
    ~Owner();

    Lifeline lifeline() const;
    bool alive() const { return !ended_; }

    /// Cuts off all that is tied to this owner so far; what is tied to it later lives on.
    void cutTies();

protected:
    /// Counts as gone from now on, although the object is destroyed later.
    void endLife();

private:
    mutable std::shared_ptr<bool> token_;
    bool ended_ = false;
};

/// A pointer to an Owner that turns null when the owner goes.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), lifeline_(object ? object->lifeline() : Lifeline()) {}
    Weak(T& object) : Weak(&object) {}

    T* get() const { return lifeline_.alive() ? object_ : nullptr; }
    explicit operator bool() const { return lifeline_.alive(); }

    /// Throws when the object has gone, so that a missed check is a log line and not a crash.
    T* operator->() const;
    T& operator*() const { return *operator->(); }

private:
    T* object_ = nullptr;
    Lifeline lifeline_;
};

[[noreturn]] void throwExpiredHandle();

template <class T>
T* Weak<T>::operator->() const {
    if (!lifeline_.alive()) throwExpiredHandle();
    return object_;
}

}  // namespace gb
