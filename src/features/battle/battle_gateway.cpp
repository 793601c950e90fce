/*
 * Takes a mode's battle reply to the replay. play stores the exit and the reply, then
 * preloadBattle checks the stored record, gathers the effects of its bouts and has them loaded,
 * with enterBattle as the callback that puts the fight on stage. The exit stays in the gateway, so
 * the way back can be asked for later, and the small helpers serve modes whose request failed.
 */
#include "features/battle/battle_gateway.h"

#include "cache/globals.h"
#include "conf/battle/skill.h"
#include "features/battle/fight_scene.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "frame/bone_load_mgr.h"
#include "frame/loading.h"
#include "frame/managers.h"
#include "frame/pages.h"
#include "frame/scene_mgr.h"

namespace gb {
namespace {

void enterBattle() {
    FightScene* scene = mgr().SceneMgr->getAs(_scenename::FIGHT);
    scene && scene->onStage() ? scene->fight() : mgr().SceneMgr->LoadingScene(_scenename::FIGHT);
}

}  // namespace

void tipFor(int code, std::initializer_list<std::pair<int, std::string_view>> tips) {
    // The first pair with this status wins; a status without a pair is only logged.
    for (const auto& [known, key] : tips) {
        if (code == known) return G_TipsOfstr(tr(key));
    }
    log::debug("the battle was refused with {}", code);
}

void reopenPage(const AnyViewName& page) {
    if (!pages()->changeView(0, page.path)) G_mainView();
}

void refuseVideo(int code) {
    code == status::illegal ? G_TipsOfstr(tr("DEC_ERR_60")) : G_TipsError(code);
}

void releaseFightFlags() {
    cache().Fight->isClickFight = false;
    cache().Fight->fightState = fight_state::none;
}

void preloadBattle() {
    // The scripted battle skips the check; any other type must pass isPlayable before effects are
    // loaded.
    const FightType type = cache().Fight->getType();
    if (type != FightType::tutorial && !isPlayable(cache().Fight->getFightReport(), type)) {
        // A damaged record is treated as a battle that failed to start: the player stays where it began.
        log::info("a record of {} bouts is refused", cache().Fight->getFightReport().bouts.size());
        releaseFightFlags();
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
    mgr().BoneLoad->loadCache(effects, static_cast<int>(cache().Fight->getType()), {&mgr(), enterBattle});
}

void BattleGateway::play(BattleReply reply, BattleExit exit) {
    exit_ = std::move(exit);
    // The reply has to be stored first, as preloadBattle takes the type and the bouts from the
    // cache.
    cache().Fight->setData(std::move(reply));
    preloadBattle();
}

void BattleGateway::playTutorial(BattleExit exit) {
    exit_ = std::move(exit);
    globals().fight_guide = true;
    cache().Fight->newerGuideFightData();
    preloadBattle();
}

// The pointer leads into the map: it survives other kinds being added, but a new setReturn for the
// same kind replaces the function behind it.
const std::function<void()>* BattleGateway::returnOf(int kind) const {
    const auto found = returns_.find(kind);
    return found == returns_.end() ? nullptr : &found->second;
}

void playBattle(BattleReply reply, BattleExit exit) {
    proxy().battle->play(std::move(reply), std::move(exit));
}

}  // namespace gb
