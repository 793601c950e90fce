// The replies to the tournament's videos, and the way back from them.

#include "cache/contest.h"
#include "cache/player.h"
#include "features/battle/battle_gateway.h"
#include "features/common/screen.h"
#include "features/contest/contest_proxy.h"
#include "features/contest/contest_video_view.h"
#include "features/contest/contest_view.h"
#include "features/navigation/navigation.h"
#include "frame/pages.h"

namespace gb {
namespace {

/// The tournament, and over it the list of videos that the replay was chosen from, as it was.
void reopenContestVideos(bool) {
    ContestView* page = pages()->changeView(0, _viewname::CONTEST_MAIN);
    if (!page) return G_mainView();
    page->setData();
    ContestVideoView& videos = mgr().ViewMgr->showView(_viewname::CONTEST_VIDEO);
    videos.setData(cache().Contest->getVideo());
    const std::string& name = proxy().Contest->getrolename();
    if (name != cache().Player->getName()) videos.setOther(name);
}

}  // namespace

void ContestProxy::onRLwdsMsg(ContestVideoReply&& reply) {
    if (reply.status == status::ok) return playBattle(std::move(reply), {.back = reopenContestVideos});
    tipFor(reply.status, {{battle_status::noSuchRecord, "CONTEST_DEC15"}});
}

}  // namespace gb
