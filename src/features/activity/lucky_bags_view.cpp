/*
 * Runs the lucky bag board: opening bags, refreshing the pool and counting down the time. record_
 * is the shared state; it stays empty until setData, and the tap handlers that need it do nothing
 * before then. Opening and refreshing send requests, and setChouData and setrefData bring their
 * answers into record_ before redrawing from it. Which bags are open is kept twice, as bagNumbers_
 * for taps and as gotStatus for marking prizes, so the two must be cleared together when a new
 * pool comes. A timer started in init drives changeTimes each second.
 */
#include "features/activity/lucky_bags_view.h"

#include <limits>

#include "conf/sys.h"
#include "features/activity/active_proxy.h"
#include "features/activity/rank_entry_view.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "frame/toast.h"

namespace gb {
namespace {

/// Free openings a day, then paid refreshes allowed: one of each without the setting.
int allowance(int entry) {
    const ConfValue& times = conf().Sys->getValue("bag_free_times");
    return times ? times.at(entry).whole() : 1;
}

/// What is left of an allowance after `used`, never below 0.
int64_t left(int entry, int used) {
    // Widened before subtracting so that no value of used can overflow. With 3 allowed and 5 used
    // the result is 0, not -2.
    return std::max<int64_t>(int64_t{allowance(entry)} - used, 0);
}

bool isBag(int number) {
    return number >= 1 && number <= ActiveNewBag::bagCount;
}

/// An open bag is greyed under its mark.
void showOpened(Node& bag, bool opened) {
    bag.child("Image_bag").setGrey(opened);
    bag.child("Image_2").setVisible(opened);
}

void showTime(std::string_view text) {
    if (auto* hub = limitedHub()) hub->updateData(text);
}

/// "是否花费 [钻石] 50,打开这个福袋？", the price in red.
DialogRecord::Text priceQuestion(int price, std::string_view question) {
    const Color white = COLOR_TEXT[1], red = COLOR_TEXT[7];
    constexpr float size = 24;
    return {{tr("GUILD_DEC24"), white, size},
            {.image = "image.ZS"},
            {std::to_string(price), red, size},
            {fmt::format(",{}", question), white, size}};
}

}  // namespace

int nextPrice(std::string_view setting, int used) {
    // Positions start at 1, so with nothing used the first price applies, and after two uses the
    // third. The sum is made in 64 bits and clamped, which keeps the largest int from overflowing
    // and a negative count from falling below the first entry.
    const int position = int(std::clamp<int64_t>(int64_t{used} + 1, 1, std::numeric_limits<int>::max()));
    return conf().Sys->getValue(setting).atOrLast(position).whole();
}

void ActiveNewBag::init() {
    label("Image_96/Text_40").setText(tr("ACT_DEC_1"));
    label("Image_24_0_0/Text_7").setText(tr("ACT_DEC_2"));
    label("Image_24_0_0/Text_7_0").setText("");
    label("Image_24_0_0_0/Text_7_10_0").setText(tr("ACT_DEC_4"));
    label("Image_24_0_0_0/Text_7_10").setText(tr("ACT_DEC_5"));
    label("Text_7_0_12_0").setText("0");
    label("Text_7_0_12").setText("0");
    child<DigitLabel>("AtlasLabel_1").setText("0");
    for (int bag = 1; bag <= bagCount; ++bag) {
        // The number is looked up at the time of the tap, not when the handler is made. An open
        // bag therefore passes -1, which onbtnFudaiCallBack rejects.
        bagButton(bag).onTap(bind([this, bag] { onbtnFudaiCallBack(bagNumbers_[bag - 1]); }));
        bagNumbers_[bag - 1] = bag;
    }
    Node& grid = child("Grid_pool");
    for (int cell = 1; cell <= bagCount; ++cell) {
        Node& prize = grid.adopt(layout().make("Panel_9"));
        prize.setName(fmt::format("Panel_9_{}", cell));
        prize.setVisible(false);
    }
    onTap("Button_bag_2_0", [this] { onbtnReflash(); });
    onTap("Button_9", [this] { onbtnRecharge(); });
    tick_ = everySecondOnClock([this] { changeTimes(); });
}

Node& ActiveNewBag::bagButton(int bag) const {
    return child(fmt::format("Image_12/Button_bag_{}", bag));
}

Node& ActiveNewBag::prizeCell(int cell) const {
    return child(fmt::format("Grid_pool/Panel_9_{}", cell));
}

void ActiveNewBag::setData(const LuckyBagsReply& reply) {
    // A fresh record starts with gotStatus all zero, so keepOpened can add to it without
    // leftovers. The pool must be shown before checkGet, which compares the opened prizes with the
    // libraries that setbagshow stores.
    record_ = Record{.freeLotteryTimes = reply.freeLotteryTimes,
                     .costLottryTimes = reply.costLottryTimes,
                     .costRfeTimes = reply.costRfeTimes,
                     .actLeftTime = reply.actLeftTime,
                     .zeroLeftTime = reply.zeroLeftTime};
    keepOpened(reply.gotStatus);
    setBtngetStatue(reply.gotStatus);
    setFreetime(record_->freeLotteryTimes);
    setbagshow(reply.luckyBags);
    setCostTime(record_->costRfeTimes);
    checkGet();
    changeTimes();
}

// Updates the record only; setBtngetStatue and inititem change how the bags look. Numbers outside
// 1 to 6 are skipped, which keeps the array index in range.
void ActiveNewBag::keepOpened(const IntMap& gotStatus) {
    for (const auto& [bag, library] : gotStatus)
        if (isBag(bag) && library > 0) record_->gotStatus[bag - 1] = library;
}

void ActiveNewBag::setBtngetStatue(const IntMap& gotStatus) {
    closeAllBags();
    for (const auto& [bag, library] : gotStatus)
        if (isBag(bag) && library > 0) inititem(bag);
}

void ActiveNewBag::closeAllBags() {
    for (int bag = 1; bag <= bagCount; ++bag) {
        bagNumbers_[bag - 1] = bag;
        showOpened(bagButton(bag), false);
    }
}

void ActiveNewBag::inititem(int bag) {
    if (!isBag(bag)) return;
    bagNumbers_[bag - 1] = -1;
    showOpened(bagButton(bag), true);
}

void ActiveNewBag::setFreetime(int used) {
    const int64_t freeLeft = left(1, used);
    const bool paid = freeLeft <= 0;
    sprite("Image_24_1").setImage(paid ? "font._NEWBAG_2" : "font._NEWBAG_5");
    child("Image_24_1_0").setVisible(paid);
    // The same digits show either the free openings left or, once they are used up, the price of
    // the next one. That price is read from record_, so callers must update costLottryTimes first.
    const int64_t shown =
        paid ? nextPrice("bag_lottery_cost", record_ ? record_->costLottryTimes : 0) : freeLeft;
    child<DigitLabel>("AtlasLabel_1").setText(std::to_string(shown));
}

void ActiveNewBag::setCostTime(int used) {
    label("Text_7_0_12").setText(std::to_string(left(2, used)));
    label("Text_7_0_12_0").setText(std::to_string(nextPrice("bag_refresh_cost", used)));
}

void ActiveNewBag::setbagshow(const std::vector<LuckyBagPrize>& pool) {
    for (int cell = 1; cell <= bagCount; ++cell) {
        Node& prize = prizeCell(cell);
        // Each cell is emptied before it is filled, so a pool of four leaves cells 5 and 6 hidden
        // with library 0, which checkGet can never match. Entries past the sixth are ignored.
        cellLibraries_[cell - 1] = 0;
        prize.setVisible(false);
        if (cell > int(pool.size())) continue;
        const LuckyBagPrize& entry = pool[cell - 1];
        prize.child<ItemCell>("Button_17").setItem(entry.mid, entry.amount);
        cellLibraries_[cell - 1] = entry.libId;
        prize.setVisible(true);
    }
}

void ActiveNewBag::checkGet() {
    std::array<bool, bagCount> marked{};
    for (int cell = 1; cell <= bagCount; ++cell) prizeCell(cell).child("Image_2").setVisible(false);
    if (!record_) return;
    // Each opened bag marks one cell, even when several prizes share a library. If two bags gave
    // library 7 and cells 1 and 3 both hold it, the first bag marks cell 1 and the second, finding
    // that taken, marks cell 3.
    for (const int library : record_->gotStatus) {
        if (library <= 0) continue;
        for (int cell = 0; cell < bagCount; ++cell) {
            if (marked[cell] || cellLibraries_[cell] != library) continue;
            marked[cell] = true;
            prizeCell(cell + 1).child("Image_2").setVisible(true);
            break;
        }
    }
}

void ActiveNewBag::onbtnFudaiCallBack(int bag) {
    if (!isBag(bag) || !record_) return;
    // A free opening is sent at once; only a paid one asks first.
    if (left(1, record_->freeLotteryTimes) > 0) return proxy().Active->send_116153(bag);
    ask(priceQuestion(nextPrice("bag_lottery_cost", record_->costLottryTimes), tr("ACT_DEC_7")),
        bind([bag] { proxy().Active->send_116153(bag); }));
}

void ActiveNewBag::onbtnReflash() {
    if (!record_) return;
    if (left(2, record_->costRfeTimes) <= 0) return G_TipsOfstr(tr("ACT_DEC_8"));
    ask(priceQuestion(nextPrice("bag_refresh_cost", record_->costRfeTimes), tr("ACT_DEC_9")),
        bind([] { proxy().Active->send_116154(); }));
}

void ActiveNewBag::onbtnRecharge() {
    G_GoReCharge();
}

void ActiveNewBag::setChouData(const LuckyBagOpenReply& reply) {
    showClaimedRewards(reply.items);
    if (!record_) return;
    // Both counts are stored before setFreetime, which takes the price from the record.
    record_->freeLotteryTimes = reply.freeLotteryTimes;
    record_->costLottryTimes = reply.costLottryTimes;
    setFreetime(reply.freeLotteryTimes);
    inititem(reply.index);
    keepOpened(reply.gotStatus);
    // An answer that carries a pool replaces the old one, so the bag just opened is closed again
    // and its entry cleared. This must follow inititem and keepOpened, or their marks would
    // survive into the new pool.
    if (!reply.luckyBags.empty()) {
        setbagshow(reply.luckyBags);
        closeAllBags();
        record_->gotStatus.fill(0);
    }
    checkGet();
}

void ActiveNewBag::setrefData(const LuckyBagsRefreshReply& reply) {
    if (!record_) return;
    record_->costRfeTimes = reply.costRfeTimes;
    setCostTime(reply.costRfeTimes);
    // Stored before setFreetime, as the price it shows depends on this count.
    record_->costLottryTimes = reply.costLottryTimes;
    setFreetime(record_->freeLotteryTimes);
    setbagshow(reply.luckyBags);
    closeAllBags();
    // Without this checkGet would mark prizes of the new pool for bags opened under the old one.
    record_->gotStatus.fill(0);
    checkGet();
}

void ActiveNewBag::changeTimes() {
    if (!record_) return showTime("");
    // setData also calls this directly, so an answer of 60 seconds shows 59 at once. The view
    // still stands at 0; the tick after that stops the timer and leaves for the main view.
    if (--record_->actLeftTime < 0) {
        tick_.cancel();
        return G_mainView();
    }
    showTime(G_getTimeStr(record_->actLeftTime));
    if (--record_->zeroLeftTime <= 0) {
        // Asked again each second until the renewal's answer comes, and once only for the seconds that one
        // slow frame caught up on.
        record_->zeroLeftTime = 0;
        // The exchange stores the present time and compares the previous one with it. If three
        // ticks run at clock time 50, the first finds an older time and sends, and the other two
        // find 50 and do not. The starting value of -1 lets the first request through.
        if (std::exchange(askedAt_, clockTimers().time()) < clockTimers().time())
            proxy().Active->send_116155();
        return;
    }
    label("Image_24_0_0/Text_7_0").setText(G_getTimeStr(record_->zeroLeftTime));
}

}  // namespace gb
