#pragma once

#include "frame/base_view.h"
#include "message/types.h"

namespace gb {

/// A letter with faces to another player, or the answer to one of their letters.
class PrivateEmailView : public BaseView {
public:
    PrivateEmailView()
        : BaseView({.showtype = view_show_type::TOP, .actionType = openWinAction::CENTER_TO_CENTER}) {}

    static constexpr int textCountMax = 50;
    static constexpr int facialCountMax = 3;

    void setTargetRid(Id64 roleId, std::string_view name);
    /// It answers that letter.
    void setMailid(Id64 mailId);
    void onCloseSelfView() override;

private:
    void init() override;
    void send();
    void addFace(int face);

    Id64 dxRid_;
    std::optional<Id64> mailId_;
    /// The letter had been answered before, which closing it again does not undo.
    bool answeredBefore_ = false;
    bool isFacialPaneShow_ = false;
};

namespace _viewname {
inline constexpr ViewName<PrivateEmailView> PRIVATEEMAIL{"PRIVATEEMAIL", "mail.PrivateEmailView"};
}

}  // namespace gb
