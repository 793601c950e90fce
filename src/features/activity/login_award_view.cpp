/*
 * Offers one gift for diamonds, tied to the number of login days. The texts, the gift and its
 * price come from two settings and are put up by build before any request goes out, so the view is
 * filled in while the answer is pending. One message serves both purposes, with 0 asking for the
 * state and 1 buying, and setData takes the answer to either: it updates the time, day count and
 * button, and shows rewards if there are some.
 */
#include "features/activity/login_award_view.h"

#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/activity/item_display.h"
#include "conf/sys.h"
#include "features/activity/active_proxy.h"
#include "features/activity/rank_entry_view.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"

namespace gb {
namespace {

namespace sign {
constexpr int notYet = 0;
constexpr int forSale = 1;
}  // namespace sign

constexpr int diamondMoney = 2;

int loginDays() {
    return conf().Sys->getValue("act_seq_login_day").whole();
}

/// {item id, amount, price in diamonds}.
std::vector<int> gift() {
    const ConfValue& value = conf().Sys->getValue("act_seq_login_day_items");
    // A setting that is not a list gives an empty vector, which build turns into a hidden gift
    // panel.
    return value.isList() ? value.wholes() : std::vector<int>{};
}

}  // namespace

void LoginAwardView::init() {
    if (LimitedTitleBar* hub = limitedHub()) hub->updateData("");
    build();
    proxy().Active->send_116185(0);
}

void LoginAwardView::build() {
    label("Text_1").setText(tr("ACTIVE_LOGIN_1"));
    label("Text_days").setText(std::to_string(loginDays()));
    label("Text_2").setText(tr("ACTIVE_LOGIN_2"));
    label("Text_6").setText(tr("ACTIVE_LOGIN_6"));
    label("Text_7").setText(tr("ACTIVE_LOGIN_7"));
    label("Text_3").setText(tr("ACTIVE_LOGIN_3"));
    label("Text_4").setText(tr("ACTIVE_LOGIN_4"));
    label("Text_count").setText(fmt::format("1/{}", loginDays()));
    label("Text_5").setText(tr("ACTIVE_LOGIN_5"));
    const std::vector<int> offer = gift();
    // Each part is read only if the list is long enough. With {501, 2} the gift is two of item 501
    // and the price stays 0; with an empty list the id is 0 and the panel is hidden.
    const int id = !offer.empty() ? offer[0] : 0;
    const int amount = offer.size() > 1 ? offer[1] : 0;
    price_ = offer.size() > 2 ? offer[2] : 0;
    child("Panel_gift").setVisible(id > 0);
    if (id > 0) {
        child<ItemCell>("Cell_gift").setItem(id, amount);
        label("Text_price").setText(fmt::format("x{}", price_));
    }
    child<Button>("Button_buy").setTitle(tr("BUY"));
    onTap("Button_buy", [this] { buy(); });
}

void LoginAwardView::setData(const LoginGiftReply& reply) {
    countdown_.start(*this, reply.remainTime, {.show = showOnHub(G_getLimitTimeStr)});
    // Replaces the 1 that build put there: day 3 with a setting of 7 reads "3/7".
    label("Text_count").setText(fmt::format("{}/{}", reply.day, loginDays()));
    auto& button = child<Button>("Button_buy");
    if (reply.sign == sign::notYet) {
        button.setEnabled(false);
        button.setBright(false);
        // Too early and already bought look alike, except that the latter also changes the title.
        layouts().restyle(button, "disabled");
    } else if (reply.sign != sign::forSale) {
        button.setEnabled(false);
        button.setBright(false);
        layouts().restyle(button, "disabled");
        button.setTitle(tr("JUST_BUY"));
    }
    // Without items the answer only reports the state, so neither the red points nor the pop-up
    // are touched.
    if (reply.itemList.empty()) return;
    cache().Player->mainRedPointsChanged();
    showClaimedRewards(reply.itemList, {.countInName = true, .closeCaption = tr("HSUI_DESC12")});
}

void LoginAwardView::buy() {
    // Having exactly the price is enough. Too few diamonds gives the shortage tip and sends
    // nothing.
    if (cache().Fortune->getZs() < price_) return G_TipsForNoEnough(diamondMoney);
    proxy().Active->send_116185(1);
}

}  // namespace gb
