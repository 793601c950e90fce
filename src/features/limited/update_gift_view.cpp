/*
 * Shows two recharge gifts whose look follows a state from the server. init() asks for that state
 * and at once fills both panels from the configuration, so the page has its rewards before an
 * answer is there. setData() then starts the countdown and passes each gift's state to showGift(),
 * which decides the picture, the style and the tap of its button. Both the rewards and the states
 * are looked up by gift number, which counts from 1. When the countdown ends, the state is asked
 * for again.
 */
#include "features/limited/update_gift_view.h"

#include "conf/activity/active.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/limited/limited_pages_proxy.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

constexpr int gifts = 2;
constexpr int askState = 0, claimGift = 1;
constexpr const char* claimedFace = "res/views/ui_res/button/btn_17.png";

/// The nodes of a gift: its panel, its items, its button and the button's picture.
struct GiftNodes {
    const char* panel;
    const char* items;
    const char* button;
    const char* picture;
};
// Entry 0 is left empty so that the gift number itself is the index; nodes[0] holds null names and
// must not be used for a lookup.
constexpr GiftNodes nodes[gifts + 1] = {
    {}, {"Panel_2", "Panel_3", "Button_1", "Image_3"}, {"Panel_2_0", "Panel_3_6", "Button_1_3", "Image_3_7"}};

/// The picture of `ACT_UPDATE_BTN` that a gift's button wears in a state.
int pictureOf(int gift, int32_t state) {
    // Both gifts share picture 3 once claimed. Otherwise gift 1 uses 1 or 2 and gift 2 uses 4 or
    // 5, the higher one when claimable: a claimable gift 2 gives 4 + 1 = 5.
    if (state == update_gift::claimed) return 3;
    const int first = gift == 1 ? 1 : 4;
    return state == update_gift::claimable ? first + 1 : first;
}

}  // namespace

void UpdateGift::init() {
    proxy().LimitedPages->send_116209(askState, 0);
    label("Panel_1/Text_6_8").setText(tr("ACTIVE_UPDATE_1"));
    label("Panel_1/Text_6_8_0").setText(tr("ACTIVE_UPDATE_2"));
    label("Panel_1/Text_6_8_0_0").setText("");
    for (int gift = 1; gift <= gifts; ++gift) fillGift(gift);
}

void UpdateGift::fillGift(int gift) {
    const QuotaGiftRow* row = conf().active->update_gift.find(gift);
    const GiftNodes& names = nodes[gift];
    Node& panel = child(names.panel);
    panel.child<Sprite>(names.picture).setImage(assetAt("btn.ACT_UPDATE_BTN", pictureOf(gift, 0)));
    // As long as no state has come, a tap only shows a message; showGift() sets the real action.
    panel.child<Button>(names.button).onTap(bind([] { G_TipsOfstr(tr("ACTIVE_UPDATE_3")); }));
    auto& cells = panel.child<RewardRow>(names.items);
    cells.removeAllChildren();
    // The row of items has been emptied by now, so a gift without a configuration row shows no
    // rewards, while its button and picture are still set.
    if (!row) return;
    // Each gift's label and, as well, its amount in the corner.
    cells.setRewards(row->gifts);
}

void UpdateGift::setData(const UpdateGiftReply& reply) {
    countdown_.start(*this, reply.remainTime,
                     {.show = [this](int64_t seconds) { showTime(seconds); },
                      .ended = [] { proxy().LimitedPages->send_116209(askState, 0); },
                      .atZero = AtZero::askAgain});
    for (int gift = 1; gift <= gifts; ++gift) {
        const auto sign = reply.signMap.find(gift);
        // A gift that the reply leaves out is shown with state 0, the same state fillGift() starts
        // from.
        showGift(gift, sign == reply.signMap.end() ? 0 : sign->second);
    }
}

void UpdateGift::showGift(int gift, int32_t state) {
    const GiftNodes& names = nodes[gift];
    Node& panel = child(names.panel);
    panel.child<Sprite>(names.picture).setImage(assetAt("btn.ACT_UPDATE_BTN", pictureOf(gift, state)));
    Button& button = panel.child<Button>(names.button);
    if (state == update_gift::claimed) {
        button.setFaces({claimedFace});
        button.setEnabled(false);
        // A claimed gift needs no tap action, since its button is disabled.
        return;
    }
    // An earlier call may have disabled the button for a claimed state, so it has to be enabled
    // again here.
    button.setEnabled(true);
    // Gold claims; blue leads away to the recharge page.
    layouts().restyle(button, state == update_gift::claimable ? "primary compact" : "secondary compact");
    if (state == update_gift::claimable)
        button.onTap(bind([gift] { proxy().LimitedPages->send_116209(claimGift, gift); }));
    else
        button.onTap(bind([] { G_GoReCharge(); }));
}

void UpdateGift::showTime(int64_t seconds) {
    const std::string time = G_getLimitTimeStr(seconds);
    label("Panel_1/Text_6_8_0_0").setText(time);
    // The hub shows the same time, but it may not be there, hence the check.
    if (auto* hub = limitedHub()) hub->updateData(time);
}

}  // namespace gb
