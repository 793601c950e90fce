#pragma once

#include "conf/activity/welfare_rows.h"
#include "features/common/amount_picker.h"
#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/activity.h"

namespace gb {

/// The limited exchange, entry 3020 of the limited hub: celebration tokens for rewards, each row a number of
/// times, several at once.
class ExchangeView : public BaseView {
public:
    ExchangeView() : BaseView({.showtype = view_show_type::UI}) {}

    void add_516186(const LimitedExchangeReply& reply);

private:
    void init() override;
    void redraw();
    void fillRow(Node& cell, const YearLimitRow& row);
    void exchange(const YearLimitRow& row);

    std::vector<const YearLimitRow*> rows_;
    LimitedExchangeReply data_;
    /// 0 until the first exchange button is pressed: replies before that are the state's.
    int mode_ = 0;
    Countdown countdown_;
};

/// How many exchanges of a limited exchange's row to make.
class ExchangeMsgView : public BaseView {
public:
    ExchangeMsgView() : BaseView({.showtype = view_show_type::TOP}) {}

    struct Order {
        int type = 1;
        int index = 0;
        YearLimitRow conf;
        int amount = 1;
        /// Exchanges left on the row.
        int64_t left = 0;
    };
    void setData(const Order& order);

private:
    void init() override;
    void buy();

    Order order_;
    AmountPicker picker_;
};

namespace _viewname {
inline constexpr ViewName<ExchangeView> ACTIVE_EXHANGE{"ACTIVE_EXHANGE", "acitve.ExchangeView"};
inline constexpr ViewName<ExchangeMsgView> ACTIVE_MSG_EXHANGE{"ACTIVE_MSG_EXHANGE", "acitve.ExchangeMsgView"};
}  // namespace _viewname

/// Exchanges made on a row, and whether it has none left.
int madeOn(const LimitedExchangeReply& reply, int id);

}  // namespace gb
