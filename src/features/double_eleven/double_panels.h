#pragma once

#include "engine/scene/node.h"
#include "message/double_eleven.h"

namespace gb {

class Active_11MianView;
struct DoubleRechargeRow;

/// The tier's state: no entry is locked, 1 claimable, any other value claimed.
enum class TierState { claimable = 1, locked = 2, claimed = 3 };
TierState tierState(const IntMap& awardSigns, int tier);

/// A tier row of the recharge tab: its amount and gifts, and the claim button in the tier's state.
class active_recharge {
public:
    explicit active_recharge(Node& row) : row_(row) {}

    void setData(const DoubleRechargeRow& tier);
    /// Also ties the button to the claim of the tier set last.
    void setBtnStatue(TierState state);

private:
    Node& row_;
    int tier_ = 0;
};

/// The sign-in tab's panel: seven prizes, the sign button, and the walk onto the prize won.
class active_sign : public Node {
public:
    explicit active_sign(Active_11MianView& hub);

    void setData(const DoubleSignReply& reply);
    void updateinfo(const DoubleSignInReply& reply);

private:
    void showState();

    std::vector<int32_t> gotGoods_;
    int awardSign_ = 0;
};

/// The wheel tab's panel: six prizes, the four draw items and the ten-draw box.
class active_chou : public Node {
public:
    explicit active_chou(Active_11MianView& hub);

    void setData(const DoubleWheelReply& reply) { data_ = reply; }
    void updateinfo(const DoubleDrawReply& reply);

private:
    /// Counts the draw items; false when any is missing.
    bool countDrawItems();
    void askTenDraws(bool selected);
    void drawOnce();

    DoubleWheelReply data_;
    std::optional<DoubleDrawReply> result_;
    bool remind_ = true;
};

}  // namespace gb
