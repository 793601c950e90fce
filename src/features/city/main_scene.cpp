#include "features/city/main_scene.h"

#include <ranges>
#include <span>

#include "cache/globals.h"
#include "cache/player.h"
#include "cache/registry.h"
#include "conf/open_func.h"
#include "conf/text.h"
#include "features/activity/active_view.h"
#include "features/activity/rank_entry_view.h"
#include "features/adventure/adventure_view.h"
#include "features/bag/pack_view.h"
#include "features/campaign/copy_view.h"
#include "features/chat/chatting_view.h"
#include "features/chat/horn_tips_view.h"
#include "features/chat/horn_view.h"
#include "features/city/head_view.h"
#include "features/city/main_top_layer_view.h"
#include "features/city/main_view.h"
#include "features/city/notices_view.h"
#include "features/city/open_func_view.h"
#include "features/common/hub.h"
#include "features/common/tips.h"
#include "features/compose/compose_view.h"
#include "features/contest/contest_winner_main.h"
#include "features/double_eleven/active_11_main_view.h"
#include "features/draw/lucky_view.h"
#include "features/formation/formation_view.h"
#include "features/friend/friend_view.h"
#include "features/guild/guild_view.h"
#include "features/login/login_proxy.h"
#include "features/mail/mail_view.h"
#include "features/settings/debug_view.h"
#include "features/shop/shop_view.h"
#include "features/shop/sign_in_view.h"
#include "features/task/achievement_view.h"
#include "features/task/task_view.h"
#include "frame/loading.h"
#include "frame/scene_mgr.h"
#include "frame/sound_mgr.h"
#include "net/net_mgr.h"
#include "net/proxies.h"

namespace gb {
namespace {

using namespace _viewname;

constexpr std::string_view pageKeys[] = {
    MAIN.key,   FORMATION.key, COPY.key,      ADVENTUREVIEW.key, FUNBENVIEW.key, ACTIVITY.key,
    PACK.key,   SHOP.key,      LUCKYDRAW.key, MAILVIEW.key,      COMPOSE.key,    ACHIEVEMENTVIEW.key,
    TASK.key,   SINGNIN.key,   FRIEND.key,    CHATTING.key,      HORN.key,       CONTEST_WIN_MIAN.key,
    DOUBLE.key, RANKENTY.key};

/// Keeps the bars as they are while it lives.
struct HeldBars {
    explicit HeldBars(bool& held) : held_(held) { held_ = true; }
    HeldBars(const HeldBars&) = delete;
    ~HeldBars() { held_ = false; }

    bool& held_;
};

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
    mgr().ViewMgr->stackChanged.connect(this, [this] { arrangeBars(); });
    // One notice at a time: of the features that a level opens together the first is announced, and the
    // others are open without one. None is announced over a notice that is open already.
    cache().Player->unlocked.connect(this, [](std::span<const OpenFuncRow> rows) {
        if (!mgr().ViewMgr->get(_viewname::OPEN_FUNC))
            mgr().ViewMgr->showView(_viewname::OPEN_FUNC).setData(rows.front());
    });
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
    if (!view.presentation().showtype)
        return log::debug("[Error]:  {}没有初始化showtype", view.getPathName());
    BaseScene::addView(view, band);
}

void MainScene::addLoading(bool transparent) {
    Loading& overlay = mgr().ViewMgr->createView(_viewname::LOADING_VIEW);
    overlay.setData(transparent);
    addView(overlay);
}

BaseView* MainScene::changeView(int index) {
    if (index < 1 || index > std::ssize(pageKeys)) return nullptr;
    return changeView(index, mgr().ViewMgr->pathOf(pageKeys[index - 1]));
}

BaseView* MainScene::changeView(int page, std::string_view path) {
    // The bag's entry among the locks only announces the timed item.
    if (const OpenFuncRow* lock = lockOf(path); lock && path != _viewname::PACK.path) {
        G_TipsOfstr(tr("SYS_OPNE_LV", lock->level));
        return nullptr;
    }
    if (!mgr().ViewMgr->knows(path)) {
        // A key that named no view has said so already.
        if (!path.empty()) log::error("no page is the view \"{}\"", path);
        tellNotOpen();
        return nullptr;
    }
    BaseView* view = nullptr;
    {
        // The bars change once, from the last page to the new one, so that a head bar that both show stays.
        const HeldBars held(arranging_);
        closeAllUiView();
        closeAllTisView();
        view = mgr().ViewMgr->createView(path, page);
        addView(*view);
        page_ = *view;
    }
    arrangeBars();
    return view;
}

std::vector<const BaseView*> MainScene::viewsOnTop() const {
    std::vector<const BaseView*> shown;
    for (const BaseView* view : mgr().ViewMgr->views()) {
        if (view->isWithin(*this) && view->shown()) shown.push_back(view);
    }
    // What opened last answers first, wherever its layer puts it: an activity hub's strip lies over the
    // screen that it hosts.
    std::ranges::sort(shown, std::ranges::greater{}, &BaseView::placedAt);
    return shown;
}

const BaseView* MainScene::page() const {
    const std::vector<const BaseView*> views = viewsOnTop();
    if (std::ranges::find(views, page_.get()) != views.end()) return page_.get();
    // A screen that has opened itself in the place of the page, and closed the page, stands for it.
    const auto lowest = std::ranges::find(views | std::views::reverse, view_show_type::UI,
                                          [](const BaseView* view) { return view->presentation().showtype; });
    return lowest == std::ranges::end(views | std::views::reverse) ? nullptr : *lowest;
}

MainScene::Bars MainScene::wantedBars() const {
    const BaseView* page = this->page();
    Bars bars;
    std::optional<bool> head, topLayer;
    std::optional<BottomType> bottom;
    std::optional<bool> chat;
    for (const BaseView* view : viewsOnTop()) {
        const Presentation& asked = view->presentation();
        if (view == page) {
            head = head.value_or(!asked.ShowAll);
            topLayer = topLayer.value_or(!asked.ShowBottom);
            bottom = bottom.value_or(asked.bottomType);
            chat = chat.value_or(true);
            break;
        }
        // A view over the page says something of a bar only when it asks to differ from the page.
        if (asked.ShowAll || asked.showHead) head = head.value_or(!asked.ShowAll);
        if (asked.ShowBottom || asked.showTopLayer) topLayer = topLayer.value_or(!asked.ShowBottom);
        if (asked.bottomType != BottomType::tabs) bottom = bottom.value_or(asked.bottomType);
        if (asked.chatButton != ChatButton::leaves)
            chat = chat.value_or(asked.chatButton == ChatButton::shows);
    }
    // With nothing to ask, the head bar stays as it is.
    bars.head = head.value_or(mgr().ViewMgr->get(_viewname::HEAD) != nullptr);
    bars.topLayer = topLayer.value_or(true);
    bars.bottom = bottom.value_or(BottomType::tabs);
    bars.marquee = page && page->getPathName() == _viewname::MAIN.path;
    bars.chat = bars.marquee && page->shown() && chat.value_or(false);
    return bars;
}

void MainScene::arrangeBars() {
    if (arranging_) return;
    const Bars bars = wantedBars();
    {
        // Adding a bar is itself a change of the views on top.
        const HeldBars held(arranging_);
        bars.head ? addHeadView() : closeHeadView();
        showGuildBar(bars.bottom == BottomType::guildBar);
    }
    MainTopLayerView* top = topLayer();
    if (!top || shownBars_ == bars) return;
    shownBars_ = bars;
    top->setVisible(bars.topLayer);
    // Other pages have their tabs and titles where it runs.
    top->showMarquee(bars.marquee);
    top->bottomBtnsState(bars.bottom == BottomType::tabs);
    top->btnChat().setVisible(bars.chat);
}

void MainScene::showGuildBar(bool shown) {
    // The guild's pages stand on the guild bar, which stays as it is from one to the next.
    if (bool(mgr().ViewMgr->get(_viewname::GUILD_BAR)) == shown) return;
    if (!shown) return mgr().ViewMgr->closeView(_viewname::GUILD_BAR);
    addView(mgr().ViewMgr->createView(_viewname::GUILD_BAR));
}

void MainScene::changePageView(int index) {
    if (MainTopLayerView* top = topLayer()) top->setPageButtonIndex(index);
}

void MainScene::setOnlyPageIndex(int index) {
    if (MainTopLayerView* top = topLayer()) top->setOnlyPageIndex(index);
}

void MainScene::addHeadView() {
    // Among the bars, beneath the dialogs still open when it comes back with a new page, so that it never
    // covers their close buttons.
    if (!mgr().ViewMgr->get(_viewname::HEAD)) addView(mgr().ViewMgr->createView(_viewname::HEAD), Band::bars);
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
