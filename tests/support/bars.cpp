/*
 * Finds the view placed last among those with a say over the head bar and compares its wish with
 * what the stage shows.
 */
#include "support/bars.h"

#include <fmt/core.h>

#include "engine/scene/stage.h"
#include "features/city/head_view.h"
#include "features/city/main_scene.h"

namespace gb {

std::string headBarFault() {
    MainScene* scene = mainScene();
    if (!scene || stage().scene() != scene) return {};
    const BaseView* page = scene->page();
    const BaseView* asker = nullptr;
    for (const BaseView* view : mgr().ViewMgr->views()) {
        const bool asks = view == page || view->presentation().ShowAll || view->presentation().showHead;
        if (!asks || !view->onStage() || !view->shown()) continue;
        // What was opened before the page says nothing over it.
        if (page && view->placedAt() < page->placedAt()) continue;
        // Of views placed at 3, 5 and 4, the one at 5 becomes the asker.
        if (!asker || view->placedAt() > asker->placedAt()) asker = view;
    }
    if (!asker) return {};
    // ShowAll wins over showHead, and a page that sets neither still wants the bar.
    const bool wanted = !asker->presentation().ShowAll;
    const HeadView* head = mgr().ViewMgr->get(_viewname::HEAD);
    const bool shown = head && head->onStage() && head->shown();
    if (shown == wanted) return {};
    return fmt::format("the head bar is {} though {} {} it", shown ? "shown" : "missing",
                       asker->getPathName(), wanted ? "asks for" : "hides");
}

}  // namespace gb
