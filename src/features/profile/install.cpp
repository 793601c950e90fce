#include "features/big_world/base_image_view.h"
#include "features/big_world/base_view.h"
#include "features/common/title_proxy.h"
#include "features/player/radio_proxy.h"
#include "features/profile/honour_pickers.h"
#include "features/profile/role_view.h"
#include "frame/game.h"

namespace gb {
namespace {

void redrawProfile() {
    if (auto* profile = mgr().ViewMgr->get(_viewname::ROLE)) profile->updateUi();
}

void listenTo(TitleProxy& titles) {
    titles.titlesRead.connect(
        &titles, [](const IntMap& worn) { mgr().ViewMgr->showView(_viewname::TITLE).setData(worn); });
    titles.titleWorn.connect(&titles, [] {
        if (auto* picker = mgr().ViewMgr->get(_viewname::TITLE)) picker->changeTileSucc();
        redrawProfile();
    });
    titles.portraitsRead.connect(&titles, [](const IntMap& portraits) {
        // The base on the big world map has a portrait of its own.
        if (mgr().ViewMgr->get(_viewname::DWORLD_SELF))
            return mgr().ViewMgr->showView(_viewname::DWORLD_ROLE_MSG).setData(portraits);
        mgr().ViewMgr->showView(_viewname::SELECT_HEAD).setData(portraits);
    });
    titles.portraitUsed.connect(&titles, [] {
        if (auto* picker = mgr().ViewMgr->get(_viewname::SELECT_HEAD)) picker->changeHeadSucc();
        redrawProfile();
    });
}

}  // namespace

void installProfile(Game& game) {
    listenTo(*proxy().Title);
    RadioProxy& radio = *proxy().Radio;
    radio.propertiesStored.connect(&game, [](const PropertyMap&) { redrawProfile(); });
    radio.moneyStored.connect(&game, [](const Money&) { redrawProfile(); });
    radio.roleRead.connect(&game, redrawProfile);
    game.addViews(_viewname::ROLE);
}

}  // namespace gb
