#pragma once

#include "features/arena/athletics_compare_view.h"
#include "frame/base_view.h"
#include "message/cross.h"

namespace gb {

/// The player's own ladder record: the tier now, the next one and its reward, last season's, and the log of
/// the latest fights.
class CrossRankView : public BaseView, public CompareReceiver {
public:
    CrossRankView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const LadderRecordReply& reply);
    void comPareCalllBack(const CompareReply& reply) override;

private:
    void init() override;

    std::vector<LadderFightLog> logs_;
    Id64 otherid_;
};

/// The top of the cross-server ladder, with a comparison of lineups against any of it.
class CrossRankZhan : public BaseView {
public:
    CrossRankZhan() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const LadderRanksReply& reply);
    void comPareCalllBack(const CrossCompareReply& reply);

private:
    void init() override;
    void fillRank(Node& row, const LadderRankEntry& entry);
    void compare(Id64 roleId);

    std::vector<LadderRankEntry> ranks_;
    Id64 otherid_;
};

namespace _viewname {
inline constexpr ViewName<CrossRankView> CROSS_RANK{"CROSS_RANK", "cross.CrossRankView"};
inline constexpr ViewName<CrossRankZhan> CROSS_VEDIO{"CROSS_VEDIO", "cross.CrossRankZhan"};
}  // namespace _viewname

}  // namespace gb
