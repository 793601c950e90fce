#pragma once

#include <map>

#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/activity.h"

namespace gb {

struct GeneAwakeRow;

/// The awakening rewards: a task per row of the table, claimed rows last, for a limited time.
class JuexingAwardView : public BaseView {
public:
    JuexingAwardView() : BaseView({.showtype = view_show_type::UI}) {}

    void add_516177(const AwakeningRewardsReply& reply, const AwakeningRewardsRequest& param);

private:
    void init() override;
    void redraw();
    void fillRow(Node& cell, const GeneAwakeRow& row, int state, bool last);

    std::vector<const GeneAwakeRow*> rows_;
    /// By row id; a row never mentioned is locked.
    std::map<int, int> states_;
    Countdown countdown_;
};

namespace _viewname {
inline constexpr ViewName<JuexingAwardView> JUEXINAWARD{"JUEXINAWARD", "acitve.JuexingAwardView"};
}

}  // namespace gb
