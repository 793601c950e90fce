/*
 * Runs a sign-in screen with prize slots, one sign button and a highlight that walks over the
 * slots. The init step asks for the state, and setData draws it and starts two countdowns, one for
 * the activity and one for the day. A claim's reply goes to updateinfo, which plays the walk first
 * and takes over the new state only at its end.
 */
#include "features/daily_welfare/act2_sign_view.h"

#include "conf/activity/active_var.h"
#include "features/common/activity_parts.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/common/sign_walk.h"
#include "features/daily_welfare/daily_welfare_proxy.h"
#include "frame/bone_load_mgr.h"

namespace gb {
namespace {

constexpr int walkEffect = 404847;
constexpr const char* prizesName = "yunyingqiandao";

// Without the configured value the list is empty and the slots are filled from no prizes.
std::vector<Reward> signPrizes() {
    const ConfValue* value = conf().ActiveVar->getValueByName(prizesName);
    return value ? value->rewards() : std::vector<Reward>{};
}

void setDoable(Button& button, bool doable) {
    button.setEnabled(doable);
    button.setBright(doable);
}

}  // namespace

void Act2SignView::init() {
    child("Panel_11_1").setVisible(false);
    Node& panel = child("Panel_11_0");
    fillSignSlots(panel, signPrizes());
    // If the effect cannot be loaded, no "Walk" node exists, and updateinfo then goes straight to
    // the result.
    if (auto effect = mgr().BoneLoad->loadArmature(walkEffect)) {
        Node& highlight = panel.adopt(std::move(effect));
        highlight.setName("Walk");
        highlight.setVisible(false);
        highlight.setZOrder(100);
    }
    onTap("Button_13_2", [] { proxy().dailyWelfare->send116135(); });
    // Asked last, when the slots and the button that the reply changes are already set up.
    proxy().dailyWelfare->send116134();
}

void Act2SignView::setData(const LimitedSignInReply& reply) {
    gotGoods_ = reply.gotGoods;
    awardSign_ = reply.awardSign;
    showState();
    if (LimitedTitleBar* hub = limitedHub()) hub->updateData("", "");
    activity_.start(*this, reply.leftTime, {.show = showOnHub(G_getLimitTimeStr), .ended = [this] {
                                                // Cancelling the day's countdown keeps it from
                                                // asking for a new state once the activity has
                                                // ended.
                                                day_.cancel();
                                                showEndedOnHub();
                                                setDoable(button("Button_13_2"), false);
                                            }});
    day_.start(*this, reply.dayLeft,
               {.ended =
                    [this] {
                        // Actions still running on the panel are stopped before the new day's
                        // state is requested.
                        child("Panel_11_0").stopAllActions();
                        proxy().dailyWelfare->send116134();
                    },
                .atZero = AtZero::askAgain});
}

void Act2SignView::showState() {
    markSignedSlots(child("Panel_11_0"), gotGoods_);
    // Only an awardSign_ of 1 turns the button off.
    setDoable(button("Button_13_2"), awardSign_ != 1);
}

void Act2SignView::updateinfo(const LimitedSignInClaimReply& reply) {
    // A reply without any slots changes nothing, and the check also makes back() below valid.
    if (reply.gotGoods.empty()) return;
    Node& panel = child("Panel_11_0");
    button("Button_13_2").setTouchable(false);
    // The last slot in the reply is the one just won, counted from 0, while the walk counts from
    // 1: 4 becomes 5. The sum is made in 64 bits and clamped, so a value out of range ends at 0 or
    // at signSlots + 1.
    const int won = int(std::clamp<int64_t>(int64_t{reply.gotGoods.back()} + 1, 0, signSlots + 1));
    // gotGoods_ still holds the slots from before this claim, so the slot just won counts among
    // the open ones.
    const auto walk = signWalk(openSlots(gotGoods_), won, reply.gotGoods.size());
    // The reply is copied into the callback because the walk can outlast this call.
    const Callback<> done{this, [this, reply] {
                              gotGoods_ = reply.gotGoods;
                              awardSign_ = reply.awardSign;
                              showState();
                              showClaimedRewards(reply.items, {.unlessOpen = true});
                          }};
    Node* highlight = panel.find("Walk");
    if (!highlight) return done();
    playSignWalk(panel, *highlight, walk, done);
}

}  // namespace gb
