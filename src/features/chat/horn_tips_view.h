#pragma once

#include <deque>
#include <memory>

#include "cache/chat.h"
#include "frame/base_view.h"

namespace gb {

/// A broadcast as the ticker shows it.
struct TickerLine {
    std::string roleName;
    std::string contentStr;
    /// 6 a player's line; 7, or anything else, the system's.
    int cType = 0;
};

/// Over the whole city: the broadcast ticker along the top, and the button that offers the waiting red
/// packets one at a time. Touches pass through it everywhere but on that button.
class HornTipsView : public BaseView {
public:
    HornTipsView() : BaseView({.showtype = view_show_type::OTHER, .chatButton = ChatButton::leaves}) {}

    static constexpr size_t maxHornCount = 20;
    static constexpr size_t maxRedbagCount = 3;

    /// Queues a broadcast; a system line goes ahead of the players' waiting ones.
    void setData(TickerLine line);
    void addRedbagData(const std::shared_ptr<RedPacket>& packet);
    /// Shows the button for the first waiting packet, when it may be shown.
    void showRedBag();
    /// That packet has been dealt with: the button offers the next.
    void showNextRedBag(Id64 hbId);
    void setRedBagVisible(bool flag);

    // For tests and the bench.
    bool isRunning() const { return isRun_; }
    const std::deque<TickerLine>& waitingLines() const { return data_; }
    const std::vector<std::shared_ptr<RedPacket>>& redBagData() const { return redBagData_; }
    /// The packet that the button carries.
    Id64 offered() const { return offered_; }

private:
    void init() override;
    void onEnter() override;
    void onExit() override;

    bool redBagsWanted() const;
    void startShowing();
    void finishShowing();
    void buildLine(const TickerLine& line);
    void onButtonTouch(const struct Touch& touch);
    void dailyReset();
    void placeHome(Vec2 position);

    std::deque<TickerLine> data_;
    std::deque<TickerLine> sysData_;
    bool isRun_ = false;
    std::vector<std::shared_ptr<RedPacket>> redBagData_;
    bool isShowRedbag_ = true;
    Vec2 home_;
    Id64 offered_;
    /// The long-press counter of a touch on the button.
    int timer_ = 0;
    Timer pressTimer_;
};

namespace _viewname {
inline constexpr ViewName<HornTipsView> HORNTIPS{"HORNTIPS", "chat.HornTipsView"};
}

}  // namespace gb
