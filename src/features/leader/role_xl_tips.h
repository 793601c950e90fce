#pragma once

#include "frame/base_view.h"

namespace gb {

struct TrainingNodeRow;

std::string trainingIcon(const TrainingNodeRow& node);

/// One node of a training tree: its effect, and the price of its next level or what it waits for.
class RoleXLTips : public BaseView {
public:
    RoleXLTips() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    void setData(int type, int slot);
    /// After a step.
    void refresh();
    void onCloseSelfView() override;

private:
    struct Cost {
        int moneyType = 0;
        int amount = 0;
    };

    void init() override;
    void show();
    void showEffects(int level);
    void showCosts(int level);
    void showRequirements();
    void train();

    const TrainingNodeRow* node_ = nullptr;
    std::vector<Cost> costs_;
};

namespace _viewname {
inline constexpr ViewName<RoleXLTips> ROLX_XL_TIPS{"ROLX_XL_TIPS", "formation.RoleXLTips"};
}

}  // namespace gb
