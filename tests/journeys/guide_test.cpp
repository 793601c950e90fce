#include "conf/guide/guide.h"
#include "cache/equipment.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "engine/scene/search.h"
#include "engine/text/label.h"
#include "features/battle/fight_mgr.h"
#include "features/battle/fight_over_view.h"
#include "features/battle/fight_win_view.h"
#include "features/city/main_scene.h"
#include "features/city/notices_view.h"
#include "features/formation/formation_view.h"
#include "features/guide/guide_view.h"
#include "features/guide/spotlight.h"
#include "features/login/create_pet_view.h"
#include "features/login/create_role_view.h"
#include "features/player/level_up_view.h"
#include "frame/bands.h"
#include "frame/scene_mgr.h"
#include "support/bare_client.h"
#include "support/journey.h"

namespace gb {
namespace {

class Guide : public Journey {
protected:
    /// As after a login at which the server held that step.
    void resumeAt(int step) {
        if (account.empty()) loginAs("rookie");
        command(fmt::format("guide {}", step));
        guide().initGuideId(step);
    }

    /// Names a role on the login screen, watches the scripted first battle, takes the first starter, and
    /// closes the notices in the city.
    void arriveAsNewAccount(const std::string& name) {
        startAs(name);
        view(_viewname::CREATE_ROLE);
        type("Edit_name", "小铃");
        tap("Button_next");
        const auto watchBattle = [&] {
            if (find("GuideView/Panel_2"))
                tap("GuideView/Panel_2");
            else if (find("FightView"))
                tapAt(screenSize().center());
            return isOpen(_viewname::CREATE_ROLE_PET);
        };
        runUntil(watchBattle, "the starters", 120);
        settle();
        tap("CreatePetView/Button_sure");
        view(_viewname::SYS_GONGGAO);
        tapText("我知道了");
    }

    void complete(int step) {
        guide().continueGuide__({step});
        settle();
    }

    void playPlot(int id) {
        guide().startFightPlot({id, {&mgr(), [this] { ++plotsEnded; }}});
        settle();
    }

    /// Whether a toast, such as that of a purchase the guide asked for, stands over the guide: the order of
    /// the bands holds whichever of the two came first.
    void expectToastsOverTheGuide() {
        const Node* guideView = find("GuideView");
        const Node* toasts = overSceneIfAny(Band::toasts);
        const Node* toast = toasts ? toasts->find("tips") : nullptr;
        if (!guideView || !toast || !guideView->shown()) return;
        std::vector<const Node*> drawn;
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            for (const Node* child : node.children()) {
                if (child->zOrder() < 0) walk(*child);
            }
            drawn.push_back(&node);
            for (const Node* child : node.children()) {
                if (child->zOrder() >= 0) walk(*child);
            }
        };
        walk(*stage().scene());
        EXPECT_GT(std::ranges::find(drawn, toast), std::ranges::find(drawn, guideView))
            << "a toast under the guide at step " << guide().guideId();
        ++toastsOverTheGuide;
    }

    /// The skip button keeps one place on every screen but those that name another, and stands on nothing
    /// that the player reads or taps there: no text, and no control that a touch would reach if the guide
    /// were not over it.
    void expectSkipButtonInItsPlace() {
        Node* guideView = find("GuideView");
        const Node* skip = find("GuideView/Button_2");
        if (!guideView || !skip || !skip->shown()) return;
        const Rect place = skip->worldBounds();
        guideView->setVisible(false);
        // A screen names its own place while it is in sight: a touch there reaches it.
        const std::vector<Node*> shown = shownNodes(*stage().scene());
        const auto named = std::ranges::find(shown, std::string_view("Guide_skip"), &Node::name);
        const Node* screen = named != shown.end() ? *named : nullptr;
        while (screen && !dynamic_cast<const BaseView*>(screen)) screen = screen->parent();
        const Node* reached =
            screen ? TouchDispatcher::target(*stage().scene(), (*named)->worldBounds().center()) : nullptr;
        if (screen && (!reached || reached->isWithin(*screen))) {
            EXPECT_EQ(place.center(), (*named)->worldBounds().center())
                << "the skip button left the place that " << (*named)->path() << " names at step "
                << guide().guideId();
        } else {
            if (!skipPlace_) skipPlace_ = place;
            EXPECT_EQ(place, *skipPlace_) << "the skip button moved at step " << guide().guideId();
        }
        for (const Node* node : shownNodes(*stage().scene())) {
            const auto* label = dynamic_cast<const Label*>(node);
            Rect box;
            if (label && !label->text().empty())
                box = label->toWorldTransform().bounds(label->textBox());
            else if (node->answersTaps() && node->size().width < screenSize().width / 2)
                box = node->worldBounds();
            else
                continue;
            for (const Node* above = node->parent(); above; above = above->parent())
                if (above->clips()) box = box.intersection(above->worldBounds());
            const Rect under = box.intersection(place);
            if (under.empty()) continue;
            const Node* target = TouchDispatcher::target(*stage().scene(), under.center());
            EXPECT_FALSE(!target || node->isWithin(*target) || target->isWithin(*node))
                << "the skip button covers " << node->path() << " at step " << guide().guideId();
        }
        guideView->setVisible(true);
    }

    /// Does what a new player would: reads on, and taps where the finger is. Battles are cut short.
    void followFor(double seconds) {
        expectToastsOverTheGuide();
        expectSkipButtonInItsPlace();
        const auto* finger = dynamic_cast<Spotlight*>(find("Spotlight"));
        if (find("GuideView/Panel_2")) {
            tap("GuideView/Panel_2");
        } else if (finger && finger->window()) {
            if (std::exchange(pictured_, guide().guideId()) != guide().guideId())
                saveShot(fmt::format("guide-{}", pictured_));
            noteNamedEntry();
            findNamedEntry(finger->window()->center());
            tapAt(finger->window()->center());
        } else if (find("Text_hint") || find("FightScene/Text_continue")) {
            tapAt({20, 60});
        } else if (find("FightView")) {
            skipsByTaps ? tapSkip() : mgr().Fight->jumpFight();
        }
        noteResult();
        run(seconds);
    }

    void tapSkip() {
        if (node("FightView/Button_1").visible()) tap("FightView/Button_1");
    }

    /// Counts the battles left, and those left without their result screen.
    void noteResult() {
        const bool inBattle = mgr().SceneMgr->checkCurScene() == _scenename::FIGHT;
        if (inBattle && (isOpen(_viewname::FIGHT_WIN) || isOpen(_viewname::FIGHT_OVER))) resultShown_ = true;
        if (inBattle && isOpen(_viewname::LEVEL_UP) && !resultShown_) ++levelUpBeforeResult;
        if (std::exchange(inBattle_, inBattle) && !inBattle) {
            ++battlesLeft;
            if (!std::exchange(resultShown_, false)) ++leftWithoutResult;
        }
    }

    void followTo(int step) {
        constexpr int patience = 40;
        while (guide().guideId() < step) {
            const int current = guide().guideId();
            for (int tries = 0; tries < patience && guide().guideId() == current; ++tries) followFor(0.6);
            runUntil([&] { return guide().guideId() != current; }, fmt::format("step {} to be done", current),
                     0);
        }
    }

    static GuideMgr& guide() { return *mgr().Guide; }
    int reported() { return role().profile().guideId; }

    /// An entry that a step's lines name in 「」 must be under the finger before the next line names one.
    void noteNamedEntry() {
        const GuideRow* row = conf().guide->getGuideById(guide().guideId());
        if (!row || std::exchange(noted_, row->id) == row->id) return;
        for (const int id : row->dialogues) {
            const DialogueRow* line = conf().guide->getDialogueById(id);
            for (const DialogueSegment& segment : line ? line->dec : std::vector<DialogueSegment>{}) {
                const size_t open = segment.text.find("「"), close = segment.text.find("」");
                if (open == std::string::npos || close == std::string::npos) continue;
                EXPECT_EQ(named_, "") << "line " << id << " names another entry before the finger found it";
                named_ = segment.text.substr(open + std::string_view("「").size(),
                                             close - open - std::string_view("「").size());
            }
        }
    }
    void findNamedEntry(Vec2 finger) {
        const GuideRow* row = conf().guide->getGuideById(guide().guideId());
        for (const std::string& path : row ? row->controls : std::vector<std::string>{}) {
            const Node* control = find(path);
            if (!named_.empty() && control && control->worldBounds().contains(finger) &&
                text(path).find(named_) != std::string::npos) {
                named_.clear();
                ++namedFound_;
            }
        }
    }

    int plotsEnded = 0;
    int toastsOverTheGuide = 0;
    bool skipsByTaps = false;
    int battlesLeft = 0;
    int leftWithoutResult = 0;
    int levelUpBeforeResult = 0;
    /// Named by a line, and not yet under the finger.
    std::string named_;
    int namedFound_ = 0;

    /// A new player follows the guide to the second stage over the line that the console's `line` gives,
    /// watches the battle frame by frame with a refused tap on the skip half a second in, runs
    /// `whileResultStands` as the result shows, and must see the result for three seconds before the level-up
    /// that the stage brings; a tap then leads to the level-up and on to the chapter.
    void playSecondStageOver(const std::string& line, const std::string& whileResultStands,
                             const std::string& lineEnds) {
        arriveAsNewAccount("second");
        followTo(1013);
        settle();
        const int level = cache().Player->getLevel();
        command(line);
        const auto press = [](Vec2 at) {
            stage().press(at);
            stage().release(at);
        };
        const auto* finger = dynamic_cast<Spotlight*>(find("Spotlight"));
        ASSERT_TRUE(finger && finger->window()) << "the finger points at the second stage";
        press(finger->window()->center());
        // Frame by frame, until `seen` or for `seconds`: whether the level-up stayed away all the while.
        const auto watch = [&](double seconds, const std::function<bool()>& seen = {}) {
            for (double passed = 0; passed < seconds && !(seen && seen()); passed += frameSeconds) {
                frame();
                if (isOpen(_viewname::LEVEL_UP)) return false;
            }
            return true;
        };
        ASSERT_TRUE(watch(10, [&] { return find("FightView/Button_1"); }));
        // The stage has no stars yet, so the skip is refused.
        ASSERT_TRUE(watch(0.5));
        press(node("FightView/Button_1").worldBounds().center());
        frame();
        EXPECT_EQ(takeToast(), tr("FIGHT_TIPS1"));
        ASSERT_TRUE(watch(30, [&] { return isOpen(_viewname::FIGHT_WIN); })) << "the level-up came first";
        if (!whileResultStands.empty()) command(whileResultStands);
        ASSERT_TRUE(watch(3)) << "the level-up covered the result";
        EXPECT_TRUE(node("FightWinView/Items").visible());
        EXPECT_EQ(cache().Player->getLevel(), level + 1) << "the stage raises the level";

        command(lineEnds);
        tapAt({20, 60});
        view(_viewname::LEVEL_UP);
        run(2);
        tap("RoleLevelUpView/Backdrop");
        node("ChapterView");
        followTo(1015);
    }

private:
    std::optional<Rect> skipPlace_;
    int pictured_ = 0;
    int noted_ = 0;
    bool inBattle_ = false;
    bool resultShown_ = false;
};

TEST_F(Guide, AfterItsPagesAStepLetsOnlyItsTargetBeTapped) {
    resumeAt(0);
    guide().startGuide();
    view(_viewname::GUIDE_VIEW);
    EXPECT_TRUE(shows("我是你的向导"));
    EXPECT_FALSE(node<Spotlight>("Spotlight").window());
    tap("Panel_2");
    look("guide-finger");

    const Rect window = node<Spotlight>("Spotlight").window().value();
    tapAt(node("Button_task").worldBounds().center());
    tapAt({window.left(), window.center().y});
    EXPECT_TRUE(find("MainView"));
    EXPECT_EQ(reported(), 0);
    tapAt(window.center());
    EXPECT_GE(reported(), 1002);
}

TEST_F(Guide, ANewPlayerReachesItsEndByTappingWhereItPoints) {
    arriveAsNewAccount("newcomer");
    EXPECT_EQ(guide().guideId(), GuideMgr::firstStep);
    followTo(GuideMgr::finished);
    EXPECT_EQ(reported(), GuideMgr::finished);
    EXPECT_EQ(named_, "") << "the finger came to every entry that a line named";
    EXPECT_GT(namedFound_, 0);
    EXPECT_GT(toastsOverTheGuide, 0) << "the purchases that the guide asks for are told of";
    EXPECT_EQ(cache().Pack->getEquipCards().size(), 2u);
    EXPECT_EQ(cache().Equipment->getEquitpmentDataInfo().size(), 2u);
}

TEST_F(Guide, ANewPlayerWhoTapsSkipInEveryBattleSeesEveryResult) {
    arriveAsNewAccount("hasty");
    skipsByTaps = true;
    followTo(GuideMgr::finished);
    for (int turn = 0; turn < 100 && !find("ChapterView"); ++turn) followFor(0.6);
    EXPECT_GE(battlesLeft, 9);
    EXPECT_EQ(leftWithoutResult, 0);

    // Three-starred now, stage 1-9 lets its skip be taken, and still ends on its rewards.
    tap("Stage_9/Button_stage");
    runUntil([] { return mgr().SceneMgr->checkCurScene() == _scenename::FIGHT; }, "the battle");
    run(1);
    tap("FightView/Button_1");
    node("Text_hint");
    EXPECT_TRUE(node("FightWinView/Items").visible());
}

TEST_F(Guide, ANewPlayerAllowedToSkipEveryFirstClearSeesEachResultBeforeItsLevelUp) {
    arriveAsNewAccount("hasty");
    // As the developer's code allows: every first clear is skipped, and each one raises the level.
    g_var().fight_skip_bt = 1;
    skipsByTaps = true;
    const int level = cache().Player->getLevel();
    followTo(GuideMgr::finished);
    EXPECT_GE(battlesLeft, 9);
    EXPECT_GE(cache().Player->getLevel(), level + 9);
    EXPECT_EQ(leftWithoutResult, 0);
    EXPECT_EQ(levelUpBeforeResult, 0);
}

TEST_F(Guide, ANewPlayerOnASlowLineSeesTheSecondStagesResultBeforeItsLevelUp) {
    // The pushes of a reply, the level among them, come in one frame and the reply in a later one.
    playSecondStageOver("lag 300", "", "lag 0");
}

TEST_F(Guide, ANewPlayerWhosePushesComeAfterTheReplySeesTheSecondStagesResultBeforeItsLevelUp) {
    // From a server that sends a reply's pushes on their own, later than the battle lasts: the level comes
    // while the result stands, and its pop-up must wait for the result's tap.
    playSecondStageOver("late 60000", "late 0", "late 0");
}

TEST_F(Guide, APlayerWhoQuitsInTheMiddleGoesOnAfterTheNextLogin) {
    resumeAt(0);
    guide().startGuide();
    followTo(1010);
    launch();
    type("Edit_account", account);
    g_var().server_bt = role().profile().account.serverId;
    g_var().channel_id = role().profile().account.channelId;
    tap("Button_start");
    tapText("我知道了");
    EXPECT_EQ(guide().guideId(), 1008);
    followTo(1014);
}

/// By career. Between them, the three players quit once at every step.
class InterruptedGuide : public Guide, public testing::WithParamInterface<int> {};

TEST_P(InterruptedGuide, CanBeFinishedWithAnyStarter) {
    constexpr int careers = 3, lastStep = 1061;
    BareClient(*server).enter("rookie", GetParam());
    resumeAt(0);
    guide().startGuide();
    for (int step = GuideMgr::firstStep + GetParam(); step <= lastStep; step += careers) {
        followTo(step);
        settle();
        const int held = reported();
        loginAs("rookie");
        resumeAt(held);
        guide().startGuide();
    }
    followTo(GuideMgr::finished);
}

INSTANTIATE_TEST_SUITE_P(Careers, InterruptedGuide, testing::Values(1, 2, 3));

TEST_F(Guide, ALoginResumesAtTheStartOfItsBlock) {
    for (const auto& [held, resumed] :
         {std::pair{0, 1001}, {1004, 1005}, {1007, 1008}, {1014, 1011}, {1500, 9999}, {1904, 9999}}) {
        resumeAt(held);
        EXPECT_EQ(guide().guideId(), resumed) << held;
        settle();
    }
}

TEST_F(Guide, AStageThatWasFoughtIsNotRepeatedAndOnlyNewStepsAreReported) {
    resumeAt(1014);
    command("guide 0");
    complete(1013);
    complete(1011);
    complete(1012);
    EXPECT_EQ(guide().guideId(), 1014);
    EXPECT_EQ(reported(), 0);
    complete(1014);
    EXPECT_EQ(reported(), 1015);
    EXPECT_FALSE(isOpen(_viewname::GUIDE_VIEW));
}

TEST_F(Guide, SkippingEndsItForGoodAndLetsAPlotsCallerGoOn) {
    resumeAt(0);
    playPlot(1801);
    tap("Button_2");
    EXPECT_EQ(plotsEnded, 1);
    EXPECT_EQ(reported(), GuideMgr::finished);
    guide().startGuide();
    EXPECT_FALSE(isOpen(_viewname::GUIDE_VIEW));
}

TEST_F(Guide, ItsSkipButtonCoversNoneOfWhatThePlayerNeedsOnAnyScreen) {
    resumeAt(0);
    guide().startGuide();
    view(_viewname::GUIDE_VIEW);
    const auto expectClearOf = [&](std::initializer_list<std::string_view> paths) {
        settle();
        const Rect skip = node("GuideView/Button_2").worldBounds();
        for (std::string_view path : paths)
            EXPECT_TRUE(skip.intersection(node(path).worldBounds()).empty()) << path;
    };
    expectClearOf({"HeadView/Button_Figure", "HeadView/Text_name", "HeadView/Button_stamina",
                   "HeadView/Button_recharge", "HeadView/Text_power"});
    const Rect place = node("GuideView/Button_2").worldBounds();
    mainScene()->changeView(MainScene::lineupPage);
    view(_viewname::FORMATION);
    expectClearOf({"FormationView/Panel_clone_0", "FormationView/Button_l", "FormationView/Features",
                   "FormationView/CardFigures", "FormationView/Head_4", "FormationView/Head_5",
                   "FormationView/Head_6", "FormationView/Equipment"});
    // The lineup's seats fill the top, and the button stands where the lineup says, below its frames.
    EXPECT_EQ(node("GuideView/Button_2").worldBounds().center(),
              node("FormationView/Guide_skip").worldBounds().center());
    look("lineup-with-guide");

    // The seats stand as a veteran sees them, evenly, with the guide and once it is skipped.
    std::vector<Rect> seats;
    for (int seat = 1; seat <= 6; ++seat)
        seats.push_back(node(fmt::format("FormationView/Head_{}", seat)).worldBounds());
    for (int seat = 1; seat < 6; ++seat)
        EXPECT_FLOAT_EQ(seats[seat].left() - seats[seat - 1].right(), seats[1].left() - seats[0].right())
            << "before seat " << seat + 1;
    tap("GuideView/Button_2");
    settle();
    EXPECT_FALSE(isOpen(_viewname::GUIDE_VIEW));
    for (int seat = 1; seat <= 6; ++seat)
        EXPECT_EQ(node(fmt::format("FormationView/Head_{}", seat)).worldBounds(), seats[seat - 1]);
    look("lineup-after-guide");

    // Back on a page that names no place, it stands in its own again.
    resumeAt(0);
    guide().startGuide();
    mainScene()->changeView(MainScene::cityPage);
    settle();
    EXPECT_EQ(node("GuideView/Button_2").worldBounds(), place);
}

TEST_F(Guide, ItsSkipButtonLeavesAVeteransNameAndPowerWholeInTheHeadBar) {
    loginAs("veteran");
    resumeAt(0);
    guide().startGuide();
    view(_viewname::GUIDE_VIEW);
    const Rect skip = node("GuideView/Button_2").worldBounds();
    for (const int power : {0, 9'876'543}) {
        if (power) {
            cache().Player->updateProperty(property_index::POWER, double(power));
            cache().Player->headChanged();
        }
        settle();
        for (const std::string_view path :
             {"HeadView/Text_name", "HeadView/Text_level", "HeadView/Text_power"}) {
            const auto& text = dynamic_cast<const Label&>(node(path));
            const Rect box = text.toWorldTransform().bounds(text.textBox());
            EXPECT_TRUE(box.intersection(skip).empty()) << path << " " << text.text();
            EXPECT_FALSE(text.overflows()) << path << " " << text.text();
        }
        look(power ? "guide-skip-veteran-power" : "guide-skip-veteran");
    }
}

TEST_F(Guide, APlotEndsOnceHoweverItEnds) {
    loginAs("rookie");
    const auto tapThrough = [&](int id, int taps) {
        playPlot(id);
        for (int page = 1; page <= taps; ++page) {
            run(1);
            look(fmt::format("plot-{}-{}", id, page));
            tap("Panel_2");
        }
        run(3);
        EXPECT_EQ(std::exchange(plotsEnded, 0), 1) << id;
        EXPECT_FALSE(isOpen(_viewname::GUIDE_VIEW)) << id;
    };
    tapThrough(1801, 3);
    tapThrough(1904, 1);
    tapThrough(1915, 2);
    tapThrough(1912, 3);  // the device's flight ends the last page
    tapThrough(1777, 0);  // has no row
}

TEST(GuideRect, FollowsTheScreensHeightByItsMode) {
    const auto middle = [](int mode, float y) {
        return GuideRect{mode, 100, y, 10, 10}.on({640, 1136}).center().y;
    };
    EXPECT_EQ(middle(1, 338), 798);
    EXPECT_EQ(middle(2, 66), 66);
    EXPECT_NEAR(middle(3, 404), 478, 0.1);
}

}  // namespace
}  // namespace gb
