#pragma once

#include "frame/base_view.h"
#include "message/activity.h"

namespace gb {

/// The gold purchase: diamonds for gold, one at a time or up to ten with one tap.
class ActiveZhaocaiView : public BaseView {
public:
    ActiveZhaocaiView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(const ZhaocaiReply& record);
    void updateData(const ZhaocaiBuyReply& reply);

private:
    void init() override;
    void redraw();
    void buy();
    void setBatch(bool on);
    void askBatch();
    void present(const std::vector<ZhaocaiResult>& results);
    void showBanner(const ZhaocaiResult& result);
    void burst(const ZhaocaiResult& result);
    void shake();

    bool batch_ = false;
};

namespace _viewname {
inline constexpr ViewName<ActiveZhaocaiView> ACTIVITYZHAOCAI{"ACTIVITYZHAOCAI", "acitve.ActiveZhaocaiView"};
}

/// The diamonds that `count` purchases cost after `made` of them today, each ordinal without a row at
/// the table's top price.
int64_t zhaocaiPrice(int made, int count);

}  // namespace gb
