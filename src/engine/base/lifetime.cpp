#include "engine/base/lifetime.h"

#include <stdexcept>

namespace gb {

Lifeline::Lifeline(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

Owner::Owner() = default;
Owner::Owner(const Owner&) {}

Owner::~Owner() {
    cutTies();
}

Lifeline Owner::lifeline() const {
    if (ended_) return {};
    if (!token_) token_ = std::make_shared<bool>(true);
    return Lifeline(token_);
}

void Owner::cutTies() {
    if (token_) *token_ = false;
    token_.reset();
}

void Owner::endLife() {
    ended_ = true;
    cutTies();
}

void throwExpiredHandle() {
    throw std::logic_error("a weak handle was used after its object had gone");
}

}  // namespace gb
