/*
 * Shows a board game with dice, whose state comes entirely from the records passed to setData.
 * Each record refreshes the figures, the red points and the board's pages, while the piece and the
 * last scroll position are carried over. Roll buttons just send a request; the outcome arrives as
 * a new record. A countdown started by the first record ends play two hours before the close and
 * leaves the view at zero. A second, smaller view lets the player choose the face of a lucky die.
 */
#include "features/monopoly/active_monopoly_view.h"

#include <cmath>

#include "cache/player.h"
#include "conf/format.h"
#include "conf/lottery/monopoly.h"
#include "engine/text/label.h"
#include "features/common/activity_parts.h"
#include "features/common/guize_view.h"
#include "features/common/screen.h"
#include "features/monopoly/monopoly_proxy.h"
#include "features/monopoly/monopoly_rank_view.h"
#include "features/monopoly/mysterious_shop_view.h"
#include "features/monopoly/tour_awards_view.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

// The three point tables, the page count and the last digit tested in monoCameraPercent all rest
// on ten cells a page.
constexpr int cellsPerPage = 10;
/// The last two hours, when the board only looks back.
constexpr int64_t closingPhase = 7200;
constexpr int rulesEntry = 44;
constexpr int mostShownCount = 99;
// The tag less 1000 is the number of rolls: 1001 asks for one, 1010 for ten.
constexpr int singleRollTag = 1001;
constexpr int multiRollTag = 1010;
constexpr float pieceScale = 0.4f;
/// After a plain update a boy's piece stands a little higher too.
constexpr float boyRise = 20;
// Also the number of the girl's piece image; everyone else gets image 1.
constexpr int girl = 2;

/// The cells' places on a page, in page units from the bottom left: the first page, the middle ones and
/// the last, which turn the path differently at their borders.
constexpr Vec2 firstPage[cellsPerPage] = {{267.04, 150},     {383.25, 276},    {416.27, 402}, {347, 526},
                                          {268.42, 648},     {200.62, 769},    {292.82, 880}, {387.49, 995},
                                          {448.76, 1116.52}, {382.96, 1232.72}};
constexpr Vec2 middlePage[cellsPerPage] = {
    {264.28, 69.99},  {304.04, 198.47}, {401.24, 328.96}, {416.28, 458.45}, {320.5, 586.94},
    {224.43, 712.42}, {238.62, 840.91}, {358.24, 969.4},  {429, 1097.88},   {412.15, 1226.37}};
constexpr Vec2 lastPage[cellsPerPage] = {{278.31, 64},  {298.05, 190.05}, {398.26, 308.1}, {415.27, 429.15},
                                         {347, 550.29}, {264.43, 669.25}, {203.62, 790.3}, {297.32, 906.35},
                                         {401, 1017.4}, {441.15, 1135.45}};

// Pages count from 1, cells on a page from 0. The first page is tested before the last, so a board
// of a single page uses the first page's points.
Vec2 cellPoint(int page, int pages, int n) {
    if (page == 1) return firstPage[n];
    if (page == pages) return lastPage[n];
    return middlePage[n];
}

// A text that is missing, negative or does not start with a number gives the fallback. Zero is
// accepted, and "0.5s" reads as 0.5, because strtod stops at the first character it cannot use.
double speedSetting(std::string_view name, double fallback) {
    const std::string* text = texts().find(fmt::format("MONO_SPEED.{}", name));
    if (!text) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text->c_str(), &end);
    return end == text->c_str() || value < 0 ? fallback : value;
}

}  // namespace

bool ActiveMonopolyView::isGirl() {
    return cache().Player->getRoleSex() == girl;
}

// Each field falls back by itself to the default of MonoSpeed, so one unreadable setting leaves
// the others in force.
MonoSpeed monoSpeed() {
    const MonoSpeed fallback;
    return {.scroll_time = speedSetting("scroll_time", fallback.scroll_time),
            .scroll_move_time = speedSetting("scroll_move_time", fallback.scroll_move_time),
            .JUMP_SPEED = speedSetting("JUMP_SPEED", fallback.JUMP_SPEED),
            .JUMP_EXTENT = float(speedSetting("JUMP_EXTENT", fallback.JUMP_EXTENT)),
            .dice_time = speedSetting("dice_time", fallback.dice_time),
            .dice_ref = speedSetting("dice_ref", fallback.dice_ref)};
}

int monoCameraPercent(float y, float pageHeight, int pages, int cells, int curStep) {
    // Guards the divisions below; 100 is the bottom of the board, where the path starts.
    if (pageHeight <= 0 || pages <= 0 || cells <= 0) return 100;
    // Heights grow upwards while the percentage grows downwards: on 4 pages of height 1280, a cell
    // at 2560 gives 50.
    int v = int(std::floor(100 - 100 * y / (pageHeight * float(pages))));
    // Shrinks as the board grows. With 40 cells it is 6.25, so a value of 97 or more snaps to the
    // bottom, 7 to 30 move up by 2, and 6 or less snap to the top.
    const double margin = 0.5 / (cells / 10.0) * 50;
    if (v > 100 - margin / 2)
        v = 100;
    else if (v > margin && v <= 30)
        v -= 2;
    else if (v <= std::ceil(margin))
        v = 0;
    // The path doubles back near the seventh cell of the upper pages, which the view must leave room for.
    if (curStep > 20 && curStep % 10 == 7) v -= 2;
    // Has the last word over the corrections above: with 40 cells, the view stays at the very top
    // from cell 36 on.
    if (curStep > cells - 5) v = 0;
    return v;
}

void ActiveMonopolyView::init() {
    speed_ = monoSpeed();
    playing_ = true;
    // The view can be open without the hub around it, so each use of the hub checks for it.
    if (auto* hub = limitedHub()) hub->updateTitleData(tr("MONO_DICE_MON3"));
    child<ScrollView>("ScrollView_1").onScroll({});
    for (const auto& [name, tag, caption] : {std::tuple{"Button_get_1", singleRollTag, "MONO_BUTTON_DICE1"},
                                             std::tuple{"Button_get_2", multiRollTag, "MONO_BUTTON_DICE2"}}) {
        Button& roll = button(fmt::format("Panel_dice/{}", name));
        roll.setTag(tag);
        roll.setTitle(tr(caption));
        // The tag is copied into the handler, since the loop's variable is gone by the time of a
        // tap.
        roll.onTap(bind([this, tag = tag] { onBtnGet(tag); }));
    }
    onTap("Button_luckdice", [this] { onBtnDiceView(); });
    onTap("Button_shop", [this] { send_Shop(); });
    onTap("Button_awards", [this] { onBtnAwards(); });
    onTap("Button_rank", [this] { onBtnRank(); });
    onTap("Button_gz", [this] { onBtnGz(); });
    // Stays hidden until a record says that there is a shop.
    child("Button_shop").setVisible(false);
    child("Image_dice").setVisible(false);
    child("Panel_11").setVisible(false);
}

// Counts are capped for display, so 120 shows as 99. Text and scale are both set on each call,
// because the same dot can be used with and without a count.
void ActiveMonopolyView::showRedPoint(std::string_view name, std::optional<int> count) {
    Node& dot = child(name).child("RedPoint");
    dot.setVisible(true);
    auto& label = dot.child<Label>("Text_count");
    label.setText(count ? std::to_string(std::min(*count, mostShownCount)) : "");
    // Without a count it is a plain dot.
    dot.setScale(count ? 1.f : 0.6f);
}

Vec2 ActiveMonopolyView::getButton_shopPos() const {
    const Node& shop = child("Button_shop");
    return shop.toWorld({shop.size().width / 2, shop.size().height / 2});
}

void ActiveMonopolyView::setData(const MonopolyState& record, bool rolled, bool lucky) {
    lucky_ = lucky;
    record_ = record;
    // Compared before knownLaps_ is overwritten. The first record has nothing to compare with and
    // so never counts as a new lap, while going from 2 laps to 3 raises the flag.
    if (knownLaps_ && record.tourTimes > *knownLaps_) lapFlag_ = true;
    knownLaps_ = record.tourTimes;

    cells_ = conf().Monopoly->getAllParadeMap();
    page_ = conf().Monopoly->getMapPage(record.curStep).value_or(1);

    label("Image_att/Text_score_2").setText(std::to_string(record.score));
    // A rank of 0 or less shows a text in place of a number.
    label("Image_att/Text_rank_2")
        .setText(record.curRank > 0 ? std::to_string(record.curRank) : tr("ACTIVE_LUCK_STAR_17"));
    label("Image_att/Text_tour_2").setText(std::to_string(record.tourTimes));

    const bool firstRecord = !remaining_;
    // Must be set before setSchedule, which reads the value without checking that there is one.
    if (firstRecord) remaining_ = std::max<int64_t>(record.actLastTime, 0);
    child("Button_shop").setVisible(record.shopExists == 1);
    // The time left is read from the first record alone; a later one must not take another second off.
    if (firstRecord) setSchedule();
    setRedPoint();
    _setMapInfo(rolled);
}

// Finds what was gained by comparing the record with the counts kept from the last call. From 1
// lucky die to 3, the piece is to speak of 2. A gain in free rolls is tested later and so replaces
// the speech about lucky dice.
void ActiveMonopolyView::setRedPoint() {
    for (const char* name : {"Button_luckdice", "Button_awards"})
        child(name).child("RedPoint").setVisible(false);
    speech_ = Speech::none;
    child("Button_luckdice").setVisible(false);

    const int luckyDice = std::max(record_.luckyDiceTimes, 0);
    if (luckyDice > 0) {
        child("Button_luckdice").setVisible(true);
        showRedPoint("Button_luckdice", luckyDice);
        const auto pulse = [this] {
            child("Button_luckdice/RedPoint/Text_count")
                .run(act::sequence({act::scaleTo(0.5, 1.5f), act::scaleTo(0.5, 1.f)}));
        };
        if (luckyDice > previousLucky_) {
            speech_ = Speech::luckyDice;
            speechCount_ = luckyDice - previousLucky_;
            // The count swells to one and a half times its size and back, within a second.
            pulse();
        } else if (luckyDice == previousLucky_ && lucky_) {
            // The count did not change, yet the caller reported a lucky die, so one is announced
            // all the same.
            speech_ = Speech::luckyDice;
            speechCount_ = 1;
            pulse();
        }
    }

    label("Panel_dice/Text_1").setText("");
    label("Panel_dice/Text_2").setText("");
    child("Panel_dice/Image_1").setVisible(false);
    child("Panel_dice/Text_3").setVisible(false);
    const int freeRolls = std::max(record_.freeDiceTimes, 0);
    if (freeRolls > 0) {
        // Free rolls that went down or stayed equal are displayed but not spoken of.
        if (freeRolls > previousFree_) {
            speech_ = Speech::freeRolls;
            speechCount_ = freeRolls - previousFree_;
        }
        showNumText(freeRolls);
    } else {
        label("Panel_dice/Text_1").setText(tr("MONO_DICE_COST") + ":");
        child("Panel_dice/Image_1").setVisible(true);
        label("Panel_dice/Text_2").setText(std::to_string(conf().Monopoly->getDiceMoney().value_or(0)));
    }

    if (record_.tourAwardTimes > 0 && playing_) showRedPoint("Button_awards", std::nullopt);
    // Kept for the next record's comparison, so this has to follow the tests above.
    previousFree_ = freeRolls;
    previousLucky_ = luckyDice;

    // Once play has ended, only the lucky dice count. The sum is made in 64 bits and capped
    // afterwards, so that large counts cannot overflow an int.
    const int64_t waiting =
        playing_ ? int64_t{freeRolls} + luckyDice + std::max(record_.tourAwardTimes, 0) : int64_t{luckyDice};
    // The new value has to be in the player's cache before the change is announced.
    cache().Player->_setATT_40915(int(std::min<int64_t>(waiting, INT32_MAX)));
    cache().Player->topRedPointsChanged();
}

void ActiveMonopolyView::showNumText(int freeRolls) {
    auto& text = label("Panel_dice/Text_3");
    text.setVisible(true);
    text.setRuns({{tr("MONO_FREE_DESC_COUNT1"), std::nullopt, 18.f},
                  {std::to_string(freeRolls), Color{255, 232, 137}, 18.f},
                  {tr("MONO_FREE_DESC_COUNT2"), std::nullopt, 18.f}});
}

// The board.

void ActiveMonopolyView::_setMapInfo(bool rolled) {
    // Made only to measure a page; it is never added to the board and is released when this method
    // returns.
    const Owned<> probe = layout().make("Image_bg");
    pageHeight_ = probe->size().height;
    const float pageWidth = probe->size().width;
    // Counts whole pages: 40 cells make 4.
    pages_ = int(cells_.size()) / cellsPerPage;
    auto& content = child("ScrollView_1/Panel_10");
    content.setSize({pageWidth, float(pages_) * pageHeight_});
    auto& view = child<ScrollView>("ScrollView_1");
    view.settle();
    // Starts where the view last came to rest, or at the bottom for the first record.
    view.scrollToPercent(savedPercent_.value_or(100));

    // The references are weak, so a page that is already gone is passed over. The anchors and the
    // current cell belong to the old pages and are filled again by setLatticeInfo.
    for (const Weak<Node>& page : pageNodes_)
        if (Node* node = page.get()) node->removeFromParent();
    pageNodes_.clear();
    anchors_.clear();
    current_.reset();
    for (int i = 1; i <= pages_; ++i) {
        Node& page = content.adopt(layout().make("Image_bg"));
        page.setPlacement(nullptr);
        page.setName(fmt::format("Page_{}", i));
        page.setVisible(true);
        page.setAnchor({0, 0});
        // Page 1 lies at the bottom and each further page one page height above it.
        page.setPosition({0.f, float(i - 1) * pageHeight_});
        // Lower pages are drawn over the ones above them: page 1 gets 9, page 2 gets 8.
        page.setZOrder(cellsPerPage - i);
        static_cast<Sprite&>(page).setImage(assetAt("image.MONO_PAGE", i == 1 ? 1 : i == pages_ ? 3 : 2));
        pageNodes_.push_back(page);
        std::vector<const ParadeCellRow*> cells;
        for (const ParadeCellRow* cell : cells_)
            if (cell->page == i) cells.push_back(cell);
        setLatticeInfo(page, i, cells);
    }

    // The piece hangs on the content and not on a page, so it survives the rebuilding and is made
    // once.
    if (!piece_) makePiece();
    // After a roll the piece stays where it was, as its way to the new cell is still to be shown.
    // Without an anchor for the current cell there is no place to put it.
    if (rolled || !current_) return;
    if (Node* piece = piece_.get()) piece->setPosition(pieceAt(*current_, isGirl() ? girlRise : boyRise));
    scrollToScrollView(speed_.scroll_time);
    // The next rebuilding starts from here.
    savedPercent_ = getPercent();
}

void ActiveMonopolyView::setLatticeInfo(Node& page, int pageNumber,
                                        const std::vector<const ParadeCellRow*>& cells) {
    // Cells beyond the tenth are passed over. A cell whose panel is not in the layout gets neither
    // an icon nor an anchor, so anchorOf will not find it.
    for (size_t n = 0; n < cells.size() && n < cellsPerPage; ++n) {
        Node* anchor = page.find(fmt::format("Panel_13_{}", n + 1));
        if (!anchor) continue;
        const Vec2 point = cellPoint(pageNumber, pages_, int(n));
        anchor->setPlacement(nullptr);
        anchor->setPosition(point);
        auto& icon = anchor->adopt(layout().make("Image_icon"));
        icon.setPlacement(nullptr);
        icon.setName("Image_icon");
        icon.setVisible(true);
        static_cast<Sprite&>(icon).setImage(assetAt("image.monopoly", cells[n]->type));
        icon.setPosition({anchor->size().width / 2, anchor->size().height / 2});
        anchors_.push_back({.id = cells[n]->id, .page = pageNumber, .point = point});
        anchor->setName(fmt::format("Cell_{}", cells[n]->id));
        // A copy, which stays valid while anchors_ grows.
        if (cells[n]->id == record_.curStep) current_ = anchors_.back();
    }
}

void ActiveMonopolyView::makePiece() {
    auto& content = child("ScrollView_1/Panel_10");
    Node& piece = content.adopt(layout().make("Image_13"));
    piece.setPlacement(nullptr);
    piece.setName("Piece");
    piece.setVisible(true);
    static_cast<Sprite&>(piece).setImage(assetAt("image.ROLE_BG", isGirl() ? girl : 1));
    piece.setScale(pieceScale);
    // Anchored at the middle of its foot, so its position is the point it stands on.
    piece.setAnchor({0.5f, 0});
    // Above the pages, which reach 9 at most.
    piece.setZOrder(100);
    piece.child("Image_speak").setVisible(false);
    piece_ = piece;
}

// The pointer leads into anchors_ and holds until the board is next rebuilt. It is null for a cell
// that was not laid out.
const ActiveMonopolyView::Anchor* ActiveMonopolyView::anchorOf(int cell) const {
    const auto found = std::ranges::find(anchors_, cell, &Anchor::id);
    return found == anchors_.end() ? nullptr : &*found;
}

// Anchor points are measured within their page, so a cell on page 3 is raised by two page heights.
Vec2 ActiveMonopolyView::pieceAt(const Anchor& anchor, float rise) const {
    return {anchor.point.x + pieceOffset.x,
            anchor.point.y + pieceOffset.y + float(anchor.page - 1) * pageHeight_ + rise};
}

float ActiveMonopolyView::getPercent() const {
    // Until the move runs, the view looks at the cell the roll started from: with curStep 17 and
    // movePoint 4, that is cell 13. The subtraction is made in 64 bits, and a result off the board
    // gives the bottom.
    const int64_t target = moveRunning_ ? record_.curStep : int64_t{record_.curStep} - record_.movePoint;
    const Anchor* anchor = target >= 1 && target <= int64_t(cells_.size()) ? anchorOf(int(target)) : nullptr;
    if (!anchor) return 100;
    // While a move is pending, the cell looked at may lie on another page than curStep, whose page
    // is page_.
    const int pageUsed = movePending_ ? anchor->page : page_;
    const float y = anchor->point.y + float(pageUsed - 1) * pageHeight_;
    return float(monoCameraPercent(y, pageHeight_, pages_, int(cells_.size()), record_.curStep));
}

void ActiveMonopolyView::scrollToScrollView(double seconds) {
    // The corrections in monoCameraPercent can take the value below 0.
    child<ScrollView>("ScrollView_1").scrollToPercent(std::clamp(getPercent(), 0.f, 100.f), seconds);
}

// The time left.

void ActiveMonopolyView::setSchedule() {
    label("Image_att/Text_time_2").setText(setTimeTick());
    // Drops an earlier countdown, so that two never run side by side and take off two seconds at a
    // time.
    countdown_.cancel();
    if (*remaining_ > 0) countdown_ = everySecondOnClock([this] { refreshTextTime(); });
}

// Each call takes one second off, so it must be called once a second and not merely to read the
// time. At 10000 seconds left the hub is given 2800, the time to play, while the board shows all
// 10000; from 7200 down both get the same figure.
std::string ActiveMonopolyView::setTimeTick() {
    int64_t& left = *remaining_;
    if (left <= 0) return formatNumberToTimeString(0);
    --left;
    if (auto* hub = limitedHub()) {
        if (left <= closingPhase && playing_) enterClosingPhase();
        // The hub counts the days that are left to play; the board's own clock counts all of its hours.
        hub->updateData(limitedWaitStr(left > closingPhase ? left - closingPhase : left));
    }
    return formatNumberToTimeString(left);
}

// Runs once, as its caller tests playing_ first. Lucky dice alone remain in the count, the same
// rule that setRedPoint follows after play has ended.
void ActiveMonopolyView::enterClosingPhase() {
    playing_ = false;
    for (const char* name : {"Button_luckdice", "Button_awards"})
        child(name).child("RedPoint").setVisible(false);
    label("Button_awards/RedPoint/Text_count").setText("");
    cache().Player->_setATT_40915(std::max(record_.luckyDiceTimes, 0));
    if (auto* hub = limitedHub()) hub->updateTitleData(tr("MONO_DICE_MON4"));
}

void ActiveMonopolyView::refreshTextTime() {
    label("Image_att/Text_time_2").setText(setTimeTick());
    if (*remaining_ > 0) return;
    // Cancelled before leaving, so that no further tick repeats the toast.
    countdown_.cancel();
    G_TipsOfstr(tr("ACT2_SIGN_DESC3"));
    G_mainView();
}

// The buttons.

void ActiveMonopolyView::onBtnGet(int tag) {
    if (!playing_) return G_TipsOfstr(tr("MONO_DICE_MON5"));
    const int times = tag - 1000;
    lastButton_ = times;
    // A single roll goes out at once. Ten rolls first ask the player to confirm the price, which
    // is ten times that of one.
    if (times == 1) return proxy().Monopoly->send_116212(1);
    const int price = 10 * conf().Monopoly->getDiceMoney().value_or(0);
    constexpr Color white{255, 255, 255}, yellow{255, 232, 80};
    ask({{tr("MONO_DICE_MON"), white, 24.f},
         {.image = assetAt("icon.MONEY_ICON", 2)},
         {std::to_string(price), yellow, 24.f},
         {tr("MONO_DICE_MON2"), white, 24.f}},
        bind([] { proxy().Monopoly->send_116212(10); }));
}

void ActiveMonopolyView::onBtnDiceView() {
    lastButton_ = 1;
    if (!playing_) return G_TipsOfstr(tr("MONO_DICE_MON5"));
    // Checked here so that the chooser does not open without a die to use; the request itself is
    // sent by the chooser with the picked face.
    if (record_.luckyDiceTimes <= 0) return G_TipsOfstr(tr("MONO_LUCK_COUNT"));
    mgr().ViewMgr->showView(_viewname::PETLUCKYDICEVIEW);
}

void ActiveMonopolyView::send_Shop() {
    if (!playing_) return G_TipsOfstr(tr("MONO_DICE_MON5"));
    mgr().ViewMgr->showView(_viewname::MYSTERIUOUSSHOP);
    proxy().Monopoly->send_116215(0, 0, 0);
}

// Unlike the rolls and the shop, the awards and the ranking stay open after play has ended.
void ActiveMonopolyView::onBtnAwards() {
    mgr().ViewMgr->showView(_viewname::TOURAWARDSVIEW);
    proxy().Monopoly->send_116216(0, 0);
}

void ActiveMonopolyView::onBtnRank() {
    mgr().ViewMgr->showView(_viewname::MONO_RANK_VIEW);
    proxy().Monopoly->send_116214();
}

void ActiveMonopolyView::onBtnGz() {
    mgr().ViewMgr->showView(_viewname::GUIZE).showByName(rulesEntry);
}

void PetLuckyDiceView::init() {
    for (int face = 1; face <= 6; ++face) {
        Node& image = child(fmt::format("Panel_1/Image_bg/Image_dice_{}", face));
        image.setTag(face);
        // A pressed face shrinks and any later phase of the touch restores it. Only a release over
        // the same picture chooses the face, so sliding off before letting go cancels.
        image.onTouch({this, [this, &image, face](const Touch& touch) {
                           if (touch.phase == Touch::Phase::began) return image.setScale(0.8f);
                           image.setScale(1);
                           if (touch.phase != Touch::Phase::ended || !image.covers(touch.position)) return;
                           proxy().Monopoly->send_116213(face);
                           // Closes without waiting for the reply, so a second face cannot be
                           // picked in the meantime.
                           closeSelfView();
                       }});
    }
}

}  // namespace gb
