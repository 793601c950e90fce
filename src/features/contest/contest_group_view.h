#pragma once

#include "features/arena/athletics_compare_view.h"
#include "frame/base_view.h"

namespace gb {

/// The members of the player's group with their power, page after page as the list is scrolled to its end;
/// each can be compared with the player's lineup.
class ContestGroupView : public BaseView, public CompareReceiver {
public:
    ContestGroupView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    /// After every page that the server sends.
    void setData();
    void comPareCalllBack(const CompareReply& reply) override;
    void sendDuibi(const ContestGroupMember& member);

private:
    void init() override;
    void fill(Node& row, size_t index);

    Id64 compared_;
    std::string comparedName_;
};

namespace _viewname {
inline constexpr ViewName<ContestGroupView> CONTEST_GROUP{"CONTEST_GROUP", "contest.ContestGroupView"};
}

}  // namespace gb
