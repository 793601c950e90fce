#pragma once

#include <functional>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/log.h"

namespace gb {

/// A function tied to an owner, written `{this, [this] { ... }}`. It never runs once the owner has
/// gone, and an exception that leaves it is logged and stops there. Every API that calls back later
/// takes one of these.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(const Owner* owner, Function function)
        : lifeline_(owner->lifeline()), function_(std::move(function)) {}

    /// False when there is nothing to call, or no longer.
    explicit operator bool() const { return function_ && lifeline_.alive(); }
    const Lifeline& lifeline() const { return lifeline_; }

    void operator()(Args... args) const {
        if (!*this) return;
        // Runs a copy, because the function may replace or destroy this very callback.
        const Function function = function_;
        try {
            function(std::forward<Args>(args)...);
        } catch (...) {
            log::uncaughtException();
        }
    }

private:
    Lifeline lifeline_;
    Function function_;
};

/// Lets a lower layer tell whoever listens, in the order in which they connected. A listener whose owner
/// does not listen at the moment is passed by, and its owner learns that it has missed something.
template <class... Args>
class Signal {
public:
    void connect(const Owner* owner, typename Callback<Args...>::Function function) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener; });
        listeners_.emplace_back(owner, std::move(function));
    }

    void operator()(Args... args) const {
        const auto listeners = listeners_;
        // Each is asked as its turn comes, since an earlier one may close the screen of a later one.
        for (const auto& listener : listeners) {
            if (listener.lifeline().listening()) {
                listener(args...);
            } else {
                listener.lifeline().miss();
            }
        }
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

// Compiled once, since nearly every source file uses them.
extern template class Callback<>;
extern template class Signal<>;

}  // namespace gb
