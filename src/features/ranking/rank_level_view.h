#pragma once

#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/activity.h"

namespace gb {

/// A level or power ranking (`kind` 0 or 1) is this, until its last day settles it.
inline constexpr int64_t settlementDay = 86400;

/// The level and the power rankings' six places, with praise, and the countdown to the settlement day.
class RankLevel : public BaseView {
public:
    RankLevel() : BaseView({.showtype = view_show_type::UI}) {}

    /// 0 the level ranking, 1 the power ranking; asks for it.
    void setIdx(int kind);
    void setData(const ActivityRankReply& reply);
    void updatePraise(int32_t praiseCount, const IntMap& totalPraiseMap);

private:
    void init() override;
    Node& place(int n);
    void showTime(int64_t seconds);
    void updateRedPoint();
    void dzCallBack(int n);
    void awardCallBack();

    int kind_ = 0;
    ActivityRankReply reply_;
    int64_t praisesLeft_ = 0;
    /// The time to the settlement day.
    Countdown countdown_;
};

/// The six places of a ranking with what they pay, and the player's own place.
class RankLevelAward : public BaseView {
public:
    RankLevelAward() : BaseView({.showtype = view_show_type::TOP}) {}

    void setIdx(const ActivityRankReply& reply, int kind, int64_t remainingSeconds);

private:
    void init() override;
    void setData(const ActivityRankReply& reply);
    void updateDesc(int64_t clearingTime);
    /// The text of `key` with the year, the month and the day of `time`.
    static std::string setTime(int64_t time, std::string_view key);
    void fillRewards(Node& row, int n);
    static void openItem(int mId);

    int kind_ = 0;
    int64_t remaining_ = 0;
};

namespace _viewname {
inline constexpr ViewName<RankLevel> ACTIVE_LEVEL{"ACTIVE_LEVEL", "acitve.RankLevel"};
inline constexpr ViewName<RankLevelAward> ACTIVE_LEVEL_AWARD{"ACTIVE_LEVEL_AWARD", "acitve.RankLevelAward"};
}  // namespace _viewname

/// 9999 as it is, 123456 as "12万".
std::string rankValueText(int64_t value);

}  // namespace gb
