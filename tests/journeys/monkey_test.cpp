#include <fstream>
#include <random>
#include <ranges>
#include <set>

#include "cache/equipment.h"
#include "cache/fortune.h"
#include "cache/guild.h"
#include "cache/material.h"
#include "cache/pack.h"
#include "cache/rune.h"
#include "conf/activity/active.h"
#include "conf/registry.h"
#include "engine/scene/search.h"
#include "engine/ui/scroll_view.h"
#include "features/big_world/world_map_view.h"
#include "features/guide/spotlight.h"
#include "features/login/login_view.h"
#include "frame/base_view.h"
#include "frame/dialogs/tips_view.h"
#include "frame/scene_mgr.h"
#include "frame/view_mgr.h"
#include "message/activity.h"
#include "message/protocol.h"
#include "net/net_mgr.h"
#include "support/battles.h"
#include "support/journey.h"
#include "support/reach.h"

namespace gb {
namespace {

int fromEnvironment(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : usual;
}

/// Plays at random. GLYPHBEAST_MOVES and GLYPHBEAST_SEED make a longer or another run; a run repeats move for
/// move, and GLYPHBEAST_TRACE=FILE writes each move there, and each step of an errand or of the way home,
/// with the screens open after it, to compare two runs.
class Monkey : public Journey {
protected:
    enum class Line { sound, troubled };

    void playAs(const std::string& name, Line line = Line::sound) {
        loginAs(name);
        const bool veteran = name == "veteran";
        if (veteran) setTheScene();
        if (veteran && line == Line::sound) runAnErrand();
        const int moves = fromEnvironment("GLYPHBEAST_MOVES", 300);
        for (int move = 0; move < moves && !HasFailure(); ++move) {
            // A player who has left the game comes back.
            if (isOpen(_viewname::LOGIN)) loginAs(name);
            if (line == Line::troubled) makeTrouble();
            makeMove();
            expectSoundStacking();
            if (HasFailure()) ADD_FAILURE() << "after" << trail();
            noteScreens();
            // Flushed at once, so that a crash leaves the trace up to its last move.
            if (trace_) *trace_ << move << ' ' << moves_.back() << " -> " << openScreens() << std::endl;
            for (const std::string& error : logs.takeErrors()) ADD_FAILURE() << error << "\nafter" << trail();
            // On a long run, the way home is tried now and then, from wherever play has led.
            if (move % 1000 == 999 && line == Line::sound) {
                expectWayHome(name);
                if (veteran) runAnErrand();
            }
        }
        run(1);
        exchangeMessages();
        writeReached();
        if (isOpen(_viewname::LOGIN)) return;
        if (line == Line::troubled) expectPlayGoesOn();
        // Whatever was refused, held up or cut off, what the player holds is what the server holds.
        expectSameGoods();
        // On a troubled line the refusals go on, so only a sound line promises the way home.
        if (line == Line::sound) expectWayHome(name);
    }

    /// What the other players and the calendar leave for the veteran, so that play finds the screens that
    /// show it: friends and their islands, red packets in both channels, a card out on an island, an egg that
    /// has hatched, mails with rewards and the dice board's shop open with several of each good.
    ///
    /// Each seed finds the contests on another day of their calendar, and other purchases made, so that a
    /// few runs together see the replays, the groups, the bets, the champions' worship, the tournament's
    /// stages, the tower's climbs near an award, the top or the day's last reset, what a purchase opens and a
    /// ladder series one win from a new tier. On some days the first activities of a hub are over, which
    /// brings its last ones into sight.
    void setTheScene() {
        for (const std::string_view line : {"befriend 3", "redbag", "redbag guild", "expedition 1", "hatch 1",
                                            "mail 101 3", "board 1 3 1 3"})
            command(line);
        struct Day {
            std::vector<std::string_view> lines;
            std::vector<int> over;
        };
        const Day days[] = {
            {{"ladder 1 50 1", "contest 3", "floor 6 15"}},
            {{"kings 4", "second 7 5", "ladder 10 50", "pay 6", "contest 10", "floor 101 0"}},
            // The activity tab opens on the gold purchase, so that one stays.
            {{"kings 1", "second 2 2", "pay 30", "contest 6", "floor 100"},
             {1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010}},
            {{"kings finalist", "second finalist", "ladder 3 10", "contest 4", "floor 101 0",
              "tower-resets 99"},
             {1032, 1042, 1044, 1049, 3001, 3002, 3004, 3005, 3006, 3007, 3008, 3011, 3013}},
            {{"kings fighting", "second 3 2", "hatch 2", "pay 6", "contest 8"},
             {1011, 1012, 1013, 1014, 1015, 1018, 1019}},
        };
        const Day& day = days[seed() % std::size(days)];
        for (const std::string_view line : day.lines) command(line);
        for (const int activity : day.over) command(fmt::format("activity {} close", activity));
    }

    /// Now and then the veteran sets out for a corner of the game that taps at random seldom find, and plays
    /// on from there: the contests' halls, the ladder, the guessing game, the eggs, the tower, the
    /// islands and the tournament. An errand goes only as far as the door of its screens; what is tapped
    /// behind it is left to chance. Two go a little further, to what lies too deep for chance: the guessing
    /// game's ranks, and the words of a finalist of the king's war on their own match, which is the first.
    /// One whose way is barred, by a notice or a refusal, is given up where it stands.
    void runAnErrand() {
        using namespace hub_mode;
        const auto tile = [](int mode) { return fmt::format("FubenView/Tile_{}", mode); };
        const std::vector<std::vector<std::string>> errands = {
            {"MainTopLayerView/Tab_5", tile(crossContest)},
            {"MainTopLayerView/Tab_5", tile(crossLadder), "CrossMainView/Button_king",
             "CrossWinwarView/Match16_1", "CrossCompareView/Left/Button_words"},
            {"MainView/haoLiBtn", "RichRankEntryView/Entry_3023", "CashAwardView/Panel_17/Button_20"},
            {"MainTopLayerView/Tab_6", "ActiveView/Entry_1020"},
            {"MainTopLayerView/Tab_5", tile(crossLadder)},
            {"MainTopLayerView/Tab_5", tile(tower)},
            {"MainTopLayerView/Tab_5", tile(islands)},
            {"MainTopLayerView/Tab_5", tile(tournament)},
        };
        // The calendar's days come round by the seed too, so the errands take another stride through it.
        const std::vector<std::string>& route = errands[(seed() / 3 + errandsRun_++) % errands.size()];
        for (const std::string& step : route) {
            Node* control = nullptr;
            for (double waited = 0; waited < 3 && !(control = inReach(step)); waited += frameSeconds) frame();
            note(control ? "on an errand to " + control->path() : "an errand given up before " + step);
            if (control) {
                tapAt(control->worldBounds().center());
                run(0.4);
                expectSoundStacking();
                noteScreens();
            }
            if (trace_) *trace_ << "errand " << moves_.back() << " -> " << openScreens() << std::endl;
            if (!control) return;
        }
    }

    /// The control of that path, scrolled into sight, when a tap at its centre would reach it.
    Node* inReach(std::string_view path) const {
        Node* control = find(path);
        if (!control) return nullptr;
        for (Node* above = control->parent(); above; above = above->parent()) {
            if (auto* list = dynamic_cast<ScrollView*>(above); list && !dynamic_cast<PageView*>(list))
                list->reveal(*control);
        }
        const std::vector<Node*> controls = controlsInReach();
        return std::ranges::find(controls, control) != controls.end() ? control : nullptr;
    }

    // Screens are caught in mid-animation here, so they are not inspected.
    void acted() override { exchangeMessages(); }
    void TearDown() override {}

    int below(size_t count) { return int(random_() % count); }
    Vec2 anywhere() {
        return {float(below(size_t(screenSize().width))), float(below(size_t(screenSize().height)))};
    }

    /// The lists on the screen whose middle a touch reaches.
    static std::vector<ScrollView*> listsInSight() {
        std::vector<ScrollView*> lists;
        for (Node* node : shownNodes(*stage().scene())) {
            auto* list = dynamic_cast<ScrollView*>(node);
            const Vec2 middle = node->worldBounds().center();
            if (!list || dynamic_cast<PageView*>(list) || !Rect{{}, screenSize()}.contains(middle)) continue;
            const Node* reached = TouchDispatcher::target(*stage().scene(), middle);
            if (reached && reached->isWithin(*list)) lists.push_back(list);
        }
        return lists;
    }

    void makeMove() {
        judgeWayOut();
        const std::vector<Node*> controls = controlsInReach();
        const int roll = below(100);
        if (stage().focus() && roll < 70) {
            constexpr std::string_view texts[] = {"", " ", "阿明", "%d%s{}", "-1", "99999999999999999999"};
            note("typing");
            stage().focus()->insertText(texts[below(std::size(texts))]);
            stage().focus()->pressKey(TextInput::Key::enter);
        } else if (roll < 2) {
            note("back");
            back();
        } else if (leaveAScreenSeenLongEnough(controls)) {
        } else if (roll < 12 || (roll < 40 && allTried(controls))) {
            if (!scrollAList()) tapAControl(controls);
        } else if (roll < 14 && tapOnTheWorldMap()) {
        } else if (roll < 16) {
            note("a drag");
            const Vec2 from = anywhere();
            drag(from, anywhere(), 0.1);
        } else if (roll < 21) {
            strayTap();
        } else {
            tapAControl(controls);
        }
        // Now and then the next move comes before the reply.
        run(below(5) == 0 ? frameSeconds : 0.4);
    }

    void strayTap() {
        note("a stray tap");
        tapAt(anywhere());
    }

    void tapAControl(const std::vector<Node*>& controls) {
        if (controls.empty()) return strayTap();
        Node& control = pickControl(controls);
        note(control.path());
        tapAt(control.worldBounds().center());
    }

    /// Mostly one of the newest screen's, as a player's eyes are on what has just opened; otherwise any.
    Node& pickControl(const std::vector<Node*>& controls) {
        const BaseView* newest = nullptr;
        int openedAt = -1;
        for (BaseView* view : mgr().ViewMgr->views()) {
            const auto since = openSince_.find(view->getClassName());
            if (since != openSince_.end() && since->second >= openedAt && view->onStage() &&
                view->visible()) {
                newest = view;
                openedAt = since->second;
            }
        }
        std::vector<Node*> ofNewest;
        if (newest && below(3) != 0) {
            std::ranges::copy_if(controls, std::back_inserter(ofNewest),
                                 [&](const Node* control) { return control->isWithin(*newest); });
        }
        const std::vector<Node*>& choice = ofNewest.empty() ? controls : ofNewest;
        Node& picked = below(2) == 0 ? leastTapped(choice) : *choice[below(choice.size())];
        ++tapped_[picked.path()];
        return picked;
    }

    /// Whether every control in sight has been tapped: a player then scrolls on to the rows not yet seen.
    bool allTried(const std::vector<Node*>& controls) const {
        return std::ranges::all_of(controls,
                                   [&](const Node* control) { return tapped_.contains(control->path()); });
    }

    /// One of the controls tapped fewest times yet: a player tries what is new to them, such as the entries
    /// of a hub that they have not opened.
    Node& leastTapped(const std::vector<Node*>& controls) {
        const auto timesTapped = [&](const Node* control) {
            const auto found = tapped_.find(control->path());
            return found == tapped_.end() ? 0 : found->second;
        };
        const int fewest = std::ranges::min(controls | std::views::transform(timesTapped));
        std::vector<Node*> fresh;
        std::ranges::copy_if(controls, std::back_inserter(fresh),
                             [&](const Node* control) { return timesTapped(control) == fewest; });
        return *fresh[below(fresh.size())];
    }

    /// Long lists hide most of their rows, which a player scrolls to: the hub's lower tiles, the activities
    /// further down.
    bool scrollAList() {
        const std::vector<ScrollView*> lists = listsInSight();
        if (lists.empty()) return false;
        ScrollView& list = *lists[below(lists.size())];
        note("a scroll of " + list.path());
        const Rect box = list.worldBounds();
        const bool across = list.axis() == ScrollView::Axis::horizontal;
        // Mostly on towards the end, where the rows not yet seen are; back from the end.
        const bool onwards = list.offset() < list.maxOffset() - 1 && below(3) != 0;
        const float reach = (across ? box.size.width : box.size.height) * 0.4f * (onwards ? 1 : -1);
        drag(box.center(), box.center() + (across ? Vec2{-reach, 0} : Vec2{0, reach}), 0.1);
        return true;
    }

    /// A player who has stayed on a screen for a while closes it, or goes back, and so sees more of the game
    /// than the deepest screens and the pairs of screens that open each other.
    bool leaveAScreenSeenLongEnough(const std::vector<Node*>& controls) {
        constexpr int patience = 40;
        std::map<std::string, int> open;
        for (BaseView* view : mgr().ViewMgr->views()) {
            if (!view->onStage() || !view->visible() || cityViews().contains(view->getClassName())) continue;
            const auto since = openSince_.find(view->getClassName());
            open[view->getClassName()] = since == openSince_.end() ? moves_.size() : since->second;
        }
        openSince_ = std::move(open);
        const bool weary = std::ranges::any_of(
            openSince_, [&](const auto& entry) { return int(moves_.size()) - entry.second > patience; });
        if (!weary) {
            deadEnds_.clear();
            lastWayOut_.clear();
            return false;
        }
        if (Node* way = wayOut(controls); way && below(3) != 0) {
            note("leaving by " + way->path());
            takeWayOut(*way);
        } else if (const std::optional<Vec2> lit = litPlace(); lit && !way) {
            note("leaving by the lit control");
            tapAt(*lit);
        } else {
            note("leaving by the back key");
            back();
        }
        return true;
    }

    /// The control that closes, cancels, goes back or taps a result away, the city's tab or else a screen's
    /// first tab, by order of preference. A way that left the same screens open when it was last taken is
    /// passed over, as a player does the confirmation of a page that is itself part of a hub.
    Node* wayOut(const std::vector<Node*>& controls) {
        // Some close buttons bear other names: those of the islands' friends and island, of the ticket
        // lottery's pages, and the one button of the timed egg's notice; a result or a card's evolution is
        // tapped away.
        constexpr std::string_view ways[] = {"Button_close",
                                             "Button_cancel",
                                             "CloseButton",
                                             "Image_24/Button_4",
                                             "Panel_3/Button_10",
                                             "Button_close_6",
                                             "Button_6_2",
                                             "Button_1_3",
                                             "Button_back",
                                             "Panel_touch",
                                             "EvolutionShow/Stage",
                                             "Button_sure",
                                             "Button_ok",
                                             "btn_in",
                                             "Button_1",
                                             "MainTopLayerView/Panel_Main_down/Tab_1",
                                             "Tab_1"};
        for (const std::string_view wanted : ways) {
            const auto found = std::ranges::find_if(controls, [&](const Node* control) {
                const std::string path = control->path();
                return path.ends_with(fmt::format("/{}", wanted)) && !deadEnds_.contains(path);
            });
            if (found != controls.end()) return *found;
        }
        return nullptr;
    }

    /// Whether the way out taken in the last move closed anything, judged before the next move can open again
    /// what it closed: the back key brings the quit question back, which its cancel button had closed.
    void judgeWayOut() {
        if (!lastWayOut_.empty() && openScreens() == screensBeforeWayOut_) deadEnds_.insert(lastWayOut_);
        lastWayOut_.clear();
    }

    /// Where a hint that takes every touch but one lets them through: the one place a player can tap, to
    /// which its finger points.
    static std::optional<Vec2> litPlace() {
        for (Node* node : shownNodes(*stage().scene())) {
            if (const auto* hint = dynamic_cast<Spotlight*>(node); hint && hint->window())
                return hint->window()->center();
        }
        return std::nullopt;
    }

    void takeWayOut(Node& way) {
        screensBeforeWayOut_ = openScreens();
        lastWayOut_ = way.path();
        tapAt(way.worldBounds().center());
    }

    /// The world map's bases, points and bosses are drawn on its ground, not made of controls; a player taps
    /// one of those in sight.
    bool tapOnTheWorldMap() {
        const DWorldMainView* map = mgr().ViewMgr->get(_viewname::DWORLD_MAIN);
        if (!map || !map->onStage() || !map->visible()) return false;
        std::vector<Vec2> places;
        for (const Cell cell : map->drawnCells()) {
            const Vec2 place = map->screenPointOf(cell);
            const Node* reached = TouchDispatcher::target(*stage().scene(), place);
            if (reached && reached->name() == "Map" && reached->isWithin(*map)) places.push_back(place);
        }
        if (places.empty()) return false;
        const Vec2 place = places[below(places.size())];
        note(fmt::format("a tap on the world map at {},{}", place.x, place.y));
        tapAt(place);
        return true;
    }

    /// Spoils the next request of some kind. The login's are spared, so that the player can come back.
    void makeTrouble() {
        constexpr MsgId firstOfPlay = 102'000, lastOfPlay = 199'999;
        const auto& messages = MsgDef().messages();
        const auto first = messages.lower_bound(firstOfPlay);
        const MsgId request =
            std::next(first, below(std::distance(first, messages.upper_bound(lastOfPlay))))->first;
        const int roll = below(10);
        if (request != ActivitySwitchRequest::msgId) {
            server->command(account, roll == 0 ? fmt::format("drop {}", request)
                                     : roll == 1
                                         ? fmt::format("stall {}", request)
                                         : fmt::format("fail {} {}", request, status::notEnoughItems));
        }
        if (below(20) == 0) server->command(account, "resume");
        makeTroubleOfTime();
    }

    /// Now and then the line is cut, the day ends or an activity closes under the player's hands, and opens
    /// again a little later.
    void makeTroubleOfTime() {
        constexpr int week = 7 * 86400;
        constexpr int endsSoon = 2;
        const int roll = below(400);
        if (roll == 0) {
            note("the line is cut");
            server->command(account, "drop");
        } else if (roll == 1) {
            note("the day is about to end");
            server->command(account, "clock midnight");
        } else if (roll < 4) {
            if (closing_) server->command(account, fmt::format("activity {} open {}", *closing_, week));
            const std::vector<const ActiveRow*> activities = conf().active->getallactive();
            closing_ = activities[below(activities.size())]->id;
            note(fmt::format("activity {} is about to end", *closing_));
            server->command(account, fmt::format("activity {} open {}", *closing_, endsSoon));
        }
    }

    /// A battle tells of a lost line only once it is over and left, so a player in one plays it out, cancels
    /// a question over its result and taps the result away; elsewhere they answer the network dialog, once
    /// they have cancelled a quit question over it.
    void expectPlayGoesOn() {
        constexpr double longestBattle = 400;
        constexpr int framesBetweenTaps = 30;
        int frames = 0;
        deadEnds_.clear();
        runUntil(
            [&] {
                server->command(account, "resume");
                const bool inBattle = mgr().SceneMgr->checkCurScene() == _scenename::FIGHT;
                const bool told = shows(tr("NET_MGR_DESC1"));
                if ((told || (inBattle && !mgr().NetMgr->isConnect())) && frames++ % framesBetweenTaps == 0) {
                    const std::vector<Node*> controls = controlsInReach();
                    const auto reconnect = std::ranges::find_if(controls, [](const Node* control) {
                        return control->path().ends_with("NetRestTipsView/Panel/Button_sure");
                    });
                    // The back key's quit question shares the network dialog's band, so once it has opened it
                    // stands over the dialog until it is cancelled.
                    Node* way = told && reconnect != controls.end() ? *reconnect : wayOut(controls);
                    if (way) tapAt(way->worldBounds().center());
                }
                return mgr().NetMgr->isConnect() && !mgr().NetMgr->isWaiting();
            },
            "the connection to be back" + trail(), longestBattle);
        run(1);
        exchangeMessages();
    }

    /// The city's own screens and bars, and the guide.
    static const std::set<std::string>& cityViews() {
        static const std::set<std::string> city = {"MainView", "HeadView", "MainTopLayerView", "GuideView",
                                                   "HornTipsView"};
        return city;
    }

    /// The city with nothing over it but its own bars and, for a new player, the guide.
    static bool atHome() {
        if (mgr().SceneMgr->checkCurScene() != _scenename::MAIN) return false;
        bool main = false;
        for (BaseView* view : mgr().ViewMgr->views()) {
            if (!view->onStage() || !view->visible()) continue;
            if (!cityViews().contains(view->getClassName())) return false;
            main = main || view->getClassName() == "MainView";
        }
        return main;
    }

    /// Whatever the moves left open, a player who closes, cancels, goes back, taps the city's tab or logs in
    /// again gets home. Each way is tried in this order of preference.
    void expectWayHome(const std::string& name) {
        deadEnds_.clear();
        lastWayOut_.clear();
        for (int attempt = 0; attempt < 60 && !atHome(); ++attempt) {
            if (isOpen(_viewname::LOGIN)) {
                note("home by logging in again");
                loginAs(name);
                continue;
            }
            Node* way = wayOut(controlsInReach());
            std::string taken;
            const size_t screensBefore = shownScreens();
            if (way && attempt % 3 != 2) {
                // A way home may be refused for a moment, while a page changes, so it is not passed over
                // for leaving the same screens open; only for opening one more.
                taken = way->path();
                note("home by " + taken);
                tapAt(way->worldBounds().center());
            } else if (const std::optional<Vec2> lit = litPlace()) {
                note("home by the lit control");
                tapAt(*lit);
            } else if (attempt % 3 == 2 || attempt % 2 == 0) {
                // Without a way in sight a tap and the back key take turns, so that a back key that opens a
                // question and a way that closes it never keep the tap from its turn. The tap goes about the
                // screen, as a panel over a shade can hide the shade in one place.
                note("home by a tap that goes on");
                const Size screen = screenSize();
                const Vec2 places[] = {{screen.width / 2, screen.height / 4},
                                       {screen.width / 2, screen.height * 3 / 4},
                                       {screen.width / 6, screen.height / 2},
                                       {screen.width * 5 / 6, screen.height * 7 / 8}};
                tapAt(places[attempt / 3 % std::size(places)]);
            } else {
                note("home by the back key");
                back();
            }
            run(1);
            exchangeMessages();
            // The open-server praise rank's yesterday button bears the name of the OK buttons, and opens
            // yesterday's rank again over the page of the activity hub, which has no close button of its
            // own and is left by the city's tab.
            if (!taken.empty() && shownScreens() > screensBefore) deadEnds_.insert(taken);
            if (trace_) *trace_ << moves_.back() << " -> " << openScreens() << std::endl;
        }
        if (atHome()) return;
        ADD_FAILURE() << "no way back to the city from " << openScreens() << trail();
        look("monkey-stuck");
    }

    static size_t shownScreens() {
        return size_t(std::ranges::count_if(
            mgr().ViewMgr->views(), [](BaseView* view) { return view->onStage() && view->visible(); }));
    }

    static std::string openScreens() {
        std::string names = std::string(mgr().SceneMgr->checkCurScene()) + ":";
        for (BaseView* view : mgr().ViewMgr->views()) {
            if (view->onStage() && view->visible()) names += " " + view->getClassName();
        }
        return names;
    }

    /// With GLYPHBEAST_REACHED set, the screens that play opened are written there, each with the number of
    /// moves and errand steps that it was open for.
    void noteScreens() {
        for (BaseView* view : mgr().ViewMgr->views()) {
            if (view->onStage() && view->visible()) ++reached_[view->getClassName()];
        }
    }

    void writeReached() const {
        const char* path = std::getenv("GLYPHBEAST_REACHED");
        if (!path) return;
        std::ofstream out(path);
        for (const auto& [name, moves] : reached_) out << name << ' ' << moves << '\n';
    }

    void note(std::string move) {
        log::debug("monkey: {}", move);
        moves_.push_back(std::move(move));
    }

    std::string trail() const {
        constexpr size_t length = 8;
        std::string text;
        for (size_t i = moves_.size() - std::min(length, moves_.size()); i < moves_.size(); ++i)
            text += "\n  " + moves_[i];
        return text;
    }

    void expectSameGoods() {
        using dev::Currency;
        const FortuneCache& fortune = *cache().Fortune;
        const std::pair<int64_t, Currency> balances[] = {
            {fortune.getJb(), Currency::gold},
            {fortune.getZs(), Currency::diamonds},
            {fortune.getHz(), Currency::badges},
            {fortune.getSh(), Currency::crossCoins},
            {fortune.getMoneyHy(), Currency::activityCoins},
            {fortune.getFs(), Currency::flyingStones},
            {fortune.getLd(), Currency::radar},
            {fortune.getJf(), Currency::points},
            {fortune.getSjy(), Currency::dataSources},
            {fortune.getSksp(), Currency::fragments},
            {fortune.getCrystal(), Currency::crystals},
        };
        for (const auto& [balance, currency] : balances) {
            EXPECT_EQ(balance, role().balance(currency)) << "currency " << int(currency);
        }
        // The contribution is known once the guild's hall has told it.
        if (cache().Guild->getGuildBaseInfo()) {
            EXPECT_EQ(cache().Guild->getGuildPoint(), role().balance(Currency::contribution));
        }
        expectSameItems();
    }

    void expectSameItems() {
        // Every slot, both ways: the bag, the worn equipment, the runes and the materials.
        std::map<int, std::pair<int, int>> held;
        const auto hold = [&](const ItemPtr& item) {
            EXPECT_TRUE(held.emplace(item->index, std::pair(item->mId, item->amount)).second) << item->index;
        };
        for (const auto& items : cache().Pack->getPackInfo() | std::views::values) {
            for (const ItemPtr& item : items | std::views::values) hold(item);
        }
        for (const ItemPtr& item : cache().Equipment->getEquitpmentDataInfo() | std::views::values)
            hold(item);
        std::ranges::for_each(cache().Rune->getPackinfo(), hold);
        std::ranges::for_each(cache().Rune->getUseinfo(), hold);
        // The materials are known once their page has been loaded.
        const bool materialsKnown = !cache().Material->isFirst();
        if (materialsKnown) std::ranges::for_each(cache().Material->getMaterialData(), hold);
        std::map<int, std::pair<int, int>> kept;
        for (const int store : {slot_range::bag, slot_range::wornEquipment, slot_range::runeBag,
                                slot_range::wornRunes, slot_range::materials}) {
            if (store == slot_range::materials && !materialsKnown) continue;
            for (const ItemRecord* item : role().items(store)) kept[item->index] = {item->mId, item->amount};
        }
        std::string differences;
        for (const auto& [slot, client] : held) {
            const auto server = kept.find(slot);
            if (server == kept.end() || server->second != client)
                differences += fmt::format(" {}: {} x{} here,", slot, client.first, client.second);
        }
        for (const auto& [slot, server] : kept) {
            const auto client = held.find(slot);
            if (client == held.end() || client->second != server)
                differences += fmt::format(" {}: {} x{} on the server,", slot, server.first, server.second);
        }
        EXPECT_EQ(differences, "");
    }

    static unsigned seed() { return unsigned(fromEnvironment("GLYPHBEAST_SEED", 1)); }

    std::mt19937 random_{seed()};
    std::unique_ptr<std::ofstream> trace_ =
        std::getenv("GLYPHBEAST_TRACE") ? std::make_unique<std::ofstream>(std::getenv("GLYPHBEAST_TRACE"))
                                        : nullptr;
    std::vector<std::string> moves_;
    /// How many moves each screen was open for.
    std::map<std::string, int> reached_;
    /// How often each control has been tapped, by its path.
    std::map<std::string, int> tapped_;
    /// The move at which each screen that is open opened.
    std::map<std::string, int> openSince_;
    /// The activity that was last made to end.
    std::optional<int> closing_;
    int errandsRun_ = 0;
    /// The ways out that were taken to no effect since play was last at ease, by their paths.
    std::set<std::string> deadEnds_;
    /// The way out taken last, and the screens that were open before it.
    std::string lastWayOut_, screensBeforeWayOut_;
};

/// Corners that once held random play up: a first adventure, whose hint lets only the boss be tapped, a
/// battle played out on a lost line, with the quit question over it, and the city's network dialog under it.
TEST_F(Monkey, FindsItsWayOutOfCornersThatOnceHeldItUp) {
    loginAs("hunter");
    command("level 12");
    loginAs("hunter");
    tap("MainTopLayerView/Tab_4");
    node("Spotlight");
    expectWayHome("hunter");

    edit([](dev::Role& role) { role.push(StageFightReply{.fightReport = duel(1), .sId = 200101}); });
    runUntil([] { return mgr().SceneMgr->checkCurScene() == _scenename::FIGHT; }, "the battle");
    command("drop");
    back();
    expectPlayGoesOn();
    EXPECT_EQ(mgr().SceneMgr->checkCurScene(), _scenename::MAIN);

    command("drop");
    runUntil([&] { return shows(tr("NET_MGR_DESC1")); }, "the network dialog");
    back();
    ASSERT_TRUE(isOpen(_viewname::TIPS));
    expectPlayGoesOn();
    EXPECT_FALSE(isOpen(_viewname::TIPS));
}

/// Yesterday's list of the open-server praise rank, over that rank in the activity hub: the way home closes
/// the list and leaves the hub by the city's tab, rather than opening the list again.
TEST_F(Monkey, FindsItsWayHomeFromYesterdaysPraiseRank) {
    loginAs("veteran");
    tap("MainTopLayerView/Tab_6");
    tap("ActiveView/Entry_1012");
    tap("ActivePraiseView/Button_1");
    node("YesterdayRankView");
    expectWayHome("veteran");
}

TEST_F(Monkey, BreaksNothingAsAVeteran) {
    playAs("veteran");
}

TEST_F(Monkey, BreaksNothingOnATroubledLine) {
    playAs("veteran", Line::troubled);
}

TEST_F(Monkey, BreaksNothingAsANewPlayer) {
    playAs("newbie");
}

}  // namespace
}  // namespace gb
