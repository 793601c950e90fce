#pragma once

#include <optional>

#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/rich_rank.h"

namespace gb {

/// The six-slot prize wheel, entry 3007 of the limited hub: one of each of the four double cards pays a
/// draw, the server picks the prize and the wheel turns it under the pointer. It shares the seven-day
/// sign-in's layout, and shows the wheel's panel of it.
class Act2LuckyView : public BaseView {
public:
    Act2LuckyView();
    void setData(const PrizeWheelReply& reply);
    void updateinfo(const PrizeWheelDrawReply& reply);

private:
    void init() override;
    void onExit() override;
    void run(int slot);
    /// Counts the tools; false when any is missing.
    bool initTool();
    void onbtnChouCall();
    void checkBoxCallback(bool selected);
    void showPrizes();

    std::optional<PrizeWheelDrawReply> result_;
    /// The spin's prizes wait for its end.
    bool spinning_ = false;
    bool remind_ = true;
    Countdown countdown_;
};

namespace _viewname {
inline constexpr ViewName<Act2LuckyView> ACT2LUCKY{"ACT2LUCKY", "acitve.Act2LuckyView"};
}

}  // namespace gb
