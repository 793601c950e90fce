/*
 * Shows the rule texts of an id as numbered lines, rebuilt from the layout's `Line` on each call.
 */
#include "features/common/guize_view.h"

#include "conf/guize.h"
#include "features/common/screen.h"

namespace gb {

void GuizeView::showByName(int id) {
    Node& lines = child("Lines");
    lines.removeAllChildren();
    for (std::string text : conf().Guize->getTextById(id)) {
        std::ranges::replace(text, '=', ':');
        auto& line = static_cast<Label&>(lines.adopt(layout().make("Line")));
        // The line is already adopted, so the first one counts as 1.
        line.setText(fmt::format("{}、{}", lines.children().size(), text));
    }
}

void showRules(int id) {
    mgr().ViewMgr->showView(_viewname::GUIZE).showByName(id);
}

}  // namespace gb
