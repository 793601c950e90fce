/*
 * Sends the tournament's requests and turns each reply into cached data and then into a change on
 * screen. The constructor registers the handlers. Those shown drop a reply whose status they do
 * not accept, store what later screens need, and only then open or redraw a view, because views
 * such as the group's read the cache while drawing. The page, video name and shop of the last
 * request are kept in members, since the handlers need them when the reply arrives.
 */
#include "features/contest/contest_proxy.h"

#include "cache/contest.h"
#include "cache/player.h"
#include "features/arena/athletics_compare_view.h"
#include "features/common/screen.h"
#include "features/contest/contest_compare_view.h"
#include "features/contest/contest_group_view.h"
#include "features/contest/contest_shop_view.h"
#include "features/contest/contest_video_view.h"
#include "features/contest/contest_view.h"
#include "features/contest/contest_winner_main.h"
#include "features/contest/contest_winner_rank.h"
#include "features/contest/contest_winner_set.h"
#include "features/navigation/navigation.h"
#include "frame/pages.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

/// The days of like settings; on the last, nothing more is to be set.
constexpr int lastLikeDay = 5;
/// The tips of a refused purchase follow on from this one, shop by shop.
constexpr int shopTipBase = 43;

}  // namespace

// A handler gets its replies only once it is added here, so a new message needs a line in this
// list as well as its method.
ContestProxy::ContestProxy() {
    add(&ContestProxy::onRLwdsMsg);
    add(&ContestProxy::onContest);
    add(&ContestProxy::onGroup);
    add(&ContestProxy::onVideos);
    add(&ContestProxy::onSignUp);
    add(&ContestProxy::onBet);
    add(&ContestProxy::onBetInfo);
    add(&ContestProxy::onRanks);
    add(&ContestProxy::onChampion);
    add(&ContestProxy::onLikeSettings);
    add(&ContestProxy::onLikeSaved);
    add(&ContestProxy::onLike);
    add(&ContestProxy::onShop);
    add(&ContestProxy::onBuy);
    add(&ContestProxy::compareMsgCallBack);
}

void ContestProxy::sendMyGroup(int pageIndex) {
    // Set before the request goes out, because onGroup files the reply under this page.
    groupPage_ = pageIndex;
    // With no page count kept the request goes out unchecked, and a count of 0 stops no page
    // either. With 3 pages kept, page 3 is still asked for and page 4 is not.
    if (const std::optional<int> pages = cache().Contest->getMaxPage()) {
        if (*pages == 1 && pageIndex > 1) return;
        // Past the last page the list simply stops growing.
        if (*pages > 0 && pageIndex > *pages) return;
    }
    sendAndWait(ContestGroupRequest{pageIndex});
}

void ContestProxy::sendVideo(Id64 roleId, std::string name) {
    // onVideos compares this name with the player's own to decide whether the list needs the other
    // player's caption.
    videoName_ = std::move(name);
    sendAndWait(ContestVideoListRequest{roleId});
}

void ContestProxy::sendShopMsg(int shopId) {
    // onBuy builds the tip of a refused purchase from this id, so it follows the shop asked for
    // last.
    shopId_ = shopId;
    sendAndWait(ContestShopRequest{shopId});
}

void ContestProxy::onContest(const ContestReply& reply) {
    if (reply.status != status::ok) return;
    cache().Contest->keepContest(reply);
    // A screen already open is only redrawn. The sound and the page change belong to the first
    // opening, so the repeated requests of the countdown do not replay them. Without pages no view
    // is made, but the record stays in the cache.
    ContestView* view = mgr().ViewMgr->get(_viewname::CONTEST_MAIN);
    if (!view) {
        mgr().Sound->playViewXunshoushidasai();
        if (Pages* scene = pages()) view = scene->changeView(0, _viewname::CONTEST_MAIN);
    }
    if (view) view->setData();
}

void ContestProxy::onGroup(const ContestGroupReply& reply) {
    if (reply.status != status::ok) return;
    cache().Contest->keepGroup(reply, groupPage_);
    // The first page opens the screen; later pages find it open and go through the same setData,
    // which takes the grown list from the cache.
    ContestGroupView* view = mgr().ViewMgr->get(_viewname::CONTEST_GROUP);
    (view ? *view : mgr().ViewMgr->showView(_viewname::CONTEST_GROUP)).setData();
}

void ContestProxy::onVideos(const ContestVideoListReply& reply) {
    if (reply.status != status::ok) return;
    cache().Contest->keepVideo(reply);
    ContestVideoView& view = mgr().ViewMgr->showView(_viewname::CONTEST_VIDEO);
    view.setData(reply);
    // setData comes first and selects a tab; setOther then hides the tabs and shows the caption.
    // The player's own list skips this step and keeps its tabs.
    if (videoName_ != cache().Player->getName()) view.setOther(videoName_);
}

void ContestProxy::onSignUp(const ContestSignUpReply& reply) {
    if (reply.status != status::ok) return;
    // The reply is used for its status alone: the player's counter is cleared and the cached
    // record updated, and update() then redraws the button from that record.
    cache().Player->_setBaoMingNumber(0);
    cache().Contest->updateInfo();
    if (ContestView* view = mgr().ViewMgr->get(_viewname::CONTEST_MAIN)) view->update();
}

void ContestProxy::onBet(const ContestBetReply& reply) {
    // Lack of gold is the one refusal that is told to the player; other failures end silently and
    // leave the comparison open for another try.
    if (reply.status == status::notEnoughGold) return G_TipsOfstr(tr("NO_ENOUGH_JB"));
    if (reply.status != status::ok) return;
    if (ContestCompareView* view = mgr().ViewMgr->get(_viewname::CONTEST_COMPARE)) view->onCloseSelfView();
    G_TipsOfstr(tr("CONTEST_DEC32"));
}

void ContestProxy::onBetInfo(const ContestBetInfoReply& reply) {
    if (reply.status != status::ok) return;
    // Kept even when the comparison is closed; the view is redrawn only if it is still there.
    cache().Contest->keepCaiInfo(reply);
    if (ContestCompareView* view = mgr().ViewMgr->get(_viewname::CONTEST_COMPARE)) view->updateinfo(reply);
}

void ContestProxy::onRanks(const ContestRankReply& reply) {
    if (reply.status != status::ok) return;
    Contest_WinnerRank* view = mgr().ViewMgr->get(_viewname::CONTEST_WIN_RANK);
    (view ? *view : mgr().ViewMgr->showView(_viewname::CONTEST_WIN_RANK)).setData(reply.ranks);
}

void ContestProxy::onChampion(const ChampionReply& reply) {
    // Having no champion is a valid answer, not a failure: the cache records it and the page opens
    // all the same. Any other status than ok leaves the screen as it is.
    if (reply.status == contest_status::noChampion) {
        cache().Contest->keepWinnerNullMsg();
    } else if (reply.status == status::ok) {
        cache().Contest->keepWinnerMsg(reply);
    } else {
        return;
    }
    G_mainView();
    // No tab owns the champion's page, so the city's tab stays free to lead back out of it.
    G_setMaintopinit();
    mgr().Sound->playViewXunshoushizhiwang();
    Pages* scene = pages();
    // Both steps can yield null, without pages or when the change gives no page, and then there is
    // nothing to fill.
    if (auto* page = scene ? scene->changeView(0, _viewname::CONTEST_WIN_MIAN) : nullptr) page->setData();
}

void ContestProxy::onLikeSettings(const LikeSettingsReply& reply) {
    if (reply.status == status::ok) cache().Contest->keepSetMsg(reply);
}

void ContestProxy::onLikeSaved(const SaveLikeReply& reply) {
    if (reply.status != status::ok) return;
    cache().Contest->resetSetMsg(reply);
    // A reply with today at 4 leaves the counter alone; from 5 on it is cleared. This comes before
    // setRedPoint below, so that the page's mark is set after the change.
    if (reply.today >= lastLikeDay) cache().Player->_setWangSetNumber(0);
    G_TipsOfstr(tr("CONTEST_DEC39"));
    mgr().ViewMgr->closeView(_viewname::CONTEST_WIN_SET_SECOND);
    if (auto* settings = mgr().ViewMgr->get(_viewname::CONTEST_WIN_SET)) settings->setData(reply.zanType);
    if (auto* page = mgr().ViewMgr->get(_viewname::CONTEST_WIN_MIAN)) page->setRedPoint();
}

void ContestProxy::onLike(const LikeReply& reply) {
    if (reply.status != status::ok) return;
    cache().Player->_setWangNumber(0);
    // The cache takes the reply whether or not the champion's page is open, so the page is touched
    // only if it exists.
    cache().Contest->resetWinnerMsg(reply);
    if (auto* page = mgr().ViewMgr->get(_viewname::CONTEST_WIN_MIAN)) {
        page->updateinfo(reply);
        page->setRedPoint();
    }
}

void ContestProxy::onShop(const ContestShopReply& reply) {
    if (reply.status != status::ok) return;
    cache().Contest->keepShop(reply);
    mgr().ViewMgr->showView(_viewname::CONTEST_SHOP).setData(reply);
}

void ContestProxy::onBuy(const ContestBuyReply& reply) {
    switch (reply.status) {
        case status::ok:
            // The cache is updated before the view is told, and buySuccess then marks the same
            // good in the view's own copy of the reply.
            cache().Contest->updateBuy(reply.shop_index);
            mgr().ViewMgr->showView(_viewname::CONTEST_SHOP).buySuccess(reply.shop_index);
            return;
        // This status is shared with the champion's reply, but for a purchase it has a tip of its
        // own.
        case contest_status::noChampion: return G_TipsOfstr(tr("DEC_ERR_13"));
        case status::notEnoughBadges: return G_TipsOfstr(tr("NO_ENOUGH_HZ"));
        // Any other refusal gets the tip of the shop asked for last: shop 2 gives 43 + 2, so
        // CONTEST_DEC45.
        default: G_TipsOfstr(tr(fmt::format("CONTEST_DEC{}", shopTipBase + shopId_)));
    }
}

void ContestProxy::compareMsgCallBack(const CompareReply& reply) {
    if (reply.status != status::ok) return log::debug("the comparison was refused with {}", reply.status);
    // The reply goes to every registered receiver, as several screens ask for comparisons through
    // this one message. A refusal is only logged, and no receiver hears of it.
    for (CompareReceiver* receiver : compareReceivers()) receiver->comPareCalllBack(reply);
}

}  // namespace gb
