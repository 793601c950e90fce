/*
 * Joins the signals of TitleProxy to the views and registers the profile view: lists that were
 * read open a picker with their data, and a change that went through closes it.
 */
#include "features/big_world/base_image_view.h"
#include "features/big_world/base_view.h"
#include "features/common/title_proxy.h"
#include "features/profile/honour_pickers.h"
#include "features/profile/role_view.h"
#include "frame/game.h"

namespace gb {
namespace {

void listenTo(TitleProxy& titles) {
    titles.titlesRead.connect(
        &titles, [](const IntMap& worn) { mgr().ViewMgr->showView(_viewname::TITLE).setData(worn); });
    titles.titleWorn.connect(&titles, [] {
        // The player may have closed the picker before the answer came, so it is looked up now and
        // told only if it is open.
        if (auto* picker = mgr().ViewMgr->get(_viewname::TITLE)) picker->changeTileSucc();
    });
    titles.portraitsRead.connect(&titles, [](const IntMap& portraits) {
        // The base on the big world map has a portrait of its own.
        if (mgr().ViewMgr->get(_viewname::DWORLD_SELF))
            return mgr().ViewMgr->showView(_viewname::DWORLD_ROLE_MSG).setData(portraits);
        // Reached only while the view of that base is closed; otherwise its own view has taken the
        // portraits.
        mgr().ViewMgr->showView(_viewname::SELECT_HEAD).setData(portraits);
    });
    titles.portraitUsed.connect(&titles, [] {
        if (auto* picker = mgr().ViewMgr->get(_viewname::SELECT_HEAD)) picker->changeHeadSucc();
    });
}

}  // namespace

void installProfile(Game& game) {
    listenTo(*proxy().Title);
    game.addViews(_viewname::ROLE);
}

}  // namespace gb
