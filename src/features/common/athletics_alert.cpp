#include "features/common/athletics_alert.h"

#include "cache/fortune.h"
#include "conf/item.h"
#include "conf/props.h"
#include "features/big_world/big_world_proxy.h"
#include "features/common/screen.h"
#include "features/dungeon/day_fuben_proxy.h"
#include "features/guild/guild_proxy.h"
#include "features/player/radio_proxy.h"

namespace gb {

void AthleticsAlert::init() {
    label("Text_about").setText(globals().g_ios_state == 0 ? tr("ATHLET_DESC14_IOS") : tr("ATHLET_DESC14"));
}

void AthleticsAlert::show(int price, int ordinal, int possible, int attempts, Callback<>::Function purchase) {
    label("Text_price").setNumber(price);
    label("Text_ordinal").setText(fmt::format("{}/{}", ordinal, possible));
    label("Text_attempts").setNumber(attempts);
    onTap("Button_buy", [this, price, purchase = std::move(purchase)] {
        if (G_BuyAnything(money_type::diamonds, price)) purchase();
        closeSelfView();
    });
}

void AthleticsAlert::setData(const Offer& offer) {
    constexpr int attempts = 5;
    show(offer.yb, (offer.max - offer.cur) / attempts + 1, offer.max / attempts, attempts,
         [] { proxy().Radio->send101005(property_index::ATHLETICS_COUT, attempts); });
}

void AthleticsAlert::setGuildFBData(const Offer& offer) {
    show(offer.yb, offer.max - offer.cur + 1, offer.max, 1, [] { proxy().guild->sendBuyFight(); });
}

void AthleticsAlert::setDayFBData(const Offer& offer, int fbType) {
    show(offer.yb, offer.cur + 1, offer.max, 1, [fbType] { proxy().DayFuben->send121002(fbType); });
}

void AthleticsAlert::setCrossData(const Offer& offer) {
    show(offer.yb, offer.cur + 1, offer.max, conf().Item->getExp(props::crossTicket),
         [] { proxy().Radio->send101005(property_index::READND_CROSS_COUNT, 0); });
}

void AthleticsAlert::setDsjData(const Offer& offer) {
    show(offer.yb, offer.cur + 1, offer.max, 1, [] { proxy().BigWorld->send_128014(); });
}

}  // namespace gb
