/*
 * Shows whether the meal stamina can be collected, sends the collection and plays the plate's
 * animation. The proxy turns each good reply into a counter of 0 or 1 in the player cache, then
 * hands the reply to the screen if it is open. The screen either offers the button or waits the
 * number of seconds the server gave and asks again. A collection plays the served plate, the full
 * plate and the idle one in turn, and asks for the state anew.
 */
#include "features/activity/eat_chicken_view.h"

#include "engine/anim/armature.h"
#include "features/common/activity_parts.h"
#include "features/common/screen.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr int collectable = 1;
constexpr int mealEffect = 404822;
namespace clip {
constexpr int served = 3;
constexpr int full = 4;
constexpr int idle = 6;
}  // namespace clip
constexpr float effectScale = 0.8f;
/// How long the full plate glows after a collection.
constexpr int fullSeconds = 3;

// The refresh follows the write, so the badges are worked out from the new value.
void setMealCounter(int value) {
    cache().Player->_setChiJnumber(value);
    refreshActivityBadges();
}

}  // namespace

EatChickenProxy::EatChickenProxy() {
    add(&EatChickenProxy::onState);
    add(&EatChickenProxy::onCollected);
}

void EatChickenProxy::onState(const MealStateReply& reply) {
    // A failed reply leaves both the counter and the screen as they were, with no message.
    if (reply.status != status::ok) return;
    setMealCounter(reply.isGet == collectable ? 1 : 0);
    if (auto* view = mgr().ViewMgr->get(_viewname::EATCHICKEN)) view->setTimeData(reply);
}

void EatChickenProxy::onCollected(const MealCollectReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* view = mgr().ViewMgr->get(_viewname::EATCHICKEN)) view->setAwardData(reply);
    setMealCounter(0);
}

void EatChickenView::init() {
    onTap("Button_collect", [] { proxy().eatChicken->reqAward(); });
    // Off until the reply to the request below says that there is something to collect.
    setButton(false);
    label("Text_time").setText("12:00-14:00");
    label("Text_15").setText(tr("ACTIVE_TEXT15"));
    label("Text_16").setText(tr("ACTIVE_TEXT16"));
    playIdle();
    proxy().eatChicken->reqInfo();
}

void EatChickenView::setButton(bool canCollect) {
    auto& button = child<Button>("Button_collect");
    button.setEnabled(canCollect);
    button.setBright(canCollect);
    layouts().restyle(button, canCollect ? "primary" : "disabled");
    button.setTitle(tr(canCollect ? "HSUI_DESC9" : "HSUI_DESC10"));
}

// Each reply replaces the wait of the one before, so at most one question timer runs. When the
// meal is collectable, no timer is started at all.
void EatChickenView::setTimeData(const MealStateReply& reply) {
    waited_ = 0;
    lastTime_ = reply.lastTime;
    question_.cancel();
    label("Text_time").setText(reply.timeTips);
    if (reply.isGet == collectable) return setButton(true);
    setButton(false);
    child("Panel_time").setVisible(true);
    question_ = everySecondOnClock([this] {
        // With lastTime_ at 90, ticks 1 to 89 return and the 90th asks. At 0 or below, the first
        // tick asks.
        if (++waited_ < lastTime_) return;
        // Stopped before asking; otherwise a slow reply would mean another request every second.
        question_.cancel();
        proxy().eatChicken->reqInfo();
    });
}

void EatChickenView::setAwardData(const MealCollectReply& reply) {
    playServed();
    G_TipsOfstr(tr("EATCHICKEN_TIPS1", reply.pointValue));
    setButton(false);
    label("Text_time").setText(reply.timeTips);
    proxy().eatChicken->reqInfo();
}

void EatChickenView::playIdle() {
    Node& stage = child("Panel_effect");
    // Called from init and after the glow, so it must not stack a second idle plate on one already
    // there.
    if (stage.find("Effect_idle")) return;
    Armature& idle = mgr().effect->playOn(stage, mealEffect, clip::idle);
    idle.setName("Effect_idle");
    idle.setScale(effectScale);
}

void EatChickenView::playServed() {
    Node& stage = child("Panel_effect");
    for (const char* name : {"Effect_idle", "Effect_full"})
        if (Node* effect = stage.find(name)) effect->removeFromParent();
    // A collection during the previous glow would otherwise leave that countdown running, and it
    // would take away the new full plate too early.
    served_.cancel();
    Armature& served =
        mgr().effect->playOn(stage, mealEffect, clip::served, EffectRequest::defaultDepth,
                             {this, [this] {
                                  Node& panel = child("Panel_effect");
                                  Armature& full = mgr().effect->playOn(panel, mealEffect, clip::full);
                                  full.setName("Effect_full");
                                  full.setScale(effectScale);
                                  auto ticks = std::make_shared<int>(0);
                                  served_ = every(1, [this, ticks] {
                                      // Ticks 1 and 2 return; the third ends the glow and brings
                                      // the idle plate back.
                                      if (++*ticks < fullSeconds) return;
                                      served_.cancel();
                                      if (Node* glow = child("Panel_effect").find("Effect_full"))
                                          glow->removeFromParent();
                                      playIdle();
                                  });
                              }});
    served.setName("Effect_served");
    served.setScale(effectScale);
}

}  // namespace gb
