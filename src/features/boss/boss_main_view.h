#pragma once

#include <map>

#include "frame/base_view.h"
#include "message/boss.h"

namespace gb {

class Armature;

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
    /// The attack's note shows `seconds` from now.
    void playWenzi(const BossAttack& attack, int seconds);
    /// Shows the notes that are due, and waits a second for the next.
    void showDueNotes();
    void showNote(const BossAttack& attack);
    void checkBoxCallback(bool selected);

    Armature* figure_ = nullptr;
    int secondsSinceRecord_ = 0;
    /// The notes still to show, by the second of `noteSeconds_` at which each does: each is made when it
    /// shows, so that a list as long as its count allows makes a note a second rather than all at once.
    std::multimap<int, BossAttack> dueNotes_;
    int noteSeconds_ = 0;
    Timer noteTimer_;
};

namespace _viewname {
inline constexpr ViewName<BossMainView> BOSS_MAIN{"BOSS_MAIN", "boss.BossMainView"};
}

}  // namespace gb
