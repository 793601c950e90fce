#include <random>

#include "cache/fortune.h"
#include "cache/pack.h"
#include "engine/scene/search.h"
#include "engine/ui/scroll_view.h"
#include "features/big_world/world_map_view.h"
#include "features/login/login_view.h"
#include "frame/base_view.h"
#include "frame/scene_mgr.h"
#include "frame/view_mgr.h"
#include "message/activity.h"
#include "message/protocol.h"
#include "net/net_mgr.h"
#include "support/journey.h"
#include "support/reach.h"

namespace gb {
namespace {

int fromEnvironment(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : usual;
}

/// Plays at random. GLYPHBEAST_MOVES and GLYPHBEAST_SEED make a longer or another run.
class Monkey : public Journey {
protected:
    enum class Line { sound, troubled };

    void playAs(const std::string& name, Line line = Line::sound) {
        loginAs(name);
        const int moves = fromEnvironment("GLYPHBEAST_MOVES", 300);
        for (int move = 0; move < moves && !HasFailure(); ++move) {
            // A player who has left the game comes back.
            if (isOpen(_viewname::LOGIN)) loginAs(name);
            if (line == Line::troubled) makeTrouble();
            makeMove();
            for (const std::string& error : logs.takeErrors()) ADD_FAILURE() << error << "\nafter" << trail();
            // On a long run, the way home is tried now and then, from wherever play has led.
            if (move % 1000 == 999 && line == Line::sound) expectWayHome(name);
        }
        run(1);
        exchangeMessages();
        if (isOpen(_viewname::LOGIN)) return;
        if (line == Line::troubled) return expectPlayGoesOn();
        expectSameGoods();
        // On a troubled line the refusals go on, so only a sound line promises the way home.
        expectWayHome(name);
    }

private:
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
        } else if (roll < 6 && !listsInSight().empty()) {
            // Long lists hide most of their rows, which a player scrolls to.
            const std::vector<ScrollView*> lists = listsInSight();
            ScrollView& list = *lists[below(lists.size())];
            note("a scroll of " + list.path());
            const Rect box = list.worldBounds();
            const bool across = list.axis() == ScrollView::Axis::horizontal;
            const float reach = (across ? box.size.width : box.size.height) * 0.4f * (below(2) ? 1 : -1);
            drag(box.center(), box.center() + (across ? Vec2{reach, 0} : Vec2{0, reach}), 0.1);
        } else if (roll < 8 && tapOnTheWorldMap()) {
        } else if (roll < 10) {
            note("a drag");
            const Vec2 from = anywhere();
            drag(from, anywhere(), 0.1);
        } else if (roll < 15 || controls.empty()) {
            note("a stray tap");
            tapAt(anywhere());
        } else {
            Node& control = *controls[below(controls.size())];
            note(control.path());
            tapAt(control.worldBounds().center());
        }
        // Now and then the next move comes before the reply.
        run(below(5) == 0 ? frameSeconds : 0.4);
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
    }

    void expectPlayGoesOn() {
        runUntil(
            [&] {
                server->command(account, "resume");
                if (shows(tr("NET_MGR_DESC1"))) tapText(tr("NET_MGR_DESC2"));
                return mgr().NetMgr->isConnect() && !mgr().NetMgr->isWaiting();
            },
            "the connection to be back" + trail(), 60);
    }

    /// The city with nothing over it but its own bars and, for a new player, the guide.
    static bool atHome() {
        if (mgr().SceneMgr->checkCurScene() != _scenename::MAIN) return false;
        static const std::set<std::string> city = {"MainView", "HeadView", "MainTopLayerView", "GuideView",
                                                   "HornTipsView"};
        bool main = false;
        for (BaseView* view : mgr().ViewMgr->views()) {
            if (!view->onStage() || !view->visible()) continue;
            if (!city.contains(view->getClassName())) return false;
            main = main || view->getClassName() == "MainView";
        }
        return main;
    }

    /// Whatever the moves left open, a player who closes, cancels, goes back, taps the city's tab or logs in
    /// again gets home. Each way is tried in this order of preference.
    void expectWayHome(const std::string& name) {
        constexpr std::string_view ways[] = {"Button_close", "Button_cancel", "CloseButton", "Button_sure",
                                             "Button_ok",    "btn_in",        "Button_1",    "Tab_1"};
        for (int attempt = 0; attempt < 60 && !atHome(); ++attempt) {
            if (isOpen(_viewname::LOGIN)) {
                note("home by logging in again");
                loginAs(name);
                continue;
            }
            const std::vector<Node*> controls = controlsInReach();
            Node* way = nullptr;
            for (const std::string_view wanted : ways) {
                const auto found = std::ranges::find(controls, wanted, &Node::name);
                if (found != controls.end()) {
                    way = *found;
                    break;
                }
            }
            if (way && attempt % 3 != 2) {
                note("home by " + way->path());
                tapAt(way->worldBounds().center());
            } else if (attempt % 3 == 2 || attempt % 2 == 0) {
                // Without a way in sight a tap and the back key take turns, so that a back key that opens a
                // question and a way that closes it never keep the tap from its turn.
                note("home by a tap that goes on");
                tapAt({screenSize().width / 2, screenSize().height / 4});
            } else {
                note("home by the back key");
                back();
            }
            run(1);
            exchangeMessages();
        }
        if (atHome()) return;
        ADD_FAILURE() << "no way back to the city from " << openScreens() << trail();
        look("monkey-stuck");
    }

    static std::string openScreens() {
        std::string names = std::string(mgr().SceneMgr->checkCurScene()) + ":";
        for (BaseView* view : mgr().ViewMgr->views()) {
            if (view->onStage() && view->visible()) names += " " + view->getClassName();
        }
        return names;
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
        EXPECT_EQ(cache().Fortune->getJb(), role().balance(dev::Currency::gold));
        EXPECT_EQ(cache().Fortune->getZs(), role().balance(dev::Currency::diamonds));
        for (const auto& [kind, items] : cache().Pack->getPackInfo()) {
            for (const auto& [slot, item] : items) {
                const ItemRecord* held = role().findItem(slot);
                ASSERT_TRUE(held) << "slot " << slot << " is empty on the server";
                EXPECT_EQ(std::pair(item->mId, item->amount), std::pair(held->mId, held->amount)) << slot;
            }
        }
    }

    std::mt19937 random_{unsigned(fromEnvironment("GLYPHBEAST_SEED", 1))};
    std::vector<std::string> moves_;
};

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
