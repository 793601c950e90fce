#include "features/common/wheel_spin.h"

#include <cmath>

#include "cache/pack.h"
#include "cache/preferences.h"
#include "engine/anim/action.h"
#include "engine/base/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/common/today_box.h"
#include "frame/bands.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr float fullTurns = 1800 + 360;
constexpr float slotAngle = 360.0f / wheelSlots;

/// Lies in the panel and takes the touch layer away with it.
class ShieldTie : public Node {
public:
    explicit ShieldTie(Node& shield) : shield_(shield) {}
    ~ShieldTie() override { lift(); }

    void lift() {
        if (Node* shield = shield_.get()) shield->removeFromParent();
    }

private:
    void onExit() override { lift(); }

    Weak<Node> shield_;
};

}  // namespace

std::array<SpinPhase, 3> spinPhases(int slot) {
    const float total = fullTurns - slotAngle * float(slot - 1);
    const float first = std::floor(0.75f * total);
    const float second = std::floor(0.875f * (total - first));
    return {{{first, 2.0}, {second, 2.0}, {total - first - second, 1.4}}};
}

void spinWheel(Node& panel, Node& wheel, int slot, const Callback<>& done) {
    // A second answer can arrive while the wheel still turns: its spin takes over, and the layer of the
    // one it cuts short, whose end will never come, goes now.
    const std::vector<Node*> children = panel.children();
    for (Node* child : children)
        if (auto* earlier = dynamic_cast<ShieldTie*>(child)) {
            earlier->lift();
            earlier->removeFromParent();
        }
    Node& shield = overScene(Band::effects).add();
    shield.setName("SpinShield");
    shield.setSize(screenSize());
    shield.setTouchable(true);
    auto& tie = panel.add<ShieldTie>(shield);
    // Hidden, it takes no room in a flowing panel, and still leaves the stage with it.
    tie.setVisible(false);

    wheel.stopAllActions();
    wheel.setRotation(0);
    const auto phases = spinPhases(slot);
    Weak<ShieldTie> weakTie = tie;
    wheel.run(act::sequence({act::rotateBy(phases[0].seconds, phases[0].degrees),
                             act::rotateBy(phases[1].seconds, phases[1].degrees),
                             act::rotateBy(phases[2].seconds, phases[2].degrees),
                             act::call({&panel, [weakTie, done] {
                                            if (ShieldTie* ended = weakTie.get()) {
                                                ended->lift();
                                                ended->removeFromParent();
                                            }
                                            done();
                                        }})}));
}

void fillWheelSlots(Node& panel, const std::vector<Reward>& prizes) {
    for (int slot = 1; slot <= wheelSlots; ++slot) {
        Node& at = panel.child(fmt::format("Button_1_{}", slot));
        const Reward* prize = entryAt(prizes, slot);
        at.setVisible(prize != nullptr);
        if (!prize) continue;
        at.child<ItemCell>("Cell").setItem(prize->id, prize->amount);
    }
}

bool countWheelTools(Node& panel, const std::vector<int>& tools) {
    bool all = !tools.empty();
    for (size_t k = 0; k < tools.size(); ++k) {
        const int64_t held = cache().Pack->getItemAmountByMid(pack_type::PRO, tools[k]);
        panel.child<Label>(fmt::format("Text_1_{}", k + 1)).setText(fmt::format("/{}", held));
        all = all && held > 0;
    }
    auto& box = panel.child<CheckBox>("CheckBox_2");
    box.setEnabled(all);
    if (!all) box.setSelected(false);
    return all;
}

void askTenDraws(const Node& owner, int draws, const char* key, std::function<void()> onTicked) {
    // Only a notice that ten draws are on: either button closes it and leaves them on, so the second one
    // says it closes rather than that it cancels.
    askWithTodayBox(owner, {.key = key,
                            .text = tr("DOUBLE_DEC23", draws),
                            .sure =
                                [onTicked = std::move(onTicked)](bool ticked) {
                                    if (ticked) onTicked();
                                },
                            .cancelText = tr("CLOSE")});
}

}  // namespace gb
