#include "features/city/main_scene.h"

#include "cache/globals.h"
#include "conf/open_func.h"
#include "conf/text.h"
#include "features/chat/horn_tips_view.h"
#include "features/city/head_view.h"
#include "features/city/main_top_layer_view.h"
#include "features/city/main_view.h"
#include "features/city/notices_view.h"
#include "features/city/unlocks.h"
#include "features/common/tips.h"
#include "features/login/login_proxy.h"
#include "features/settings/debug_view.h"
#include "frame/loading.h"
#include "frame/scene_mgr.h"
#include "frame/sound_mgr.h"
#include "net/net_mgr.h"
#include "net/proxies.h"

namespace gb {
namespace {

constexpr std::string_view pageKeys[] = {
    "MAIN",   "FORMATION", "COPY",     "ADVENTUREVIEW",    "FUNBENVIEW",      "ACTIVITY", "PACK",
    "SHOP",   "LUCKYDRAW", "MAILVIEW", "COMPOSE",          "ACHIEVEMENTVIEW", "TASK",     "SINGNIN",
    "FRIEND", "CHATTING",  "HORN",     "CONTEST_WIN_MIAN", "DOUBLE",          "RANKENTY"};

MainTopLayerView* topLayer() {
    return mgr().ViewMgr->get(_viewname::MAIN_TOP_LAYER);
}

}  // namespace

MainScene* mainScene() {
    return mgr().SceneMgr->getMainScene();
}

std::span<const std::string_view> MainScene::getui_Name() const {
    return pageKeys;
}

void MainScene::loading(Callback<> done) {
    addHornTipsView();
    mgr().Sound->playMainMusic();
    addView(mgr().ViewMgr->createView(_viewname::MAIN_TOP_LAYER));
    if (globals().g_debug_view) addView(mgr().ViewMgr->createView(_viewname::DEBUG), Band::debug);
    everyFrame([this](float) { followCity(); });
    done();
}

void MainScene::onEnter() {
    BaseScene::onEnter();
    if (proxy().Login->getLoginBool()) greet();
    mgr().NetMgr->showNetTips();
}

void MainScene::addHornTipsView() {
    addView(mgr().ViewMgr->createView(_viewname::HORNTIPS), Band::over);
}

void MainScene::greet() {
    proxy().Login->send101103();
    mgr().ViewMgr->showView(_viewname::SYS_GONGGAO).setData();
    mgr().ViewMgr->needPreAdd();
}

Node* MainScene::getLayer(int index) const {
    const auto row = std::ranges::find(bandTable, std::optional(view_show_type(index)), &BandRow::showType);
    if (row != bandTable.end()) return &band(row->band);
    log::debug("参数错误！！！{}", index);
    return nullptr;
}

void MainScene::addView(BaseView& view, std::optional<Band> band) {
    if (!view.showtype) return log::debug("[Error]:  {}没有初始化showtype", view.getPathName());
    BaseScene::addView(view, band);
}

void MainScene::addLoading(bool transparent) {
    Loading& overlay = mgr().ViewMgr->createView(_viewname::LOADING_VIEW);
    overlay.setData(transparent);
    addView(overlay);
}

void MainScene::willShow(const BaseView& view) {
    const ViewMgr& views = *mgr().ViewMgr;
    const auto is = [&](std::string_view key) { return view.getPathName() == views.pathOf(key); };
    if (views.get(_viewname::MAIN) && (is("ROLE_BUY_TILI") || is("OPEN_FUNC"))) return;
    showChatButton(&view == topLayer());
}

void MainScene::hideBars() {
    closeHeadView();
    if (MainTopLayerView* top = topLayer()) top->setVisible(false);
}

void MainScene::restoreBars() {
    page_ ? arrangeBars(*page_) : changePageView(1);
}

bool MainScene::cityOnTop() const {
    const BaseView* page = page_.get();
    if (!page || page->getPathName() != _viewname::MAIN.path || !page->shown()) return false;
    // The bars and the ticker belong to the city.
    constexpr std::array bars{_viewname::HEAD.path, _viewname::MAIN_TOP_LAYER.path, _viewname::HORNTIPS.path,
                              _viewname::DEBUG.path};
    return std::ranges::none_of(mgr().ViewMgr->views(), [page, &bars](const BaseView* view) {
        return view != page && view->onStage() && view->shown() &&
               std::ranges::find(bars, view->getPathName()) == bars.end();
    });
}

void MainScene::followCity() {
    // Whatever stood over the city hid the chat button when it was shown; the button is back once it has
    // gone.
    const bool onTop = cityOnTop();
    if (onTop && !cityWasOnTop_) showChatButton(true);
    cityWasOnTop_ = onTop;
}

void MainScene::showChatButton(bool shown) {
    if (MainTopLayerView* top = topLayer()) top->btnChat().setVisible(shown);
}

BaseView* MainScene::changeView(int index) {
    if (index < 1 || index > std::ssize(pageKeys)) return nullptr;
    return changeView(index, mgr().ViewMgr->pathOf(pageKeys[index - 1]));
}

BaseView* MainScene::changeView(int page, std::string_view path) {
    // The bag's entry among the locks only announces the timed item.
    if (const OpenFuncRow* lock = lockOf(path); lock && path != "pack.PackView") {
        G_TipsOfstr(tr("SYS_OPNE_LV", lock->level));
        return nullptr;
    }
    if (!mgr().ViewMgr->knows(path)) {
        tellNotOpen();
        return nullptr;
    }
    closeAllUiView();
    closeAllTisView();
    BaseView* view = mgr().ViewMgr->createView(path, page);
    addView(*view);
    page_ = *view;
    arrangeBars(*view);
    return view;
}

void MainScene::arrangeBars(const BaseView& page) {
    page.ShowAll ? closeHeadView() : addHeadView();
    showChatButton(page.getPathName() == _viewname::MAIN.path);
    if (MainTopLayerView* top = topLayer()) {
        top->setVisible(!page.ShowBottom);
        // Other pages have their tabs and titles where it runs.
        top->showMarquee(page.getPathName() == _viewname::MAIN.path);
        top->bottomBtnsState(page.bottomType == BottomType::tabs);
    }
    // The guild's pages stand on the guild bar, which stays as it is from one to the next.
    const std::string_view guildBar = mgr().ViewMgr->pathOf("GUILD_BAR");
    if (guildBar.empty()) return;
    if (page.bottomType != BottomType::guildBar) return mgr().ViewMgr->closeView(guildBar);
    if (!mgr().ViewMgr->get(guildBar)) mgr().ViewMgr->showView(guildBar);
}

void MainScene::changePageView(int index) {
    if (MainTopLayerView* top = topLayer()) top->setPageButtonIndex(index);
}

void MainScene::setOnlyPageIndex(int index) {
    if (MainTopLayerView* top = topLayer()) top->setOnlyPageIndex(index);
}

void MainScene::addHeadView() {
    addView(mgr().ViewMgr->createView(_viewname::HEAD));
}

void MainScene::closeHeadView() {
    if (HeadView* head = mgr().ViewMgr->get(_viewname::HEAD)) head->closeSelfView();
}

void MainScene::closeAllUiView() {
    closeLayer(view_show_type::UI);
}

void MainScene::closeAllTisView() {
    closeLayer(view_show_type::TIPS);
}

void MainScene::closeLayer(view_show_type layer) {
    for (Node* node : std::vector(band(bandOf(layer)).children())) {
        auto* view = dynamic_cast<BaseView*>(node);
        if (view && mgr().ViewMgr->get(view->getPathName()) == view)
            mgr().ViewMgr->closeView(view->getPathName());
    }
}

}  // namespace gb
