#pragma once

#include "frame/base_view.h"

namespace gb {

class Armature;
struct BossAttack;
struct BossStateReply;

/// The world boss, whom all players of the server fight together twice a day.
class BossMainView : public BaseView {
public:
    BossMainView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    /// The cache has a new record.
    void setData();
    void updateUi() override;
    void onCloseSelfView() override;

private:
    void init() override;
    void changeTimes();
    void setBossHp(const BossStateReply& boss);
    void showPhase(const BossStateReply& boss);
    void showControls(const BossStateReply& boss);
    void playWenzi(const BossAttack& attack, double delay);
    void checkBoxCallback(bool selected);

    Armature* figure_ = nullptr;
    int secondsSinceRecord_ = 0;
};

namespace _viewname {
inline constexpr ViewName<BossMainView> BOSS_MAIN{"BOSS_MAIN", "boss.BossMainView"};
}

}  // namespace gb
