/*
 * Takes the server's replies for both lucky-star editions and passes them to the edition's open
 * screen. The two editions' handlers differ only in the view name and the request to repeat, so
 * draws, rankings and boxes each run through one shared template. State replies go to the screen
 * and also renew the player's mark and the activity badges. An accepted draw, praise or box leads
 * to a new state request, whose reply comes back through the state handler, which asks for nothing
 * more.
 */
#include "features/lucky_star/lucky_star_proxy.h"

#include "conf/activity/lucky_star.h"
#include "features/common/activity_parts.h"
#include "features/common/screen.h"
#include "features/lucky_star/lucky_star_mark.h"
#include "features/lucky_star/lucky_star_pages.h"

namespace gb {
namespace {

// Picks the three values that luckyStarMark needs; the edition's table is looked up anew on each
// call.
LuckyStarSettings luckyStarSettings(LuckyStarEdition edition) {
    const LuckyStarTable table = luckyStarTable(*conf().active, edition);
    return {.freeTime = table.freeTime, .praiseLimit = table.praiseLimit, .levelLimit = table.levelLimit};
}

/// The page of a lucky-star edition's tab, while its screen shows that tab.
template <class Page, class View>
Page* luckyStarPage(const ViewName<View>& name, int tab) {
    // Gives null when the screen isn't open, when it shows another tab or when the page is of
    // another type, so callers need a single check.
    const View* view = mgr().ViewMgr->get(name);
    if (!view) return nullptr;
    const auto [shown, page] = view->returnPandC();
    return shown == tab ? dynamic_cast<Page*>(page) : nullptr;
}

template <class View>
void luckyStarDrawn(const ViewName<View>& name, const LuckyStarDrawReply& reply,
                    void (LuckyStarProxy::*askAgain)()) {
    // A refused reply ends here with a tip: the screen is left as it is and no state is asked for.
    if (reply.status != status::ok) return G_TipsError(reply.status);
    View* view = mgr().ViewMgr->get(name);
    if (!view) return;
    // Only the open screen is needed here: on another tab delegate drops the result, yet the state
    // is still asked for.
    view->delegate(reply);
    ((*proxy().luckyStar).*askAgain)();
}

template <class View>
void luckyStarRanked(const ViewName<View>& name, const Reply& reply,
                     const std::vector<LuckyStarRanked>& rankList, void (LuckyStarProxy::*askAgain)()) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    auto* page = luckyStarPage<LuckyStarView_rank>(name, LuckyStarView::rank);
    if (!page) return;
    page->setRank(rankList);
    // Null for a plain ranking reply; a praise passes its edition's state request.
    if (askAgain) ((*proxy().luckyStar).*askAgain)();
}

template <class View>
void luckyStarBoxOpened(const ViewName<View>& name, const LuckyStarBoxReply& reply,
                        void (LuckyStarProxy::*askAgain)()) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Unlike a draw, a box reply that finds the dial gone is dropped whole, without a new state
    // request.
    auto* page = luckyStarPage<LuckyStarView_dial>(name, LuckyStarView::dial);
    if (!page) return;
    page->updateBoxes(reply);
    ((*proxy().luckyStar).*askAgain)();
}

}  // namespace

// Registers the first edition's five handlers, then the second's in the same order: state, draw,
// ranking, praise, box.
LuckyStarProxy::LuckyStarProxy() {
    add(&LuckyStarProxy::add_516172);
    add(&LuckyStarProxy::add_516173);
    add(&LuckyStarProxy::add_516174);
    add(&LuckyStarProxy::add_516175);
    add(&LuckyStarProxy::add_516176);
    add(&LuckyStarProxy::add_516202);
    add(&LuckyStarProxy::add_516203);
    add(&LuckyStarProxy::add_516204);
    add(&LuckyStarProxy::add_516205);
    add(&LuckyStarProxy::add_516206);
}

void LuckyStarProxy::add_516172(const LuckyStarReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The screen is optional: while it is closed, the mark and the badges are still renewed.
    if (auto* view = mgr().ViewMgr->get(_viewname::LUCKY_STAR_VIEW)) view->keepData(reply);
    const int level = cache().Player->getLevel();
    cache().Player->setLuckyStar(luckyStarMark(reply, luckyStarSettings(LuckyStarEdition::first), level));
    refreshActivityBadges();
}

void LuckyStarProxy::add_516202(const LuckyStar2Reply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The second edition's reply passes as a LuckyStarReply, so one keepData serves both screens;
    // the marks are stored apart.
    if (auto* view = mgr().ViewMgr->get(_viewname::LUCKY_STAR_VIEW2)) view->keepData(reply);
    const int level = cache().Player->getLevel();
    cache().Player->setLuckyStar2(luckyStarMark(reply, luckyStarSettings(LuckyStarEdition::second), level));
    refreshActivityBadges();
}

// After a draw, a praise or a box the screen asks for its state again, while the reply had a page to go to.

void LuckyStarProxy::add_516173(const LuckyStarDrawReply& reply) {
    luckyStarDrawn(_viewname::LUCKY_STAR_VIEW, reply, &LuckyStarProxy::send_116172);
}

void LuckyStarProxy::add_516174(const LuckyStarRankReply& reply) {
    luckyStarRanked(_viewname::LUCKY_STAR_VIEW, reply, reply.rankList, nullptr);
}

void LuckyStarProxy::add_516175(const LuckyStarPraiseReply& reply) {
    luckyStarRanked(_viewname::LUCKY_STAR_VIEW, reply, reply.rankList, &LuckyStarProxy::send_116172);
}

void LuckyStarProxy::add_516176(const LuckyStarBoxReply& reply) {
    luckyStarBoxOpened(_viewname::LUCKY_STAR_VIEW, reply, &LuckyStarProxy::send_116172);
}

void LuckyStarProxy::add_516203(const LuckyStar2DrawReply& reply) {
    luckyStarDrawn(_viewname::LUCKY_STAR_VIEW2, reply, &LuckyStarProxy::send_116202);
}

void LuckyStarProxy::add_516204(const LuckyStar2RankReply& reply) {
    luckyStarRanked(_viewname::LUCKY_STAR_VIEW2, reply, reply.rankList, nullptr);
}

void LuckyStarProxy::add_516205(const LuckyStar2PraiseReply& reply) {
    luckyStarRanked(_viewname::LUCKY_STAR_VIEW2, reply, reply.rankList, &LuckyStarProxy::send_116202);
}

void LuckyStarProxy::add_516206(const LuckyStar2BoxReply& reply) {
    luckyStarBoxOpened(_viewname::LUCKY_STAR_VIEW2, reply, &LuckyStarProxy::send_116202);
}

}  // namespace gb
