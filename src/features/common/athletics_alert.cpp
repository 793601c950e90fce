/*
 * Offers further attempts at a mode for diamonds. Each setter turns its mode's `cur` and `max`
 * into the ordinal of the next purchase and the number possible, then hands them to `show`, which
 * fills the labels and ties the buy button.
 */
#include "features/common/athletics_alert.h"

#include "cache/fortune.h"
#include "conf/item.h"
#include "conf/props.h"
#include "features/common/screen.h"

namespace gb {

void AthleticsAlert::init() {
    label("Text_about").setText(globals().g_ios_state == 0 ? tr("ATHLET_DESC14_IOS") : tr("ATHLET_DESC14"));
}

void AthleticsAlert::show(int price, int ordinal, int possible, int attempts, Callback<>::Function purchase) {
    label("Text_price").setNumber(price);
    label("Text_ordinal").setText(fmt::format("{}/{}", ordinal, possible));
    label("Text_attempts").setNumber(attempts);
    // `purchase` runs only when the payment goes through, but the view closes either way.
    onTap("Button_buy", [this, price, purchase = std::move(purchase)] {
        if (G_BuyAnything(money_type::diamonds, price) && purchase) purchase();
        closeSelfView();
    });
}

// Counts attempts, sold five at a time: with a `max` of 20 and a `cur` of 10 this is purchase 3 of
// 4.
void AthleticsAlert::setData(const Offer& offer) {
    constexpr int attempts = 5;
    show(offer.yb, (offer.max - offer.cur) / attempts + 1, offer.max / attempts, attempts, offer.buy);
}

void AthleticsAlert::setGuildFBData(const Offer& offer) {
    show(offer.yb, offer.max - offer.cur + 1, offer.max, 1, offer.buy);
}

void AthleticsAlert::setDayFBData(const Offer& offer) {
    show(offer.yb, offer.cur + 1, offer.max, 1, offer.buy);
}

void AthleticsAlert::setCrossData(const Offer& offer) {
    show(offer.yb, offer.cur + 1, offer.max, conf().Item->getExp(props::crossTicket), offer.buy);
}

void AthleticsAlert::setDsjData(const Offer& offer) {
    show(offer.yb, offer.cur + 1, offer.max, 1, offer.buy);
}

}  // namespace gb
