/*
 * Shows one base in a dialog, either the own one from the world cache or another player's from a
 * server reply. The own_ flag, set first by setData and setData2, decides where the vehicles come
 * from and whether later updates apply. The vehicle panels are made in init, so both must run
 * after it.
 */
#include "features/big_world/base_view.h"

#include "cache/big_world.h"
#include "cache/lineup.h"
#include "cache/player.h"
#include "conf/big_world/big_world.h"
#include "features/big_world/world_map_view.h"
#include "features/common/screen.h"
#include "features/common/title_proxy.h"
#include "features/formation/change_formation_view.h"

namespace gb {

void DWorldPosView::init() {
    vehicles_.emplace(child("Vehicles"), *this, nullptr);
    onTap("Button_change", [] { proxy().Title->reqHeadIcon(); });
    onTap("Button_team", [this] { onbtnTeam(); });
    onTap("Button_air", [this] { onbtnAir(); });
}

void DWorldPosView::setData() {
    BigWorldcache& world = *cache().BigWorld;
    own_ = true;
    shown_ = world.getSelfGrild();
    showImage(shown_.imgId);
    // The own record holds only a grid id here, so the geometry turns it into the coordinates; a
    // reply for another base brings x and y itself.
    const Cell cell = conf().BigWorld->geometry().cellOf(shown_.gridId);
    showCell(cell.x, cell.y);
    label("Text_owner").setText(shown_.showName);
    const std::string& guild = cache().Player->getguildName();
    label("Text_guild").setText(guild.empty() ? tr("GUILD_DEC58") : guild);
    world.getPlanId();
    setPlan();
    drawSquad(child("Squad"), ownSquad());
    setTaks();
}

void DWorldPosView::setTaks() {
    const std::vector<CollectTask>* tasks = cache().BigWorld->getMineTasks();
    // Without a task list the count reads 0.
    label("Text_tasks")
        .setText(fmt::format("{}/{}", tasks ? tasks->size() : 0, conf().BigWorld->mostTasks()));
}

void DWorldPosView::onbtnTeam() {
    mgr().ViewMgr->showView(_viewname::CHANGE_FORMATION).setData(battleCards());
    closeSelfView();
}

void DWorldPosView::setData2(const OtherBaseReply& reply) {
    // This must precede setPlan, which would otherwise use the player's own chosen line.
    own_ = false;
    setPlan(reply.planId, reply.sledId);
    drawSquad(child("Squad"), squadOf(reply.cards));
    showImage(reply.imgId);
    showCell(reply.x, reply.y);
    label("Text_owner").setText(reply.roleName);
    label("Text_guild").setText(reply.guildName.empty() ? tr("GUILD_DEC58") : reply.guildName);
    for (const char* path : {"Button_change", "Button_team", "Button_air", "Row_tasks", "Text_vehicle_title"})
        child(path).setVisible(false);
}

void DWorldPosView::setPlan(std::optional<int> planId, std::optional<int> sledId) {
    BigWorldcache& world = *cache().BigWorld;
    // Another player's base never shows the player's own vehicles.
    if (!own_ && !planId) return;
    // Each id falls back to the cache on its own. For another base the plane line is passed as the
    // chosen one, since the reply's choice is not used here.
    vehicles_->show(planId.value_or(world.getPland()), sledId.value_or(world.getSledId()),
                    own_ ? world.getUseID() : planeLine, own_);
}

void DWorldPosView::updateRole() {
    // The proxy calls this on whichever base is open, so another player's must keep its image.
    if (!own_) return;
    shown_.imgId = cache().BigWorld->getSelfGrild().imgId;
    showImage(shown_.imgId);
}

void DWorldPosView::showImage(int imgId) {
    sprite("Image_base").setImage(baseImagePath(imgId));
}

void DWorldPosView::showCell(int x, int y) {
    label("Text_pos").setText(fmt::format("{},{}", x, y));
}

void DWorldPosView::onbtnAir() {
    openVehicleDialog(vehicles_->chosenLine());
}

}  // namespace gb
