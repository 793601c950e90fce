/*
 * Fills one dialog with one of several offers: use an item, buy for diamonds, or go to recharge.
 * chooseshow picks the first that applies, while setUseMessage skips the choice and offers a given
 * ticket. Each offer calls showBody first, which resets what an earlier offer changed, and then
 * sets its own texts and button action.
 */
#include "features/player/buy_tili_view.h"

#include "cache/fortune.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "conf/buy_price.h"
#include "conf/item.h"
#include "conf/props.h"
#include "conf/shop/recharge.h"
#include "features/bag/pack_proxy.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "features/player/radio_proxy.h"

namespace gb {

void BuyTiliView::init() {
    onTap("Button_cancel", [this] { onCloseSelfView(); });
}

void BuyTiliView::showBody(std::string_view name) {
    for (const char* body : {"Body_use", "Body_buy", "Body_none"}) child(body).setVisible(name == body);
    child("Gain").setVisible(name != "Body_none");
    child("Button_action").setVisible(true);
    child("Button_cancel").setVisible(true);
    // Puts back the default caption, so an offer that wants another must set it after this call.
    button("Button_cancel").setTitle(tr("BUG_DEC_04"));
}

void BuyTiliView::showGain(int mId, const std::string& what) {
    child<ItemCell>("Cell").setItem(mId);
    label("Text_gain").setText(fmt::format("{}+{}", what, conf().Item->getExp(mId)));
}

void BuyTiliView::setAction(const std::string& caption, const Callback<>::Function& action) {
    button("Button_action").setTitle(caption);
    // The dialog closes before the action runs, so a screen that the action opens does not come up
    // beneath it.
    onTap("Button_action", [this, action] {
        closeSelfView();
        action();
    });
}

void BuyTiliView::offerUse(const ItemRecord& item, const std::string& caption) {
    showBody("Body_use");
    // The request is built now and captured by value, so the tap does not depend on the item
    // record still being there.
    setAction(caption,
              [request = UseItemRequest{item.index, 1, item.mId}] { proxy().pack->reqGetPack(request); });
}

void BuyTiliView::chooseshow() {
    // The order of PRO_USE_TL is the order of preference: the first item held with an amount above
    // 0 is offered.
    for (const int mId : PRO_USE_TL) {
        const ItemPtr item = cache().Pack->getIteminfoByMid(pack_type::PRO, mId);
        if (!item || item->amount <= 0) continue;
        offerUse(*item, tr("PACK_USE"));
        return showGain(mId, tr("ROLE_BUY_TILI"));
    }
    cache().Player->getTliBuy() > 0 ? offerPurchase() : offerRecharge();
}

void BuyTiliView::offerPurchase() {
    // Prices go by the number of the purchase: after 2 purchases the next is the 3rd. Past the end
    // of the price table the highest price applies.
    const int ordinal = int(cache().Player->getBuycount()) + 1;
    const int price = conf().buyprice->getPrice(ordinal).value_or(conf().buyprice->getPriceMax());
    showBody("Body_buy");
    showGain(PRO_USE_TL[0], tr("ROLE_BUY_TILI"));
    label("Text_price").setNumber(price);
    button("Button_cancel").setTitle(tr("CLOSE"));
    // The purchase is requested only if G_BuyAnything accepts the price; the stamina asked for is
    // what the first item of the list gives.
    setAction(tr("BUY"), [price] {
        if (G_BuyAnything(money_type::diamonds, price))
            proxy().Radio->send101005(property_index::TILI, conf().Item->getExp(PRO_USE_TL[0]));
    });
}

void BuyTiliView::offerRecharge() {
    showBody("Body_none");
    if (globals().banshu) {
        label("Body_none").setText("主人，今日购买次数已达上限");
        button("Button_cancel").setTitle("确 定");
        child("Button_action").setVisible(false);
    } else if (cache().Player->getVip() >= conf().Recharge->getVipcount()) {
        // At the top VIP level a recharge would raise nothing, so one button remains, and its
        // empty action merely closes the dialog.
        label("Body_none").setText(tr("ROLE_BUY_TILI_MAX_VIP"));
        child("Button_cancel").setVisible(false);
        setAction(tr("SURE"), [] {});
    } else {
        setAction(tr("RECHARGE"), [] { G_GoReCharge(); });
    }
}

void BuyTiliView::setUseMessage(const ItemRecord& ticket) {
    // Ticket kinds differ only in their texts: those in PRO_USE_TM get the adventure's, all others
    // the second set.
    const bool adventure = props::isAmong(PRO_USE_TM, ticket.mId);
    offerUse(ticket, tr("BUG_DEC_03"));
    sprite("Image_title").setImage("font.CISHU");
    label("Text_use_1").setText(tr("BUY_DEC1") + conf().Item->getName(ticket.mId));
    label("Text_use_2").setText(adventure ? tr("BUY_DEC2") : tr("BUY_DEC3"));
    showGain(ticket.mId, adventure ? tr("BUY_DEC4") : tr("BUY_DEC5"));
}

}  // namespace gb
