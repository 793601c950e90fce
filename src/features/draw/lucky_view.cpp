/*
 * Shows the four draw buttons with their prices and plays a draw's result. A tap goes through
 * askToDraw to LuckyProxy, and a good reply returns through severCallBack, which refreshes the
 * labels and plays the summoning effect before the rewards open. Each frame countDown rereads the
 * cached wait for the free single draw, so its label needs no event to stay current.
 */
#include "features/draw/lucky_view.h"

#include "cache/lucky_draw.h"
#include "cache/player.h"
#include "engine/base/clock.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/draw/lucky_proxy.h"
#include "features/navigation/navigation.h"
#include "frame/bands.h"
#include "frame/bone_load_mgr.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr int summoningEffect = 404823;

}  // namespace

void LuckyView::init() {
    for (const auto& [name, kind] : {std::pair{"btn_chou_1", DrawKind::ticket},
                                     {"btn_chou_2", DrawKind::single},
                                     {"btn_chou_3", DrawKind::ten},
                                     {"btn_chou_0", DrawKind::tickets}})
        onTap(name, [this, kind = kind] { askToDraw(kind); });
    onTap("btn_recharge", [] { G_GoReCharge(); });
    child("Image_13").setVisible(cache().Player->getDoubleRecharge() > 0 && globals().g_ios_state == 1);
    label("Text_single_price").setNumber(drawPrice(DrawKind::single));
    label("Text_ten_price").setNumber(drawPrice(DrawKind::ten));
    updateUi();
    everyFrame([this](float) { countDown(); });
    // Loading starts a tenth of a second after init, apart from building the page.
    after(0.1, [] { mgr().BoneLoad->preload(summoningEffect); });
}

void LuckyView::updateUi() {
    const int64_t tickets = drawTicketsHeld();
    label("Text_tickets").setText(tr("LUCKY_TICKETS", tickets));
    child("btn_chou_0").setVisible(tickets > 0);
    // The title is capped at mostDrawsAtOnce, while the label above shows all tickets held.
    button("btn_chou_0").setTitle(tr("RES_RES_55", std::min<int64_t>(tickets, mostDrawsAtOnce)));
    label("Text_sure").setText(tr("LUCKY_SURE", cache().Lucky->getBdCount()));
    countDown();
}

void LuckyView::countDown() {
    const int64_t left = cache().Lucky->getlastTime();
    // The same zero test as in canPayFor, so the free mark shows just when a single draw costs
    // nothing.
    child("txt_mianf").setVisible(left == 0);
    child("SinglePrice").setVisible(left > 0);
    label("Text_countdown").setText(left > 0 ? tr("LUCKY_DEC_05", formatNumberToTimeString(left)) : "");
}

void LuckyView::askToDraw(DrawKind kind) {
    // Refuses a tap that falls on the same clock reading as the last one: readings 100, 100, 101
    // let the first and third through. Even a refused tap replaces lastTap_.
    if (std::exchange(lastTap_, wallClock().now()) == wallClock().now()) return G_TipsOfstr(tr("COM_DEC"));
    proxy().lucky->sendMessage(kind, true);
}

void LuckyView::severCallBack(const std::vector<RewardInfo>& items) {
    constexpr double flashSeconds = 0.23;
    updateUi();
    Node& curtain = overScene(Band::effects).adopt(layout().make("Curtain"));
    const auto finish = [&curtain, items] {
        curtain.removeFromParent();
        showClaimedRewards(items, {.drawAgain = true});
    };
    mgr()
        .effect->playOn(curtain.child("Stage"), summoningEffect, 0, 3, {&curtain, finish})
        .onEvent({&curtain, [&curtain](const std::string& event) {
                      // The effect itself times the flash, by sending UP while it plays.
                      if (event == "UP") curtain.child("Flash").run(act::fadeIn(flashSeconds));
                  }});
}

void LuckyView::onCloseSelfView() {
    G_mainView();
}

}  // namespace gb
