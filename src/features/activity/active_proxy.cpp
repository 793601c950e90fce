#include "features/activity/active_proxy.h"

#include "cache/activity.h"
#include "conf/activity/activity_ids.h"
#include "conf/activity/lucky_star.h"
#include "conf/sys.h"
#include "features/activity/active_view.h"
#include "features/activity/expansion_view.h"
#include "features/activity/juexing_award_view.h"
#include "features/activity/login_award_view.h"
#include "features/activity/lucky_bags_view.h"
#include "features/activity/lucky_star.h"
#include "features/activity/month_card_view.h"
#include "features/activity/rank_entry_view.h"
#include "features/activity/touzi_view.h"
#include "features/activity/year_celebrate_view.h"
#include "features/common/activity_parts.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/common/unlocks.h"
#include "features/daily_welfare/daily_diamonds_view.h"
#include "features/event_shops/crystal_shop_view.h"
#include "features/event_shops/exchange_view.h"
#include "features/lottery_wheels/active_new_red.h"
#include "features/lucky_star/lucky_star_pages.h"
#include "features/navigation/navigation.h"
#include "features/ranking/rank_level_view.h"
#include "features/ranking/update_gift_view.h"
#include "features/recharge/every_day_single_view.h"
#include "features/recharge/first_recharge_views.h"
#include "features/recharge/unlock_gift_views.h"
#include "frame/pages.h"
#include "frame/toast.h"

namespace gb {
namespace {

namespace act_type {
constexpr int mainHub = 1;
constexpr int login = 2;
constexpr int limitedHub = 3;
constexpr int everySingle = 6;
}  // namespace act_type

constexpr int mainHubPage = 6;
constexpr int limitedHubPage = 20;
constexpr int hundredGiftClaimed = 3;
constexpr int monthCardsDone = 3;
constexpr int investClaim = 2;
constexpr int yearShopSoldOut = 21050008;

template <class View>
View* receiver(const ViewName<View>& name, const Reply& reply) {
    if (reply.status != status::ok) {
        G_TipsError(reply.status);
        return nullptr;
    }
    return mgr().ViewMgr->get(name);
}

LuckyStarSettings luckyStarSettings(LuckyStarEdition edition) {
    const LuckyStarTable table = luckyStarTable(*conf().active, edition);
    return {.freeTime = table.freeTime, .praiseLimit = table.praiseLimit, .levelLimit = table.levelLimit};
}

/// The page of a recharge-to-unlock gift, while it shows that activity.
UnlockGiftScreen* unlockGiftPage(int actId) {
    if (actId == activity_id::unlockGift) return mgr().ViewMgr->get(_viewname::ACTIVE100);
    return mgr().ViewMgr->get(_viewname::ACTIVE100_1);
}

template <class View>
View* openPage(int page) {
    Pages* scene = pages();
    return scene ? dynamic_cast<View*>(scene->changeView(page)) : nullptr;
}

}  // namespace

ActiveProxy::ActiveProxy() {
    add(&ActiveProxy::reqSwitchStateCallback);
    add(&ActiveProxy::add_511006);
    add(&ActiveProxy::add_516136);
    add(&ActiveProxy::add_516137);
    add(&ActiveProxy::add_516151);
    add(&ActiveProxy::add_516152);
    add(&ActiveProxy::add_516153);
    add(&ActiveProxy::add_516155);
    add(&ActiveProxy::add_516161);
    add(&ActiveProxy::add_516209);
    add(&ActiveProxy::add_516154);
    add(&ActiveProxy::add_516160);
    add(&ActiveProxy::add_516172);
    add(&ActiveProxy::add_516173);
    add(&ActiveProxy::add_516174);
    add(&ActiveProxy::add_516175);
    add(&ActiveProxy::add_516176);
    add(&ActiveProxy::add_516202);
    add(&ActiveProxy::add_516203);
    add(&ActiveProxy::add_516204);
    add(&ActiveProxy::add_516205);
    add(&ActiveProxy::add_516206);
    add(&ActiveProxy::add_516178);
    add(&ActiveProxy::add_516180);
    add(&ActiveProxy::add_516181);
    add(&ActiveProxy::add_516146);
    add(&ActiveProxy::add_516171);
    add(&ActiveProxy::add_516177);
    add(&ActiveProxy::add_516179);
    add(&ActiveProxy::add_516182);
    add(&ActiveProxy::add_516183);
    add(&ActiveProxy::add_516184);
    add(&ActiveProxy::add_516185);
    add(&ActiveProxy::add_516186);
    add(&ActiveProxy::add_516194);
}

void ActiveProxy::reqSwitchState(std::optional<int> jumpId, int actType) {
    jumpId_ = jumpId;
    actType_ = actType;
    sendAndWait(ActivitySwitchRequest{actType});
}

void ActiveProxy::reqSwitchStateCallback(const ActivitySwitchReply& reply) {
    if (reply.status != status::ok) return;
    switch (actType_) {
        case act_type::mainHub: return openMainHub(reply);
        case act_type::login: return cache().Active->keepData(reply);
        case act_type::limitedHub:
        case act_type::everySingle: return openLimitedHub(reply);
    }
}

void ActiveProxy::openMainHub(const ActivitySwitchReply& reply) {
    if (!jumpId_) return;
    const auto state = reply.acts.find(*jumpId_);
    if (state != reply.acts.end() && state->second == act_switch::closed) return G_TipsOfstr("系统未开放");
    auto* hub = openPage<ActiveView>(mainHubPage);
    if (!hub) return;
    hub->setSwitch(reply);
    hub->nextStep(*jumpId_);
    if (Pages* scene = pages()) scene->changePageView(mainHubPage);
}

void ActiveProxy::openLimitedHub(const ActivitySwitchReply& reply) {
    // No tab owns the hub, so none stays lit over it: the city's tab leads back out of it.
    G_setMaintopinit();
    auto* hub = openPage<RichRankEntryView>(limitedHubPage);
    if (!hub) return;
    if (jumpId_) {
        hub->setSwitch(reply, true);
        hub->nextStep(*jumpId_);
    } else if (actType_ == act_type::limitedHub) {
        hub->setSwitch(reply, false);
    }
}

void ActiveProxy::add_511006(const FirstChargeOfferReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    mgr().ViewMgr->showView(_viewname::FIRST_CHARGE).setData(reply);
}

void ActiveProxy::add_516136(const MonthCardsReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* page = mgr().ViewMgr->get(_viewname::ACTIVEMONTH)) page->setData(reply);
    if (auto* page = mgr().ViewMgr->get(_viewname::ACT2MONTHCARD)) page->setData(reply);
}

void ActiveProxy::add_516137(const MonthCardClaimReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    G_TipsOfzs(tr("DUI_DEC_81"), reply.gotZs);
    if (cache().Player->getMonth() != monthCardsDone)
        stepDownCounter(&PlayerCache::getMonth, &PlayerCache::_setMonth);
    if (auto* hub = mgr().ViewMgr->get(_viewname::ACTIVITY)) hub->setRedPoint();
    if (auto* page = mgr().ViewMgr->get(_viewname::ACTIVEMONTH)) page->update(reply);
}

void ActiveProxy::add_516151(const HundredGiftReply& reply, const HundredGiftRequest& request) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (UnlockGiftScreen* page = unlockGiftPage(request.actId)) page->setData(reply);
}

void ActiveProxy::add_516152(const HundredGiftClaimReply& reply, const HundredGiftClaimRequest& request) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (UnlockGiftScreen* page = unlockGiftPage(request.actId)) page->update(reply);
    if (request.actId == activity_id::unlockGift) cache().Player->_set100(hundredGiftClaimed);
    stepDownCounter(&PlayerCache::getRichRankNumber, &PlayerCache::_setRichRankNumber);
}

void ActiveProxy::add_516153(const LuckyBagOpenReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    stepDownCounter(&PlayerCache::getRichRankNumber, &PlayerCache::_setRichRankNumber);
    if (auto* bags = mgr().ViewMgr->get(_viewname::ACTIVENEWABAG)) bags->setChouData(reply);
}

void ActiveProxy::add_516155(const LuckyBagsReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    mgr().ViewMgr->showView(_viewname::ACTIVENEWABAG).setData(reply);
}

void ActiveProxy::add_516161(const RedPacketReelsReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    auto* reels = mgr().ViewMgr->get(_viewname::ACTIVENEWARED);
    if (!reels) return;
    stepDownCounter(&PlayerCache::getRichRankNumber, &PlayerCache::_setRichRankNumber);
    reels->setData(reply);
}

void ActiveProxy::add_516209(const UpdateGiftReply& reply) {
    constexpr int claim = 1;
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::UPDATEGIFT)) view->setData(reply);
    if (reply.type != claim) return;
    stepDownCounter(&PlayerCache::getUpdateGift, &PlayerCache::_setUpdateGift);
    showClaimedRewards(reply.itemList);
}

void ActiveProxy::add_516154(const LuckyBagsRefreshReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* bags = mgr().ViewMgr->get(_viewname::ACTIVENEWABAG)) bags->setrefData(reply);
}

void ActiveProxy::add_516160(const RedPacketRollReply& reply) {
    auto* reels = mgr().ViewMgr->get(_viewname::ACTIVENEWARED);
    if (reply.status != status::ok) {
        G_TipsError(reply.status);
        if (reels) reels->refused();
        return;
    }
    if (reels) reels->setSvrData(reply);
}

void ActiveProxy::add_516172(const LuckyStarReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::LUCKY_STAR_VIEW)) view->keepData(reply);
    const int level = cache().Player->getLevel();
    cache().Player->setLuckyStar(luckyStarMark(reply, luckyStarSettings(LuckyStarEdition::first), level));
    refreshActivityBadges();
}

void ActiveProxy::add_516202(const LuckyStar2Reply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::LUCKY_STAR_VIEW2)) view->keepData(reply);
    const int level = cache().Player->getLevel();
    cache().Player->setLuckyStar2(luckyStarMark(reply, luckyStarSettings(LuckyStarEdition::second), level));
    refreshActivityBadges();
}

namespace {

/// The page of a lucky-star edition's tab, while its screen shows that tab.
template <class Page, class View>
Page* luckyStarPage(const ViewName<View>& name, int tab) {
    const View* view = mgr().ViewMgr->get(name);
    if (!view) return nullptr;
    const auto [shown, page] = view->returnPandC();
    return shown == tab ? dynamic_cast<Page*>(page) : nullptr;
}

template <class View>
void luckyStarDrawn(const ViewName<View>& name, const LuckyStarDrawReply& reply,
                    void (ActiveProxy::*askAgain)()) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    View* view = mgr().ViewMgr->get(name);
    if (!view) return;
    view->delegate(reply);
    ((*proxy().Active).*askAgain)();
}

template <class View>
void luckyStarRanked(const ViewName<View>& name, const Reply& reply,
                     const std::vector<LuckyStarRanked>& rankList, void (ActiveProxy::*askAgain)()) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    auto* page = luckyStarPage<LuckyStarView_rank>(name, LuckyStarView::rank);
    if (!page) return;
    page->setRank(rankList);
    if (askAgain) ((*proxy().Active).*askAgain)();
}

template <class View>
void luckyStarBoxOpened(const ViewName<View>& name, const LuckyStarBoxReply& reply,
                        void (ActiveProxy::*askAgain)()) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    auto* page = luckyStarPage<LuckyStarView_dial>(name, LuckyStarView::dial);
    if (!page) return;
    page->updateBoxes(reply);
    ((*proxy().Active).*askAgain)();
}

}  // namespace

// After a draw, a praise or a box the screen asks for its state again, while the reply had a page to go to.

void ActiveProxy::add_516173(const LuckyStarDrawReply& reply) {
    luckyStarDrawn(_viewname::LUCKY_STAR_VIEW, reply, &ActiveProxy::send_116172);
}

void ActiveProxy::add_516174(const LuckyStarRankReply& reply) {
    luckyStarRanked(_viewname::LUCKY_STAR_VIEW, reply, reply.rankList, nullptr);
}

void ActiveProxy::add_516175(const LuckyStarPraiseReply& reply) {
    luckyStarRanked(_viewname::LUCKY_STAR_VIEW, reply, reply.rankList, &ActiveProxy::send_116172);
}

void ActiveProxy::add_516176(const LuckyStarBoxReply& reply) {
    luckyStarBoxOpened(_viewname::LUCKY_STAR_VIEW, reply, &ActiveProxy::send_116172);
}

void ActiveProxy::add_516203(const LuckyStar2DrawReply& reply) {
    luckyStarDrawn(_viewname::LUCKY_STAR_VIEW2, reply, &ActiveProxy::send_116202);
}

void ActiveProxy::add_516204(const LuckyStar2RankReply& reply) {
    luckyStarRanked(_viewname::LUCKY_STAR_VIEW2, reply, reply.rankList, nullptr);
}

void ActiveProxy::add_516205(const LuckyStar2PraiseReply& reply) {
    luckyStarRanked(_viewname::LUCKY_STAR_VIEW2, reply, reply.rankList, &ActiveProxy::send_116202);
}

void ActiveProxy::add_516206(const LuckyStar2BoxReply& reply) {
    luckyStarBoxOpened(_viewname::LUCKY_STAR_VIEW2, reply, &ActiveProxy::send_116202);
}

void ActiveProxy::add_516178(const EverySingleReply& reply, const EverySingleRequest& request) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* page = mgr().ViewMgr->get(_viewname::ACTIVE_EVERY_SINGLE)) page->add_516178(reply, request);
}

void ActiveProxy::add_516180(const ActivityRankReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::ACTIVE_LEVEL)) view->setData(reply);
    if (auto* hub = mgr().ViewMgr->get(_viewname::ACTIVITY)) hub->setRedPoint();
}

void ActiveProxy::add_516181(const ActivityRankPraiseReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    G_TipsOfzs(tr("ACTIVE_TEXT70"), conf().Sys->getValue("act_level_rank_praise_get_diamond").whole());
    if (auto* view = mgr().ViewMgr->get(_viewname::ACTIVE_LEVEL))
        view->updatePraise(reply.praiseCount, reply.totalPraiseMap);
}

void ActiveProxy::add_516146(const DailyDiamondsReply& reply) {
    if (auto* page = receiver(_viewname::ACTIVETIANZS, reply)) page->setData(reply);
}

void ActiveProxy::add_516171(const InvestPlanReply& reply, const InvestPlanRequest& request) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (request.type == investClaim) stepDownCounter(&PlayerCache::getTouziDay, &PlayerCache::setTouziDay);
    if (auto* view = mgr().ViewMgr->get(_viewname::ACTIVE_TOUZI)) view->setData(reply, request);
}

void ActiveProxy::add_516177(const AwakeningRewardsReply& reply, const AwakeningRewardsRequest& request) {
    if (auto* view = receiver(_viewname::JUEXINAWARD, reply)) view->add_516177(reply, request);
}

void ActiveProxy::add_516179(const ExpansionRewardsReply& reply) {
    if (auto* view = receiver(_viewname::ACTIVE_EXPANSION, reply)) view->add_516179(reply);
}

void ActiveProxy::add_516182(const YearRechargeReply& reply) {
    if (auto* view = receiver(_viewname::ACTIVE_YEAR_CELEB, reply)) view->add_516182(reply);
}

void ActiveProxy::add_516183(const YearShopReply& reply) {
    // A sold-out stock still gives the shop its counts.
    if (reply.status != status::ok && reply.status != yearShopSoldOut) return G_TipsError(reply.status);
    if (auto* view = mgr().ViewMgr->get(_viewname::ACTIVE_YEAR_CELEB)) view->add_516183(reply);
    if (reply.status == yearShopSoldOut) G_TipsOfstr(tr("ACTIVE_EXCHANGE_24"));
}

void ActiveProxy::add_516184(const YearTasksReply& reply) {
    if (auto* view = receiver(_viewname::ACTIVE_YEAR_CELEB, reply)) view->add_516184(reply);
}

void ActiveProxy::add_516185(const LoginGiftReply& reply) {
    if (auto* view = receiver(_viewname::ACTIVE_LOGIN, reply)) view->setData(reply);
}

void ActiveProxy::add_516186(const LimitedExchangeReply& reply) {
    if (auto* page = receiver(_viewname::ACTIVE_EXHANGE, reply)) page->add_516186(reply);
}

void ActiveProxy::add_516194(const CrystalShopReply& reply) {
    if (reply.status == crystal_shop::over) {
        G_mainView();
        return G_TipsOfstr(tr("ACT2_SIGN_DESC3"));
    }
    if (auto* page = receiver(_viewname::CRYSTALSHOPVIEW, reply)) page->add_516194(reply);
}

}  // namespace gb
