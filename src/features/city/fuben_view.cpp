/*
 * Lists the game modes as tiles and turns a tap into the request that enters the mode. init()
 * takes the rows from the configuration, drops the withheld ones and builds a tile from each of
 * the rest. A tap passes the row's id to nextStep(), which finds the row again, checks the level
 * and hands over to enterHubMode().
 */
#include "features/city/fuben_view.h"

#include "cache/player.h"
#include "cache/red_points.h"
#include "conf/activity/active.h"
#include "features/arena/arena_proxy.h"
#include "features/big_world/big_world_proxy.h"
#include "features/boss/boss_proxy.h"
#include "features/camp/camp_proxy.h"
#include "features/city/main_scene.h"
#include "features/common/screen.h"
#include "features/common/unlocks.h"
#include "features/contest/contest_proxy.h"
#include "features/cross/cross_proxy.h"
#include "features/dungeon/day_fuben_proxy.h"
#include "features/island/dig_proxy.h"
#include "features/navigation/navigation.h"
#include "features/tower/tower_proxy.h"

namespace gb {
namespace {

constexpr Color lockedTint = Color::hex(0x6c6890);

// These four modes get no tile while g_ios_state is 0. Since they leave rows_ too, nextStep()
// ignores their ids without a message; enterHubMode() does not look at this.
bool isWithheld(const HubRow* row) {
    using namespace hub_mode;
    return globals().g_ios_state == 0 &&
           (row->id == campBattle || row->id == crossLadder || row->id == worldBoss || row->id == bigWorld);
}

}  // namespace

void FubenView::init() {
    rows_ = conf().active->getallFuben();
    std::erase_if(rows_, isWithheld);
    for (const HubRow* row : rows_) addTile(*row);
}

void FubenView::addTile(const HubRow& row) {
    Node& tile = child<ListView>("List").appendRow();
    tile.setName(fmt::format("Tile_{}", row.id));
    tile.child<Sprite>("Image_tile").setImage(fmt::format("res/views/ui_res/bg/{}.png", row.src));
    tile.onTap(bind([this, mode = row.id] { nextStep(mode); }));
    // A mode of level 30 is open at 30 and locked at 29. An open tile gets its red point and
    // returns here, so what follows dresses locked tiles only.
    if (row.lv <= cache().Player->getLevel())
        return GUIButton(tile, {25, 25}).setNumber(red_point::hubMode(row.id));
    tile.child("Lock").setVisible(true);
    tile.child("Image_tile").setColor(lockedTint);
    tile.child<Label>("Text_level").setText(tr("HUB_OPENS_AT", row.lv));
}

void FubenView::nextStep(int mode) {
    const auto found = std::ranges::find(rows_, mode, &HubRow::id);
    if (found == rows_.end()) return;
    const HubRow& row = **found;
    // The level is read again at the tap, so a level gained since the tile was built counts. A
    // row's own text takes precedence; without one, requireLevel() decides.
    if (row.lv > cache().Player->getLevel() && !row.show_tips.empty()) return G_TipsOfstr(row.show_tips);
    if (requireLevel(row.lv)) enterHubMode(mode);
}

void FubenView::onCloseSelfView() {
    G_mainView();
}

void enterHubMode(int mode) {
    switch (mode) {
        case hub_mode::dailyDungeons: return proxy().DayFuben->send121001();
        case hub_mode::worldBoss: return proxy().Boss->send_126005(BossProxy::Purpose::enter);
        case hub_mode::tower: return proxy().tower->askInfo();
        case hub_mode::arena: return proxy().arena->askArena();
        case hub_mode::tournament: return proxy().Contest->sendContest();
        case hub_mode::campBattle: return proxy().Camp->send120101();
        case hub_mode::crossLadder: return proxy().Cross->send_123001();
        case hub_mode::crossContest: return proxy().Cross->send_123015();
        case hub_mode::bigWorld: return proxy().BigWorld->send_128001();
        case hub_mode::islands: return proxy().Dig->sendDigMainMsg({.roleId = cache().Player->getRoleId()});
        // A configured mode with no case above still gets a tile, and its tap ends here.
        default: tellNotOpen();
    }
}

}  // namespace gb
