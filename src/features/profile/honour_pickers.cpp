/*
 * Fills both honour pickers through one routine, listHonours. Each view's setData hands it the
 * config rows, the states by id, and an HonourKind with the picture, captions and request of its
 * kind. A tap on an owned row sends that request; the view stays open until it is told that the
 * change succeeded.
 */
#include "features/profile/honour_pickers.h"

#include "cache/player.h"
#include "conf/profile/honours.h"
#include "features/common/screen.h"
#include "features/common/title_proxy.h"

namespace gb {
namespace {

/// What differs between the two pickers.
struct HonourKind {
    std::function<std::string(int id)> picture;
    std::string choose;
    std::string chosen;
    void (TitleProxy::*request)(int id);
};

void listHonours(ListView& list, const std::vector<const HonourRow*>& rows, const IntMap& states,
                 const HonourKind& kind) {
    list.clear();
    // One pass for each state gives the order. With rows 5, 6, 7 and states that have 7 in use and
    // 6 owned, the list reads 7, 6, 5: row 5 has no entry, so it counts as not owned, and would be
    // left out if its show were 0.
    for (const int state : {ownership::inUse, ownership::owned, ownership::notOwned}) {
        for (const HonourRow* row : rows) {
            const int rowState = states.contains(row->id) ? states.at(row->id) : ownership::notOwned;
            if (rowState != state || (state == ownership::notOwned && row->show == 0)) continue;
            Node& line = list.appendRow();
            line.child<Sprite>("Image_honour").setImage(kind.picture(row->id));
            line.child<Label>("Text_desc").setText(row->desc);
            Button& button = line.child<Button>("Button_choose");
            button.setTitle(state == ownership::owned   ? kind.choose
                            : state == ownership::inUse ? kind.chosen
                                                        : tr("HSUI_DESC35"));
            // The request and the id are copied into the lambda, because kind is a temporary of
            // setData and is gone by the time of a tap.
            button.onTap(
                {&line, [request = kind.request, id = row->id] { ((*proxy().Title).*request)(id); }});
            button.setEnabled(state == ownership::owned);
        }
    }
}

}  // namespace

void SelectHeadIconView::setData(const IntMap& states) {
    const auto picture = [](int id) {
        // A sex outside 1 to 2 takes the nearer of the two, so 0 gives the path for 1.
        return portraitPath(std::clamp(cache().Player->getRoleSex(), 1, 2), id);
    };
    listHonours(child<ListView>("List"), conf().head->getData(), states,
                {picture, tr("HSUI_DESC34"), tr("HSUI_DESC33"), &TitleProxy::reqReplaceHead});
}

void TitleView::setData(const IntMap& states) {
    const auto picture = [](int id) { return conf().Title->getIcon(id); };
    listHonours(child<ListView>("List"), conf().Title->getData(), states,
                {picture, tr("HSUI_DESC36"), tr("HSUI_DESC37"), &TitleProxy::reqReplaceTitle});
}

void TitleView::changeTileSucc() {
    G_TipsOfstr(tr("TITLE_TIPS1"));
    closeSelfView();
}

}  // namespace gb
