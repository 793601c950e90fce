/*
 * Answers questions about the battle now stored in the fight cache: its ground, its title, how
 * hard it is and how it ends. The answers are worked out afresh from the caches and the config
 * tables and nothing is kept here, so the reply has to be stored before asking. Some switch on the
 * fight type, while the stage helpers yield 0 or null outside the campaign.
 */
#include "features/battle/battle_setting.h"

#include "cache/camp.h"
#include "cache/contest.h"
#include "cache/fight.h"
#include "cache/globals.h"
#include "cache/guild.h"
#include "cache/registry.h"
#include "conf/campaign/copy.h"
#include "conf/campaign/stage_id.h"
#include "conf/card.h"
#include "conf/dungeon/day_fuben.h"
#include "conf/guild/guild.h"
#include "conf/registry.h"
#include "features/battle/battle_gateway.h"
#include "net/proxies.h"

namespace gb {
namespace {

/// A daily dungeon's stage id is its type followed by two digits.
constexpr int stagesPerDungeon = 100;
constexpr int lastStage = 10;
constexpr const char* arenaGround = "texture.pic_map_1";

/// 0 outside the campaign.
int stageId() {
    return column(cache().Fight->getData<StageFightReply>(), &StageFightReply::sId).value_or(0);
}

const StageRow* stageRow() {
    // The id is tested first so that 0 is never looked up.
    return stageId() ? conf().Copy->getFbInfo(stageId()) : nullptr;
}

}  // namespace

std::string battleBackground() {
    switch (cache().Fight->getType()) {
        case FightType::campaign: {
            const auto* chapter = conf().Copy->getChapterInfo(campaign::chapterOf(stageId()));
            return chapter ? mapPicture(chapter->mapid) : arenaGround;
        }
        case FightType::dailyDungeon: {
            // The reply is dereferenced without a test, so this type must have a DungeonFightReply
            // stored. Stage 305 gives 305 / 100 = 3 as the dungeon's type.
            const int stage = cache().Fight->getData<DungeonFightReply>()->sId;
            const std::string& map = conf().DayFuben->getMap(stage / stagesPerDungeon);
            return map.empty() ? arenaGround : mapPicture(map);
        }
        case FightType::contestVideo: return "texture.chapter_map_5";
        case FightType::guildDungeon: {
            const auto* chapter = conf().guild->getGuildChapter(cache().Guild->guildFBID.value_or(0));
            return chapter && !chapter->mapid.empty() ? mapPicture(chapter->mapid) : arenaGround;
        }
        case FightType::tutorial:
        case FightType::arena:
        case FightType::tower:
        case FightType::worldVideo: return arenaGround;
        default: return "texture.chapter_map_1";
    }
}

bool isHardBattle() {
    // Position 10 in a chapter counts as hard; while the guide flag is set, it decides alone.
    return globals().fight_guide || campaign::positionOf(stageId()) == lastStage;
}

bool isStageBoss(int modelId) {
    const auto* stage = stageRow();
    // boss_id holds card ids, so each is turned into its model before the comparison.
    return stage && std::ranges::any_of(stage->boss_id,
                                        [&](int boss) { return conf().Card->getModel(boss) == modelId; });
}

int recommendedLevel() {
    return stageRow() ? stageRow()->match_level : 0;
}

/// The two players of a tournament video, from the lists it was chosen from.
std::string contestVideoTitle(Id64 videoId) {
    const ContestVideoListReply& lists = cache().Contest->getVideo();
    for (const auto* list : {&lists.videoArrays, &lists.selfVideo}) {
        // videoArrays is searched before selfVideo; a video in neither gives an empty title.
        const auto entry = std::ranges::find(*list, videoId, &ContestVideoEntry::videoId);
        if (entry != list->end()) return entry->roleAName + " VS " + entry->roleBName;
    }
    return {};
}

std::string battleTitle() {
    switch (cache().Fight->getType()) {
        case FightType::arena:
        case FightType::islandRaid:
        case FightType::campVideo:
        case FightType::crossLadder: return cache().Fight->curFightName;
        case FightType::contestVideo: return contestVideoTitle(proxy().battle->getVideoid());
        default: break;
    }
    const auto versus = [](const auto& reply) -> std::string {
        // Chosen at compile time for each reply type: one with atkRoleName must have defRoleName
        // too, and one without it gives an empty title.
        if constexpr (requires { reply.atkRoleName; }) return reply.atkRoleName + " VS " + reply.defRoleName;
        return {};
    };
    return std::visit(versus, cache().Fight->getData());
}

bool endsInVictory() {
    switch (cache().Fight->getType()) {
        // A camp video goes by the camp cache's getSelfWin, not by the record; the cases that
        // return true don't look at the record either.
        case FightType::campVideo: return cache().Camp->getSelfWin();
        case FightType::contestVideo:
        case FightType::crossVideo:
        case FightType::worldBoss:
        case FightType::crossFinalVideo:
        case FightType::worldVideo: return true;
        default: return cache().Fight->getFightReport().won();
    }
}

}  // namespace gb
