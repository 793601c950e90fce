#pragma once

#include "frame/base_view.h"
#include "message/arena.h"

namespace gb {

/// The results of a series of sweeps, one row each, asked for one after another until there are five.
class AthleticsWipeView : public BaseView {
public:
    AthleticsWipeView() : BaseView({.showtype = view_show_type::TOP}) {}

    static constexpr size_t seriesLength = 5;

    /// `continues` is false for a result that arrives after its series has ended: it is shown alone.
    void setData(Id64 target, bool continues = true);
    void rWipeInfo(const ArenaSweepReply& result);

    void onCloseSelfView() override;

private:
    void init() override;
    void onCloseHandler() override;
    void fillRow(Node& row, const ArenaSweepReply& result, size_t ordinal);

    Id64 target_;
    bool continues_ = true;
    std::vector<ArenaSweepReply> results_;
    Timer next_;
};

namespace _viewname {
inline constexpr ViewName<AthleticsWipeView> ATHLETICS_WIPE{"ATHLETICS_WIPE", "athletics.AthleticsWipeView"};
}

}  // namespace gb
