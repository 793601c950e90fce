#include "features/guild/guild_screens.h"

#include "features/city/main_scene.h"
#include "frame/scene_mgr.h"

namespace gb::guild_screens {

void openHall() {}
void redrawHall() {}
void renamed(const GuildRenameReply&) {}
void closeRename() {}
void showGuildList(bool) {}
bool guildListOpen() {
    return false;
}
void redrawGuildRow(int) {}
void closeFounding() {}
void joinedGuild() {}
void showMembers() {}
void showApplicants() {}
void removeApplicant(Id64, int) {}
void removeMember(Id64) {}
void closeAppointment() {}
void showNews() {}
void showJoinSettings(const GuildJoinSettingsReply&) {}
void closeJoinSettings() {}

bool inCity() {
    const MainScene* scene = mainScene();
    return scene && mgr().SceneMgr->getNowShowScene() == scene;
}

void closeAll() {}

}  // namespace gb::guild_screens
