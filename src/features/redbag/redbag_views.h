#pragma once

#include <memory>

#include "frame/base_view.h"
#include "message/types.h"

namespace gb {

struct RedPacket;

/// Sends a red packet from the bag, with a blessing.
class SendRedBagView : public BaseView {
public:
    SendRedBagView()
        : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CENTER_TO_CENTER}) {}

    static constexpr int blessingMax = 15;

    /// The item and its slot in the bag.
    void setMid(int mId, int index);
    void sendRedBagSucc() { closeSelfView(); }

private:
    void init() override;
    void send();

    int mId_ = 0;
    int index_ = 0;
};

/// What a grab won, with the choice to hide red packets for the day.
class ReceiveRedBagView : public BaseView {
public:
    ReceiveRedBagView()
        : BaseView({.showtype = view_show_type::TOP,
                    .actionType = openWinAction::CENTER_TO_CENTER,
                    .chatButton = ChatButton::shows}) {}

    void setData(const std::shared_ptr<RedPacket>& packet);

private:
    void init() override;

    std::shared_ptr<RedPacket> packet_;
};

/// Who has grabbed how much of a red packet.
class RedBagDetailView : public BaseView {
public:
    RedBagDetailView()
        : BaseView({.showtype = view_show_type::TOP,
                    .actionType = openWinAction::CENTER_TO_CENTER,
                    .chatButton = ChatButton::shows}) {}

    void setData(const std::shared_ptr<RedPacket>& packet);

private:
    void onCloseSelfView() override;

    std::shared_ptr<RedPacket> packet_;
};

/// The sender's or a grabber's portrait: the player's own says so, another's asks for their card.
void tapPortrait(Id64 roleId);

namespace _viewname {
inline constexpr ViewName<SendRedBagView> SEND_REDBAG{"SEND_REDBAG", "redbag.SendRedBagView"};
inline constexpr ViewName<ReceiveRedBagView> RECEIVE_REDBAG{"RECEIVE_REDBAG", "redbag.ReceiveRedBagView"};
inline constexpr ViewName<RedBagDetailView> REDBAG_DETAIL{"REDBAG_DETAIL", "redbag.RedBagDetailView"};
}  // namespace _viewname

}  // namespace gb
