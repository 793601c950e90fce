/*
 * Registers the proxy and the screens of the cross-server contests with the game, and passes on
 * news of money, bought counts and shop purchases to them. Each handler looks its screen up by
 * name when the news arrives and skips it when the lookup gives null, so no pointer to a screen is
 * kept between events.
 */
#include "features/cross/cross2_list_views.h"
#include "features/cross/cross2_main_view.h"
#include "features/cross/cross_bet_view.h"
#include "features/cross/cross_machine_view.h"
#include "features/cross/cross_main_view.h"
#include "features/cross/cross_proxy.h"
#include "features/cross/cross_rank_view.h"
#include "features/cross/cross_spend_view.h"
#include "features/cross/cross_war_view.h"
#include "features/player/radio_proxy.h"
#include "features/shop/shop_proxy.h"
#include "frame/game.h"

namespace gb {
namespace {

/// The ladder, the machine and the shop show the cross-server currency, and the ladder the fights to buy.
void followThePlayer(Game& game, RadioProxy& radio) {
    radio.moneyStored.connect(&game, [](const Money& money) {
        // The ladder and the shop are updated only when the message carries moneySh, which is also
        // what makes reading the value valid. The machine is refreshed on every money message.
        if (money.moneySh) {
            if (auto* ladder = mgr().ViewMgr->get(_viewname::CROSS_WAR_MAIN))
                ladder->updateSh(*money.moneySh);
            if (auto* shop = mgr().ViewMgr->get(_viewname::CROSS_SHOP_SH)) shop->updateSh(*money.moneySh);
        }
        if (auto* machine = mgr().ViewMgr->get(_viewname::CROSS_WAR_XIN)) machine->setSh();
    });
    radio.bought.connect(&game, [](const BuyCountReply& reply) {
        auto* ladder = mgr().ViewMgr->get(_viewname::CROSS_WAR_MAIN);
        // Counts of other kinds come through the same signal and are passed over.
        if (ladder && reply.stype == property_index::READND_CROSS_COUNT) ladder->updateBuyCount();
    });
}

}  // namespace

void installCross(Game& game) {
    game.addProxy(proxy().Cross);
    game.addViews(_viewname::CROSS_WAR_MAIN, _viewname::CROSS_WIN_TIPS, _viewname::CROSS_RANK,
                  _viewname::CROSS_VEDIO, _viewname::CROSS_WIN_WAR, _viewname::CROSS_WIN_MOBAO,
                  _viewname::CROSS_WIN_REWARD, _viewname::CROSS_WIN_COMPARE, _viewname::CROSS_WIN_WORD,
                  _viewname::CROSS_VIDEO_TRUE, _viewname::CROSS_WAR_XIN, _viewname::CROSS_XIN_DUIHUAN,
                  _viewname::CROSS_SHOP_SH, _viewname::CROSS_2_MIAN, _viewname::CROSS_2_WINNER,
                  _viewname::CROSS_2_REWARD, _viewname::CROSS_2_GUESS, _viewname::CROSS_2_GROUP,
                  _viewname::CROSS_2_VIEDO);
    proxy().shop->events.bought.connect(&game, [](const ShopPurchase& purchase) {
        // A purchase can be one of several request types; get_if gives null for all but the soul
        // shop's. Its itemId goes to buySuccess, which looks it up as a shop row's id.
        const auto* row = std::get_if<SoulPurchaseRequest>(&purchase);
        if (!row) return;
        if (auto* shop = mgr().ViewMgr->get(_viewname::CROSS_SHOP_SH)) shop->buySuccess(row->itemId);
    });
    // Radio is dereferenced here, and the shop proxy above, so both must exist before this
    // function runs.
    followThePlayer(game, *proxy().Radio);
}

}  // namespace gb
