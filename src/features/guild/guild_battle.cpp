// The replies to the guild dungeon's battles, and the way back from them.

#include "cache/guild.h"
#include "cache/player.h"
#include "conf/guild/guild.h"
#include "features/battle/battle_gateway.h"
#include "features/common/screen.h"
#include "features/guild/guild_fb.h"
#include "features/guild/guild_proxy.h"
#include "features/navigation/navigation.h"
#include "frame/pages.h"

namespace gb {
namespace {

/// The stage's hit points, a try used up and, for a stage that fell, its box and the guild's next stage.
void takeGuildBattle(const GuildFightReply& reply) {
    GuildDungeonRecord* record = cache().Guild->editGuildFbInfo();
    if (!record) return;
    record->maxHp = reply.maxHp;
    record->currHp = reply.currHp;
    record->fbCount = record->fbCount > 0 ? record->fbCount - 1 : 0;
    if (reply.fightReport.win != 1) return;
    const int fought = cache().Guild->oldFbId;
    record->gkAwards[fought] = 1;
    record->fbId = reply.fId;
    if (guild_fb::chapterOfStage(reply.fId) != guild_fb::chapterOfStage(fought)) {
        PlayerCache& player = *cache().Player;
        player._setGongHTongGJLNumber(player.getGongHTongGJLNumber() + 1);
    }
}

/// After a battle won or lost, the stage screen of the chapter that is current now: the next one after its
/// last stage.
void reopenGuildDungeon(bool) {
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

}  // namespace

void GuildProxy::onRGuildFight(GuildFightReply&& reply) {
    switch (reply.status) {
        case status::ok:
            takeGuildBattle(reply);
            return playBattle(std::move(reply), {.back = reopenGuildDungeon});
        case status::bagFull:
            releaseFightFlags();
            return tipFor(reply.status, {{status::bagFull, "NO_ENOUGH_PACK"}});
        // Another member has beaten the stage meanwhile: the screen takes the new one.
        case battle_status::guildStageOver:
            cache().Fight->isClickFight = false;
            G_TipsOfstr(tr("GUILD_DEC59"));
            return sendEnterCopy();
        default:
            cache().Fight->isClickFight = false;
            G_TipsOfstr(tr("SYS_DEC9"));
            sendEnterCopy();
    }
}

}  // namespace gb
