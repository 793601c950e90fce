#pragma once

#include <optional>
#include <vector>

#include "conf/value.h"
#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/rich_rank.h"

namespace gb {

/// A praise rank: the six top places of the recharges during the activity, each praised for diamonds.
/// The rich rank stands in the limited hub, the open-server praise rank in the main hub.
class PraiseRankView : public BaseView {
public:
    /// What the two editions do apart.
    struct Edition {
        bool limited;
        /// The praise weights by place, in percent.
        const ConfValue* (*weights)();
        void (*askState)();
        void (*praise)(int index);
    };

    /// The state of the rank: its info reply's fields.
    struct State {
        int64_t lastTime = 0;
        int64_t todayTime = 0;
        int todayZan = 0;
        int64_t sumMoneyZs = 0;
    };

    void setData(const State& state, const std::vector<PraiseRankRow>& rows);
    void praiseSucc(int todayZan, int awardZs, const std::vector<PraiseRankRow>& rows);

protected:
    explicit PraiseRankView(const Edition& edition)
        : BaseView({.showtype = view_show_type::UI}), edition_(edition) {}
    void init() override;

private:
    void setItemsData(const std::vector<PraiseRankRow>& rows);
    void fillRow(Node& row, const PraiseRankRow& entry, bool created);
    void activityEnded();
    void showActivityTime(const std::string& time, std::optional<std::string> total = std::nullopt);
    void praiseBtnCallback(int index);
    void refreshCallback();

    const Edition& edition_;
    State state_;
    Countdown activity_;
    /// Today's end, when the state is asked again.
    Countdown day_;
    std::optional<int64_t> lastRefresh_;
};

class RichRankView : public PraiseRankView {
public:
    RichRankView();

private:
    void init() override;
};

class ActivePraiseView : public PraiseRankView {
public:
    ActivePraiseView();

private:
    void init() override;
};

/// Yesterday's final places of the open-server praise rank.
class YesterdayRankView : public BaseView {
public:
    YesterdayRankView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const YesterdayRankReply& reply);

private:
    void init() override;

    std::vector<PraiseRankRow> places_;
};

namespace _viewname {
inline constexpr ViewName<RichRankView> RICHRANK{"RICHRANK", "acitve.RichRankView"};
inline constexpr ViewName<ActivePraiseView> OPENACTPRAISE{"OPENACTPRAISE", "acitve.OpenPraiseView"};
inline constexpr ViewName<YesterdayRankView> OPEN_YESTERDAY_RANK{"OPEN_YESTERDAY_RANK",
                                                                 "acitve.YesterdayRankView"};
}  // namespace _viewname

/// "0.9": a place's weight in percent, as the score line writes it.
std::string praiseWeight(const ConfValue* weights, int place);

}  // namespace gb
