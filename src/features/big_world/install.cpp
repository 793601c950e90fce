/*
 * Registers the big world's proxy and views with the game, then connects three signals of other
 * proxies to views of the map. The handlers look their view up when the signal fires, so a signal
 * that comes while the view is closed does nothing.
 */
#include "features/big_world/base_image_view.h"
#include "features/big_world/base_view.h"
#include "features/big_world/big_world_proxy.h"
#include "features/big_world/boss_views.h"
#include "features/big_world/game_dec_view.h"
#include "features/big_world/march_view.h"
#include "features/big_world/notice_view.h"
#include "features/big_world/point_view.h"
#include "features/big_world/quota_view.h"
#include "features/big_world/task_view.h"
#include "features/big_world/vehicle_view.h"
#include "features/big_world/world_map_view.h"
#include "features/formation/card_proxy.h"
#include "features/player/radio_proxy.h"
#include "frame/game.h"

namespace gb {

void installBigWorld(Game& game) {
    game.addProxy(proxy().BigWorld);
    game.addViews(_viewname::DWORLD_MAIN, _viewname::DWORLD_DEC, _viewname::DWORLD_SKSP,
                  _viewname::DWORLD_SELF, _viewname::DWORLD_ROLE_MSG, _viewname::DWORLD_AIR_MSG,
                  _viewname::DWORLD_BOSS, _viewname::DWORLD_BOSS_TASK, _viewname::DWORLDREWARD,
                  _viewname::DWORLD_NOTICE_MSG, _viewname::DWORLD_MB_SOURE, _viewname::DWORLD_MB_MSG,
                  _viewname::DWORLD_SELF_TOWAR, _viewname::DWORLD_TASK);
    // The card proxy here and the radio proxy below are dereferenced at once, so both must exist
    // before this function runs.
    proxy().card->gridClosed.connect(&game, [] {
        if (auto* march = mgr().ViewMgr->get(_viewname::DWORLD_SELF_TOWAR)) march->setbattonwar();
    });
    RadioProxy& radio = *proxy().Radio;
    // Which properties were stored does not matter here: each signal has the map refresh its red
    // point.
    radio.propertiesStored.connect(&game, [](const PropertyMap&) {
        if (auto* map = mgr().ViewMgr->get(_viewname::DWORLD_MAIN)) map->setRedPoint();
    });
    radio.moneyStored.connect(&game, [](const Money&) {
        if (auto* map = mgr().ViewMgr->get(_viewname::DWORLD_MAIN)) map->updateMoney();
    });
}

}  // namespace gb
