/*
 * Walks the activity hubs by tapping controls by node path, an entry's path ending in its id, and
 * opens a hub first only when its view is not open yet.
 */
#include "support/activity_journey.h"

#include <fmt/core.h>

#include "cache/player.h"
#include "features/activity/active_view.h"
#include "features/activity/rank_entry_view.h"
#include "features/bag/get_item_view.h"

namespace gb {

void ActivityJourney::openHub() {
    tap("MainTopLayerView/Tab_6");
    view(_viewname::ACTIVITY);
}

void ActivityJourney::openEntry(int id) {
    if (!isOpen(_viewname::ACTIVITY)) openHub();
    tap(fmt::format("ActiveView/Entry_{}", id));
    settle();
}

void ActivityJourney::openLimitedEntry(int id) {
    if (!isOpen(_viewname::RANKENTY)) {
        // The find does not wait: when the button is not shown at this moment, the city tab is
        // tapped first to bring it.
        if (!find("MainView/haoLiBtn")) tap("MainTopLayerView/Tab_1");
        tap("MainView/haoLiBtn");
        view(_viewname::RANKENTY);
    }
    tap(fmt::format("RichRankEntryView/Entry_{}", id));
    settle();
}

void ActivityJourney::closeRewards() {
    view(_viewname::PACKGETITEM);
    tap("GetItemView/Button_sure");
}

int ActivityJourney::property(int id) {
    return int(cache().Player->getProperty(id));
}

}  // namespace gb
