/*
 * Shares one small block of flags between an owner and its lifelines, which keep the block after
 * the owner has let go of it and so can still read that it is dead.
 */
#include "engine/base/lifetime.h"

#include <stdexcept>
#include <utility>

namespace gb {

Lifeline::Lifeline(std::shared_ptr<Ties> ties) : ties_(std::move(ties)) {}

void Lifeline::miss() const {
    if (alive()) ties_->missed = true;
}

Owner::Owner() = default;
Owner::Owner(const Owner&) {}

Owner::~Owner() {
    cutTies();
}

Lifeline Owner::lifeline() const {
    if (ended_) return {};
    // Made on first demand, so it takes over the current flag: `setListening(false)` may have come
    // before there was a block.
    if (!ties_) ties_ = std::make_shared<Ties>(Ties{.listening = listening_});
    return Lifeline(ties_);
}

void Owner::cutTies() {
    if (ties_) ties_->alive = false;
    ties_.reset();
}

void Owner::setListening(bool listening) {
    listening_ = listening;
    if (ties_) ties_->listening = listening;
}

bool Owner::takeMissed() {
    return ties_ && std::exchange(ties_->missed, false);
}

void Owner::endLife() {
    ended_ = true;
    cutTies();
}

void throwExpiredHandle() {
    throw std::logic_error("a weak handle was used after its object had gone");
}

}  // namespace gb
