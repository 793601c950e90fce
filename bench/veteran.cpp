#include "veteran.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <ranges>

#include "cache/worn.h"
#include "engine/host/window.h"
#include "engine/io/http.h"
#include "engine/render/renderer.h"
#include "engine/ui/scroll_view.h"
#include "features/battle/fight_mgr.h"
#include "features/city/head_view.h"
#include "features/login/login_proxy.h"
#include "features/navigation/navigation.h"
#include "frame/scene_mgr.h"
#include "message/battle.h"
#include "message/login.h"
#include "net/net_mgr.h"
#include "support/battles.h"

namespace gb::bench {
namespace {

// A timed opening spans this many frames whatever the screen, so that the times of different
// screens compare.
constexpr int openingFrames = 15;
constexpr Vec2 besideEveryDialog{20, 60};

// Processor time of all threads of the process together: 2 s and 500,000,000 ns give 2500.
double processMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Counts the calling thread only, so neither sleep nor work on other threads shows in it.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double millisecondsOf(const std::function<void()>& work) {
    const double start = threadMilliseconds();
    work();
    return threadMilliseconds() - start;
}

// Copies the views out as weak handles, because closing one view may change the manager's list or
// destroy another view that is still to be visited.
std::vector<Weak<BaseView>> openViews() {
    std::vector<Weak<BaseView>> open;
    for (BaseView* view : mgr().ViewMgr->views()) {
        if (view->onStage()) open.emplace_back(view);
    }
    return open;
}

/// Scrolls a control into sight, and returns where to touch it.
Vec2 reach(Node& control) {
    // Walks all the way up, so that a list inside another list is scrolled along with the outer
    // one. Page views are passed over.
    for (Node* above = control.parent(); above; above = above->parent()) {
        auto* list = dynamic_cast<ScrollView*>(above);
        if (list && !dynamic_cast<PageView*>(list)) list->reveal(control);
    }
    // Read only after the scrolling, which moves the control.
    return control.worldBounds().center();
}

}  // namespace

// The order here is the order of the tour, and so decides which screens walk opens first.
std::span<const Feature> features() {
    static const Feature all[] = {
        {"bag", bagRoutes()},
        {"shop", shopRoutes()},
        {"task", taskRoutes()},
        {"draw", drawRoutes()},
        {"compose", composeRoutes()},
        {"profile", profileRoutes()},
        {"city", cityRoutes()},
        {"formation", formationRoutes()},
        {"campaign", campaignRoutes()},
        {"adventure", adventureRoutes()},
        {"boss", bossRoutes()},
        {"tower", towerRoutes()},
        {"arena", arenaRoutes()},
        {"camp", campRoutes()},
        {"contest", contestRoutes()},
        {"cross", crossRoutes()},
        {"big_world", bigWorldRoutes()},
        {"island", islandRoutes()},
        {"activity", activityRoutes()},
        {"limited", limitedRoutes()},
        {"lucky_star", luckyStarRoutes()},
        {"hatch", hatchRoutes()},
        {"monopoly", monopolyRoutes()},
        {"friend", friendRoutes()},
        {"chat", chatRoutes()},
        {"mail", mailRoutes()},
        {"redbag", redbagRoutes()},
        {"guild", guildRoutes()},
    };
    return all;
}

std::span<const Route> tour() {
    static const std::vector<Route> all = [] {
        std::vector<Route> routes;
        for (const Feature& feature : features())
            std::ranges::copy(feature.routes, std::back_inserter(routes));
        // Stable, so that the features keep their order within both halves: routes with days 0, 2,
        // 0, 1 come out as 0, 0, 2, 1.
        std::ranges::stable_partition(routes, [](const Route& route) { return route.days == 0; });
        return routes;
    }();
    return all;
}

// The order counts: the rune is put on before the snapshot, so that startAfresh brings it back
// with the rest, and the city's views are noted while nothing else has been opened.
Veteran::Veteran(std::optional<float> height) : Journey(height) {
    loginAs("veteran");
    // He wears a rune on his first card, which the rune screens show and feed.
    edit([](dev::Role& role) {
        constexpr int sproutAttack = 400011001;
        const auto runes = role.items(slot_range::runeBag);
        const auto rune = std::ranges::find(runes, sproutAttack, &ItemRecord::mId);
        if (rune == runes.end()) throw std::runtime_error("the veteran has no rune to wear");
        role.move((*rune)->index, wearIndex(slot_range::wornRunes, 1, 1));
    });
    show();
    // closeScreens spares the views named here, so a dialog open at this moment would be taken for
    // a part of the city from then on.
    for (const Weak<BaseView>& view : openViews()) cityScreens_.insert(view->name());
    start_ = server->snapshot();
}

void Veteran::startAfresh() {
    // The server goes back first, so that the login below is answered from the restored role and
    // not from what the last route left.
    server->restore(*start_);
    G_RestGame();
    const dev::Account owner = role().profile().account;
    mgr().NetMgr->send(LoginRequest{account, account, owner.channelId, owner.serverId});
    runUntil([] { return !mgr().NetMgr->isWaiting(); }, "the role");
    settle();
    // The city stays, and its notices were seen at the first login; its page is made anew from what the
    // client has just learnt, and closes what was left over it, such as a level reached, which shows once
    // the screen before it has closed.
    proxy().Login->setLoginBool(false);
    G_mainView();
    // The head bar stays over both pages, so it is told what the client has learnt again.
    if (HeadView* head = mgr().ViewMgr->get(_viewname::HEAD)) head->updateUi();
    closeScreens();
    // The player looks at the city for a second, each frame drawn, before he taps.
    for (int frames = 0; frames < int(1 / frameSeconds); ++frames) {
        frame();
        renderer().build(stage());
    }
}

// One run of the window's loop holds both phases. The callback measures the shown phase, hides the
// window, starts the measure again and asks for the exit once the hidden phase is as long.
Veteran::Idling Veteran::idle(double seconds) {
    using std::chrono::steady_clock;
    Idling idling;
    bool hidden = false;
    int frames = 0;
    auto phaseStart = steady_clock::now();
    double processorAtStart = processMilliseconds();
    window().run([&](double elapsed, double clockSeconds) {
        clock.advance(clockSeconds);
        step(elapsed, clockSeconds);
        const auto now = steady_clock::now();
        const double length = std::chrono::duration<double>(now - phaseStart).count();
        if (length < seconds) {
            frames += !hidden;
            return;
        }
        // Divided by the length that really passed, which can exceed the one asked for: 500 ms of
        // processor time over 2.5 s give 200 a second.
        const double processor = (processMilliseconds() - processorAtStart) / length;
        if (hidden) {
            idling.hiddenMilliseconds = processor;
            return engine().requestExit();
        }
        idling.framesASecond = frames / length;
        idling.shownMilliseconds = processor;
        hidden = true;
        window().setShown(false);
        phaseStart = now;
        processorAtStart = processMilliseconds();
    });
    window().setShown(true);
    return idling;
}

// The route needs at least one tap, as the last one is split off below. Days and commands are
// applied on each call, a reopening included.
double Veteran::open(const Route& route, bool again) {
    constexpr double day = 86400;
    clock.advance(route.days * day);
    for (const auto line : std::views::split(route.command, '\n'))
        command(std::string_view(line.begin(), line.end()));
    if (route.language) {
        // Kept until returnToCity puts it back. A second open without that return would take the
        // route's language for the home one.
        homeLanguage_ = globals().g_language;
        globals().g_language = *route.language;
    }
    // Only a view of the text, so what route.dismiss refers to has to live until returnToCity has
    // used it.
    dismiss_ = route.dismiss;
    const std::vector<Tap>& taps = again && !route.again.empty() ? route.again : route.taps;
    // Only the last tap is measured. For the taps "MainView/Button_bag" and "PackView/Tab_3", the
    // bag's button is tapped here, off the clock, and the tab below.
    for (const Tap& step : std::span(taps).first(taps.size() - 1)) {
        Node& next = awaited(step);
        step.inMiddle ? tapAt(next.worldBounds().center()) : tap(next, patience);
        run(1);
        renderer().build(stage());
    }
    if (route.opensLater) return openLater(route.screen, taps.back());
    const Vec2 place = reach(control(taps.back()));
    // The player sees what the list has scrolled into sight before he taps it.
    renderer().build(stage());
    double spent = millisecondsOf([&] {
        stage().press(place);
        stage().release(place);
    });
    for (int i = 0; i < openingFrames; ++i) spent += timedFrame();
    // Checked after the frames, so that a tap that missed ends in an error and not in a
    // flatteringly short time.
    if (!find(route.screen)) throw std::runtime_error(fmt::format("{} has not opened", route.screen));
    return spent;
}

// For a screen that one tap may not bring: taps, waits ten seconds' worth of frames, and taps
// again, up to ten times. Neither the tap nor the frames before the screen is found count towards
// the result.
double Veteran::openLater(std::string_view screen, const Tap& last) {
    constexpr int attempts = 10;
    constexpr int framesToWait = 10 / frameSeconds;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        tap(awaited(last), patience);
        for (int waited = 0; waited < framesToWait; ++waited) {
            double spent = timedFrame();
            if (!find(screen)) continue;
            // Starts at 1, as the frame in which the screen was found is already in the sum.
            for (int i = 1; i < openingFrames; ++i) spent += timedFrame();
            return spent;
        }
    }
    throw std::runtime_error(fmt::format("{} has not opened", screen));
}

Node& Veteran::awaited(const Tap& tap) {
    // For a control in a list it waits for the list, since the path is then relative to a row and
    // cannot be found by itself.
    runUntil([&] { return find(tap.list.empty() ? tap.path : tap.list) != nullptr; }, tap.path, patience);
    return control(tap);
}

double Veteran::timedFrame() {
    // The stand-in does its work here, off the clock: what the client has sent over its connection, and
    // the payments that have come over the web.
    http().waitForAll();
    server->poll();
    return millisecondsOf([&] {
        frame();
        renderer().build(stage());
    });
}

// A tap without a list names its control by the full path; otherwise rowText picks the row and the
// path leads on from there.
Node& Veteran::control(const Tap& tap) {
    if (tap.list.empty()) return node(tap.path);
    node(tap.list);
    return row(tap.list, tap.rowText).child(tap.path);
}

// The language goes back before the city's page is made anew, so that the page is built in it.
// Both exchanges empty their field, so a second call neither switches nor taps again.
void Veteran::returnToCity() {
    if (homeLanguage_) globals().g_language = *std::exchange(homeLanguage_, {});
    if (!dismiss_.empty()) tap(std::exchange(dismiss_, {}));
    if (mgr().SceneMgr->checkCurScene() == _scenename::FIGHT) leaveBattle();
    G_mainView();
    closeScreens();
    // The city's page is made anew while the rest closes.
    run(1);
    renderer().build(stage());
}

bool Veteran::closeScreens() {
    bool closed = false;
    for (const Weak<BaseView>& view : openViews()) {
        // A handle may have emptied since the list was taken, as closing one view can take another
        // with it.
        if (!view || cityScreens_.contains(view->name())) continue;
        mgr().ViewMgr->closeView(view->getPathName());
        closed = true;
    }
    return closed;
}

// The count must not exceed the length of the tour. Routes without days come first there, so a
// short walk does not move the clock on by days.
void Veteran::walk(size_t screens) {
    for (const Route& route : tour().first(screens)) {
        startAfresh();
        open(route);
        returnToCity();
    }
}

void Veteran::watchBattle(int seed) {
    // The battle comes as a pushed record, so it needs no route through the screens, and the same
    // seed asks for the same battle.
    edit([&](dev::Role& role) { role.push(WorldVideoReply{.fightReport = seededBattle(seed, 6)}); });
    node("FightView");
    run(3);
    show();
    mgr().Fight->jumpFight();
    node("Text_hint");
    show();
    leaveBattle();
    // A world-map record returns to the map; the city lies behind it.
    returnToCity();
    node("MainView");
    show();
}

// Serves a battle in either state: watchBattle calls it with the result already up, returnToCity
// possibly in the middle of the fight.
void Veteran::leaveBattle() {
    if (!find("Text_hint")) mgr().Fight->jumpFight();
    node("Text_hint");
    tapAt(besideEveryDialog);
}

}  // namespace gb::bench
