/*
 * Takes the server's answers about the world boss and passes them on to the cache and the views. A
 * refusal ends in an error tip and leaves the cached boss as it was. The main view draws from the
 * cache, so the cache is written before that view is told to redraw. Rankings and gifts are not
 * cached here but go straight to their dialogs.
 */
#include "features/boss/boss_proxy.h"

#include "cache/boss.h"
#include "features/battle/battle_gateway.h"
#include "features/boss/boss_dialogs.h"
#include "features/boss/boss_main_view.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "frame/loading.h"
#include "frame/pages.h"

namespace gb {

BossProxy::BossProxy() {
    add(&BossProxy::add_526001);
    add(&BossProxy::add_526005);
    add(&BossProxy::add_526002);
    add(&BossProxy::add_526003);
    add(&BossProxy::add_526004);
}

// The purpose is the one given to send_126005. The record is cached for both, but only entering
// may open the page.
void BossProxy::add_526005(const BossStateReply& reply, const Purpose& purpose) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    cache().Boss->setData(reply);
    BossMainView* view = mgr().ViewMgr->get(_viewname::BOSS_MAIN);
    if (!view && purpose == Purpose::enter && pages()) view = pages()->changeView(0, _viewname::BOSS_MAIN);
    if (view) view->setData();
}

void BossProxy::add_526002(const BossAutoReply& reply) {
    reply.status == status::ok ? cache().Boss->setAutoBattle(reply.autoBattle) : G_TipsError(reply.status);
    // Also after a refusal, which takes the player's tick back.
    if (auto* view = mgr().ViewMgr->get(_viewname::BOSS_MAIN)) view->updateUi();
}

void BossProxy::add_526003(const BossRankReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    mgr().ViewMgr->showView(_viewname::BOSS_RANK).setData(reply);
}

void BossProxy::add_526004(const BossInspireReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    mgr().ViewMgr->showView(_viewname::BOSS_GUWU_REWARD).setData(reply.inspireAwards);
    // Stored before the redraw, because updateUi reads the percentage from the cache.
    cache().Boss->setInspirePercent(reply.inspirePercent);
    if (auto* view = mgr().ViewMgr->get(_viewname::BOSS_MAIN)) view->updateUi();
}

void BossProxy::add_526001(BossFightReply&& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The player may have left the page before the answer came; the fight is then dropped, and
    // only the loading display is ended.
    if (!mgr().ViewMgr->get(_viewname::BOSS_MAIN)) return G_Loading(false);
    // Has to come before the reply is moved away below.
    cache().Boss->setBossValue(reply);
    if (reply.autoBattle < 1) {
        return playBattle(std::move(reply), {.back = [](bool) {
                              BossMainView* page = pages()->changeView(0, _viewname::BOSS_MAIN);
                              // The page may fail to open after the battle, in which case the
                              // player lands on the main view.
                              page ? page->setData() : G_mainView();
                          }});
    }
    // An automatic fight is not played: its result is only stored, and the player stays on the
    // page.
    cache().Fight->setData(std::move(reply));
    G_Loading(false);
}

}  // namespace gb
