#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace gb {

/// What an Owner shares with all that is tied to it.
struct Ties {
    bool alive = true;
    /// Signals call their listeners only while their owners listen.
    bool listening = true;
    /// A signal has passed the owner by while it was not listening.
    bool missed = false;
};

/// Tells whether an Owner is still there. Empty lifelines are dead.
class Lifeline {
public:
    Lifeline() = default;
    bool alive() const { return ties_ && ties_->alive; }
    /// Alive, and listening to its signals.
    bool listening() const { return alive() && ties_->listening; }
    /// Notes on a live owner that a signal has passed it by.
    void miss() const;

private:
    friend class Owner;
    explicit Lifeline(std::shared_ptr<Ties> ties);

    std::shared_ptr<Ties> ties_;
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

    /// While it does not listen, the signals that it has connected pass it by, and the callbacks tied to it
    /// run as before. It listens from the start.
    void setListening(bool listening);
    bool listening() const { return listening_; }
    /// Whether a signal has passed it by since it was last asked, which it forgets.
    bool takeMissed();

protected:
    /// Counts as gone from now on, although the object is destroyed later.
    void endLife();

private:
    mutable std::shared_ptr<Ties> ties_;
    bool ended_ = false;
    bool listening_ = true;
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
