#include "features/common/wheel_spin.h"

#include <cmath>

#include "engine/anim/action.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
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
    Node& shield = stage().scene()->add();
    shield.setName("SpinShield");
    shield.setSize(screenSize());
    shield.setZOrder(EffectRequest::defaultDepth);
    shield.setTouchable(true);
    auto& tie = panel.add<ShieldTie>(shield);
    // Hidden, it takes no room in a flowing panel, and still leaves the stage with it.
    tie.setVisible(false);

    wheel.stopAllActions();
    wheel.setRotation(0);
    const auto phases = spinPhases(slot);
    // The prizes turn back as fast as the wheel turns, so that their captions never stand on their heads.
    for (Node* prize : wheel.children()) {
        prize->stopAllActions();
        prize->setRotation(0);
        prize->run(act::sequence({act::rotateBy(phases[0].seconds, -phases[0].degrees),
                                  act::rotateBy(phases[1].seconds, -phases[1].degrees),
                                  act::rotateBy(phases[2].seconds, -phases[2].degrees)}));
    }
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

}  // namespace gb
