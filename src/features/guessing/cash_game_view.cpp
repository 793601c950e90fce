/*
 * Runs the play page of a number guessing game: digits typed on a keypad go to the server as a
 * guess, and the replies refresh the stock figures and the five slots of past guesses. init builds
 * the slots and asks for the current puzzle; add_516191 and add_516192 take the replies, updating
 * the stock before they touch the slots. The timer that setData starts moves the clock and the
 * labelled period, and guess relies on that period to tell whether play is open. This page and the
 * entry page replace each other as the hub's open view.
 */
#include "engine/text/label.h"
#include "features/activity/rank_entry_view.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/guessing/cash_proxy.h"
#include "features/guessing/cash_time.h"
#include "features/guessing/cash_views.h"

namespace gb {
namespace {

constexpr int slots = 5;
constexpr const char* emptySlot = "res/views/ui_res/other/icon_cash_1.png";
constexpr const char* guessedSlot = "res/views/ui_res/other/icon_cash_2.png";
constexpr const char* tooHighMark = "res/views/ui_res/other/font_cash_d.png";
constexpr const char* tooLowMark = "res/views/ui_res/other/font_cash_s.png";
constexpr Color highlight{255, 192, 0};

/// The keypad's keys carry tags 1 to 12, whose values are one less: the ten digits, then these two.
namespace key {
constexpr int clear = 10;
constexpr int close = 11;
}  // namespace key

/// Past 100 the last digit gives way, so that at most three digits stand once a number passes 100.
int typeDigit(int shown, int digit) {
    // 57 and then 3 makes 573; a further 4 first cuts that back to 57 and makes 574. A shown 0 is
    // replaced by the digit, so no leading zero forms.
    constexpr int longest = 100;
    if (shown > longest) shown /= 10;
    return shown == 0 ? digit : shown * 10 + digit;
}

std::optional<int> numberIn(const std::string& text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Nine digits fit a 32-bit int whatever they are, while ten could make std::stoi throw. A sign
    // or a space also gives nullopt, so a result is never negative.
    if (text.empty() || text.size() > 9 || !std::ranges::all_of(text, digit)) return std::nullopt;
    return std::stoi(text);
}

}  // namespace

void CashGameView::init() {
    if (RichRankEntryView* hub = mgr().ViewMgr->get(_viewname::RANKENTY)) {
        hub->setClosebtn(false);
        hub->setOpenView(*this);
    }
    child("Panel_2/Image_100").setVisible(false);
    label("Panel_2/Text_60").setText("");
    schedule_ = cashSchedule();
    labelled_ = 0;
    if (!schedule_.periods.empty()) label("Panel_3/Text_1").setText(cashPeriodLabel(schedule_.periods[0]));
    proxy().Cash->send_116191(puzzle_request::current);
    label("Panel_2/Text_6")
        .setText(tr("CASH_COINS", conf().CashConf->setting(cash_setting::every_cost_coin)));
    addRewardCells();
    // clearSlots and fillSlots find the slots by the names given here, so this has to come before
    // the clearSlots call below.
    for (int slot = 1; slot <= slots; ++slot)
        child("Panel_1/Panel_slots").adopt(layout().make("Panel_4")).setName(fmt::format("Slot_{}", slot));
    showPlaceholder();
    clearSlots();
    onTap("Panel_3/Button_1", [this] { backToEntry(); });
    onTap("Panel_2/Button_2", [this] { guess(); });
    onTap("Panel_2/Button_3", [this] { giveUp(); });
    onTap("Panel_2/Panel_11/Panel_6", [this] {
        // typed_ is empty while the placeholder stands, so opening the keypad blanks the caption
        // but keeps a number already typed, ready for more digits.
        if (!typed_) input().setText("");
        child("Panel_2/Image_100").setVisible(true);
    });
    Node& keypad = child("Panel_2/Image_100");
    for (int tag = 1; tag <= 12; ++tag)
        if (Node* button = keypad.findByTag(tag)) button->onTap(bind([this, tag] { press(tag - 1); }));
}

void CashGameView::onCloseHandler() {
    // init turns the hub's close button off; leaving the page by any route that closes it turns
    // the button on again, if a hub is there.
    if (LimitedTitleBar* hub = limitedHub()) hub->setClosebtn(true);
    BaseView::onCloseHandler();
}

void CashGameView::addRewardCells() {
    fillRewardCells(child<RewardRow>("Panel_1/ListView_rewards"),
                    conf().CashConf->getCashCommonConf(cash_setting::match_awards).rewards());
}

Label& CashGameView::input() const {
    return label("Panel_2/Panel_11/Text_7");
}

void CashGameView::showPlaceholder() {
    typed_.reset();
    input().setText(tr("ACTIVE_CASH_12"));
}

void CashGameView::press(int value) {
    if (value == key::clear) return showPlaceholder();
    if (value == key::close) {
        child("Panel_2/Image_100").setVisible(false);
        // Opening the keypad may have blanked the line, so closing it with nothing typed, or with
        // 0, brings the caption back.
        if (!typed_ || *typed_ <= 0) showPlaceholder();
        return;
    }
    // The number so far is read back from the label; text that is no number counts as 0, which the
    // new digit replaces.
    typed_ = typeDigit(numberIn(input().text()).value_or(0), value);
    input().setText(std::to_string(*typed_));
}

void CashGameView::setData(int64_t leftTime) {
    seconds_ = leftTime;
    const int now = cashTimeOfDay();
    labelled_ = schedule_.periodAt(now);
    showTime(now);
    // One timer at a time keeps seconds_ falling by one a second when setData is called again.
    tick_.cancel();
    tick_ = everySecondOnClock([this] { tick(); });
}

void CashGameView::showTime(int timeOfDay) {
    labelled_ = advancedPeriod(schedule_, labelled_, timeOfDay);
    // labelled_ counts from 0 and entryAt from 1, hence the + 1. Without such a period the old
    // label stays.
    if (const CashPeriod* period = entryAt(schedule_.periods, labelled_ + 1))
        label("Panel_3/Text_1").setText(cashPeriodLabel(*period));
    label("Panel_3/Text_2").setText(cashServerTime(timeOfDay));
}

void CashGameView::tick() {
    // With 3 seconds left, two ticks show 2 and 1 and the third stops the timer; the clock and the
    // period label then stand still.
    if (--seconds_ <= 0) return tick_.cancel();
    showTime(cashTimeOfDay());
    if (LimitedTitleBar* hub = limitedHub()) hub->updateData(G_getLimitTimeStr(seconds_));
}

// Checks the stock, then the time, then the input, and stops at the first that fails, so the
// player gets one tip and nothing is sent.
void CashGameView::guess() {
    child("Panel_2/Image_100").setVisible(false);
    const int cost = conf().CashConf->setting(cash_setting::every_cost_coin);
    const CashPeriod* period = entryAt(schedule_.periods, labelled_ + 1);
    if (cost > coins_ && freeGuesses_ <= 0) return G_TipsOfstr(tr("ACTIVE_CASH_7"));
    // Guessing stops closesEarlyBy ahead of the period's end, and that exact moment already counts
    // as closed. So does having no period at all, as with an empty schedule.
    if (!period || cashTimeOfDay() + CashPeriod::closesEarlyBy >= period->end)
        return G_TipsOfstr(tr("ACTIVE_CASH_8"));
    const std::optional<int> number = numberIn(input().text());
    if (!number) return G_TipsOfstr(tr("ACTIVE_CASH_11"));
    // Both ends of the range are allowed: with a maximum_ of 50, 1 and 50 pass while 0 and 51 get
    // the tip.
    if (*number < 1 || *number > maximum_) return G_TipsOfstr(tr("ACTIVE_CASH_10"));
    // The number must be taken out before this call, which overwrites the label it was read from.
    showPlaceholder();
    proxy().Cash->send_116192(*number);
}

void CashGameView::showStock(const CashStock& stock) {
    // guess checks against these three values. maximum_ keeps the server's figure even when
    // negative; just the display is held at 0 or more.
    maximum_ = stock.curMaxValue;
    freeGuesses_ = stock.leftFree;
    coins_ = stock.coinNum;
    child<DigitLabel>("Panel_2/Panel_range/AtlasLabel_1_0").setText(std::to_string(std::max(maximum_, 0)));
    label("Panel_2/Text_59").setText(std::to_string(freeGuesses_));
    label("Panel_2/Text_61").setText(std::to_string(coins_));
}

void CashGameView::clearSlots() {
    for (int slot = 1; slot <= slots; ++slot) {
        Node& place = child(fmt::format("Panel_1/Panel_slots/Slot_{}", slot));
        place.child<Sprite>("Image_12").setImage(emptySlot);
        place.child("AtlasLabel_2").setVisible(false);
        place.child("Image_13").setVisible(false);
    }
}

// Slots beyond the end of the history are left as they are, so emptying them is up to clearSlots.
void CashGameView::fillSlots(const std::vector<CashGuess>& history) {
    for (int slot = 1; slot <= slots; ++slot) {
        const CashGuess* guess = entryAt(history, slot);
        if (!guess) continue;
        Node& place = child(fmt::format("Panel_1/Panel_slots/Slot_{}", slot));
        place.child<Sprite>("Image_12").setImage(guessedSlot);
        auto& number = place.child<DigitLabel>("AtlasLabel_2");
        number.setText(std::to_string(std::max(guess->guestNum, 0)));
        number.setVisible(true);
        // A result that is neither too high nor too low gets an empty path, which also hides the
        // image below.
        const char* mark = guess->result == guess_result::tooHigh  ? tooHighMark
                           : guess->result == guess_result::tooLow ? tooLowMark
                                                                   : "";
        auto& image = place.child<Sprite>("Image_13");
        image.setImage(mark);
        image.setVisible(*mark != '\0');
    }
}

void CashGameView::add_516191(const CashPuzzleReply& reply) {
    showStock(reply);
    if (reply.hisNumList.empty()) return clearSlots();
    fillSlots(reply.hisNumList);
}

void CashGameView::add_516192(const CashGuessReply& reply) {
    showStock(reply);
    if (reply.guestResult == guess_result::hit) {
        clearSlots();
        // The next puzzle is requested right after a hit, without waiting for the player to close
        // the rewards.
        proxy().Cash->send_116191(puzzle_request::current);
        showClaimedRewards(reply.items, {.closeCaption = tr("HSUI_DESC12")});
        return;
    }
    const size_t guesses = reply.hisNumList.size();
    // Four guesses are still drawn below; the fifth, as 5 > 4, empties the row and brings up the
    // dialog instead.
    if (guesses > slots - 1) {
        clearSlots();
        return askForNextPuzzle();
    }
    if (guesses == 0) return clearSlots();
    fillSlots(reply.hisNumList);
}

void CashGameView::giveUp() {
    DialogRecord record{
        .richtext = DialogRecord::Text{TextRun{tr("ACTIVE_CASH_5") + "\n", colors::white},
                                       TextRun{tr("ACTIVE_CASH_6"), highlight}},
        .sure = bind([this] {
            // Sent once the player confirms; until then the puzzle goes on. The end of the old
            // puzzle goes out before the dialog that can request the next.
            proxy().Cash->send_116191(puzzle_request::giveUp);
            askForNextPuzzle();
        }),
        .cancel = Callback<>{},
    };
    showTips(std::move(record));
}

// Both buttons request the current puzzle. Cancelling also leaves the page: back to the entry page
// when there is a hub, otherwise by closing alone.
void CashGameView::askForNextPuzzle() {
    showTips({.richtext = DialogRecord::Text{TextRun{tr("ACTIVE_CASH_13"), colors::white}},
              .sure = bind([] { proxy().Cash->send_116191(puzzle_request::current); }),
              .cancel = bind([this] {
                  proxy().Cash->send_116191(puzzle_request::current);
                  if (!limitedHub()) return closeSelfView();
                  backToEntry();
              }),
              .surestr = tr("ACTIVE_CASH_14"),
              .cancelstr = tr("ACTIVE_CASH_15")});
}

void CashGameView::backToEntry() {
    // The steps after the close use the view manager and none of this view's own members.
    closeSelfView();
    CashAwardView& entry = mgr().ViewMgr->showView(_viewname::ACTIVE_CASH_AWARD);
    if (RichRankEntryView* hub = mgr().ViewMgr->get(_viewname::RANKENTY)) hub->setOpenView(entry);
}

}  // namespace gb
