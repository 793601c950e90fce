/*
 * Runs the lucky-star screen: its tabs, the page under them, the latest state and the countdown in
 * the hub's title. Choosing a tab stores it in p_idx, clears the list and, except for the intro,
 * builds a new page that gets the last known state. States enter through keepData, which stores
 * them, sets the clock and passes them to the page; draw results enter through delegate. The
 * editions' requests come from the two rule tables defined here.
 */
#include "features/lucky_star/lucky_star_view.h"

#include "conf/activity/active.h"
#include "conf/format.h"
#include "features/common/activity_parts.h"
#include "features/common/screen.h"
#include "features/lucky_star/lucky_award_view.h"
#include "features/lucky_star/lucky_star_pages.h"
#include "features/lucky_star/lucky_star_proxy.h"
#include "features/navigation/navigation.h"
#include "frame/widgets/page_button.h"

namespace gb {
namespace {

constexpr const char* secondCard = "res/views/ui_res/icon/lucky_card2.png";
constexpr const char* secondTitle = "res/views/ui_res/imagefont/lucky_txt2.png";
constexpr int introPieces = 4;
constexpr float introSize = 18;
const Color introGreen{109, 240, 106};
const Color introYellow{255, 217, 94};

}  // namespace

// The lambdas capture nothing, so they fit plain function pointers, and they look up the proxy or
// the view manager when called, not when this global is built.
const LuckyStarEditionRules luckyStarFirst{
    .edition = LuckyStarEdition::first,
    .keys = "ACTIVE_LUCK_STAR_",
    .rules = 29,
    .askState = [] { proxy().luckyStar->send_116172(); },
    .draw = [](int type) { proxy().luckyStar->send_116173(type); },
    .askRanking = [] { proxy().luckyStar->send_116174(); },
    .praise = [](Id64 roleId) { proxy().luckyStar->send_116175(roleId); },
    .openBox = [](int index) { proxy().luckyStar->send_116176(index); },
    .award = []() -> LuckyAwardView& { return mgr().ViewMgr->showView(_viewname::LUCKY_STAR_AWARD); },
};

const LuckyStarEditionRules luckyStarSecond{
    .edition = LuckyStarEdition::second,
    .keys = "ACTIVE_LUCK_STAR2_",
    .rules = 33,
    .askState = [] { proxy().luckyStar->send_116202(); },
    .draw = [](int type) { proxy().luckyStar->send_116203(type); },
    .askRanking = [] { proxy().luckyStar->send_116204(); },
    .praise = [](Id64 roleId) { proxy().luckyStar->send_116205(roleId); },
    .openBox = [](int index) { proxy().luckyStar->send_116206(index); },
    .award = []() -> LuckyAwardView& { return mgr().ViewMgr->showView(_viewname::LUCKY_STAR_AWARD2); },
};

std::string LuckyStarEditionRules::key(int number) const {
    // The prefix ends in an underscore, so 7 gives ACTIVE_LUCK_STAR_7 for the first edition and
    // ACTIVE_LUCK_STAR2_7 for the second.
    return fmt::format("{}{}", keys, number);
}

std::string LuckyStarEditionRules::text(int number) const {
    return tr(key(number));
}

LuckyStarTable LuckyStarEditionRules::table() const {
    return luckyStarTable(*conf().active, edition);
}

std::pair<std::string, bool> luckyStarTimeText(int64_t seconds) {
    Duration left = Duration::of(seconds);
    // Taken before a day is removed, since afterwards both cases can have zero days: 90000
    // seconds, a day and an hour, show one hour with the flag false, while 3600 seconds show one
    // hour with the flag true.
    const bool lastDay = left.days == 0;
    // Until the last day the count runs to its start, a day before the end.
    left.days = std::max<int64_t>(left.days - 1, 0);
    return {durationText(left, limitedKeys), lastDay};
}

LuckyStarView::LuckyStarView() : LuckyStarView(luckyStarFirst) {}

LuckyStarView2::LuckyStarView2() : LuckyStarView(luckyStarSecond) {}

void LuckyStarView::init() {
    // The reply may come before or after a page exists: keepData stores it, and setData acts only
    // when both are there.
    edition_.askState();
    tabs_.addButtons(child("Panel_tabs"));
    tabs_.setBtnCallBack([this](int tab, bool) {
        onBtnContorlCallback(tab);
        return true;
    });
    fillIntro();
    tabs_.initClick(intro);
}

void LuckyStarView2::init() {
    LuckyStarView::init();
    sprite("Image_53_0").setImage(secondCard);
    sprite("Image_129_0").setImage(secondTitle);
}

// Splits the text at '#' into at most four runs, green and yellow in turn. "a#b#c" gives a green,
// b yellow and c green; a fourth run takes all that is left, further '#' signs included.
void LuckyStarView::fillIntro() {
    const std::string intro = edition_.isFirst() ? tr("ACTIVE_LUCK_STAR_1") : tr("ACTIVE_LUCK_STAR2_1");
    std::vector<TextRun> runs;
    size_t start = 0;
    for (int piece = 0; piece < introPieces && start <= intro.size(); ++piece) {
        const size_t end = piece + 1 < introPieces ? intro.find('#', start) : std::string::npos;
        const std::string words = intro.substr(start, end == std::string::npos ? end : end - start);
        runs.push_back({words, piece % 2 == 0 ? introGreen : introYellow, introSize});
        if (end == std::string::npos) break;
        start = end + 1;
    }
    label("Text_17").setRuns(std::move(runs));
    label("Text_18").setText(edition_.isFirst() ? tr("ACTIVE_LUCK_STAR_2") : tr("ACTIVE_LUCK_STAR2_2"));
}

void LuckyStarView::onBtnContorlCallback(int tab) {
    // Stored first, because setBtn, PageChange and pnlClone all read the tab from here.
    p_idx = tab;
    setBtn();
}

void LuckyStarView::setBtn() {
    tabs_.setSelectButton(p_idx);
    PageChange();
}

void LuckyStarView::PageChange() {
    auto& list = child<ListView>("ListView_item");
    list.clear();
    const bool intro = p_idx == Tab::intro;
    list.setVisible(!intro);
    child("Panel_info").setVisible(intro);
    curView = nullptr;
    if (intro) return;
    Owned<LuckyStarPage> page = p_idx == Tab::dial
                                    ? Owned<LuckyStarPage>(makeNode<LuckyStarView_dial>(*this))
                                    : Owned<LuckyStarPage>(makeNode<LuckyStarView_rank>(*this));
    LuckyStarPage& shown = list.content().adopt(std::move(page));
    // Set before init, while the state is passed last, once init has run. If no state has come
    // yet, setData does nothing and keepData fills the page later.
    curView = shown;
    shown.init();
    setData();
}

Owned<> LuckyStarView::pnlClone() const {
    return layout().make(p_idx == Tab::dial ? "Panel_pan" : "Panel_rank");
}

Owned<> LuckyStarView::makePart(std::string_view name) const {
    return layout().make(name);
}

void LuckyStarView::keepData(const LuckyStarReply& reply) {
    data = reply;
    leftTime = reply.remainTime;
    // The first state starts the clock; later ones only reset leftTime, and the running timer
    // counts on from there. The first tick comes at once, so a reply of 100 seconds shows 99.
    if (!ticking) {
        ticking = true;
        timeTick();
        // That first tick may already have run out and left for the main view; then no timer is
        // started.
        if (leftTime <= 0) return;
        timeSchedual = everySecondOnClock([this] { timeTick(); });
    } else if (leftTime <= 0) {
        timeSchedual.cancel();
        return G_mainView();
    }
    if (p_idx != Tab::intro) setData();
}

void LuckyStarView::setData() {
    if (LuckyStarPage* page = curView.get(); page && data) page->setData(*data);
}

void LuckyStarView::delegate(const LuckyStarDrawReply& reply) {
    if (auto* page = dynamic_cast<LuckyStarView_dial*>(curView.get())) page->callback(reply);
}

void LuckyStarView::timeTick() {
    --leftTime;
    if (leftTime <= 0) {
        timeSchedual.cancel();
        return G_mainView();
    }
    // getTimeStr runs only when there is a hub, so the switch to the last day's font, made once
    // per screen, waits for one.
    if (LimitedTitleBar* hub = limitedHub()) hub->updateData(getTimeStr(leftTime));
}

std::string LuckyStarView::getTimeStr(int64_t seconds) {
    auto [text, lastDay] = luckyStarTimeText(seconds);
    if (lastDay && !downTime) setShowFont();
    return text;
}

void LuckyStarView::setShowFont() {
    downTime = true;
    if (LimitedTitleBar* hub = limitedHub()) hub->setShowTitleFont();
}

}  // namespace gb
