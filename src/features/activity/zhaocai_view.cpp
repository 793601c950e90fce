/*
 * Shows the gold purchase and plays its results. What is drawn comes from the Zhaocai cache, so
 * the proxy must fill the cache before it calls setData() or updateData(). buy() works out the
 * count and price and sends the request; the reply returns through updateData(), which redraws and
 * has present() spread a banner and a burst for each result over time.
 */
#include "features/activity/zhaocai_view.h"

#include "cache/activity.h"
#include "cache/fortune.h"
#include "cache/player.h"
#include "cache/preferences.h"
#include "conf/activity/welfare.h"
#include "conf/buy_price.h"
#include "conf/shop/recharge.h"
#include "engine/base/clock.h"
#include "features/activity/zhaocai_proxy.h"
#include "features/common/screen.h"
#include "features/common/today_box.h"
#include "frame/bands.h"
#include "frame/effect_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

constexpr int largestBatch = 10;
constexpr int vipPurchaseCap = 40323;
constexpr int goldBurst = 404818;
constexpr int standingGlow = 404828;
constexpr int largestPicturedMultiplier = 4;

// The purchases left, at most ten: 13 left gives 10, and 4 left gives 4. Label and request both
// use it, so they agree.
int batchSize() {
    return std::min(cache().Zhaocai->getData().zCount, largestBatch);
}

}  // namespace

int64_t zhaocaiPrice(int made, int count) {
    return conf().buyprice->getZhaocaiTotal(made, count);
}

void ActiveZhaocaiView::init() {
    proxy().zhaocai->sendMessage();
    for (int line = 2; line <= 9; ++line) {
        const std::string key = fmt::format("ACTIVE_DEC{}", line);
        // A caption that the layout lacks is skipped.
        if (Label* caption = find<Label>(fmt::format("Text_dec{}", line))) caption->setText(tr(key));
    }
    child<CheckBox>("CheckBox").setSelected(false);
    child<CheckBox>("CheckBox").onChange({this, [this](bool on) { on ? askBatch() : setBatch(false); }});
    onTap("Button_buy", [this] { buy(); });
    // Draws what the cache holds at once; the reply to the request above calls setData() again
    // with the new state.
    setData(cache().Zhaocai->getData());
    after(0.01, [this] {
        mgr().effect->playOn(child("Image_coins"), standingGlow, 0, -1);
        mgr().effect->playOn(child("Button_buy"), standingGlow, 2);
    });
    MyUserDefault::setIntegerForKey(user_default_keys::GAME_ZHAICAI_DAY, wallClock().now());
}

// The argument is not read, since the proxy has already put the same state into the cache. The
// gold amount depends on the player's level and is refreshed only here, not after a purchase.
void ActiveZhaocaiView::setData(const ZhaocaiReply&) {
    redraw();
    label("Text_gold").setText(std::to_string(conf().zhaocai->getJb(cache().Player->getLevel())));
}

void ActiveZhaocaiView::redraw() {
    const ZhaocaiReply& state = cache().Zhaocai->getData();
    label("Text_count").setText(std::to_string(state.zCount));
    label("Text_max").setText(fmt::format("/{}", state.maxCount));
    label("Text_batch").setText(tr("ZHAOCAI_BATCH", batchSize()));
    auto& box = child<CheckBox>("CheckBox");
    box.setEnabled(state.zCount > 0);
    // With nothing left the batch is switched off as well, so the box and batch_ cannot disagree.
    if (state.zCount <= 0) {
        box.setSelected(false);
        batch_ = false;
    }
    // The price of the next single purchase, also while the batch is on; buy() works out the total
    // for a batch.
    label("Text_price").setText(std::to_string(zhaocaiPrice(cache().Zhaocai->made(), 1)));
}

void ActiveZhaocaiView::setBatch(bool on) {
    batch_ = on;
    child<CheckBox>("CheckBox").setSelected(on);
}

void ActiveZhaocaiView::askBatch() {
    if (toldToday(user_default_keys::GAME_ZHAICAI_DAY)) return setBatch(true);
    askWithTodayBox(*this, {.key = user_default_keys::GAME_ZHAICAI_DAY,
                            .text = tr("ZHAOCAI10CI", batchSize(), batchSize()),
                            .sure = [this](bool) { setBatch(true); },
                            .cancel = bind([this] { setBatch(true); })});
}

void ActiveZhaocaiView::buy() {
    const ZhaocaiReply& state = cache().Zhaocai->getData();
    if (state.zCount <= 0) {
        if (globals().banshu || globals().g_ios_state == 0) return G_TipsOfstr(tr("TIPS_ZAOCAIOVER"));
        if (conf().Recharge->getVipLimit(cache().Player->getVip(), vipPurchaseCap) == state.maxCount)
            return tell(tr("ACTIVE_DEC1"));
        return recommendVip(tr("TIPS_ZAOCAIOVER"));
    }
    // With the batch on and 7 left this is 7, priced as the seven purchases that follow those
    // already made.
    const int count = batch_ ? batchSize() : 1;
    // A false result ends the tap here, with nothing sent.
    if (!G_BuyAnything(money_type::diamonds, zhaocaiPrice(cache().Zhaocai->made(), count))) return;
    proxy().zhaocai->send116012(count);
}

void ActiveZhaocaiView::updateData(const ZhaocaiBuyReply& reply) {
    redraw();
    mgr().Sound->playViewZhaoCai();
    present(reply.moneyJbCrit);
}

void ActiveZhaocaiView::present(const std::vector<ZhaocaiResult>& results) {
    // An entry for each purchase, and a request makes a batch at most: the entries beyond name none.
    for (size_t i = 0; i < std::min(results.size(), size_t(largestBatch)); ++i) {
        // The results are copied into the timers because the reply may be gone when they fire.
        // Banners start 0.5 s apart and bursts 0.1 s apart: the fourth result has its banner at
        // 1.5 s and its burst at 0.3 s.
        after(0.5 * double(i), [this, result = results[i]] { showBanner(result); });
        after(0.1 * double(i), [this, result = results[i]] { burst(result); });
    }
}

void ActiveZhaocaiView::showBanner(const ZhaocaiResult& result) {
    // Over the bars and the hub, as a toast stands, and placed by its own position alone: in the screen's
    // column, or centred by the layout, that position would only have nudged it, out of the window.
    Node& banner = overScene(Band::toasts).adopt(layout().make("Banner"));
    banner.setPlacement(nullptr);
    banner.child<Label>("Text_gain").setText(tr("ACTIVE_ZHAOCAI", result.value));
    const Size screen = screenSize();
    banner.setPosition({screen.width / 2, screen.height / 2 + 200});
    // Starts invisible for the fade-in. The banner rises for 1 s, stands for 0.5 s and removes
    // itself; it hangs over the scene, not in this view, so nothing here would remove it
    // otherwise.
    banner.setOpacity(0);
    banner.run(act::sequence(
        {act::parallel({act::fadeIn(0.5), act::moveBy(1, {0, 100})}), act::delay(0.5), act::removeSelf()}));
}

void ActiveZhaocaiView::burst(const ZhaocaiResult& result) {
    const Size screen = size();
    const float x = 0.7f * screen.width;
    // Captures by value, since the timers at the end of burst() call it after the local variables
    // are gone.
    const auto goldAt = [this, x, screen] {
        mgr().effect->playEffect({.id = goldBurst, .addTo = this, .x = x, .y = 0.4f * screen.height});
    };
    // Types 2 to 4 have a picture. Any other type plays the gold effect once and stops here; type
    // 3 shows its picture, shakes the screen and plays the gold four times, at 0, 0.25, 0.5 and
    // 0.75 s.
    if (result.type < 2 || result.type > largestPicturedMultiplier) return goldAt();
    // In front of everything, the hub and the bars too.
    Sprite& multiplier = overScene(Band::effects).add<Sprite>(assetAt("font.EQUIPQH", result.type));
    multiplier.setName("Image_multiplier");
    multiplier.setPosition({screen.width * 2 / 3, screen.height / 2});
    multiplier.run(act::sequence(
        {act::parallel({act::scaleTo(0.5, 1.8f), act::moveBy(0.5, {0, 200})}), act::removeSelf()}));
    // The name marks the glow as present, so the bursts of a batch, 0.1 s apart, do not pile up
    // several of them.
    if (!find("effcrit"))
        mgr().effect->playEffect({.id = standingGlow,
                                  .playIndex = 1,
                                  .addTo = this,
                                  .x = x,
                                  .y = 0.38f * screen.height,
                                  .addName = "effcrit"});
    shake();
    for (int i = 0; i < 4; ++i) after(0.25 * i, goldAt);
}

void ActiveZhaocaiView::shake() {
    if (BaseScene* scene = mgr().SceneMgr->getNowShowScene()) {
        Node& root = scene->getRootLayer();
        // The relative steps add up to (2, -10), so the closing moveTo is what brings the layer
        // back to its origin. One shake lasts 0.32 s and those of a batch can overlap; being
        // absolute, the last step still ends at the origin.
        root.run(act::sequence({act::moveBy(0.08, {6, -11}), act::moveBy(0.04, {-9, 10}),
                                act::moveBy(0.04, {3, 1}), act::moveBy(0.04, {6, -11}),
                                act::moveBy(0.04, {-9, 10}), act::moveBy(0.04, {5, -9}),
                                act::moveTo(0.04, {0, 0})}));
    }
    // Ends at scale 1, so repeated shakes do not make the background grow.
    child("Image_bg")
        .run(act::sequence({act::scaleTo(0.16, 1.03f), act::scaleTo(0.08, 1), act::scaleTo(0.04, 1.03f),
                            act::scaleTo(0.04, 1)}));
}

}  // namespace gb
