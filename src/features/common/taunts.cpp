/*
 * Runs a bubble as an endless chain of actions: each showing picks a random line, pops up, waits,
 * then starts the next with the idle lines.
 */
#include "features/common/taunts.h"

#include "engine/base/random.h"
#include "engine/text/label.h"

namespace gb {

void playTaunts(Node& bubble, std::span<const std::string> opening, std::span<const std::string> idle,
                double pause) {
    // Ends a chain already running, so that two never compete for the bubble.
    bubble.stopAllActions();
    bubble.setVisible(!opening.empty());
    if (opening.empty()) return;
    bubble.child<Label>("Text_line").setText(rng().pick(opening));
    bubble.setScale(0);
    const auto next = [&bubble, idle, pause] { playTaunts(bubble, idle, idle, pause); };
    bubble.run(act::sequence(
        {act::elasticOut(act::scaleTo(0.8, 1)), act::delay(pause), act::call({&bubble, next})}));
}

}  // namespace gb
