#pragma once

#include "frame/dialogs/tips_view.h"

namespace gb {

/// Says that the connection is lost or refused. Only the connection manager closes it; after its
/// confirm button it shows a spinner until it is given the next record.
class NetRestTipsView : public ConfirmBase {
public:
    NetRestTipsView() : ConfirmBase(view_show_type::NET) {}

    void setData(DialogRecord record) override;
    bool isReConnet() const { return child("Spinner").visible(); }

private:
    void onSure() override;
    void onCancel() override;
    void showHidePanel(bool show);
};

namespace _viewname {
inline constexpr ViewName<NetRestTipsView> NET_REST_TIPS{"NET_REST_TIPS", "tips.NetRestTipsView"};
}

}  // namespace gb
