// The replies to the cross-server battles and videos, and the ways back from them.

#include "cache/cross.h"
#include "features/battle/battle_gateway.h"
#include "features/common/screen.h"
#include "features/cross/cross2_list_views.h"
#include "features/cross/cross2_main_view.h"
#include "features/cross/cross_bet_view.h"
#include "features/cross/cross_main_view.h"
#include "features/cross/cross_proxy.h"
#include "features/cross/cross_war_view.h"
#include "features/navigation/navigation.h"
#include "frame/loading.h"
#include "frame/pages.h"

namespace gb {
namespace {

/// The ladder, over it the bracket, and over that the games of the match that was watched.
void reopenKingsWarGames(bool won) {
    reopenLadder(won);
    if (!mgr().ViewMgr->get(_viewname::CROSS_WAR_MAIN)) return;
    mgr().ViewMgr->showView(_viewname::CROSS_WIN_WAR).setData(cache().Cross->getWinData());
    const BracketPair& before = cache().Cross->getinbefor();
    mgr().ViewMgr->showView(_viewname::CROSS_VIDEO_TRUE).setPlayerData(before.pair, before.stage);
}

/// The second contest's page, and over it the games of the match or the list of videos that the replay was
/// chosen from.
void reopenSecondContest(bool) {
    CrossCache& cross = *cache().Cross;
    Cross2MainView* page = pages()->changeView(0, _viewname::CROSS_2_MIAN);
    if (!page) return G_mainView();
    page->setData(cross.getWin_2_Data());
    const int tag = cross.getVideo().value_or(replay_return::matchVideos);
    if (tag == replay_return::matchVideos) {
        const BracketPair& before = cross.getinbefor_2();
        return mgr()
            .ViewMgr->showView(_viewname::CROSS_VIDEO_TRUE)
            .setPlayerData(before.pair, before.stage, true);
    }
    Cross2VideoView& videos = mgr().ViewMgr->showView(_viewname::CROSS_2_VIEDO);
    videos.setBtnVisible(page->checkMyself());
    const bool ownGroup = tag == replay_return::videoList + Cross2VideoView::ownGroup;
    videos.initClick(ownGroup ? Cross2VideoView::ownGroup : Cross2VideoView::allGroups);
}

}  // namespace

void reopenLadder(bool) {
    CrossMainView* ladder = pages()->changeView(0, _viewname::CROSS_WAR_MAIN);
    ladder ? ladder->setData(cache().Cross->getKFdata()) : G_mainView();
}

void CrossProxy::onCrossWarCallBack(CrossFightReply&& reply) {
    CrossMainView* ladder = mgr().ViewMgr->get(_viewname::CROSS_WAR_MAIN);
    if (const int refusal = reply.status; refusal != status::ok) {
        if (ladder) ladder->serverCallBack(std::move(reply));
        return G_TipsError(refusal);
    }
    CrossCache& cross = *cache().Cross;
    cross.isDwUp(reply.roleDw);
    cross.resetDjs(reply.fightReport.won());
    if (cross.getlastDjs() && cross.getisDwUp() == tier_change::none)
        cross.setisDwUp(tier_change::seriesOver);
    cross.resetself(reply);
    // The ladder shows the opponent, then plays the battle itself.
    if (ladder) return ladder->serverCallBack(std::move(reply));
    G_Loading(false);
}

void CrossProxy::add_523013(CrossVideoReply&& reply) {
    reply.status == status::ok ? playBattle(std::move(reply), {.back = reopenKingsWarGames})
                               : G_TipsError(reply.status);
}

void CrossProxy::add_523017(CrossFinalVideoReply&& reply) {
    reply.status == status::ok ? playBattle(std::move(reply), {.back = reopenSecondContest})
                               : refuseVideo(reply.status);
}

}  // namespace gb
