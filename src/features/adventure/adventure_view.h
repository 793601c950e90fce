#pragma once

#include "frame/base_view.h"

namespace gb {

class HitShow;
struct AdventureAttackReply;
struct AdventureRow;

/// The adventure: a chain of bosses that the player beats by tapping, a ticket a hit.
class AdventureView : public BaseView {
public:
    AdventureView() : BaseView({.showtype = view_show_type::UI}) {}

    /// Shows the boss and the tickets as the caches have them.
    void setData();
    /// Plays an attack, hit by hit.
    void sendcallback(const AdventureAttackReply& attack, bool bossChanged);
    /// The server has said how many tickets are still for sale today.
    void SeverCallbackCountOver(int count);
    void onCloseSelfView() override;

private:
    using Lines = std::vector<std::string> AdventureRow::*;

    void init() override;
    void onCloseHandler() override;
    void initBurstBox();
    void onBurstChanged(bool selected);
    void showFirstVisitHint();
    void dismissHint();
    void showTickets();
    void showHitPoints(int hitPoints);
    void speak(Lines lines);
    void onBossTapped();
    void endAttack(const AdventureAttackReply& attack, bool bossChanged);
    bool bursts() const { return child<CheckBox>("CheckBox_burst").selected(); }

    HitShow* show_ = nullptr;
    Weak<Node> hint_;
    /// The boss on the screen, which lags behind the cache's while an attack plays.
    const AdventureRow* boss_ = nullptr;
    int hitPoints_ = 0;
    bool playing_ = false;
    bool burstConfirmed_ = false;
};

namespace _viewname {
inline constexpr ViewName<AdventureView> ADVENTUREVIEW{"ADVENTUREVIEW", "adventure.AdventureView"};
}

}  // namespace gb
