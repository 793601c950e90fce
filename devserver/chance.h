#pragma once

#include "devserver/refusal.h"
#include "engine/base/random.h"

namespace gb::dev {

/// The id of a random card or piece of equipment of that quality, among those that the atlas lists.
int anyItem(int kind, int quality);

/// One of the rows, each as likely as its weight. Refuses when none has any.
template <class Row>
const Row& weightedChoice(const auto& rows, int Row::*weight) {
    int total = 0;
    for (const Row& row : rows) total += row.*weight;
    require(total > 0);
    int left = rng().between(1, total);
    for (const Row& row : rows) {
        if ((left -= row.*weight) <= 0) return row;
    }
    refuse();
}

}  // namespace gb::dev
