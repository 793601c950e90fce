#pragma once

#include <array>
#include <optional>

#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/activity.h"

namespace gb {

struct YearRechargeRow;
struct YearShopRow;
struct YearTaskRow;

/// The year celebration, in four stages: rewards for single recharges, limited tasks and a limited shop.
/// Earlier stages can be looked at, but not claimed from.
class YearCelebrateView : public BaseView {
public:
    YearCelebrateView() : BaseView({.showtype = view_show_type::UI}) {}

    void add_516182(const YearRechargeReply& reply);
    void add_516183(const YearShopReply& reply);
    void add_516184(const YearTasksReply& reply);

private:
    enum Tab { recharge = 1, tasks = 2, shop = 3 };

    void init() override;
    void selectTab(int tab);
    void moveStage(int step);
    void showStage();
    void rebuild(int tab);
    void fillRecharge(Node& row, const YearRechargeRow& goods);
    void fillTask(Node& row, const YearTaskRow& task);
    void fillShop(Node& row, const YearShopRow& goods);
    void markPast(Node& row, bool done);
    /// After a claim the badges change and the pop-up shows what came; after a query the countdown restarts.
    void answered(int tab, int32_t remainTime, const std::vector<RewardInfo>& items, bool paid);

    int tab_ = 0;
    std::array<bool, 4> loaded_{};
    std::optional<YearRechargeReply> recharge_;
    std::optional<YearTasksReply> tasks_;
    std::optional<YearShopReply> shop_;
    int stage_ = 0;
    int shown_ = 0;
    bool claiming_ = false;
    Countdown countdown_;
};

namespace _viewname {
inline constexpr ViewName<YearCelebrateView> ACTIVE_YEAR_CELEB{"ACTIVE_YEAR_CELEB",
                                                               "acitve.YearCelebrateView"};
}

}  // namespace gb
