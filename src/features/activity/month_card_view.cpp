/*
 * Both editions ask for their state in init(); the reply reaches setData(), which either starts
 * the hub countdown for the limited edition or keeps the data in state_ and calls evaluate(). A
 * claim reply comes in through update() and leads to evaluate() as well. The evaluate methods turn
 * buy signs, last claim times and the page's clock into a button look plus a Press value stored in
 * the card. press() later acts on that stored value alone, so the look and isget have to change
 * together.
 */
#include "features/activity/month_card_view.h"

#include "conf/activity/activity_ids.h"
#include "conf/activity/welfare.h"
#include "engine/base/clock.h"
#include "features/activity/active_proxy.h"
#include "features/activity/rank_entry_view.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

// The days left are counted down from this: on mcCurDay 12 the month card has 30 - 12 = 18 left.
constexpr int monthCardDays = 30;

namespace buy_sign {
constexpr int runOut = 2;
constexpr int startsTomorrow = 3;
}  // namespace buy_sign

}  // namespace

void MonthCardPage::init() {
    edition_ == Edition::main ? initMain() : initLimited();
    proxy().Active->send_116136();
}

void MonthCardPage::initMain() {
    label("Panel_4/Image_11/Text_26").setText(tr("DUI_DEC_68"));
    label("Panel_4/Image_11/Text_26_0").setText(tr("DUI_DEC_69"));
    // Card ids start at 1 and cards_ at 0. The order matters, because evaluateMonthCard() works on
    // cards_[0] and evaluateDiamondCard() on cards_[1].
    for (int id = 1; id <= 2; ++id) {
        Card& card = cards_[id - 1];
        const MonthCardRow* row = conf().Act2Charge->getMonthItem(id);
        child(card.daysImage).setVisible(false);
        label(card.days).setText("");
        label(card.caption).setText(tr("DUI_DEC_73"));
        label(card.amount).setText(std::to_string(row ? row->award_gold : 0));
        // A missing row leaves the price at 0. The title shows a tenth of con_gold by integer
        // division, so 300 reads as 30, while press() hands the undivided value to G_GoReCharge().
        card.con_gold = row ? row->con_gold : 0;
        button(card.button).setTitle(tr("DUI_DEC_76", card.con_gold / 10));
        // The reference stays valid because cards_ is an array member that never moves while the
        // page lives.
        onTap(card.button, [this, &card] { press(card); });
    }
    label("Panel_4/Image_8/Text_1").setText(tr("DUI_DEC_74"));
}

void MonthCardPage::initLimited() {
    for (const char* name : {"Panel_1/Button_2", "Panel_1/Button_2_0"}) {
        button(name).setTitle(tr("ACT2_MONTH_CARD_DESC1"));
        onTap(name, [] { openActivity(activity_id::monthCards); });
    }
    label("Image_1/Text_17").setText(tr("ACT2_MONTH_CARD_DESC2"));
    label("Image_8/Text_17_1").setText(tr("ACT2_MONTH_CARD_DESC2"));
}

void MonthCardPage::setData(const MonthCardsReply& reply) {
    state_ = reply;
    curTime_ = reply.curTime;
    leftTime_ = reply.leftTime;
    hasState_ = true;
    if (edition_ == Edition::limited) {
        // An offer that has already ended leaves the page before a countdown is started.
        if (reply.leftTime <= 0) return G_mainView();
        if (LimitedTitleBar* hub = limitedHub()) hub->updateData("", "");
        countdown_.start(*this, reply.leftTime, {.show = showOnHub(G_getLimitTimeStr), .ended = [this] {
                                                     showEndedOnHub();
                                                     button("Panel_1/Button_2").setEnabled(false);
                                                     button("Panel_1/Button_2_0").setEnabled(false);
                                                 }});
        return;
    }
    // The state is judged twice, at the reply's second and one second later. With a leftTime of 1
    // the first pass sees a running offer and the second sees 0, which dims the cards that are not
    // bought.
    evaluate();
    --leftTime_;
    ++curTime_;
    evaluate();
}

// A reqType of 1 belongs to the diamond card and other values to the month card, matching the
// reqType held in cards_. Just the claim time and the clock are taken over; buy signs, day count
// and leftTime_ stay as the last setData() left them.
void MonthCardPage::update(const MonthCardClaimReply& reply) {
    (reply.reqType == 1 ? state_.zsLastGotTime : state_.mcLastGotTime) =
        reply.reqType == 1 ? reply.zsLastGotTime : reply.mcLastGotTime;
    curTime_ = reply.curTime;
    evaluate();
}

// Compares with midnight of the day that curTime_ falls in, not with a span of 24 hours. At 10:00,
// a claim made at 00:00:00 counts as today's and one made at 23:59:59 the evening before does not.
bool MonthCardPage::claimedToday(int64_t lastClaim) const {
    Date midnight = wallClock().toDate(curTime_);
    midnight.hour = midnight.minute = midnight.second = 0;
    return lastClaim >= wallClock().toTime(midnight);
}

void MonthCardPage::setButton(Card& card, bool enabled, std::string_view title, Press press) {
    Button& control = button(card.button);
    if (enabled) {
        control.setEnabled(true);
        control.setBright(true);
        layouts().restyle(control, "primary");
    } else {
        dim(card);
    }
    control.setTitle(title);
    // press() reads this at the next tap, so the button's action follows the state without binding
    // a new handler.
    card.isget = press;
}

void MonthCardPage::evaluate() {
    // Once the offer has ended, a card that is not bought stays out of reach.
    const bool offerOver = leftTime_ <= 0;
    evaluateMonthCard();
    evaluateDiamondCard();
    if (!offerOver) return;
    if (state_.mcBuySign <= 0) dim(cards_[0]);
    if (state_.zsBuySign <= 0) dim(cards_[1]);
}

// Changes the look and blocks taps, but leaves the title and isget alone. An unbought card
// therefore keeps showing its price after the offer has ended.
void MonthCardPage::dim(Card& card) {
    Button& control = button(card.button);
    control.setEnabled(false);
    control.setBright(false);
    layouts().restyle(control, "disabled");
}

void MonthCardPage::evaluateMonthCard() {
    Card& card = cards_[0];
    Node& days = child(card.daysImage);
    Label& daysLabel = label(card.days);
    // A card that is not bought keeps the title with the price from initMain(); just its action is
    // set here.
    if (state_.mcBuySign <= 0) {
        card.isget = Press::buy;
        days.setVisible(false);
        daysLabel.setText("");
        return;
    }
    days.setVisible(true);
    int64_t left = monthCardDays - int64_t{state_.mcCurDay};
    const auto showDays = [&](int64_t count) {
        daysLabel.setText(count <= 0 ? tr("DUI_DEC_78") : tr("DUI_DEC_75", count));
    };
    if (claimedToday(state_.mcLastGotTime)) {
        setButton(card, false, tr("DUI_DEC_79"), Press::nothing);
        // The decrement also feeds the test for 0 below. On mcCurDay 29 one day is left, today's
        // claim makes it 0, and the claimed button set just above is replaced by one that buys
        // again.
        showDays(--left);
    } else {
        setButton(card, left > 0, tr("DUI_DEC_80"), Press::claim);
        showDays(left);
    }
    // Comes after the claim check because it overrides that result: a card that has run out offers
    // a purchase even if it was claimed today.
    if (state_.mcBuySign == buy_sign::runOut || left == 0) {
        setButton(card, true, tr("RES_GG_87"), Press::buy);
    } else if (state_.mcBuySign == buy_sign::startsTomorrow) {
        setButton(card, false, tr("RES_GG_88"), Press::nothing);
        // Replaces the count shown above, since a card that starts tomorrow still has its full 30
        // days.
        daysLabel.setText(tr("DUI_DEC_75", monthCardDays));
    }
}

// This card has no day count to show, so being bought and the last claim time decide everything.
void MonthCardPage::evaluateDiamondCard() {
    Card& card = cards_[1];
    if (state_.zsBuySign <= 0) {
        card.isget = Press::buy;
        return;
    }
    if (claimedToday(state_.zsLastGotTime)) {
        setButton(card, false, tr("DUI_DEC_79"), Press::nothing);
    } else {
        setButton(card, true, tr("DUI_DEC_80"), Press::claim);
    }
}

void MonthCardPage::press(Card& card) {
    // Until the first reply isget still holds its default, so taps are ignored.
    if (!hasState_) return;
    switch (card.isget) {
        case Press::buy: return G_GoReCharge(card.con_gold);
        case Press::claim: return proxy().Active->send_116137(card.reqType);
        case Press::nothing: return;
    }
}

}  // namespace gb
