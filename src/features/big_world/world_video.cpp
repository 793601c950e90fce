// The replies to the map's videos, and the way back from them.

#include "cache/big_world.h"
#include "features/battle/battle_gateway.h"
#include "features/big_world/big_world_proxy.h"
#include "features/big_world/notice_view.h"
#include "features/big_world/world_map_view.h"
#include "features/common/screen.h"

namespace gb {
namespace {

/// The map, asked for again, under the log that the replay was chosen from, on the same tab.
void reopenWorldLog(bool) {
    reopenPage(_viewname::DWORLD_MAIN);
    proxy().BigWorld->send_128001();
    const BigWorldcache& world = *cache().BigWorld;
    if (const WorldLogReply* log = world.getNotice())
        mgr().ViewMgr->showView(_viewname::DWORLD_NOTICE_MSG).setData(*log, world.getPage());
}

}  // namespace

void BigWorldProxy::add_528012(WorldVideoReply&& reply) {
    reply.status == status::ok ? playBattle(std::move(reply), {.back = reopenWorldLog})
                               : refuseVideo(reply.status);
}

}  // namespace gb
