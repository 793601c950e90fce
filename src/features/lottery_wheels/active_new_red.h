#pragma once

#include <array>
#include <optional>

#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/activity.h"

namespace gb {

/// The red-packet reels, entry 3014 of the limited hub: a packet holds a number of diamonds that the
/// server picks, and three digit reels roll and stop in turn on it, units first.
class ActiveNewRed : public BaseView {
public:
    ActiveNewRed() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(const RedPacketReelsReply& reply);
    void setSvrData(const RedPacketRollReply& reply);
    /// The packet was not opened: the reels come to rest on what they showed before.
    void refused();

    /// One reel: two cells a window high that rise, the lower one showing the next digit.
    struct Reel {
        std::array<Weak<Node>, 2> cells;
        std::array<int, 2> digits{};
        /// Where a cell rests, in the window.
        Vec2 rest;
        float height = 0;
        float speed = 0;
        std::optional<int> target;
    };

private:
    void init() override;
    void onbtngetOnce();
    void setRunPanle();
    void Startrun();
    void StopAction();
    void runSpr(int reel, float speed, std::optional<int> target);
    void roll(float seconds);
    void land(int reel, int cell);
    void setbtn();
    void showPrize();

    /// What the reels rest on and the packets opened; a draw's reply replaces both.
    RedPacketReelsReply record_;
    std::array<Reel, 3> reels_;
    /// From a tap to its pop-up or refusal.
    bool opening_ = false;
    Countdown countdown_;
};

namespace _viewname {
inline constexpr ViewName<ActiveNewRed> ACTIVENEWARED{"ACTIVENEWARED", "acitve.ActiveNewRed"};
}

}  // namespace gb
