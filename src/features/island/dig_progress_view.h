#pragma once

#include "frame/base_view.h"
#include "message/island.h"

namespace gb {

class ItemCell;

/// The resource that a run yields, with what it has yielded or will yield: "金币x0" as well.
void showResource(ItemCell& cell, int mId, int64_t amount);

/// One island on an expedition: the card at work, the yield, the timers, the log, the guard and any monster.
class DigProgressView : public BaseView {
public:
    DigProgressView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(bool own, const IslandRecord& island, Id64 owner);
    /// After a rescue of this island: the monster has gone, and the help bonus has grown.
    void updateinfo(int state);
    /// The friend who guards the island now.
    void updateName(const IslandFriend& guard);
    /// After a collection: the reward pop-up.
    void getCallBack();

    const IslandRecord& island() const { return data_; }

private:
    void init() override;
    void showGuard();
    void showCard();
    void showMonster();
    void showEvents();
    void countDown();
    void collect();
    void help();
    void askForGuard();
    /// The resource that the crystal yields, and its base amount.
    int resource() const;
    int baseYield() const;
    void showYield(int64_t amount);

    bool own_ = true;
    IslandRecord data_;
    Id64 owner_;
    Weak<Node> fire_;
    Weak<Node> plusMark_;
    Weak<Node> monster_;
};

/// Asks whether to pay diamonds to bring the next yield step forward.
class Dig_JiaSuview : public BaseView {
public:
    Dig_JiaSuview() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const SpeedUpPriceReply& price);

private:
    void init() override;
    void confirm();

    SpeedUpPriceReply price_;
};

/// What a rescue earned both islands.
class Dig_HelpOver : public BaseView {
public:
    Dig_HelpOver() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(int state);

private:
    void init() override;
};

namespace _viewname {
inline constexpr ViewName<DigProgressView> DIG_PROGRESS{"DIG_PROGRESS", "dig.DigProgressView"};
inline constexpr ViewName<Dig_JiaSuview> DIG_JIASU_SECOND{"DIG_JIASU_SECOND", "dig.Dig_JiaSuview"};
inline constexpr ViewName<Dig_HelpOver> DIG_HELPOVER{"DIG_HELPOVER", "dig.Dig_HelpOver"};
}  // namespace _viewname

}  // namespace gb
