/*
 * Holds the dialogs for courage, resets and the end of a climb. offerTowerReset() chooses between
 * the paid or free reset and the VIP prompt, and a confirmed reset leaves a flag in the cache for
 * the main page. The courage dialog only sends a purchase; the main page stores the reply and
 * calls updateYQ().
 */
#include "features/tower/tower_dialogs.h"

#include "cache/copy.h"
#include "cache/fortune.h"
#include "conf/buy_price.h"
#include "conf/sys.h"
#include "engine/base/saturate.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "features/tower/tower_proxy.h"

namespace gb {

void InspireView::init() {
    const ConfValue& offers = conf().Sys->getValue("pata_guts_use");
    // Offers count from 1, and that number is also what the request sends.
    for (int purchase = 1; purchase <= offers.size(); ++purchase) {
        const ConfValue& offer = offers.at(purchase);
        const int cost = offer.at(1).whole();
        Node& panel = child(fmt::format("Offer_{}", purchase));
        // The second and third values are added for the label, so 10 and 0 show +10%.
        panel.child<Label>("Text_gain")
            .setText(fmt::format("+{}%", offer.at(2).whole() + offer.at(3).whole()));
        panel.child<Label>("Text_cost").setText(tr("CLIMB_DESC17", cost));
        panel.child("Button_buy").onTap(bind([purchase, cost] {
            // Courage is read at the tap, not when the dialog opens, so earlier purchases already
            // count.
            if (cache().Copy->towerData.guts < cost) return G_TipsOfstr(tr("CLIMB_TIPS9"));
            proxy().tower->spendCourage(purchase);
        }));
    }
    CheckBox& quiet = child<CheckBox>("CheckBox");
    quiet.setSelected(cache().Copy->isPushInspire);
    // Stored in the cache, where updateTower() reads it to skip this dialog after a win.
    quiet.onChange({this, [](bool ticked) { cache().Copy->isPushInspire = ticked; }});
    onTap("Button_continue", [this] { onCloseSelfView(); });
    updateYQ();
}

void InspireView::updateYQ() {
    label("Text_courage").setNumber(cache().Copy->towerData.guts);
}

void TowerAlert::init() {
    label("Text_ranking").setText(tr("CLIMB_DESC21", tower::rankedPlaces));
}

void TowerPassView::init() {
    onTap("Button_reset", [this] {
        offerTowerReset();
        onCloseSelfView();
    });
}

void TowerRest2View::init() {
    onTap("Button_sure", [this] { confirm(); });
}

void TowerRest2View::setData(int money) {
    price_ = money;
    child("Panel_free").setVisible(money == 0);
    child("Panel_paid").setVisible(money != 0);
    label("Text_price").setNumber(money);
}

void TowerRest2View::confirm() {
    // A price of 0 skips the diamond check. If the check fails, no reset is sent, but the dialog
    // still closes.
    if (price_ <= 0 || G_BuyAnything(money_type::diamonds, price_)) {
        proxy().tower->reset();
        // Makes the main page announce the difficulty when it next takes in a record.
        cache().Copy->resetFlag = true;
    }
    onCloseSelfView();
}

void TowerRestView::init() {
    onTap("Button_recharge", [this] {
        onCloseSelfView();
        G_GoReCharge();
    });
}

void offerTowerReset() {
    const TowerReply& climb = cache().Copy->towerData;
    if (climb.restCount > 0) {
        // The price is that of the next reset: a buyCount of 2 looks up number 3. The saturated
        // sum keeps the largest count from overflowing.
        mgr()
            .ViewMgr->showView(_viewname::TOWER_REST_TIMES)
            .setData(conf().buyprice->getTowerPrice(saturatedSum(climb.buyCount, 1)));
    } else {
        mgr().ViewMgr->showView(_viewname::TOWER_REST_VIP);
    }
}

}  // namespace gb
