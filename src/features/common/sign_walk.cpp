/*
 * Plans highlight walks as lists of slots and waits, then plays such a list as one sequence of
 * actions. Planning touches no nodes, so a plan can be made before its panel is ready. Slots count
 * from 1, while won indices count from 0. Call fillSignSlots before markSignedSlots, because
 * filling covers every filled slot again and removes its done mark.
 */
#include "features/common/sign_walk.h"

#include <fmt/core.h>
#include <algorithm>

#include "conf/table.h"
#include "engine/anim/action.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "features/common/item_cell.h"

namespace gb {
namespace {

constexpr int walkLength = 20;

/// Quick at first, steady in the middle, slowing before it stops: 3.25 s over twenty steps.
double waitAfter(int step) {
    // Step 1 waits 0 s and step 5 waits 0.2 s.
    if (step <= 5) return 0.2 - (5 - step) * 0.05;
    if (step <= 15) return 0.15;
    // Step 16 waits 0.15 s and step 20 waits 0.35 s.
    return 0.1 + (step - 15) * 0.05;
}

Node* slot(Node& panel, int number) {
    return panel.find(fmt::format("img_{}", number));
}

void setCovered(Node& panel, int number, bool covered) {
    if (Node* at = slot(panel, number)) at->child("Image_cover").setVisible(covered);
}

}  // namespace

std::vector<WalkStep> signWalk(std::span<const int> open, int won, size_t wonCount) {
    // An empty `open` must take the single step, since the remainder below would otherwise divide
    // by zero.
    const int steps = wonCount >= size_t(signSlots) || open.empty() ? 1 : walkLength;
    std::vector<WalkStep> walk;
    for (int i = 1; i <= steps; ++i) {
        // With `open` {2, 5, 7} the walk goes 2, 5, 7, 2 and so on; step 19 is on 2 and step 20 on
        // `won`.
        const int target = i == steps ? won : open[size_t(i - 1) % open.size()];
        walk.push_back({target, steps == 1 ? 0 : waitAfter(i)});
    }
    return walk;
}

std::vector<int> openSlots(std::span<const int> wonIndices) {
    std::vector<int> open;
    // Won indices {0, 2} leave slots 2, 4, 5, 6 and 7.
    for (int number = 1; number <= signSlots; ++number)
        if (std::ranges::find(wonIndices, number - 1) == wonIndices.end()) open.push_back(number);
    return open;
}

void fillSignSlots(Node& panel, std::span<const Reward> prizes) {
    for (int number = 1; number <= signSlots; ++number) {
        Node* at = slot(panel, number);
        if (!at) continue;
        const bool filled = size_t(number) <= prizes.size();
        // A slot without a prize is hidden, and shows again when a longer list fills it.
        at->setVisible(filled);
        if (!filled) continue;
        const Reward& prize = prizes[size_t(number - 1)];
        at->child<ItemCell>("Cell").setItem(prize.id, prize.amount);
        at->child("Image_done").setVisible(false);
        at->child("Image_cover").setVisible(true);
    }
}

void markSignedSlots(Node& panel, std::span<const int> wonIndices) {
    for (const int index : wonIndices) {
        if (index < 0 || index >= signSlots) continue;
        Node* at = slot(panel, index + 1);
        if (!at) continue;
        at->child("Image_done").setVisible(true);
        at->child("Image_cover").setVisible(false);
    }
}

std::vector<WalkStep> dialRun(int start, int target, int slots) {
    constexpr double step = 0.05;
    constexpr int laps = 2;
    /// Within this many cells of the target the highlight slows down.
    constexpr int slowing = 5;
    constexpr double longest = 5 * step;
    if (slots <= 0) return {};
    // Wraps round the ring while counting from 1: with 8 slots and start 3, offset 6 lands on slot
    // 1.
    const auto slotAt = [&](int offset) { return (start - 1 + offset) % slots + 1; };
    std::vector<WalkStep> run;
    // The laps end on the cell before `start`, so the final run can begin on `start` without
    // showing it twice.
    for (int moved = 0; moved < laps * slots; ++moved) run.push_back({slotAt(moved), step});
    // The added `slots` keeps the remainder from being negative: from 6 to 2 on a ring of 8 gives
    // 4, which the extra lap below makes 12.
    int steps = ((target - start) % slots + slots) % slots;
    if (steps == 0) steps = slots;
    if (steps <= slowing) steps += slots;
    // Each cell within `slowing` of the target sets the stay of the cells after it: one long stay, then
    // shorter ones up to the target.
    double stay = step;
    for (int moved = 0; moved <= steps; ++moved) {
        run.push_back({slotAt(moved), stay});
        const int before = steps - moved;
        // The new stay counts from the next cell, as this one is already in the list. The cell
        // five before the target still gets 0.05 s, the one four before gets 0.3 s, and the last
        // four, target included, get 0.25 s each.
        if (before <= slowing) stay = stay >= longest ? longest : step + before * step;
    }
    return run;
}

void playWalk(Node& owner, const std::vector<WalkStep>& steps, const Callback<int>& place,
              const Callback<>& done) {
    std::vector<Action> actions;
    for (const WalkStep& step : steps) {
        actions.push_back(act::call({&owner, [place, slot = step.slot] { place(slot); }}));
        actions.push_back(act::delay(step.wait));
    }
    actions.push_back(act::call(done));
    owner.run(act::sequence(std::move(actions)));
}

void playSignWalk(Node& panel, Node& effect, const std::vector<WalkStep>& steps, const Callback<>& done) {
    Weak<Node> highlight = effect;
    // The callback is copied into every step's action, so the copies share one counter; 0 means
    // that no slot has been lifted yet.
    auto previous = std::make_shared<int>(0);
    const Callback<int> place{&panel, [&panel, highlight, previous](int number) {
                                  Node* at = slot(panel, number);
                                  if (!at || !highlight) return;
                                  // The old slot is covered before the new one is lifted. With one
                                  // open slot both can be the same, and the other order would
                                  // leave it covered.
                                  if (*previous != 0) setCovered(panel, *previous, true);
                                  setCovered(panel, number, false);
                                  highlight->setPosition(panel.toLocal(at->worldBounds().center()));
                                  highlight->setVisible(true);
                                  *previous = number;
                              }};
    playWalk(panel, steps, place, done);
}

}  // namespace gb
