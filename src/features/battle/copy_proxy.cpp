/*
 * Handles the server's replies for the modes that fight, from the campaign to the world videos. A
 * fight handler first turns away a failed status, usually with a tip, then updates the caches of
 * its mode and passes the reply to playBattle, which stores it and preloads its effects before the
 * scene starts. Two longer exchanges keep state between replies: the arena retry, with its
 * callback and a watch that gives up, and the arena sweep, with sweeping_. Some refusals also
 * release the flags in the fight cache, so that the mode can ask again.
 */
#include "features/battle/copy_proxy.h"

#include "cache/boss.h"
#include "cache/copy.h"
#include "cache/cross.h"
#include "cache/day_fuben.h"
#include "cache/dig.h"
#include "cache/guild.h"
#include "cache/player.h"
#include "conf/battle/skill.h"
#include "conf/dungeon/day_fuben.h"
#include "conf/guild/guild.h"
#include "features/arena/athletics_compare_view.h"
#include "features/arena/athletics_view.h"
#include "features/arena/athletics_wipe_view.h"
#include "features/battle/fight_scene.h"
#include "features/boss/boss_main_view.h"
#include "features/city/fuben_view.h"
#include "features/common/screen.h"
#include "features/cross/cross_main_view.h"
#include "features/guide/guide_mgr.h"
#include "features/guild/guild_proxy.h"
#include "features/island/dig_proxy.h"
#include "features/navigation/navigation.h"
#include "features/tower/climb_tower_view.h"
#include "frame/bone_load_mgr.h"
#include "frame/loading.h"
#include "frame/managers.h"
#include "frame/pages.h"
#include "frame/scene_mgr.h"
#include "frame/sound_mgr.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

constexpr int retrySeconds = 10;

/// Shows the text that `tips` has for a status, if it has one.
void tipFor(int code, std::initializer_list<std::pair<int, std::string_view>> tips) {
    for (const auto& [known, key] : tips) {
        if (code == known) return G_TipsOfstr(tr(key));
    }
    log::debug("the battle was refused with {}", code);
}

void tipIfBagFull(int code) {
    tipFor(code, {{status::bagFull, "NO_ENOUGH_PACK"}});
}

/// The stage's hit points, a try used up and, for a stage that fell, its box and the guild's next stage.
void takeGuildBattle(const GuildFightReply& reply) {
    GuildDungeonRecord* record = cache().Guild->editGuildFbInfo();
    if (!record) return;
    record->maxHp = reply.maxHp;
    record->currHp = reply.currHp;
    record->fbCount = record->fbCount > 0 ? record->fbCount - 1 : 0;
    // A lost battle costs the try and updates the hit points, nothing more.
    if (reply.fightReport.win != 1) return;
    // oldFbId is the stage just fought and reply.fId the one that comes next. The player's number
    // below rises only when the two lie in different chapters, so a stage that falls inside a
    // chapter leaves it alone.
    const int fought = cache().Guild->oldFbId;
    record->gkAwards[fought] = 1;
    record->fbId = reply.fId;
    if (guild_fb::chapterOfStage(reply.fId) != guild_fb::chapterOfStage(fought)) {
        PlayerCache& player = *cache().Player;
        player._setGongHTongGJLNumber(player.getGongHTongGJLNumber() + 1);
    }
}

/// Lets the mode's screen ask again.
void releaseFlags() {
    cache().Fight->isClickFight = false;
    cache().Fight->fightState = fight_state::none;
}

// Shared by the video replies for which the illegal status has a text of its own and other
// refusals go to G_TipsError.
template <class VideoReply>
void playVideo(const VideoReply& reply) {
    if (reply.status == status::ok) return playBattle(reply);
    reply.status == status::illegal ? G_TipsOfstr(tr("DEC_ERR_60")) : G_TipsError(reply.status);
}

void enterBattle() {
    FightScene* scene = mgr().SceneMgr->getAs(_scenename::FIGHT);
    scene && scene->onStage() ? scene->fight() : mgr().SceneMgr->LoadingScene(_scenename::FIGHT);
}

}  // namespace

void preloadBattle() {
    const FightType type = cache().Fight->getType();
    if (type != FightType::tutorial && !isPlayable(cache().Fight->getFightReport(), type)) {
        // A damaged record is treated as a battle that failed to start: the player stays where it began.
        log::info("a record of {} bouts is refused", cache().Fight->getFightReport().bouts.size());
        // No scene follows to take over, so without these two calls the flags would keep what the
        // request had set and the overlay would stay up.
        releaseFlags();
        G_Loading(false);
        return G_TipsOfstr(tr("SYS_DEC9"));
    }
    std::vector<BoutEffects> effects;
    for (const FightBout& bout : cache().Fight->getFightReport().bouts) {
        // A bout whose skill is unknown keeps its place, since some battles preload only their first bouts.
        BoutEffects& effect = effects.emplace_back();
        const SkillRow* skill = conf().Skill->getInfoById(bout.skillId);
        if (!skill) continue;
        effect.attack_effect = skill->attack_effect;
        if (skill->smitten_effect) effect.smitten_effect = skill->smitten_effect->id;
    }
    // enterBattle is handed over as a callback, so code after preloadBattle must not count on the
    // fight being on stage.
    mgr().BoneLoad->loadCache(effects, static_cast<int>(cache().Fight->getType()), {&mgr(), enterBattle});
}

// Returning does not mean that a battle started: a record refused by preloadBattle gives only a
// tip, and the caller carries on all the same.
void playBattle(BattleReply reply) {
    cache().Fight->setData(std::move(reply));
    preloadBattle();
}

void G_EnterNewerFight() {
    globals().fight_guide = true;
    cache().Fight->newerGuideFightData();
    preloadBattle();
}

// A reply reaches its method only if the method is added here. No message number is given, so the
// method's parameter type has to tell which reply it takes.
CopyProxy::CopyProxy() {
    addCampaignHandlers();
    add(&CopyProxy::onRFightResult);
    add(&CopyProxy::onRAthleticsFight);
    add(&CopyProxy::onRAthleticsInfo);
    add(&CopyProxy::onRAthleticsCompare);
    add(&CopyProxy::onRAthleticsAward);
    add(&CopyProxy::onRAthleticsWipe);
    add(&CopyProxy::onRAthleticsCompareDetail);
    add(&CopyProxy::onRTowerFight);
    add(&CopyProxy::onRGuildFight);
    add(&CopyProxy::onRLwdsMsg);
    add(&CopyProxy::onWJmsgCallBack);
    add(&CopyProxy::onWJQdCallBack);
    add(&CopyProxy::onCampCallBack);
    add(&CopyProxy::onDayFubenCallBack);
    add(&CopyProxy::onCrossWarCallBack);
    add(&CopyProxy::add_523013);
    add(&CopyProxy::add_526001);
    add(&CopyProxy::add_523017);
    add(&CopyProxy::add_528012);
}

void CopyProxy::sendLwds(Id64 frId) {
    send(ContestVideoRequest{frId});
    videid_ = frId;
}

void CopyProxy::fightAgain(Callback<std::optional<int>> onFailure) {
    // A second call replaces the waiting callback without running it and starts the count afresh.
    retryFailed_ = std::move(onFailure);
    send(ArenaFightRequest{{.low = static_cast<uint32_t>(cache().Fight->curFightRank)}});
    retryWatch_.cancel();
    // Ticks once a second. The count is shared because the function may be copied and each copy
    // must see the same number: from 10 it reaches 0 at the tenth tick, and a lost connection ends
    // the wait sooner.
    retryWatch_ = scheduler().realTime().every(1, {this, [this, left = std::make_shared<int>(retrySeconds)] {
                                                       if (--*left == 0 || !isConnect())
                                                           endRetry(std::nullopt);
                                                   }});
}

void CopyProxy::endRetry(std::optional<int> code) {
    retryWatch_.cancel();
    // The callback is moved out before it runs, so it may call fightAgain itself without the new
    // callback being lost.
    const auto onFailure = std::exchange(retryFailed_, {});
    // An empty optional differs from ok, so a wait that ran out counts as a failure too.
    if (code != status::ok) onFailure(code);
}

void CopyProxy::compareWithOpponent() {
    send(ArenaCompareRequest{cache().Fight->curFightId});
}

void CopyProxy::onRFightResult(const StageFightReply& reply) {
    if (reply.status != status::ok) {
        releaseFlags();
        return tipIfBagFull(reply.status);
    }
    playBattle(reply);
    // Runs even if the record was refused as damaged: the stage's data follow the server's reply,
    // not the replay.
    cache().Copy->updateData(reply.sId, reply.fightReport.start, reply.maxCount);
    mgr().Guide->continueGuide__({1003, 1013, 1014, 1027, 1028, 1043, 1044, 1051, 1052, 1061});
}

void CopyProxy::onRAthleticsFight(const ArenaFightReply& reply) {
    // Read before endRetry, which empties retryFailed_.
    const bool isRetry = bool(retryFailed_);
    endRetry(reply.status);
    if (reply.status != status::ok) {
        releaseFlags();
        // Once the ranks have changed, the arena is asked for again instead of showing a tip.
        // During a retry the callback has already been told the status, so nothing more is done
        // here.
        if (reply.status == battle_status::arenaRankChanged && !isRetry) return askArena();
        if (!isRetry) tipIfBagFull(reply.status);
        return;
    }
    playBattle(reply);
    cache().Player->_setAthleticsCout(reply.jjcCount);
}

void CopyProxy::onRAthleticsInfo(const ArenaInfoReply& reply) {
    if (reply.status != status::ok) return;
    mgr().Sound->playViewJJC();
    mgr().ViewMgr->showView(_viewname::ATHLETICS).onRAthleticsInfo(reply);
    mgr().ViewMgr->closeView(_viewname::FUNBENVIEW);
}

void CopyProxy::onRAthleticsCompare(const ArenaCompareReply& reply) {
    if (reply.status != status::ok) return;
    if (pages() && mgr().SceneMgr->getNowShowScene() == mgr().SceneMgr->get(_scenename::MAIN)) {
        return mgr().ViewMgr->showView(_viewname::ATHLETICS_COMPARE).setData(reply);
    }
    // From any other scene the city is loaded without its main page and the comparison becomes its
    // page. The reply is captured by copy because the callback may run after this handler has
    // returned.
    mgr().SceneMgr->LoadingScene(
        _scenename::MAIN,
        {.loadMainView = false, .completeCallFun = {&mgr(), [reply] {
                                                        if (auto* compare = pages()->changeView(
                                                                0, _viewname::ATHLETICS_COMPARE))
                                                            compare->setData(reply);
                                                    }}});
}

void CopyProxy::onRAthleticsAward(const ArenaAwardReply&) {}

// sweeping_ alone does not block: it can still be set after the screen was closed, and then a new
// series may start.
void CopyProxy::startSweep(int rank) {
    // A series runs while its first result is awaited and while its screen is open.
    if (sweeping_ && (mgr().ViewMgr->get(_viewname::ATHLETICS_WIPE) || mgr().NetMgr->isWaiting())) return;
    sweeping_ = true;
    cache().Fight->fightState = fight_state::arena;
    sendAndWait(ArenaSweepRequest{{.low = static_cast<uint32_t>(rank)}});
}

void CopyProxy::continueSweep(Id64 target) {
    if (sweeping_) send(ArenaSweepRequest{target});
}

void CopyProxy::onRAthleticsWipe(const ArenaSweepReply& reply) {
    auto* wipe = mgr().ViewMgr->get(_viewname::ATHLETICS_WIPE);
    if (reply.status != status::ok) {
        // Any refusal ends the series, so continueSweep sends nothing after it.
        sweeping_ = false;
        // With no sweep screen open nothing else would let a held level-up through.
        if (!wipe || reply.status == status::bagFull) cache().Fight->fightState = fight_state::none;
        return tipIfBagFull(reply.status);
    }
    // The first result opens the screen, and later ones are passed to the screen already open.
    if (!wipe) {
        wipe = &mgr().ViewMgr->showView(_viewname::ATHLETICS_WIPE);
        wipe->setData(reply.roleId, sweeping_);
    }
    wipe->rWipeInfo(reply);
    if (auto* arena = mgr().ViewMgr->get(_viewname::ATHLETICS)) arena->updatejjcTimes(reply.jjcCount);
}

void CopyProxy::onRAthleticsCompareDetail(const ArenaCardReply& reply) {
    if (reply.status != status::ok) return;
    if (auto* compare = mgr().ViewMgr->get(_viewname::ATHLETICS_COMPARE)) compare->onOtherCard(reply);
}

void CopyProxy::onRTowerFight(const TowerFightReply& reply) {
    // The wish to skip is used up by any reply, a refused one too, so it can't carry over to the
    // next climb.
    const bool skipsReplay = std::exchange(cache().Fight->jumpFight, false);
    if (reply.status != status::ok) {
        if (reply.status == status::bagFull) releaseFlags();
        return tipIfBagFull(reply.status);
    }
    TowerReply& climb = cache().Copy->towerData;
    climb.guts = reply.totalGuts;
    cache().Fight->setData(reply);
    if (skipsReplay) {
        G_Loading(false);
        if (auto* view = mgr().ViewMgr->get(_viewname::CLIMB_TOWER))
            view->updateTower(reply.fightReport.won());
    } else {
        preloadBattle();
    }
    // The player's number is set to 0 once no tries are left, but only while buyCount is above 0.
    if (reply.lastCount <= 0 && climb.buyCount > 0) cache().Player->setTowerNumber(0);
}

void CopyProxy::onRGuildFight(const GuildFightReply& reply) {
    switch (reply.status) {
        case status::ok: takeGuildBattle(reply); return playBattle(reply);
        case status::bagFull: releaseFlags(); return tipIfBagFull(reply.status);
        // Another member has beaten the stage meanwhile: the screen takes the new one.
        case battle_status::guildStageOver:
            cache().Fight->isClickFight = false;
            G_TipsOfstr(tr("GUILD_DEC59"));
            return proxy().guild->sendEnterCopy();
        default:
            cache().Fight->isClickFight = false;
            G_TipsOfstr(tr("SYS_DEC9"));
            proxy().guild->sendEnterCopy();
    }
}

void CopyProxy::onRLwdsMsg(const ContestVideoReply& reply) {
    if (reply.status == status::ok) return playBattle(reply);
    tipFor(reply.status, {{battle_status::noSuchRecord, "CONTEST_DEC15"}});
}

void CopyProxy::onWJmsgCallBack(const IslandGuardFightReply& reply) {
    if (reply.status != status::ok)
        return tipFor(reply.status, {{battle_status::noSuchRecord, "CONTEST_DEC15"}});
    // Only a win moves the counter here, while a raid takes one off whatever its outcome.
    if (reply.fightReport.won()) changeDigCounter(1);
    playBattle(reply);
}

void CopyProxy::onWJQdCallBack(const IslandRaidReply& reply) {
    if (reply.status != status::ok) {
        return tipFor(reply.status, {{status::bagFull, "NO_ENOUGH_PACK"},
                                     {battle_status::noRaidsLeft, "DEC_ERR_10"},
                                     {battle_status::islandProtected, "DEC_ERR_20"},
                                     {battle_status::islandGone, "DEC_ERR_03"},
                                     {battle_status::islandPlundered, "DEC_ERR_22"}});
    }
    changeDigCounter(-1);
    cache().Dig->setQdCount();
    playBattle(reply);
}

void CopyProxy::onCampCallBack(const CampVideoReply& reply) {
    if (reply.status == status::ok) return playBattle(reply);
    tipFor(reply.status,
           {{status::bagFull, "NO_ENOUGH_PACK"}, {battle_status::campRecordGone, "DEC_ERR_60"}});
}

void CopyProxy::onDayFubenCallBack(const DungeonFightReply& reply) {
    if (reply.status != status::ok) {
        return tipFor(reply.status,
                      {{status::bagFull, "NO_ENOUGH_PACK"}, {battle_status::noDungeonTries, "DEC_NEW_33"}});
    }
    PlayerCache& player = *cache().Player;
    // A defeat costs no try, and the number stops at 0.
    if (reply.fightReport.won()) player._setDayFubenNumber(std::max(0, player.getDayFubenNumber() - 1));
    cache().DayFuben->setplayCount(reply.sId / DungeonRow::stagesPerId, reply.playCount);
    playBattle(reply);
}

void CopyProxy::onCrossWarCallBack(const CrossFightReply& reply) {
    CrossMainView* ladder = mgr().ViewMgr->get(_viewname::CROSS_WAR_MAIN);
    if (reply.status != status::ok) {
        if (ladder) ladder->serverCallBack(reply);
        return G_TipsError(reply.status);
    }
    CrossCache& cross = *cache().Cross;
    // These two calls come before the test below, which reads getlastDjs and getisDwUp. A tier
    // change keeps its own mark; seriesOver is set only where there was none.
    cross.isDwUp(reply.roleDw);
    cross.resetDjs(reply.fightReport.won());
    if (cross.getlastDjs() && cross.getisDwUp() == tier_change::none)
        cross.setisDwUp(tier_change::seriesOver);
    cross.resetself(reply);
    // The ladder shows the opponent, then plays the battle itself.
    if (ladder) return ladder->serverCallBack(reply);
    // With the ladder closed nothing is played: the cross cache is up to date and only the overlay
    // has to go.
    G_Loading(false);
}

void CopyProxy::add_523013(const CrossVideoReply& reply) {
    reply.status == status::ok ? playBattle(reply) : G_TipsError(reply.status);
}

void CopyProxy::add_526001(const BossFightReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Once the boss screen is closed the result is dropped before it reaches the caches, and only
    // the overlay is taken down.
    if (!mgr().ViewMgr->get(_viewname::BOSS_MAIN)) return G_Loading(false);
    cache().Boss->setBossValue(reply);
    cache().Fight->setData(reply);
    // With autoBattle at 0 the fight is played; from 1 on the result is stored but not shown.
    reply.autoBattle < 1 ? preloadBattle() : G_Loading(false);
}

// This video and the world video differ from the cross video above in the illegal status, whose
// text comes from playVideo and not from G_TipsError.
void CopyProxy::add_523017(const CrossFinalVideoReply& reply) {
    playVideo(reply);
}

void CopyProxy::add_528012(const WorldVideoReply& reply) {
    playVideo(reply);
}

}  // namespace gb
