/*
 * Sends the activity requests and passes each reply on to the screen it concerns. A switch request
 * first notes where to go, and its reply then either opens one of the two hubs or only stores the
 * switches in the cache. The other replies mostly update a view that is already there and do
 * nothing more when it is not, while errors become a toast. Some successful claims also step down
 * a counter in the player cache, whether or not their view is there.
 */
#include "features/activity/active_proxy.h"

#include "cache/activity.h"
#include "conf/activity/activity_ids.h"
#include "features/activity/active_view.h"
#include "features/activity/expansion_view.h"
#include "features/activity/juexing_award_view.h"
#include "features/activity/login_award_view.h"
#include "features/activity/lucky_bags_view.h"
#include "features/activity/month_card_view.h"
#include "features/activity/rank_entry_view.h"
#include "features/activity/touzi_view.h"
#include "features/activity/year_celebrate_view.h"
#include "features/common/activity_parts.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/common/unlocks.h"
#include "features/navigation/navigation.h"
#include "frame/pages.h"
#include "frame/toast.h"

namespace gb {
namespace {

// The hub numbers are the pages handed to `Pages::changeView`.
constexpr int mainHubPage = 6;
constexpr int limitedHubPage = 20;
constexpr int monthCardsDone = 3;
constexpr int investClaim = 2;
// A refusal that `add_516183` still passes to the shop.
constexpr int yearShopSoldOut = 21050008;

// Gives null both for a failed reply, after showing its error, and when there is no such view, so
// callers need only one test.
template <class View>
View* receiver(const ViewName<View>& name, const Reply& reply) {
    if (reply.status != status::ok) {
        G_TipsError(reply.status);
        return nullptr;
    }
    return mgr().ViewMgr->get(name);
}

// Null when there are no pages, or when the page that comes up is not a `View`.
template <class View>
View* openPage(int page) {
    Pages* scene = pages();
    return scene ? dynamic_cast<View*>(scene->changeView(page)) : nullptr;
}

}  // namespace

// A new reply handler has to be added here too, as nothing else in this class ties a reply to its
// method.
ActiveProxy::ActiveProxy() {
    add(&ActiveProxy::reqSwitchStateCallback);
    add(&ActiveProxy::add_516136);
    add(&ActiveProxy::add_516137);
    add(&ActiveProxy::add_516153);
    add(&ActiveProxy::add_516155);
    add(&ActiveProxy::add_516154);
    add(&ActiveProxy::add_516171);
    add(&ActiveProxy::add_516177);
    add(&ActiveProxy::add_516179);
    add(&ActiveProxy::add_516182);
    add(&ActiveProxy::add_516183);
    add(&ActiveProxy::add_516184);
    add(&ActiveProxy::add_516185);
}

// The reply handler is not given the request, so the target and the type are kept here before
// sending.
void ActiveProxy::reqSwitchState(std::optional<int> jumpId, SwitchType type) {
    jumpId_ = jumpId;
    actType_ = type;
    sendAndWait(ActivitySwitchRequest{int32_t(type)});
}

// Unlike the other handlers it drops a failed reply without a toast. Each case returns, so the log
// line is reached only by a type that has no case.
void ActiveProxy::reqSwitchStateCallback(const ActivitySwitchReply& reply) {
    if (reply.status != status::ok) return;
    switch (actType_) {
        case SwitchType::mainHub: return openMainHub(reply);
        case SwitchType::login: return cache().Active->keepData(reply);
        case SwitchType::limitedHub:
        case SwitchType::everySingle: return openLimitedHub(reply);
    }
    log::error("no branch takes the activity switch of type {}", int(actType_));
}

// Without a jump id nothing opens. Only an activity listed as closed is refused; an id that the
// reply does not mention goes through. The check comes before `openPage`, so a refusal leaves the
// player on the current page.
void ActiveProxy::openMainHub(const ActivitySwitchReply& reply) {
    if (!jumpId_) return;
    const auto state = reply.acts.find(*jumpId_);
    if (state != reply.acts.end() && state->second == act_switch::closed) return G_TipsOfstr("系统未开放");
    auto* hub = openPage<ActiveView>(mainHubPage);
    if (!hub) return;
    // The hub gets its switches before it steps to the activity, and the page view changes only
    // once both are done.
    hub->setSwitch(reply);
    hub->nextStep(*jumpId_);
    if (Pages* scene = pages()) scene->changePageView(mainHubPage);
}

void ActiveProxy::openLimitedHub(const ActivitySwitchReply& reply) {
    // No tab owns the hub, so none stays lit over it: the city's tab leads back out of it.
    G_setMaintopinit();
    auto* hub = openPage<RichRankEntryView>(limitedHubPage);
    if (!hub) return;
    // With a jump id, both types hand over the switches with `true` and then step to the activity.
    // Without one, only `limitedHub` hands them over, with `false`.
    if (jumpId_) {
        hub->setSwitch(reply, true);
        hub->nextStep(*jumpId_);
    } else if (actType_ == SwitchType::limitedHub) {
        hub->setSwitch(reply, false);
    }
}

// Two views can show the month cards, and each that is there gets the same reply.
void ActiveProxy::add_516136(const MonthCardsReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* page = mgr().ViewMgr->get(_viewname::ACTIVEMONTH)) page->setData(reply);
    if (auto* page = mgr().ViewMgr->get(_viewname::ACT2MONTHCARD)) page->setData(reply);
}

void ActiveProxy::add_516137(const MonthCardClaimReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    G_TipsOfzs(tr("DUI_DEC_81"), reply.gotZs);
    // The counter is left alone at `monthCardsDone`. It is stepped down before the hub sets its
    // red point, so that a mark drawn from it would not lag behind.
    if (cache().Player->getMonth() != monthCardsDone)
        stepDownCounter(&PlayerCache::getMonth, &PlayerCache::_setMonth);
    if (auto* hub = mgr().ViewMgr->get(_viewname::ACTIVITY)) hub->setRedPoint();
    if (auto* page = mgr().ViewMgr->get(_viewname::ACTIVEMONTH)) page->update(reply);
}

void ActiveProxy::add_516153(const LuckyBagOpenReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    stepDownCounter(&PlayerCache::getRichRankNumber, &PlayerCache::_setRichRankNumber);
    if (auto* bags = mgr().ViewMgr->get(_viewname::ACTIVENEWABAG)) bags->setChouData(reply);
}

// This reply brings its view up with `showView`, where the replies for opening and refreshing bags
// only update one that is there.
void ActiveProxy::add_516155(const LuckyBagsReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    mgr().ViewMgr->showView(_viewname::ACTIVENEWABAG).setData(reply);
}

void ActiveProxy::add_516154(const LuckyBagsRefreshReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* bags = mgr().ViewMgr->get(_viewname::ACTIVENEWABAG)) bags->setrefData(reply);
}

// The request comes along because the reply serves both asking and claiming: type 1 leaves the
// counter as it is, type 2 steps it down.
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

// `receiver` does not fit here, since it would stop at the sold-out status. With 21050008 the view
// gets the reply and the toast follows; any other failure ends at the error toast.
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

}  // namespace gb
