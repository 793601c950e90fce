#pragma once

#include <optional>

#include "engine/scene/scheduler.h"
#include "frame/base_view.h"
#include "message/hatch.h"

namespace gb {

struct HatchOriginRow;

/// The four eggs of the main hub's hatching event: egg 1 is free, the others each use an item of their
/// own. One egg hatches at a time, counting down with its bar, and is then collected.
class HatchView : public BaseView {
public:
    HatchView() : BaseView({.showtype = view_show_type::UI}) {}

    static constexpr int eggCount = 4;

    void set516164(const HatchRecord& record) { onHatchingView(record); }
    void set516165(const HatchRecord& record) { onHatchingView(record); }

private:
    void init() override;
    void onHatchingView(const HatchRecord& record);
    void onRefresh();
    void onStartHatch(int eggId);
    void changeTimes();
    void onRecharge();
    void onDetailButtonClicked();
    /// The held count of an item, 0 when the bag has none.
    static int64_t onIsfull(int itemId);

    Node& egg(int eggId) const;
    void setGlow(int eggId, bool shown);
    void hideTipsAndGlows();

    std::optional<HatchRecord> record_;
    int64_t finishTime_ = 0;
    bool counting_ = false;
};

/// What the egg dialog is opened with: the egg's row and the row's state at the tap.
struct HatchEggRecord {
    const HatchOriginRow* row = nullptr;
    int state = hatch_state::idle;
    int64_t finishTime = 0;
    /// The egg that the state is about.
    int HatchId = 0;
    int doubleReward = 0;
};

/// An egg: what it may pay, what it costs, and the button that starts or collects it.
class HatchStartView : public BaseView {
public:
    HatchStartView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const HatchEggRecord& record);

private:
    void init() override;
    void onStartHatch();
    void onCloseBox() { closeSelfView(); }
    void onOpenItem(int mId);
    void changeTimes();
    void showCollect();

    HatchEggRecord record_;
    bool affordable_ = true;
    Timer tick_;
};

/// The rewards of a collected egg, and below them their double, greyed unless it was earned.
class HatchResultView : public BaseView {
public:
    HatchResultView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const HatchCollectReply& reply);

private:
    void init() override;
    void onCloseBox();
};

namespace _viewname {
inline constexpr ViewName<HatchView> ACTIVITYHATCH{"ACTIVITYHATCH", "acitve.HatchView"};
inline constexpr ViewName<HatchStartView> ACTIVITYHATCHSTART{"ACTIVITYHATCHSTART", "acitve.HatchStartView"};
inline constexpr ViewName<HatchResultView> ACTIVITYHATCHAWARD{"ACTIVITYHATCHAWARD", "acitve.HatchResultView"};
}  // namespace _viewname

/// An expected amount: from 10000 on in ten-thousands with the unit, one decimal when the rest is above
/// 999 (15000 reads 1.5万, 40000 reads 4万); with "-" and the highest when the two differ.
std::string hatchAmountText(int lowest, int highest);

/// Percent of the hatching time still to run, rounded up: the bar empties as the egg matures.
int hatchBarPercent(int64_t finishTime, int hatchTime);

/// An "itemId_amount" of a collected egg; none when it does not split into two numbers at its first "_".
std::optional<std::pair<int, int>> splitHatchItem(std::string_view entry);

}  // namespace gb
