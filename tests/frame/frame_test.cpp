/*
 * Exercises the frame around the game's features as a logged-in player: views and their closing,
 * dialogs, toasts, achievement banners, the loading veil, the one-second tick, small widgets and
 * stored preferences. Most tests act as a caller or a player would, let some frames pass and
 * compare a short text that callbacks have gathered in the order they ran. Many checks sit on both
 * sides of an animation or a delay, so the seconds passed to run() belong to the durations set
 * just before them.
 */
#include "cache/player.h"
#include "cache/preferences.h"
#include "cache/red_points.h"
#include "cache/taskinfo.h"
#include "cache/tick.h"
#include "engine/io/files.h"
#include "engine/io/key_value_store.h"
#include "engine/ui/controls.h"
#include "features/common/guize_view.h"
#include "features/common/tips.h"
#include "features/navigation/navigation.h"
#include "features/task/task_banner.h"
#include "frame/dialogs/noenought_view.h"
#include "frame/dialogs/tips_view.h"
#include "frame/loading.h"
#include "frame/scene_mgr.h"
#include "frame/toast.h"
#include "frame/widgets/base_num.h"
#include "frame/widgets/gui_button.h"
#include "frame/widgets/page_button.h"
#include "frame/widgets/scoll_layer.h"
#include "support/journey.h"

namespace gb {
namespace {

class Frame : public Journey {
protected:
    Frame() { loginAs("新人"); }

    // The callback is tied to the managers and appends to the fixture's notes, so the string shows
    // both which callbacks ran and in what order.
    Callback<> note(std::string word) {
        return {&mgr(), [this, word] { notes += word; }};
    }

    std::string notes;
};

TEST_F(Frame, ViewsAreMadeOnceAndCloseUnderTheirOwnNames) {
    ViewMgr& views = *mgr().ViewMgr;
    GuizeView& first = views.showView(_viewname::GUIZE);
    EXPECT_EQ(&views.showView(_viewname::GUIZE), &first);
    // The last argument asks for a second view of the same name. Closing it must take the twin
    // alone and leave the first, which is used below.
    const Weak<BaseView> twin = views.showView(_viewname::GUIZE, {}, true);
    twin->closeSelfView();
    EXPECT_FALSE(twin);

    // With HIDE the view leaves the stage but is kept, so the reference first stays usable and the
    // next showView can bring it back.
    first.setClose(view_close_type::HIDE);
    first.closeSelfView();
    frame();
    EXPECT_FALSE(first.onStage());
    EXPECT_TRUE(views.showView(_viewname::GUIZE).onStage());

    const Weak<BaseView> closing = first;
    // A closing animation splits the end in two: the manager no longer counts the view as open,
    // but the node lives until the fade of 1 s is over.
    first.setColseAction(act::fadeOut(1));
    views.closeView(_viewname::GUIZE);
    EXPECT_TRUE(closing && !isOpen(_viewname::GUIZE));
    run(1.5);
    EXPECT_FALSE(closing);
    // A key or a path that no view has opens and closes nothing, and is an error: a table's typo or a
    // renamed screen fails a test.
    EXPECT_EQ(views.showView("nobody.Knows"), nullptr);
    EXPECT_EQ(views.pathOf("NOBODY_KNOWS"), "");
    views.closeView(views.pathOf("NOBODY_KNOWS"));
    const std::vector<std::string> errors = logs.takeErrors();
    // An assertion, because the next two checks index into the list.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("nobody.Knows"), errors[0].npos);
    EXPECT_NE(errors[1].find("NOBODY_KNOWS"), errors[1].npos);
}

/// Follows the VIP level from its `init`, as a screen follows the model, and notes what it hears and draws.
class VipFollower : public BaseView {
public:
    VipFollower() : BaseView({.showtype = view_show_type::TIPS, .layout = std::nullopt}) {}

    void init() override {
        // The two words keep the ways apart by which a level arrives: heard comes from the signal,
        // drew from a redraw by the frame.
        cache().Player->vipChanged.connect(this, [this] { notes += fmt::format("heard {} ", vip()); });
    }
    void updateUi() override { notes += fmt::format("drew {} ", vip()); }

    std::string notes;

private:
    static int vip() { return cache().Player->getVip(); }
};

constexpr ViewName<VipFollower> VIP_FOLLOWER{"", "test.VipFollower"};

TEST_F(Frame, AViewHearsItsSignalsOnlyWhileOpenAndDrawsWhatItMissedWhenShownAgain) {
    ViewMgr& views = *mgr().ViewMgr;
    VipFollower& follower = views.showView(VIP_FOLLOWER);
    command("vip 1");
    // Deaf from the first frame of its way out, as it hides and while it is hidden.
    follower.setClose(view_close_type::HIDE);
    follower.setColseAction(act::fadeOut(1));
    follower.closeSelfView();
    command("vip 2");
    run(1.5);
    ASSERT_FALSE(follower.onStage());
    command("vip 3");
    // Two changes were missed, but coming back draws once, with the level of that moment: drew 3
    // and nothing for 2.
    views.showView(VIP_FOLLOWER);
    command("vip 4");
    // Shown again without having missed anything, it draws nothing.
    follower.closeSelfView();
    run(1.5);
    views.showView(VIP_FOLLOWER);

    const Weak<BaseView> closing = follower;
    views.closeView(VIP_FOLLOWER);
    command("vip 5");
    // The closed view is still fading here, which is why its notes may be read in the next check.
    // They have no entry for level 5, although the object was alive when it changed.
    EXPECT_TRUE(closing);
    EXPECT_EQ(follower.notes, "heard 1 drew 3 heard 4 ");
    run(1.5);
    EXPECT_FALSE(closing);
}

TEST_F(Frame, AViewShownAgainWhileItHidesStaysAndHearsAndOneGoneWhileDeafLeavesNothingBehind) {
    ViewMgr& views = *mgr().ViewMgr;
    VipFollower& follower = views.showView(VIP_FOLLOWER);
    follower.setClose(view_close_type::HIDE);
    // A long fade, so that the level changes and the view is shown again well before it has
    // hidden.
    follower.setColseAction(act::fadeOut(5));
    follower.closeSelfView();
    command("vip 1");
    ASSERT_TRUE(follower.onStage());
    views.showView(VIP_FOLLOWER);
    // Longer than the fade: had showing it again not called off the hiding, the view would leave
    // the stage in this time.
    run(6);
    EXPECT_TRUE(follower.onStage());
    command("vip 2");
    EXPECT_EQ(follower.notes, "drew 1 heard 2 ");

    // Hidden, then closed, then gone, while it does not listen: the signal that follows reaches nothing.
    const Weak<BaseView> gone = follower;
    follower.closeSelfView();
    run(6);
    views.closeView(VIP_FOLLOWER);
    run(6);
    ASSERT_FALSE(gone);
    command("vip 3");
    // The signal has passed by the destroyed view without trouble, and the lookup must not make a
    // new one.
    EXPECT_FALSE(views.get(VIP_FOLLOWER));
}

TEST_F(Frame, OnlyASavedViewOutlivesItsScene) {
    const Weak<BaseView> saved = mgr().ViewMgr->showView(_viewname::GUIZE);
    // The presentation is copied, changed and set as a whole, so everything but viewSave stays as
    // it was.
    Presentation kept = saved->presentation();
    kept.viewSave = true;
    saved->setPresentation(std::move(kept));
    // This dialog is open without viewSave and is the counterpart: it has to go with the old
    // scene.
    tell(std::string("留不住"));
    mgr().SceneMgr->LoadingScene(_scenename::ROLE, {.completeCallFun = note("entered")});
    // The scene is entered on the next frame, so the caller's remaining lines run before its
    // completion callback.
    EXPECT_EQ(notes, "");
    frame();
    EXPECT_EQ(notes, "entered");
    EXPECT_FALSE(isOpen(_viewname::TIPS));
    EXPECT_EQ(&mgr().ViewMgr->showView(_viewname::GUIZE), saved.get());
    EXPECT_TRUE(saved->onStage());
}

TEST_F(Frame, ADialogOpenedByAnothersConfirmButtonStays) {
    const auto openSecond = [&] {
        showTips({.richtext = {{"花费"}, {.image = "image.ZS"}, {"20", Color::hex(0xffc000)}},
                  .checktext = tr("DONT_ASK_AGAIN"),
                  .checked = {&mgr(), [&](bool ticked) { notes += ticked ? "ticked" : "not ticked"; }}});
    };
    // The confirm callback opens a second dialog under the same view name while the first is still
    // handling its tap. Closing the first afterwards must not take the second with it.
    ask(std::string("第一问"), {&mgr(), openSecond});
    tap("TestTipsView/Button_sure");
    // The second dialog was given no cancel action and shows no such button, which also proves
    // that the first one has been replaced.
    EXPECT_FALSE(find("TestTipsView/Button_cancel"));
    tap("TestTipsView/CheckBox_1");
    tap("TestTipsView/Button_sure");
    // The tick is reported once, when the dialog is confirmed, and not when the box is tapped.
    EXPECT_EQ(notes, "ticked");
    EXPECT_FALSE(isOpen(_viewname::TIPS));

    mgr()
        .ViewMgr->showView(_viewname::CONFIRM)
        .setData({.richtext = std::string("删除好友？"), .cancel = note(" kept")});
    settle();
    tap("ConfirmView/Button_cancel");
    mgr()
        .ViewMgr->showView(_viewname::NOENOUGHTVIEW)
        .setData({.cancel = note(" left"), .vip = tr("ACTIVE_TEXT41"), .adv = "unused"});
    settle();
    // The data has no text for a check box, so the view must not show one.
    EXPECT_FALSE(find("Noenoughtview/CheckBox"));
    tap("Noenoughtview/Button_close");
    EXPECT_EQ(notes, "ticked kept left");
}

TEST_F(Frame, PricesAndStatusesGetTheirToastOrDialog) {
    command("money 1 100");
    command("money 2 50");
    // Each case is an action, the toast it should leave and whether a dialog opens. With 100 of
    // currency 1, a price of 100 and a count of 0 complains about the count, while 101 complains
    // about the money, so the money is checked first.
    const std::tuple<std::function<void()>, std::string, bool> cases[] = {
        {[] { EXPECT_TRUE(G_BuyAnything(2, 25, 2)); }, "", false},
        {[] { EXPECT_FALSE(G_BuyAnything(2, 51)); }, "", true},
        {[] { EXPECT_FALSE(G_BuyAnything(4, 10)); }, "", true},
        {[] { EXPECT_FALSE(G_BuyAnything(1, 100, 0)); }, tr("NO_ENOUGH_COUT"), false},
        {[] { EXPECT_FALSE(G_BuyAnything(1, 101, 0)); }, tr("NO_ENOUGH_JB"), false},
        {[] { G_TipsError(20010111); }, tr("SYS_OPNE_LV", 30), false},
        {[] { G_TipsError(21030001); }, "", true},
        {[] { G_TipsError(21700001); }, "", false},
        {[] { G_TipsOfstr(tr("MAIL_NOMOREMESSAGE")); }, "", false},
    };
    for (const auto& [act, toast, dialog] : cases) {
        act();
        frame();
        EXPECT_EQ(std::pair(takeToast(), isOpen(_viewname::TIPS)), std::pair(toast, dialog));
        // Closed after each case, or a dialog left open would count for the next one.
        mgr().ViewMgr->closeView(_viewname::TIPS);
    }
}

TEST_F(Frame, AToastStaysClearOfWhatCanBeTappedAndIsReadable) {
    Node& toasts = overScene(Band::toasts);
    Node& dialogs = overScene(Band::dialogs);
    // The height where a toast goes when nothing is in its way; the button below is placed across
    // it.
    const float preferred = screenSize().height / 3;
    const auto barOf = [&] { return toasts.child("tips").worldBounds(); };

    // A wide button right where a toast would go: the toast moves aside, and is fully opaque while it stays.
    auto& button = dialogs.add<Button>();
    button.setSize({600, 160});
    button.setPosition({320, preferred + 60});
    // An empty handler is enough, as the button only has to be something that can be tapped.
    button.onTap({&button, [] {}});
    showToast("背包已满");
    run(0.5);
    EXPECT_TRUE(barOf().intersection(button.worldBounds()).empty());
    EXPECT_EQ(toasts.child("tips").opacity(), 255);

    // Under a shade the button is out of reach, so the toast takes its own place over it.
    auto& shade = dialogs.add<Node>();
    shade.setSize(screenSize());
    shade.setAnchor({0, 0});
    // The shade has no handler of its own; being touchable over the whole screen, it keeps taps
    // from the button beneath it.
    shade.setTouchable(true);
    showToast("背包已满");
    run(0.5);
    EXPECT_NEAR(barOf().bottom(), preferred + 8, 1);
    run(2);
    EXPECT_FALSE(toasts.find("tips"));
}

TEST_F(Frame, AchievementBannersStackAndALevelAchievementHoldsBackTheRestUntilForced) {
    constexpr int levelReached = 410101;
    constexpr int goldHeld[] = {410201, 410202, 410203};
    const auto bannerHeights = [] {
        std::vector<float> heights;
        for (const Node* node : overScene(Band::toasts).children()) {
            // Banners go by two names, and both have to be counted to see the whole stack.
            if (node->name() == "imgtaskinfo" || node->name() == "old")
                heights.push_back(node->position().y - screenSize().center().y);
        }
        return heights;
    };
    const auto waiting = [] { return cache().Taskinfo->getCurDoneAchi().size(); };
    run(3);

    cache().Taskinfo->setCurDoneAchi(
        {{.taskId = goldHeld[0]}, {.taskId = goldHeld[1]}, {.taskId = goldHeld[2]}});
    G_TaskShow();
    // Three banners stand 120 apart around the middle of the screen, and all three have left the
    // waiting list.
    EXPECT_EQ(bannerHeights(), (std::vector<float>{-120, 0, 120}));
    EXPECT_EQ(waiting(), 0u);
    run(2.4);
    EXPECT_TRUE(bannerHeights().empty());

    cache().Taskinfo->setCurDoneAchi({{.taskId = levelReached}, {.taskId = goldHeld[0]}});
    G_TaskShow();
    // With a level achievement in the list nothing is shown, not even the gold one, and both
    // entries keep waiting.
    EXPECT_EQ(std::pair(bannerHeights().size(), waiting()), std::pair(size_t{0}, size_t{2}));
    // Forcing shows everything that was held back and empties the list.
    G_TaskShow(true);
    EXPECT_EQ(std::pair(bannerHeights().size(), waiting()), std::pair(size_t{2}, size_t{0}));
}

TEST_F(Frame, AchievementBannersThatFindNoRoomOnTheScreenComeWhenTheStackHasGone) {
    constexpr int diamondsHeld = 410301;
    // At 120 apart, ten banners in one stack would span 1080 from the first to the last, before
    // counting their own height.
    constexpr size_t many = 10;
    run(3);
    std::vector<TaskInfo> completed;
    for (int k = 0; k < int(many); ++k) completed.push_back({.taskId = diamondsHeld + k});
    cache().Taskinfo->setCurDoneAchi(completed);
    G_TaskShow();

    // A set, because a banner that stays for more than one look would otherwise be counted again.
    std::set<std::string> announced;
    for (int second = 0; second < 12; ++second) {
        for (const Node* node : overScene(Band::toasts).children()) {
            if (node->name() != "imgtaskinfo" && node->name() != "old") continue;
            const Rect box = node->worldBounds();
            EXPECT_TRUE(box.bottom() >= 0 && box.top() <= screenSize().height)
                << box.bottom() << " " << box.top();
            announced.insert(node->child<Label>("Text_des").text());
        }
        // Looks once a second, often enough to see each stack, as banners are gone within about
        // 2.4 s.
        run(1);
    }
    EXPECT_EQ(announced.size(), many);
    EXPECT_TRUE(cache().Taskinfo->getCurDoneAchi().empty());
}

TEST_F(Frame, TheVeilHoldsAFollowUpForItsFirstSecondAndNeverLosesIt) {
    // Showing is not counted: one hide closes the veil after two shows.
    G_Loading(true);
    G_Loading(true);
    G_Loading(false);
    EXPECT_FALSE(isOpen(_viewname::LOADING_VIEW));

    G_Loading(true);
    run(0.3);
    look("LoadingView");
    // The follow-up is held, since the veil has been up for just 0.3 s. The plain hide after it
    // must not replace it with nothing.
    G_Loading(false, note("ready"));
    G_Loading(false);
    // About 0.8 s after opening the follow-up still waits; 0.3 s later the first second is over
    // and it runs as the veil closes.
    run(0.5);
    EXPECT_EQ(notes, "");
    run(0.3);
    EXPECT_EQ(notes, "ready");
    EXPECT_FALSE(isOpen(_viewname::LOADING_VIEW));
}

TEST_F(Frame, TheTickGainsOnePointAfterASleepAndNothingWhileTheClockRunsBack) {
    PlayerCache& player = *cache().Player;
    run(1);
    player._setTli(0);
    const int64_t time = player.getSeverTime();
    // A gap of more than a day between two ticks, as after a device has slept.
    clock.advance(100'000);
    oneSecondTick().G_onesecond();
    // The server time takes in the whole gap, but the points do not: one tick gives one point
    // however long it took.
    EXPECT_EQ(player.getTili(), 1);
    EXPECT_NEAR(player.getSeverTime(), time + 100'000, 1);

    const int64_t later = player.getSeverTime();
    // When the clock runs back the server time stands still and does not follow it.
    clock.advance(-60);
    run(3);
    EXPECT_EQ(player.getSeverTime(), later);

    // After the reset the server time is 0 and stays there, even though the clock moves on and
    // ticks pass.
    G_RestGame();
    clock.advance(600);
    run(2);
    EXPECT_EQ(player.getSeverTime(), 0);
}

TEST_F(Frame, BadgesSwipesAndDigitsFollowTheirRules) {
    Node& holder = stage().scene()->add();
    for (const auto& [number, shown, visible] : {std::tuple(150, "99", true),
                                                 {plainDot, "", true},
                                                 {3, "3", true},
                                                 {-1, "", false},
                                                 {0, "", false}}) {
        // The wrapper is a temporary; the badge it sets stays on the holder, so each round changes
        // the same one. Numbers above 99 show as 99, and a plain dot is visible without digits.
        GUIButton(holder).setNumber(number);
        EXPECT_EQ(holder.child("Badge").visible(), visible);
        EXPECT_EQ(visible && holder.child("num").visible() ? holder.child<Label>("num").text() : "", shown);
    }

    ScollLayer& swipe = holder.add<ScollLayer>(40, true);
    swipe.setSize({300, 300});
    swipe.setMoveLeftCalllBack(note("left "));
    swipe.setMoveRightCalllBack(note("right "));
    // The limit of 40 counts as reached: 39 to the left does nothing, exactly 40 is a swipe, and
    // 200 to the right is the other one.
    for (const float travel : {-39.f, -40.f, 200.f}) drag({200, 200}, {200 + travel, 200});
    EXPECT_EQ(notes, "left right ");

    BaseNum& digits = holder.add<BaseNum>("numA", 2);
    digits.setString(305);
    // The spacing of 2 also applies before the first digit, which therefore starts at -2, and the
    // width ends at the right edge of the last one.
    EXPECT_EQ(digits.children().front()->position().x, -2);
    EXPECT_EQ(digits.size().width,
              digits.children().back()->position().x + digits.children().back()->size().width);
}

TEST_F(Frame, ATabGroupSelectsOnlyWhatItsCallbackAccepts) {
    Node& strip = stage().scene()->add();
    PageButton tabs;
    for (int i = 0; i < 3; ++i) {
        Button& button = strip.add<Button>();
        button.setSize({80, 80});
        button.setPosition({100.f + 100 * i, 400});
        tabs.addButton(button);
    }
    std::string asked;
    // Returning false refuses the tab. Indices start at 1, and the mark shows whether the call
    // came from initClick or from a tap.
    tabs.setBtnCallBack([&](int index, bool isInitial) {
        asked += fmt::format("{}{} ", index, isInitial ? "!" : "");
        return index != 2;
    });
    const auto highlighted = [&] {
        std::string marks;
        for (int i = 1; i <= 3; ++i) marks += tabs.getButton(i)->highlighted() ? 'x' : '-';
        return marks;
    };
    EXPECT_EQ(tabs.getSelectedIndex(), -1);

    tabs.initClick(1);
    // The refused tap leaves both the selection and the highlight on tab 1.
    tap(*tabs.getButton(2));
    EXPECT_EQ(std::pair(tabs.getSelectedIndex(), highlighted()), std::pair(1, std::string("x--")));
    // Selecting from code does not ask the callback, so no 3 turns up in the record. The selected
    // button also stops taking touches.
    tabs.setSelectButton(3);
    EXPECT_EQ(std::pair(tabs.getSelectedIndex(), highlighted()), std::pair(3, std::string("--x")));
    EXPECT_FALSE(tabs.getButton(3)->touchable());
    tap(*tabs.getButton(1));
    // initClick asks again even for the tab that is already selected, while 9 is outside the group
    // and changes nothing.
    tabs.initClick(1);
    tabs.initClick(9);
    EXPECT_EQ(std::pair(tabs.getSelectedIndex(), highlighted()), std::pair(1, std::string("x--")));
    EXPECT_EQ(asked, "1! 2 1 1! ");
}

TEST_F(Frame, PreferencesBelongToTheirAccountAndSettingsOverrideKeyByKey) {
    g_var() = {.debug_accountId = "abc", .server_id = 12};
    MyUserDefault::setIntegerForKey(user_default_keys::OPEN_MUSIC, 2);
    // Written before launch, which reads it on the way up.
    writeFile(writable.path() + "settings.json", R"({"g_ios_state": 0, "server_bt": 7})");
    launch();
    // The value lies under a key that begins with the account and server, abc and 12. After launch
    // the same preference is looked up under other ones and reads 0.
    EXPECT_EQ(deviceStore().get("abc12101open_music"), "2");
    EXPECT_EQ(MyUserDefault::getIntegerForKey(user_default_keys::OPEN_MUSIC), 0);
    EXPECT_EQ(std::pair(globals().g_ios_state, g_var().server_bt), std::pair(0, 7));
    // The file has no flag, and flag still has a value: settings replace just the keys they name.
    EXPECT_FALSE(g_var().flag.empty());
}

}  // namespace
}  // namespace gb
