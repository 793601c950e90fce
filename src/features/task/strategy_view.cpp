/*
 * Builds the guide book, which leads from topics through subtopics to sources.
 * StrategyPage::setData looks up the rows below a parent, makes a cell for each and leaves the
 * taps to the subclass's bindCell. A tap then opens the next page with the tapped row's id as
 * parent, an explanation, or the game view that the row names.
 */
#include "features/task/strategy_view.h"

#include "cache/player.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "features/shop/sign_in_proxy.h"
#include "features/shop/sign_in_view.h"

namespace gb {
namespace {

void slideIn(Node& cell, int position) {
    constexpr int animatedCells = 5;
    if (position > animatedCells) return;
    // Positions count from 1, so the first cell starts 600 to the left of its place and the fifth
    // 1400. Moving by the same distance brings each back in 0.5 seconds; cells after the fifth
    // simply stand in place.
    const Vec2 distance{400 + 200 * position, 0};
    cell.setPosition(cell.position() - distance);
    cell.run(act::sineOut(act::moveBy(0.5, distance)));
}

void openTopic(const StrategyRow& topic) {
    constexpr int explanation = 2;
    if (topic.res_type == explanation)
        return mgr().ViewMgr->showView(_viewname::STRATEGY_INTRO).setData(topic);
    mgr().ViewMgr->showView(_viewname::STRATEGY_2).setData(topic.id);
}

void openSubTopic(const StrategyRow& row) {
    if (row.hasNext == 1) return mgr().ViewMgr->showView(_viewname::STRATEGY_3).setData(row.id);
    // A row without a view and a level that is too low share one message here, while openSource
    // names the level needed.
    if (!row.viewid || row.limited_LV > cache().Player->getLevel()) return G_TipsOfstr(tr("SYS_DEC8"));
    G_GoToView(*row.viewid);
}

void openSource(const StrategyRow& row) {
    if (!row.viewid) return G_TipsOfstr(tr("SYS_DEC8"));
    if (row.limited_LV > cache().Player->getLevel()) return G_TipsOfstr(tr("STRATEGY_TIPS1", row.limited_LV));
    // Opening the city closes the book and brings the bars back.
    G_mainView();
    // The sign-in page needs its state first, so this asks for it and the reply opens the page.
    row.viewid->view == _viewname::SINGNIN.key ? proxy().signIn->reqSignInfo() : G_GoToView(*row.viewid);
}

}  // namespace

void StrategyPage::setData(int parent) {
    const auto rows = conf().strategy->getPageData(page_, parent);
    // The later pages take their title from their first row, or show none when there are no rows.
    if (page_ != StrategyConf::Page::topics)
        label("Text_title").setText(rows.empty() ? "" : rows.front()->title);
    auto& list = child<ListView>("ListView_2");
    list.clear();
    for (int position = 1; const StrategyRow* row : rows) {
        Node& cell = list.appendRow();
        cell.child<Sprite>("icon").setImage(StrategyConf::getResPath(page_) + row->iconSrc);
        cell.child<Label>("Text_content").setText(row->content);
        bindCell(cell, *row);
        slideIn(cell, position++);
    }
}

void StrategyView::init() {
    mgr().ViewMgr->closeView(nameOf(Screen::fruitTree));
    // The first page fills itself, with 0 as parent; the others get their parent from whoever
    // opens them.
    setData(0);
}

void StrategyView::bindCell(Node& cell, const StrategyRow& row) {
    // The lambda refers to the table's row and not to the loop's pointer, so it outlives setData
    // but needs the table to keep that row.
    for (Node* target : {&cell, &cell.child("Button_go")}) target->onTap(bind([&row] { openTopic(row); }));
}

void StrategyView::onCloseSelfView() {
    G_mainView();
    closeSelfView();
}

void StrategyView_2::bindCell(Node& cell, const StrategyRow& row) {
    if (row.hasNext != 1) cell.child<Button>("Button_go").setTitle(tr("STRATEGY_TEXT1"));
    cell.child("Button_go").onTap(bind([&row] { openSubTopic(row); }));
    cell.onTap(bind([this, &row] { after(0.1, [&row] { openSubTopic(row); }); }));
}

void StrategyView_3::bindCell(Node& cell, const StrategyRow& row) {
    cell.child<Button>("Button_go").setTitle(tr("STRATEGY_TEXT1"));
    cell.child("Button_go").onTap(bind([&row] { openSource(row); }));
}

void StrategyIntroView::setData(const StrategyRow& topic) {
    auto& list = child<ListView>("ListView_2");
    list.clear();
    for (int number = 1; const auto& lines : topic.pro_desc) {
        Node& group = list.appendRow();
        // The number rises for each group, even one without a header image, so later groups still
        // match their own.
        if (const std::string* header = entryAt(topic.img_font, number++))
            group.child<Sprite>("Image_9").setImage(
                fmt::format("res/views/ui_res/imagefont/{}.png", *header));
        for (const std::string& line : lines)
            dynamic_cast<Label&>(group.adopt(layout().make("Line"))).setText(line);
    }
}

}  // namespace gb
