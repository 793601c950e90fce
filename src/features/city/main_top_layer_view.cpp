/*
 * Runs the tab bar, the marquee and the chat button that stay with the city's pages. A tap on a
 * tab passes through `ListButtonCallBack`, which continues the guide, plays the tab's voice and
 * asks the main scene for the page. Signals of the player cache redraw the badges and the marquee,
 * and a callback on every frame hides the marquee under full-screen pages and fits those pages to
 * the bar. The chat button moves to the scene's guide band during `init`, so the main scene must
 * exist by then, and the button is reached through `btnChat` afterwards.
 */
#include "features/city/main_top_layer_view.h"

#include <charconv>

#include "cache/player.h"
#include "cache/preferences.h"
#include "cache/red_points.h"
#include "conf/activity/activity_ids.h"
#include "features/activity/active_view.h"
#include "features/adventure/adventure_view.h"
#include "features/chat/chatting_view.h"
#include "features/city/main_scene.h"
#include "features/city/main_view.h"
#include "features/common/screen.h"
#include "features/common/unlocks.h"
#include "features/guide/guide_mgr.h"
#include "features/navigation/navigation.h"
#include "features/player/level_up_view.h"
#include "frame/loading.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

enum Tab { cityTab = 1, lineupTab, campaignTab, adventureTab, hubTab, activityTab };

constexpr float marqueeFontSize = 20;
constexpr float largestMarqueeFont = 48;

// Gives one part more than there are separators, empty parts included: "a||b" gives "a", "" and
// "b". The result therefore has a first part whatever the text is, which `marqueeRuns` relies on.
// The parts point into `text`, so it must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t cut = 0; (cut = text.find(separator)) != text.npos; text.remove_prefix(cut + 1))
        parts.push_back(text.substr(0, cut));
    parts.push_back(text);
    return parts;
}

/// 0 when the field is missing or no number.
int numberAt(const std::vector<std::string_view>& fields, size_t index) {
    int number = 0;
    // A failed parse leaves `number` at 0. Digits are read up to the first other character, so
    // "12px" gives 12.
    if (index < fields.size()) std::from_chars(fields[index].begin(), fields[index].end(), number);
    return number;
}

/// Entries are cut by "|", and each reads "text#colour#size".
std::vector<TextRun> marqueeRuns(std::string_view text) {
    std::vector<TextRun> runs;
    for (const std::string_view entry : split(text, '|')) {
        const auto fields = split(entry, '#');
        const auto size = float(numberAt(fields, 2));
        // "Hi#2#60" becomes "Hi" in COLOR[2] at size 48, because 60 is over the cap. A bare "Hi"
        // gets COLOR[0] and size 20.
        runs.push_back({std::string(fields[0]), COLOR[numberAt(fields, 1)],
                        size > 0 ? std::min(size, largestMarqueeFont) : marqueeFontSize});
    }
    return runs;
}

std::string chatPositionKey() {
    return g_var().debug_accountId + "_" + user_default_keys::CHATICON_POS;
}

/// Where the middle of the chat button may be.
Rect roamingArea(const Node& button) {
    // The middle stays a quarter of the button's size away from each edge. On a screen 640 wide, a
    // button 80 wide may have its middle from 20 to 620.
    const Size margin = button.size() * 0.25f;
    return {{margin.width, margin.height},
            {screenSize().width - 2 * margin.width, screenSize().height - 2 * margin.height}};
}

// Id 1041 is listed under two tabs, so a tap on either one can continue it.
void continueGuideAt(int tab) {
    if (tab == cityTab) mgr().Guide->continueGuide__({1004, 1015, 1029, 1053});
    if (tab == lineupTab) mgr().Guide->continueGuide__({1008, 1020, 1038, 1041, 1045, 1056});
    if (tab == campaignTab) mgr().Guide->continueGuide__({1001, 1011, 1025, 1041, 1049, 1059});
}

void playTabSound(int tab) {
    if (tab == lineupTab) mgr().Sound->playViewDuiXing();
    if (tab == campaignTab) mgr().Sound->playViewZY();
    if (tab == adventureTab) mgr().Sound->playViewTX();
}

}  // namespace

void MainTopLayerView::init() {
    tabs_.addButtons(child("Panel_Main_down"));
    // The callback has to be in place before `setPageButtonIndex` below, whose selection runs
    // through it.
    tabs_.setBtnCallBack([this](int tab, bool byCode) { return ListButtonCallBack(tab, byCode); });
    // Comes before `setRedPoint`, which reaches the chat button through `btnChat_`.
    placeChatButton();
    createMarquee();
    everyFrame([this](float) {
        fitPagesToBar();
        child("Marquee").setVisible(marqueeWanted_ && !pageCovered());
    });
    setPageButtonIndex(cityTab);
    setRedPoint();
    cache().Player->topRedPointsChanged.connect(this, [this] { setRedPoint(); });
    cache().Player->chatNumberChanged.connect(this, [this](int unread) { setChatNumber(unread); });
    cache().Player->marqueeChanged.connect(this, [this] { createMarquee(); });
}

void MainTopLayerView::setPageButtonIndex(int tab) {
    // Tabs are numbered from 1, so selecting 0 leaves none lit. While `load_main_view` is off it
    // stays that way.
    toinitlistbtn();
    if (globals().load_main_view) tabs_.initClick(tab);
}

// True when the tab's page is open. The guide and the voice come before the checks, so a tap that
// is refused has still continued the guide and been heard.
bool MainTopLayerView::ListButtonCallBack(int tab, bool byCode) {
    // The selection that `init` makes completes no step.
    if (parent()) continueGuideAt(tab);
    G_ClearTexture____();
    if (!byCode) playTabSound(tab);
    if (tab == lineupTab && !G_CheckData()) return false;
    if (tab == activityTab) return openActivities();
    G_DelayRoleUp();
    return mainScene()->changeView(tab) != nullptr;
}

bool MainTopLayerView::openActivities() {
    // The hub opens when the switches arrive, and then selects this tab by code.
    if (!mgr().ViewMgr->get(_viewname::ACTIVITY)) {
        openActivity(activity_id::goldPurchase);
        return false;
    }
    mgr().Sound->playViewZhaocaiShuohua();
    return true;
}

void MainTopLayerView::bottomBtnsState(bool shown) {
    child("Panel_Main_down").setVisible(shown);
}

void MainTopLayerView::setBadge(int tab, int number) const {
    GUIButton(*tabs_.getButton(tab), {22, 16}).setNumber(number);
}

void MainTopLayerView::setRedPoint() {
    const PlayerCache& player = *cache().Player;
    setBadge(lineupTab, red_point::lineup());
    setBadge(campaignTab, player.getTili());
    // A locked adventure keeps its badge at 0, whatever the count says.
    setBadge(adventureTab, checkOpen(_viewname::ADVENTUREVIEW.path) ? player.getAdventCount() : 0);
    setFbRed();
    setBadge(activityTab, red_point::activities());
    setChatNumber(player.getChatNumber());
}

void MainTopLayerView::setFbRed() {
    setBadge(hubTab, red_point::hub());
}

void MainTopLayerView::setChatNumber(int unread) {
    btnChat().child("other_redpoint").setVisible(unread > 0);
}

void MainTopLayerView::showMarquee(bool shown) {
    marqueeWanted_ = shown;
    // Applied at once rather than on the next frame; the frame callback in `init` then keeps it up
    // to date.
    child("Marquee").setVisible(shown && !pageCovered());
}

// Looks up the two named nodes once per view, as this runs for the views on every frame. Nodes
// added under those names later are not noticed. The reference holds only until the next call,
// which may erase or add entries and so move them.
const MainTopLayerView::ViewParts& MainTopLayerView::partsOf(BaseView& view) {
    // Entries of views that are gone are dropped here, so the list does not grow with every page
    // opened.
    std::erase_if(viewParts_, [](const ViewParts& parts) { return !parts.view; });
    const auto known =
        std::ranges::find(viewParts_, &view, [](const ViewParts& parts) { return parts.view.get(); });
    if (known != viewParts_.end()) return *known;
    return viewParts_.emplace_back(view, view.find("Room_tabs"), view.find("Page") != nullptr);
}

bool MainTopLayerView::pageCovered() {
    const std::vector<BaseView*> views = mgr().ViewMgr->views();
    return std::ranges::any_of(views, [this](BaseView* view) {
        // A view counts when it is of the UI type or has a "Page" node. The city is left out,
        // since the marquee is meant to run over it, and so are views that are registered but off
        // stage or hidden.
        return (view->presentation().showtype == view_show_type::UI || partsOf(*view).page) &&
               view->getPathName() != _viewname::MAIN.path && view->onStage() && view->shown();
    });
}

void MainTopLayerView::fitPagesToBar() {
    for (BaseView* view : mgr().ViewMgr->views()) {
        if (Node* room = partsOf(*view).tabsRoom.get()) room->setVisible(visible());
    }
}

void MainTopLayerView::createMarquee() {
    constexpr float passSpeed = 30;
    constexpr double pause = 10;
    Node& host = child("Marquee");
    // Takes the previous line away together with its endless run, so that a new announcement does
    // not run over the old one.
    host.removeAllChildren();
    Label& line = host.add<Label>("", TextStyle{.size = marqueeFontSize, .outline = 2});
    // The runs must be set before the size is read, because both ends of the path depend on the
    // width of the line.
    line.setRuns(marqueeRuns(cache().Player->getGongGao()));
    const float width = screenSize().width;
    const Vec2 start{width + line.size().width / 2, host.size().height / 2};
    line.setPosition(start);
    line.run(act::forever(act::sequence({act::moveTo(width / passSpeed, {-line.size().width / 2, start.y}),
                                         act::moveTo(0, start), act::delay(pause)})));
}

void MainTopLayerView::placeChatButton() {
    Node& chat = mainScene()->band(Band::guide).adopt(child("Button_chat").detach());
    btnChat_ = chat;
    chat.setPlacement(nullptr);
    chat.setVisible(globals().load_main_view);
    chat.onTouch({this, [this](const Touch& touch) { chatCallback(touch); }});

    const std::string saved = MyUserDefault::getStringForKey(chatPositionKey());
    const Vec2 place{numberAt(split(saved, '_'), 0), numberAt(split(saved, '_'), 1)};
    // A missing or unreadable number counts as 0, which lies outside the roaming area, so the
    // button then keeps its place from the layout. The same check drops a place saved on a larger
    // screen.
    if (roamingArea(chat).contains(place)) chat.setPosition(place);
}

// The one-second timer tells a tap from a drag. Released after 0.4 seconds, the button opens the
// chat page; held for 1.5 seconds, it follows the finger and saves its place on release without
// opening anything. A touch that is cancelled within the first second does nothing.
void MainTopLayerView::chatCallback(const Touch& touch) {
    constexpr int chatPage = 16;
    Node& chat = btnChat();
    const bool dragging = !longMove_.active();
    if (touch.phase == Touch::Phase::began) {
        longMove_ = after(1, [] {});
    } else if (touch.phase == Touch::Phase::moved) {
        if (dragging && roamingArea(chat).contains(touch.position)) chat.setPosition(touch.position);
    } else if (dragging) {
        // Saved as whole numbers around "_", the form that `placeChatButton` splits: 120.4 and
        // 300.6 become "120_301".
        MyUserDefault::setStringForKey(chatPositionKey(),
                                       fmt::format("{:.0f}_{:.0f}", chat.position().x, chat.position().y));
    } else if (touch.phase == Touch::Phase::ended) {
        if (auto* page = dynamic_cast<ChattingView*>(mainScene()->changeView(chatPage)))
            page->EnterChattingView();
    }
}

}  // namespace gb
