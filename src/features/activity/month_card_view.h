#pragma once

#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/activity.h"

namespace gb {

/// The month cards, in two editions: the main hub's page, where they are bought and claimed, and the
/// limited hub's offer, which counts down in the hub's title and leads to that page.
class MonthCardPage : public BaseView {
public:
    enum class Edition { main, limited };

    void setData(const MonthCardsReply& reply);
    /// After a claim of the main page.
    void update(const MonthCardClaimReply& reply);

protected:
    explicit MonthCardPage(Edition edition)
        : BaseView({.showtype = view_show_type::UI, .ShowAll = edition == Edition::limited}),
          edition_(edition) {}

private:
    /// What a card's button does when pressed.
    enum class Press { claim = 0, nothing = 1, buy = 2 };
    struct Card {
        std::string_view button;
        std::string_view daysImage;
        std::string_view days;
        std::string_view caption;
        std::string_view amount;
        int reqType = 0;
        int con_gold = 0;
        Press isget = Press::nothing;
    };

    void init() override;
    void initMain();
    void initLimited();
    void evaluate();
    void evaluateMonthCard();
    void evaluateDiamondCard();
    bool claimedToday(int64_t lastClaim) const;
    void setButton(Card& card, bool enabled, std::string_view title, Press press);
    void dim(Card& card);
    void press(Card& card);

    Edition edition_;
    MonthCardsReply state_;
    /// The reply's clock, stepped on by the page.
    int64_t curTime_ = 0;
    int64_t leftTime_ = 0;
    bool hasState_ = false;
    Card cards_[2]{{"Image_9/Button_2", "Image_9/Image_11_0_0_1", "Image_9/Image_11_0_0_1/Text_3_1",
                    "Image_9/Text_3", "Image_9/Text_3_0", 0},
                   {"Image_9_0/Button_2_0", "Image_9_0/Image_11_0_0_1_0",
                    "Image_9_0/Image_11_0_0_1_0/Text_3_1_25", "Image_9_0/Text_5", "Image_9_0/Text_5_0", 1}};
    Countdown countdown_;
};

class active_month : public MonthCardPage {
public:
    active_month() : MonthCardPage(Edition::main) {}
};

class Act2MonthCardView : public MonthCardPage {
public:
    Act2MonthCardView() : MonthCardPage(Edition::limited) {}
};

namespace _viewname {
inline constexpr ViewName<active_month> ACTIVEMONTH{"ACTIVEMONTH", "acitve.active_month"};
inline constexpr ViewName<Act2MonthCardView> ACT2MONTHCARD{"ACT2MONTHCARD", "acitve.Act2MonthCardView"};
}  // namespace _viewname

}  // namespace gb
