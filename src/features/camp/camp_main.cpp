/*
 * Runs the camp war's page: scores, streaks, the search for opponents, the revival after a defeat
 * and the news feed. setData draws it all from the cached record, while a finished duel enters
 * through stopSomething, which starts either a new search or the revival. Both counts share
 * counter_ and the same label, so each cancels the other before it starts. The feed has two pages,
 * a crawl of everybody's news and a list of the player's own records, and page_ tells which is
 * shown.
 */
#include "features/camp/camp_main.h"

#include <cmath>

#include "cache/camp.h"
#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/camp/camp.h"
#include "conf/sys.h"
#include "conf/table.h"
#include "engine/scene/placement.h"
#include "engine/text/text_layout.h"
#include "features/camp/camp_compare_view.h"
#include "features/camp/camp_proxy.h"
#include "features/camp/camp_view.h"
#include "features/common/guize_view.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "frame/effect_mgr.h"
#include "frame/pages.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

using namespace act;

constexpr int mainEffect = 404848;
constexpr int streakRows = 3;
constexpr int reviveSeconds = 20;
constexpr int autoMatchVip = 3;
constexpr float feedSize = 20;
constexpr float lineGap = 10;
/// Points a second at which the crawl rises.
constexpr float crawlSpeed = 30;
constexpr double emptyCrawlSeconds = 5;
constexpr Color white{255, 255, 255};
constexpr Color campOne{255, 95, 5};
constexpr Color campTwo{45, 236, 253};
constexpr Color slotNumber{18, 255, 0};

// Empty parts are kept, so that the numbering of the fields holds: "a##b" gives "a", "" and "b".
// An empty text gives one empty part.
std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t mark = text.find('#'); mark != text.npos; mark = text.find('#', start)) {
        parts.emplace_back(text.substr(start, mark - start));
        start = mark + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

/// The own camp, 1 or 2; a player without one is drawn as camp 2.
int ownCamp() {
    return cache().Camp->getSelfcamp() == 1 ? 1 : 2;
}

}  // namespace

// Builds a line from a record whose fields are parted by '#' and counted from 1. Field 1 picks the
// event and with it a configured sentence, itself cut at '#', whose pieces are laid between the
// names and values. Field 2 always leads the line.
std::vector<TextRun> feedLine(std::string_view record) {
    const std::vector<std::string> fields = split(record);
    const auto field = [&](size_t number) -> std::string {
        // A field that the record lacks reads as empty, so a short record leaves gaps instead of
        // reading past the end.
        return number <= fields.size() ? fields[number - 1] : std::string();
    };
    std::vector<TextRun> runs{{field(2) + "  ", white, feedSize}};
    // Text that is no number gives 0, which matches no case below: the line then holds only field
    // 2.
    const int64_t event = std::atoll(field(1).c_str());
    const std::vector<std::string> pieces = split(conf().Camp->getItem(event));
    // The pieces count from 1 too. The cases below all begin with piece 2, so the first piece of
    // the configured sentence is not shown.
    const auto piece = [&](size_t number) {
        runs.push_back({number <= pieces.size() ? pieces[number - 1] : std::string(), white, feedSize});
    };
    const auto name = [&](size_t number, std::optional<size_t> campField) {
        // The field next to a name tells its camp: "1" gets camp 1's colour, and anything else,
        // even a missing field, camp 2's.
        const Color color = campField && field(*campField) == "1" ? campOne : campTwo;
        runs.push_back({"[" + field(number) + "]", color, feedSize});
    };
    const auto value = [&](size_t number) { runs.push_back({field(number), slotNumber, feedSize}); };
    switch (event) {
        case 50101:
        case 50102:
            // The comma operator runs its parts from left to right, so the runs are added in
            // reading order. Fields 3 and 5 are names, 4 and 6 their camps, and 7 to 9 the values.
            name(3, 4), piece(2), name(5, 6), piece(3), value(7), piece(4), value(8), piece(5), value(9),
                piece(6);
            break;
        case 50103:
        // The same sentence with one value and one piece fewer.
        case 50104: name(3, 4), piece(2), name(5, 6), piece(3), value(7), piece(4), value(8), piece(5); break;
        case 50105:
            name(3, 4), piece(2);
            // Here fields 5 and 6 are no names with a camp, so they are bracketed in the colour of
            // values.
            runs.push_back({"[" + field(5) + "]", slotNumber, feedSize});
            piece(3);
            runs.push_back({"[" + field(6) + "]", slotNumber, feedSize});
            piece(4);
            break;
        default: break;
    }
    return runs;
}

void CampMain::init() {
    mgr().effect->playOn(child("Effect"), mainEffect);
    onTap("Button_rules", [] { showRules(campRules); });
    onTap("Button_fight", [this] { onbtnStartCall(); });
    onTap("Button_guwu", [this] { onbtnGuwuCallBack(); });
    // Before the first record only the close and the rules answer.
    onTap("Button_members", [] {
        if (cache().Camp->getData()) proxy().Camp->send120103({.type = camp_list::bothFirst, .page = 1});
    });
    onTap("Button_self", [this] {
        if (cache().Camp->getData()) onbtnSelfMsg();
    });
    child<CheckBox>("CheckBox_auto").onChange({this, [this](bool ticked) { checkBoxCallback(ticked); }});
    child("Counter").setVisible(false);
    child("Mark_left").setVisible(false);
    child("Mark_right").setVisible(false);
    child("List_records").setVisible(false);
    label("Text_price").setText("");
    label("Text_gold").setText("");
    label("Text_badges").setText("");
    for (const char* counter : {"Text_best", "Text_current"}) label(counter).setText(tr("DEC_ERR_45", 0));
    label("Text_wins").setText(tr("DEC_ERR_46", 0));
    label("Text_losses").setText(tr("DEC_ERR_53", 0));
    // Until the first record is drawn there is nothing to fight for, so the button starts
    // disabled.
    setWarStatue(false);
    everySecondOnClock([this] { changeTimes(); });
    // A match or a duel sought on a lost connection is never answered: the record says where it stands.
    mgr().NetMgr->resumed.connect(this, [] { proxy().Camp->send120101(); });
}

// False as well while there is no record, so a caller that needs one has to check for it itself.
bool CampMain::isOver() const {
    const CampInfoReply* data = cache().Camp->getData();
    return data && data->leftTime <= 0;
}

void CampMain::setData() {
    CampInfoReply* data = cache().Camp->getData();
    if (!data) return;
    initrank(data->topWinner);
    // Run before the rest so that a war already over is closed at once instead of at the next
    // tick.
    changeTimes();
    showPanels();
    setinfo();
    setReward();
    // A count left from the former record is stopped here; the branches below start a new one if
    // this record calls for it.
    cancelCall();
    setWarStatue(!isOver());
    if (!isOver()) {
        const CampPlayer& self = data->selfUserInfo;
        // Revival goes before the search: a player who is down with automatic matching on first
        // waits, and runDead then takes up the search.
        if (data->dieTime > 0) {
            runDead(data->dieTime);
        } else if (self.autoMatchStatu > 0 || self.matchStatu > 0) {
            setWarStatue(false);
            run();
        }
    }
    child<CheckBox>("CheckBox_auto").setSelected(data->selfUserInfo.autoMatchStatu > 0);
    warCallBack();
}

void CampMain::changeTimes() {
    CampInfoReply* data = cache().Camp->getData();
    if (!data) return;
    countDown(*data);
    if (data->leftTime > 0) {
        child("Text_time_caption").setVisible(true);
        return label("Text_time").setText(campClock(data->leftTime));
    }
    label("Text_time").setText(tr("DEC_ERR_48"));
    child("Text_time_caption").setVisible(false);
    counter_.cancel();
    child("Counter").setVisible(false);
    // This runs every second, but the closing steps below, with their tip, must happen once. Later
    // ticks only rewrite the labels above.
    if (std::exchange(ended_, true)) return;
    cancelCall();
    setWarStatue(false);
    G_TipsOfstr(tr("DEC_ERR_73"));
    cache().Player->_setCamp(0);
}

void CampMain::showPanels() {
    const int own = ownCamp();
    for (int camp = 1; camp <= 2; ++camp) {
        const std::string name = tr(camp == 1 ? "DEC_ERR_56" : "DEC_ERR_57");
        label(fmt::format("Camp_{}/Text_name", camp)).setText(camp == own ? name + tr("DEC_ERR_79") : name);
    }
}

int CampMain::price() const {
    const ConfValue& prices = conf().Sys->getValue("camp_inspire_cost");
    const CampInfoReply* data = cache().Camp->getData();
    // The count is kept within the list of prices; without a record it is 0, which gives the first
    // price.
    const int bought = std::clamp(data ? data->selfUserInfo.inspireCount : 0, 0, prices.size());
    constexpr int lastPrice = 3;
    // Prices count from 1, so the next one is at bought + 1. With prices 10, 20 and 30, one
    // purchase made gives 20; after three there is no fourth entry, and the third price goes on.
    const ConfValue& next = prices.at(bought + 1);
    return next ? next.whole() : prices.at(lastPrice).whole();
}

void CampMain::setinfo() {
    const CampInfoReply* data = cache().Camp->getData();
    if (!data) return;
    showPanels();
    label("Text_price").setNumber(price());
    const CampPlayer& self = data->selfUserInfo;
    label("Text_best").setText(tr("DEC_ERR_45", self.maxConWinCount));
    label("Text_current").setText(tr("DEC_ERR_45", self.curConWinCount));
    label("Text_wins").setText(tr("DEC_ERR_46", self.winCount));
    label("Text_losses").setText(tr("DEC_ERR_53", self.loseCount));
    const int own = ownCamp();
    const auto show = [&](int camp, int score, int count) {
        label(fmt::format("Camp_{}/Text_score", camp)).setText(tr("DEC_ERR_55") + std::to_string(score));
        label(fmt::format("Camp_{}/Text_count", camp)).setText(tr("DEC_ERR_58") + std::to_string(count));
    };
    show(own, data->campScore, data->campPlayerCount);
    // The record tells of the own camp and the other, not of camps 1 and 2. 3 - own turns 1 into 2
    // and 2 into 1.
    show(3 - own, data->dfCampScore, data->dfCampPlayerCount);
    // Back into the order of the camps for the marks: the left one shows when camp 1 has the lower
    // score, the right one when camp 2 has. A tie hides both.
    const int first = own == 1 ? data->campScore : data->dfCampScore;
    const int second = own == 1 ? data->dfCampScore : data->campScore;
    child("Mark_left").setVisible(first < second);
    child("Mark_right").setVisible(second < first);
}

void CampMain::setReward() {
    const CampInfoReply* data = cache().Camp->getData();
    if (!data) return;
    label("Text_gold").setText(fmt::format("{}:{}", tr("MONEY_JB"), data->jb_count));
    label("Text_badges").setText(fmt::format("{}:{}", tr("MONEY_HZ"), data->hz_count));
}

void CampMain::initrank(const std::vector<CampStreak>& list) {
    for (int row = 1; row <= streakRows; ++row) {
        const CampStreak* entry = entryAt(list, row);
        // A row without an entry keeps the text it had.
        if (!entry) continue;
        label(fmt::format("Streak_{}/Text_name", row)).setText(entry->roleName);
        label(fmt::format("Streak_{}/Text_value", row)).setText(tr("DEC_ERR_33", entry->rankConCout));
    }
}

// Stops whichever count is running. With clearsAuto the cached automatic flag goes too, which
// runDead reads when its time is up.
void CampMain::cancelCall(bool clearsAuto) {
    if (clearsAuto) cache().Camp->setautoMatchStatu(0);
    counter_.cancel();
    child("Counter").setVisible(false);
}

void CampMain::setWarStatue(bool enabled) {
    Button& fight = button("Button_fight");
    fight.setEnabled(enabled);
    fight.setBright(enabled);
}

// Counts the seconds of a search upwards. It has no end of its own: a duel, a new record or the
// end of the war stops it.
void CampMain::run() {
    setWarStatue(false);
    cancelCall();
    sprite("Counter/Image_counter").setImage("image.CAMP5");
    // Shared, as a timer's function is copied for each call.
    counter_ = everySecondOnClock([this, ticks = std::make_shared<int>(0)] {
        label("Counter/Text_counter").setNumber(++*ticks);
        // Shown only after the number is written, so that the last count's number does not appear
        // first.
        child("Counter").setVisible(true);
    });
}

void CampMain::runDead(int seconds) {
    constexpr int longestRevive = 3600;
    // At least one second, so that the count can end, and at most an hour, whatever the record
    // says.
    seconds = std::clamp(seconds, 1, longestRevive);
    setWarStatue(false);
    cancelCall();
    sprite("Counter/Image_counter").setImage("image.CAMP13");
    counter_ = everySecondOnClock([this, seconds, ticks = std::make_shared<int>(0)] {
        // For 20 seconds the first tick shows 20 and the nineteenth shows 2; the twentieth ends
        // the wait.
        if (++*ticks >= seconds) {
            // The timer can be cancelled from within its own function because each call works on a
            // copy of it.
            cancelCall();
            const CampInfoReply* data = cache().Camp->getData();
            // The flag is read now rather than at the start, as the player may have changed the
            // tick while waiting.
            if (data && data->selfUserInfo.autoMatchStatu > 0) {
                setWarStatue(false);
                return run();
            }
            return setWarStatue(!isOver());
        }
        label("Counter/Text_counter").setNumber(seconds - *ticks + 1);
        child("Counter").setVisible(true);
    });
}

void CampMain::setGuwu(const CampInspireReply& reply) {
    // The count has to be stored first, because price() works from it.
    if (CampInfoReply* data = cache().Camp->getData()) data->selfUserInfo.inspireCount = reply.inspire;
    label("Text_price").setNumber(price());
}

void CampMain::stopSomething(const CampDuelPush& record) {
    if (!cache().Camp->getData()) return;
    setWarStatue(false);
    // A winner goes straight on to the next search, while a loser waits out the revival first.
    cache().Camp->getSelfWin() ? run() : runDead(reviveSeconds);
    // Only a record with exactly two fighters has a duel to show. For any other the dialog is left
    // out and the fight button is enabled again.
    if (record.vsUserInfo.size() == 2) {
        mgr().ViewMgr->showView(_viewname::CAMP_OVER).setData(record);
        return setinfo();
    }
    setWarStatue(true);
}

void CampMain::onbtnGuwuCallBack() {
    const CampInfoReply* data = cache().Camp->getData();
    if (!data) return;
    // The first configured value is the number of purchases allowed; at that number the tap gives
    // a tip and sends nothing.
    const int limit = conf().Sys->getValue("camp_inspire").at(1).whole();
    if (data->selfUserInfo.inspireCount == limit) return G_TipsOfstr(tr("DEC_ERR_62"));
    // The request leaves only if G_BuyAnything agrees to the price. The count itself rises later,
    // in setGuwu, with the server's answer.
    if (G_BuyAnything(money_type::diamonds, price())) proxy().Camp->send120105();
}

void CampMain::checkBoxCallback(bool ticked) {
    CheckBox& box = child<CheckBox>("CheckBox_auto");
    const CampInfoReply* data = cache().Camp->getData();
    if (!data) return box.setSelected(false);
    const int level = conf().Sys->getValue("level_zhenying_auto").whole();
    // The tick is refused only if all three hold: VIP below 3, g_ios_state not 0, and a level
    // below the configured one.
    if (cache().Player->getVip() < autoMatchVip && globals().g_ios_state != 0 &&
        cache().Player->getLevel() < level) {
        box.setSelected(false);
        const auto recharge = [this] {
            onCloseSelfView();
            G_GoReCharge();
        };
        return mgr()
            .ViewMgr->showTipsView(_viewname::TIPS)
            .setData({.richtext = DialogRecord::Text{{tr("DEC_ERR_49"), white, 24},
                                                     {tr("DEC_ERR_80"), Color{255, 0, 0}, 24}},
                      .sure = bind(recharge),
                      .cancel = Callback<>{}});
    }
    // Only a difference from the cached flag is sent, so a tick that merely matches the record,
    // like the one setData sets, causes no request.
    const bool automatic = data->selfUserInfo.autoMatchStatu > 0;
    if (ticked && !automatic) {
        run();
        proxy().Camp->send120104({.isMatch = 1, .matchType = 1}, true);
    } else if (!ticked && automatic) {
        proxy().Camp->send120104({.isMatch = 0, .matchType = 1}, true);
    }
}

void CampMain::onbtnStartCall() {
    if (!cache().Camp->getData() || isOver()) return;
    const bool automatic = child<CheckBox>("CheckBox_auto").selected();
    // matchType 1 goes on matching automatically, 0 asks for a single match.
    proxy().Camp->send120104({.isMatch = 1, .matchType = automatic ? 1 : 0}, false);
    // Disabled without waiting for the answer, so that a second tap cannot send the request again.
    setWarStatue(false);
    run();
}

void CampMain::warCallBack() {
    page_ = allPlayers;
    child("Panel_crawl").setVisible(true);
    child("List_records").setVisible(false);
    label("Text_feed_title").setText(tr("DEC_ERR_40"));
    // An empty broadcast does not replace the lines already held, so the crawl goes on with those.
    if (const CampBroadcast* all = cache().Camp->getNoticeAll(); all && !all->spcInfo.empty())
        keepAllnotice(*all);
    // repeatWord sets its own next call. Without this cancel the old chain would go on beside the
    // new one, and the crawls would overlap.
    crawl_.cancel();
    repeatWord();
    // onbtnSelfMsg switches to the other page, and page_ was just set to allPlayers, so this call
    // opens the own records again.
    if (cache().Camp->getPage() == ownRecords) onbtnSelfMsg();
}

void CampMain::onbtnSelfMsg() {
    if (page_ == allPlayers) {
        page_ = ownRecords;
        // The records are asked for each time the page opens; keepSelfNotice fills the list when
        // they come.
        proxy().Camp->sendMsg120108();
        label("Text_feed_title").setText(tr("DEC_ERR_71"));
        child("List_records").setVisible(true);
        child("Panel_crawl").setVisible(false);
    } else {
        child("List_records").setVisible(false);
        child("Panel_crawl").setVisible(true);
        // Has to change before setNotice, which ignores a page that is not the one shown.
        page_ = allPlayers;
        setNotice(allPlayers);
        label("Text_feed_title").setText(tr("DEC_ERR_40"));
    }
    // Kept outside the view so that warCallBack finds the choice again when the next record
    // redraws the page.
    cache().Camp->keepPage(page_);
}

void CampMain::keepSelfNotice(const CampRecordsReply& reply) {
    selfnoice_ = reply;
    // If the player has gone back to the crawl meanwhile, the reply is kept but not drawn.
    setNotice(ownRecords);
}

void CampMain::keepAllnotice(const CampBroadcast& record) {
    // A crawl under way keeps the lines it was made with; the new ones appear with the next.
    allnoice_ = record.spcInfo;
}

// A given page is drawn only while it is the one shown, unless forced; without a page the current
// one is filled again.
void CampMain::setNotice(std::optional<int> page, bool force) {
    if (page && *page != page_ && !force) return;
    ListView& list = child<ListView>("List_records");
    list.clear();
    // A named list, so that the reference below has something to bind to before the first reply.
    const std::vector<std::string> none;
    const std::vector<std::string>& records =
        page_ == allPlayers ? allnoice_ : (selfnoice_ ? selfnoice_->events : none);
    for (const std::string& record : records) addtoItem(record);
    // The furthest offset is known only once the new rows are laid out. The list then stands at
    // its end, where the last record is.
    list.settle();
    list.setOffset(list.maxOffset());
}

void CampMain::addEvent(const std::string& record) {
    // On the other page the event is not stored either: opening the own records asks the server
    // for the whole list.
    if (page_ != ownRecords) return;
    ListView& list = child<ListView>("List_records");
    addtoItem(record);
    list.settle();
    list.setOffset(list.maxOffset());
}

void CampMain::addtoItem(const std::string& record) {
    child<ListView>("List_records").appendRow().child<Label>("Text_line").setRuns(feedLine(record));
}

// Shows one pass of the crawl and sets the timer for the next, so a single call keeps the feed
// going until crawl_ is cancelled.
void CampMain::repeatWord() {
    Node& panel = child("Panel_crawl");
    // The first crawl starts as the page is being filled: the hidden list still shares the room.
    settle();
    // With nothing to tell, the feed says so at its top left, and looks again a little later.
    panel.child("Text_none").setVisible(allnoice_.empty());
    if (allnoice_.empty()) {
        crawl_ = after(emptyCrawlSeconds, [this] { repeatWord(); });
        return;
    }
    const float height = panel.size().height;
    Node& layer = panel.adopt(layout().make("Crawl"));
    layer.setAnchor({0, 0});
    // The layer starts its own height below the panel's bottom, just out of view.
    layer.setPlacement(std::make_shared<Placement>(
        Placement{.x = {.low = Length{0}, .high = Length{0}}, .y = {.at = Length{-height}}, .floats = true}));
    layer.setHeight(height);
    float used = 0;
    for (const std::string& record : allnoice_) {
        Label& line = layer.adopt(layout().make("FeedLine")).child<Label>("Text_line");
        line.setRuns(feedLine(record));
    }
    // The lines have no height to add up before they are laid out.
    layer.settle();
    for (Node* line : layer.children()) used += line->size().height + lineGap;
    const float below = height - used;
    // With a panel 200 high and lines that use 300, below is -100 and distance 100 + 400 = 500.
    // The layer then moves 600 up in 500 / 30 = 16.7 seconds and removes itself.
    const float distance = std::abs(below) + 2 * height;
    layer.run(sequence({moveBy(distance / crawlSpeed, {0, distance + height / 2}), removeSelf()}));
    // The next pass starts before this one has gone: in the same example after (500 - 160) / 30 =
    // 11.3 seconds.
    crawl_ = after((distance - 0.8 * height) / crawlSpeed, [this] { repeatWord(); });
}

void CampMain::onCloseSelfView() {
    // The next visit begins with the crawl again, whichever page was open on leaving.
    cache().Camp->keepPage(allPlayers);
    proxy().Camp->sendMsg120107();
    closeSelfView();
    if (Pages* scene = pages()) scene->changePageView(Pages::hubPage);
}

}  // namespace gb
