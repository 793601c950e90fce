/*
 * Carries the player to the screens that tables and other features name. G_GoToView checks a
 * jump's names, opens its main target by the target's place in the scene's table, then takes the
 * steps in order, each acting on a view that an earlier one may have opened. Activities and guild
 * screens go through server requests, so these calls return before such a screen is there. Most
 * lookups allow for a view that is not open and then do nothing.
 */
#include "cache/player.h"
#include "conf/activity/activity_ids.h"
#include "features/activity/active_proxy.h"
#include "features/activity/active_view.h"
#include "features/activity/zhaocai_view.h"
#include "features/campaign/copy_view.h"
#include "features/card/level_up_view.h"
#include "features/card/pet_detail_view.h"
#include "features/card/tui_view.h"
#include "features/city/fuben_view.h"
#include "features/city/main_top_layer_view.h"
#include "features/city/notices_view.h"
#include "features/common/screen.h"
#include "features/compose/compose_view.h"
#include "features/contest/contest_winner_set.h"
#include "features/cross/cross_spend_view.h"
#include "features/equipment/equipment_message_view.h"
#include "features/formation/formation_view.h"
#include "features/guild/guild_fb.h"
#include "features/guild/guild_proxy.h"
#include "features/guild/guild_qifu.h"
#include "features/guild/guild_view.h"
#include "features/navigation/navigation.h"
#include "features/player/radio_proxy.h"
#include "features/shop/shop_proxy.h"
#include "features/shop/shop_view.h"
#include "frame/pages.h"

namespace gb {
namespace {

// Targets up to this place in the table are plain tabs; the next place is the activity hub.
constexpr int lastPlainTab = 5;
constexpr int activityTab = 6;
constexpr int guildLevel = 35;
/// The activity ids of the main hub are this plus the jump's argument.
constexpr int firstActivity = 1000;

// Does nothing while the hub is closed, so a step that comes here needs the hub opened before it.
void enterHubTile(int mode) {
    if (FubenView* hub = mgr().ViewMgr->get(_viewname::FUNBENVIEW)) hub->nextStep(mode);
}

void openTab(Pages& scene, int tab, const JumpRecord& jump) {
    // The tab changes first, because the lookups below find the map or the hub only once it is
    // open.
    scene.changePageView(tab);
    CopyView* map = jump.view == _viewname::COPY.key ? mgr().ViewMgr->get(_viewname::COPY) : nullptr;
    if (map && jump.page) map->NextStep(*jump.page);
    // A jump without a page enters the hub with mode 0.
    if (tab == Pages::hubPage) enterHubTile(jump.page.value_or(0));
}

void openTarget(Pages& scene, const JumpRecord& jump) {
    const auto table = scene.getui_Name();
    // Places count from 1: the table's first view gives 1, and a view that is not in it gives the
    // table's size plus 1, which fails the last range check and ends in the log.
    const int page = int(std::ranges::find(table, jump.view) - table.begin()) + 1;
    if (page <= lastPlainTab) {
        openTab(scene, page, jump);
    } else if (page == activityTab) {
        // The first step's argument picks the activity: an argument of 5 opens 1005, and no steps
        // open the gold purchase.
        const int entry =
            jump.steps.empty() ? activity_id::goldPurchase : firstActivity + jump.steps.front().argument;
        openActivity(entry);
    } else if (jump.view == _viewname::GUILD_VIEW.key) {
        constexpr int guildOpensAt = 1;
        if (cache().Player->getLevel() < guildOpensAt) return G_TipsOfstr(tr("GUILD_DEC42", guildOpensAt));
        // The request is followed by a wait for its reply instead of a page change here.
        proxy().guild->sendGuilmsg();
        proxy().guild->waitFor(GuildInfoReply::msgId);
    } else if (page <= std::ssize(table)) {
        // The table's other views open as pages, found by the path behind the jump's key, with
        // page 0 when the jump gives none.
        scene.changeView(jump.page.value_or(0), mgr().ViewMgr->pathOf(jump.view));
    } else {
        log::error("no jump leads to the view \"{}\"", jump.view);
    }
}

/// False when the jump ends here.
bool takeStep(const JumpStep& step) {
    // The key names the screen a step leads to, while the view looked up is the one that must
    // already be open to lead there. If it is closed the step is passed over, and the next one is
    // still taken.
    if (step.key == _viewname::PETDETAIL.key) {
        if (auto* formation = mgr().ViewMgr->get(_viewname::FORMATION)) formation->nextStep();
    } else if (step.key == _viewname::PROMOTE_LV.key) {
        if (auto* detail = mgr().ViewMgr->get(_viewname::PETDETAIL)) detail->nextStep(step.argument);
    } else if (step.key == _viewname::EQUIPMENT_MESSAGE.key) {
        if (auto* formation = mgr().ViewMgr->get(_viewname::FORMATION)) formation->nextStepEquip();
    } else if (step.key == _viewname::ACTIVITYZHAOCAI.key) {
        if (auto* hub = mgr().ViewMgr->get(_viewname::ACTIVITY)) hub->nextStep(activity_id::goldPurchase);
    } else if (step.key == _viewname::GUIILD_QIFU.key || step.key == _viewname::GUILD_FB.key) {
        // Both guild screens need level 35; at 34 the step ends the jump and drops the steps after
        // it.
        if (cache().Player->getLevel() < guildLevel) return false;
        step.key == _viewname::GUIILD_QIFU.key ? proxy().guild->sendQifumsg()
                                               : proxy().guild->sendEnterCopy();
    } else {
        // Any other key is taken as a hub tile, with the argument as its mode.
        enterHubTile(step.argument);
    }
    return true;
}

/// False, with an error in the log, when the jump or one of its steps names no view: such a jump does
/// nothing.
bool namesViews(const JumpRecord& jump) {
    const ViewMgr& views = *mgr().ViewMgr;
    return !views.pathOf(jump.view).empty() &&
           std::ranges::all_of(jump.steps,
                               [&views](const JumpStep& step) { return !views.pathOf(step.key).empty(); });
}

}  // namespace

void G_GoToView(const JumpRecord& jump) {
    // Checked before anything changes, so a jump with a bad name in a late step does not stop
    // halfway.
    if (!namesViews(jump)) return;
    // An open workshop just turns to its compose page; the jump's steps are not taken.
    if (auto* workshop = mgr().ViewMgr->get(_viewname::COMPOSE);
        workshop && jump.view == _viewname::COMPOSE.key)
        return workshop->pagebtninit(ComposeView::composePage);
    G_setMaintopinit();
    if (Pages* scene = pages()) openTarget(*scene, jump);
    for (const JumpStep& step : jump.steps) {
        if (!takeStep(step)) return;
    }
}

void G_GoReCharge(int64_t diamonds) {
    // Stored with the proxy first, since neither way of opening the page below passes the amount
    // on.
    proxy().shop->setmoney(diamonds);
    closeChampionSettings();
    // An open shop turns its page in place, without a page change in the scene.
    if (ShopView* shop = mgr().ViewMgr->get(_viewname::SHOP))
        return shop->initClickPage(ShopView::rechargePage);
    G_setMaintopinit();
    if (Pages* scene = pages()) scene->changeView(ShopView::rechargePage, _viewname::SHOP);
}

void G_GoBuyTili() {
    proxy().Radio->send101006(property_index::TILI);
}

void G_mainView() {
    if (Pages* scene = pages()) scene->changePageView(1);
}

void showLineupRunes() {
    mgr().ViewMgr->closeView(_viewname::CROSS_XIN_DUIHUAN);
    G_mainView();
    // Goes through the main tab first, then to the lineup page, whose formation view is looked up
    // only after the change.
    if (Pages* scene = pages()) scene->changePageView(Pages::lineupPage);
    if (auto* formation = mgr().ViewMgr->get(_viewname::FORMATION)) formation->CallbtnFuben();
}

void openActivity(int id) {
    proxy().Active->reqSwitchState(id);
}

void openLimitedActivity(std::optional<int> id) {
    // Without an id the empty value is passed on together with the hub's switch type.
    proxy().Active->reqSwitchState(id, SwitchType::limitedHub);
}

void openEverySingle() {
    proxy().Active->reqSwitchState(activity_id::everySingle, SwitchType::everySingle);
}

void openRebirth(const ItemRecord& record) {
    mgr().ViewMgr->showView(_viewname::TUIVIEW).setData(record);
}

void openHubMode(int mode) {
    // The hub is opened and its tile entered in one go, so a page change that yields no view
    // enters no tile.
    if (auto* hub = pages()->changeView(Pages::hubPage, _viewname::FUNBENVIEW)) hub->nextStep(mode);
}

void showNotices() {
    mgr().ViewMgr->showView(_viewname::SYS_GONGGAO).setData();
}

void G_setMaintopinit() {
    // Before the top layer exists there are no tabs to reset, and the call does nothing.
    if (auto* top = mgr().ViewMgr->get(_viewname::MAIN_TOP_LAYER)) top->toinitlistbtn();
}

}  // namespace gb
