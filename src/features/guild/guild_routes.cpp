/*
 * Handlers here take replies from the guild proxy's events and hand them to screens, which are
 * looked up by name when the reply arrives. A null lookup means the screen is not there, and for
 * many replies nothing more happens. The dungeon, dungeon ranking, prayer and shop replies go
 * further and bring up their screen when it is missing. `connectGuildScreens` must run before the
 * first reply, since it makes all the connections.
 */
#include "features/guild/guild_routes.h"

#include "cache/guild.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/guild/guild_fb.h"
#include "features/guild/guild_fb_enter.h"
#include "features/guild/guild_proxy.h"
#include "features/guild/guild_qifu.h"
#include "features/guild/guild_reward_view.h"
#include "features/guild/guild_science.h"
#include "features/guild/guild_shop_view.h"
#include "features/guild/guild_two_rank.h"
#include "features/guild/guild_zhanji_view.h"
#include "features/shop/shop_buy_view.h"
#include "frame/pages.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

constexpr int dungeonRankingTab = 2;

template <class View>
View* open(const ViewName<View>& name) {
    return mgr().ViewMgr->get(name);
}

void dungeonArrived() {
    // An open stage list is refreshed in place and ends the call here, so the map is not brought
    // up over it and no sound plays. A guild with no stored stage passes 0.
    if (auto* stages = open(_viewname::GUILD_FB))
        return stages->setData(cache().Guild->guildFBID.value_or(0));
    mgr().Sound->playViewGonghuiFuben();
    if (auto* map = pages()->changeView(0, _viewname::GUILD_FB_ENTER)) map->setData();
}

// Both dungeon screens carry a dot for the rewards and either may be open, so both are tried.
void redrawRewardDots() {
    if (auto* stages = open(_viewname::GUILD_FB)) stages->setRedPoint();
    if (auto* map = open(_viewname::GUILD_FB_ENTER)) map->setRedPoint();
}

void chapterRewardClaimed(const GuildChapterClaimReply& reply, int row) {
    showClaimedRewards(reply.items, {.countInName = true, .unlessOpen = true});
    redrawRewardDots();
    if (auto* rewards = open(_viewname::GUILD_FB_REWARD)) {
        // The order matters: `setData` rebuilds the rows, and `setDataByidx` then scrolls the
        // rebuilt list to the claimed one.
        rewards->setData();
        rewards->setDataByidx(row);
    }
}

void dungeonRankingArrived(const GuildDungeonRankingReply& reply) {
    GuildTwoRank* ranking = open(_viewname::GUILD_TWO_RABK);
    if (!ranking) {
        ranking = &mgr().ViewMgr->showView(_viewname::GUILD_TWO_RABK);
        // The tab is chosen only when the screen is opened here. A reply that finds it already
        // open fills in the data and leaves the player's current tab alone.
        ranking->pageviewChange(dungeonRankingTab);
    }
    ranking->setData2(reply);
}

void shopArrived() {
    // A shop that is already open is left untouched by this reply. Its rows change through
    // `bought` instead.
    if (open(_viewname::GUILD_SHOP)) return;
    mgr().Sound->playViewGonghuiShangdian();
    GuildShopView* shop = pages()->changeView(0, _viewname::GUILD_SHOP);
    // `changeView` can return null, so the page is tested before it is filled.
    if (!shop) return;
    shop->setData();
    shop->inittableView();
}

void bought(const GuildBuyReply& reply) {
    if (auto* shop = open(_viewname::GUILD_SHOP)) shop->updateData(reply.index, reply);
    if (auto* dialog = open(_viewname::SHOP_BUY)) dialog->onCloseSelfView();
}

}  // namespace

void connectGuildScreens() {
    GuildEvents& events = proxy().guild->events;
    // The owner is the manager and not a view, so the connections do not hang on one screen being
    // open.
    const Owner* owner = &mgr();
    events.dungeonArrived.connect(owner, [](const GuildDungeonReply&) { dungeonArrived(); });
    events.stageBoxClaimed.connect(owner, [](const GuildStageBoxReply& reply) {
        if (auto* stages = open(_viewname::GUILD_FB)) stages->rGetAwardBox(reply);
    });
    // The number of fights left appears on the map and on the stage list, so each is updated if
    // open.
    events.fightsBought.connect(owner, [](const GuildBuyFightReply&) {
        if (auto* map = open(_viewname::GUILD_FB_ENTER)) map->updateFBCount();
        if (auto* stages = open(_viewname::GUILD_FB)) stages->updateFBCount();
    });
    events.chapterRewardsArrived.connect(owner, [](const GuildChapterRewardsReply&) {
        if (auto* rewards = open(_viewname::GUILD_FB_REWARD)) rewards->setData();
    });
    events.chapterRewardClaimed.connect(owner, chapterRewardClaimed);
    events.battleLogArrived.connect(owner, [](const GuildBattleLogReply&) {
        if (auto* log = open(_viewname::GUILD_ZHANJI)) log->setData();
    });
    // Unlike the dungeon ranking, this one only redraws: if the screen has been closed meanwhile,
    // the reply opens nothing.
    events.rankingArrived.connect(owner, [](const GuildRankingReply&, int) {
        if (auto* ranking = open(_viewname::GUILD_TWO_RABK)) ranking->setData1();
    });
    events.dungeonRankingArrived.connect(owner, dungeonRankingArrived);
    events.prayerArrived.connect(owner, [](const GuildPrayerReply&) {
        GuildQifu* prayer = open(_viewname::GUIILD_QIFU);
        (prayer ? *prayer : mgr().ViewMgr->showView(_viewname::GUIILD_QIFU)).setData();
    });
    events.prayed.connect(owner, [](const GuildPrayReply& reply) {
        if (auto* prayer = open(_viewname::GUIILD_QIFU)) prayer->severCallBack(reply);
    });
    events.prayerChestClaimed.connect(owner, [](int threshold) {
        if (auto* prayer = open(_viewname::GUIILD_QIFU)) prayer->setRwardData(threshold);
        if (auto* chest = open(_viewname::GUIILD_REWARAD)) chest->onCloseSelfView();
    });
    events.guildLeft.connect(owner, [] {
        // The two names have different `ViewName` types, so the loop runs over their paths, which
        // share one type.
        for (const std::string_view name : {_viewname::GUIILD_REWARAD.path, _viewname::GUILD_FB_REWARD.path})
            mgr().ViewMgr->closeView(name);
    });
    events.techArrived.connect(owner, [](const GuildTechReply& reply) {
        if (auto* cups = open(_viewname::GUILD_SCIENCE)) cups->setData(reply);
    });
    events.techRecordArrived.connect(owner, [](const GuildTechRecordReply& reply) {
        if (auto* record = open(_viewname::GUILD_TEC_RECORD)) record->setData(reply);
    });
    events.shopArrived.connect(owner, [](const GuildShopReply&) { shopArrived(); });
    events.bought.connect(owner, bought);
}

}  // namespace gb
