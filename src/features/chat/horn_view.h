#pragma once

#include "frame/base_view.h"

namespace gb {

/// Writes one line for the ticker of every player, for a loudspeaker or ten diamonds.
class HornView : public BaseView {
public:
    HornView() : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CENTER_TO_CENTER}) {}

    static constexpr int textCountMax = 15;
    static constexpr int facialCountMax = 3;
    static constexpr int diamondPrice = 10;

    void sendMsgSucc() { onCloseSelfView(); }

private:
    void init() override;
    void send();
    void addFace(int face);

    /// Read once, at opening.
    int64_t totalHornNum_ = 0;
    bool isFacialPaneShow_ = false;
};

namespace _viewname {
inline constexpr ViewName<HornView> HORN{"HORN", "chat.HornView"};
}

}  // namespace gb
