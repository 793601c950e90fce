#include "cache/big_world.h"
#include "cache/contest.h"
#include "cache/cross.h"
#include "cache/day_fuben.h"
#include "cache/dig.h"
#include "cache/guild.h"
#include "cache/player.h"
#include "conf/guild/guild.h"
#include "features/arena/athletics_view.h"
#include "features/battle/result_view.h"
#include "features/big_world/big_world_proxy.h"
#include "features/big_world/notice_view.h"
#include "features/boss/boss_main_view.h"
#include "features/camp/camp_proxy.h"
#include "features/campaign/chapter_view.h"
#include "features/campaign/copy_view.h"
#include "features/city/unlocks.h"
#include "features/common/screen.h"
#include "features/contest/contest_proxy.h"
#include "features/contest/contest_video_view.h"
#include "features/contest/contest_view.h"
#include "features/cross/cross2_list_views.h"
#include "features/cross/cross2_main_view.h"
#include "features/cross/cross_bet_view.h"
#include "features/cross/cross_main_view.h"
#include "features/cross/cross_war_view.h"
#include "features/dungeon/day_fuben_view.h"
#include "features/guild/guild_fb.h"
#include "features/island/dig_main_frame.h"
#include "features/island/dig_one_frame.h"
#include "features/island/dig_proxy.h"
#include "features/navigation/navigation.h"
#include "features/player/level_up_view.h"
#include "features/tower/climb_tower_view.h"
#include "frame/pages.h"
#include "frame/scene_mgr.h"

namespace gb {
namespace {

void enterMainScene(Callback<>::Function openPage) {
    mgr().SceneMgr->LoadingScene(_scenename::MAIN,
                                 {.loadMainView = false, .completeCallFun = {&mgr(), std::move(openPage)}});
}

/// Opens a screen as the page, or the city when it can't be opened.
void reopen(std::string_view key) {
    const std::string_view path = mgr().ViewMgr->pathOf(key);
    if (path.empty() || !pages()->changeView(0, path)) G_mainView();
}

/// After a battle won or lost, the stage screen of the chapter that is current now: the next one after its
/// last stage.
void reopenGuildDungeon() {
    if (cache().Player->getGuildId()) {
        const auto* battle = cache().Fight->getData<GuildFightReply>();
        GuildFB* stages = battle ? pages()->changeView(0, _viewname::GUILD_FB) : nullptr;
        if (!stages) return G_mainView();
        const int chapterId = guild_fb::chapterOfStage(battle->fId);
        cache().Guild->guildFBID = chapterId;
        return stages->setData(chapterId);
    }
    G_mainView();
    G_TipsOfstr(tr("GUILD_DEC31"));
}

void reopenDailyDungeon() {
    DayFubenView* page = pages()->changeView(0, _viewname::FUBEN_DAY);
    if (!page) return G_mainView();
    page->setData();
    page->warCallBack(cache().DayFuben->getCurPage());
}

void reopenWorldBoss() {
    BossMainView* page = pages()->changeView(0, _viewname::BOSS_MAIN);
    page ? page->setData() : G_mainView();
}

/// The tournament, and over it the list of videos that the replay was chosen from, as it was.
void reopenContestVideos() {
    ContestView* page = pages()->changeView(0, _viewname::CONTEST_MAIN);
    if (!page) return G_mainView();
    page->setData();
    ContestVideoView& videos = mgr().ViewMgr->showView(_viewname::CONTEST_VIDEO);
    videos.setData(cache().Contest->getVideo());
    const std::string& name = proxy().Contest->getrolename();
    if (name != cache().Player->getName()) videos.setOther(name);
}

/// The map, asked for again, under the log that the replay was chosen from, on the same tab.
void reopenWorldLog() {
    reopen("DWORLD_MAIN");
    proxy().BigWorld->send_128001();
    const BigWorldcache& world = *cache().BigWorld;
    if (const WorldLogReply* log = world.getNotice())
        mgr().ViewMgr->showView(_viewname::DWORLD_NOTICE_MSG).setData(*log, world.getPage());
}

void reopenLadder() {
    CrossMainView* ladder = pages()->changeView(0, _viewname::CROSS_WAR_MAIN);
    ladder ? ladder->setData(cache().Cross->getKFdata()) : G_mainView();
}

/// The ladder, over it the bracket, and over that the games of the match that was watched.
void reopenKingsWarGames() {
    reopenLadder();
    if (!mgr().ViewMgr->get(_viewname::CROSS_WAR_MAIN)) return;
    mgr().ViewMgr->showView(_viewname::CROSS_WIN_WAR).setData(cache().Cross->getWinData());
    const BracketPair& before = cache().Cross->getinbefor();
    mgr().ViewMgr->showView(_viewname::CROSS_VIDEO_TRUE).setPlayerData(before.pair, before.stage);
}

/// The second contest's page, and over it the games of the match or the list of videos that the replay was
/// chosen from.
void reopenSecondContest() {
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

/// The own map; after a won challenge the new island's page, after a lost one the guardian again.
void reopenIslands(bool won) {
    DigMainFrame* map = pages()->changeView(0, _viewname::DIG_MIAN);
    if (!map) return G_mainView();
    DigCache& islands = *cache().Dig;
    const int daoId = islands.getCurDaoId();
    if (won && daoId > 0) islands.insertDao(daoId);
    map->setData(islands.getMainData());
    if (daoId <= 0) return;
    if (won) return proxy().Dig->sendOneMsg({cache().Player->getRoleId(), daoId}, Wait::no);
    mgr()
        .ViewMgr->showView(_viewname::DIG_INNER_MAIN)
        .setData({.daoId = daoId, .state = island_state::nextToUnlock}, true);
}

/// The same target again, in the rob mode.
void reopenRaidTarget() {
    if (!pages()->changeView(0, _viewname::DIG_MIAN)) return G_mainView();
    const IslandsRecord& target = cache().Dig->getOtherMsg();
    proxy().Dig->sendDigMainMsg(
        {.roleId = target.roleId, .roleName = target.roleName, .type = IslandsAsk::chosenTarget});
}

void reopenMode(FightType type, bool won) {
    switch (type) {
        case FightType::tower:
            pages()->changePageView(Pages::hubPage);
            if (auto* view = pages()->changeView(0, _viewname::CLIMB_TOWER)) view->updateTower(won);
            return;
        case FightType::guildDungeon: return reopenGuildDungeon();
        case FightType::contestVideo: return reopenContestVideos();
        case FightType::islandGuard: return reopenIslands(won);
        case FightType::islandRaid: return reopenRaidTarget();
        case FightType::campVideo: reopen("CAMP_MIAN"); return proxy().Camp->send120101(false);
        case FightType::dailyDungeon: return reopenDailyDungeon();
        case FightType::crossLadder: return reopenLadder();
        case FightType::crossVideo: return reopenKingsWarGames();
        case FightType::worldBoss: return reopenWorldBoss();
        case FightType::crossFinalVideo: return reopenSecondContest();
        case FightType::worldVideo: return reopenWorldLog();
        default: return G_mainView();
    }
}

void reopenChapter() {
    pages()->setOnlyPageIndex(CopyView::page);
    ChapterView* chapter = pages()->changeView(CopyView::page, _viewname::COPY_CHAPTER);
    chapter ? chapter->setData(ChapterView::afterBattle) : G_mainView();
}

void reopenArena() {
    pages()->setOnlyPageIndex(Pages::hubPage);
    // Only a battle that the ladder started goes back to it; the ladder outlives the battle scene.
    if (!mgr().ViewMgr->get(_viewname::ATHLETICS)) return G_mainView();
    if (auto* arena = pages()->changeView(0, _viewname::ATHLETICS)) return arena->updateRank();
    G_mainView();
}

}  // namespace

void G_FightFromEnd(int kind) {
    if (kind != fight_state::campaign && kind != fight_state::arena) return;
    enterMainScene([kind] {
        kind == fight_state::campaign ? reopenChapter() : reopenArena();
        if (std::exchange(cache().Fight->fightLevelUp, fight_state::none) > 0) openFunc();
    });
}

void takeExitRoute(bool won) {
    const FightCache& fight = *cache().Fight;
    const FightType type = fight.getType();
    if (type != FightType::campaign && type != FightType::arena)
        return enterMainScene([type, won] { reopenMode(type, won); });
    if (fight.fightLevelUp == fight_state::none) return G_FightFromEnd(static_cast<int>(type));
    // Closing that screen takes the route on.
    if (mgr().ViewMgr->get(_viewname::LEVEL_UP)) return;
    RoleLevelUpView& levelUp = mgr().ViewMgr->showView(_viewname::LEVEL_UP);
    fight.fightLevelParams ? levelUp.updateUi(*fight.fightLevelParams) : levelUp.updateUi();
}

}  // namespace gb
