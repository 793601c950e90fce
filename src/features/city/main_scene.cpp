#include "features/city/main_scene.h"

#include "frame/loading.h"
#include "frame/scene_mgr.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

constexpr std::string_view pageKeys[] = {
    "MAIN",   "FORMATION", "COPY",     "ADVENTUREVIEW",    "FUNBENVIEW",      "ACTIVITY", "PACK",
    "SHOP",   "LUCKYDRAW", "MAILVIEW", "COMPOSE",          "ACHIEVEMENTVIEW", "TASK",     "SINGNIN",
    "FRIEND", "CHATTING",  "HORN",     "CONTEST_WIN_MIAN", "DOUBLE",          "RANKENTY"};

}  // namespace

MainScene* mainScene() {
    return mgr().SceneMgr->getMainScene();
}

std::span<const std::string_view> MainScene::getui_Name() {
    return pageKeys;
}

void MainScene::loading(Callback<> done) {
    for (int index = 1; index <= layerCount; ++index) {
        layers_.push_back(&getRootLayer().add());
        layers_.back()->setSize(size());
    }
    // TODO(horn): add HORNTIPS with layer 8
    // TODO(city): start the music, add MAIN_TOP_LAYER, and with g_debug_view the debug panel
    done();
}

void MainScene::onEnter() {
    BaseScene::onEnter();
    // TODO(city): on the first show after a login, ask for the marquee and open the notice board
    mgr().NetMgr->showNetTips();
}

Node* MainScene::getLayer(int index) const {
    if (index >= 1 && index <= std::ssize(layers_)) return layers_[index - 1];
    log::debug("参数错误！！！{}", index);
    return nullptr;
}

void MainScene::addView(BaseView& view, int layer) {
    if (!view.showtype) return log::debug("[Error]:  {}没有初始化showtype", view.getPathName());
    if (Node* holder = getLayer(layer > layerCount ? layerCount : int(*view.showtype)))
        mgr().ViewMgr->place(view, *holder);
}

void MainScene::addLoading(bool transparent) {
    Loading& overlay = mgr().ViewMgr->createView(_viewname::LOADING_VIEW);
    overlay.setData(transparent);
    addView(overlay);
}

void MainScene::willShow(const BaseView&) {
    // TODO(city): show or hide the chat button
}

BaseView* MainScene::changeView(int index) {
    if (index < 1 || index > std::ssize(pageKeys)) return nullptr;
    return changeView(index, mgr().ViewMgr->pathOf(pageKeys[index - 1]));
}

BaseView* MainScene::changeView(int page, std::string_view path) {
    if (!mgr().ViewMgr->knows(path)) return mgr().ViewMgr->createView(path);
    // TODO(city): refuse a page that is still locked
    closeAllUiView();
    closeAllTisView();
    BaseView* view = mgr().ViewMgr->createView(path, page);
    addView(*view);
    arrangeBars(*view);
    return view;
}

void MainScene::arrangeBars(const BaseView& page) {
    page.ShowAll ? closeHeadView() : addHeadView();
    // TODO(city): the chat button, the top layer and its tab buttons
    // TODO(guild): add or remove the guild bar
}

void MainScene::changePageView(int index) {
    // TODO(city): tap the tab bar's button instead
    changeView(index);
}

void MainScene::setOnlyPageIndex(int) {
    // TODO(city): highlight the tab
}

void MainScene::addHeadView() {
    // TODO(city): add HEAD
}

void MainScene::closeHeadView() {
    // TODO(city): close HEAD
}

void MainScene::closeAllUiView() {
    closeLayer(view_show_type::UI);
}

void MainScene::closeAllTisView() {
    closeLayer(view_show_type::TIPS);
}

void MainScene::closeLayer(view_show_type layer) {
    for (Node* node : std::vector(getLayer(int(layer))->children())) {
        auto* view = dynamic_cast<BaseView*>(node);
        if (view && mgr().ViewMgr->get(view->getPathName()) == view)
            mgr().ViewMgr->closeView(view->getPathName());
    }
}

}  // namespace gb
