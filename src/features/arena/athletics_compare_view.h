#pragma once

#include "conf/item_record.h"
#include "features/formation/formation_other_view.h"
#include "frame/base_view.h"
#include "message/arena.h"
#include "message/contest.h"
#include "message/cross.h"

namespace gb {

/// One side of a comparison.
struct CompareSide {
    std::string tarName;
    int tarLvl = 0;
    int64_t tarPower = 0;
    /// All the side's cards, those in the lineup among them.
    ItemList tarCards;
    /// The partner cards.
    ItemList huoban;
    Id64 roleId;
};

/// The two sides of a reply to `sendCompare`, A first.
std::pair<CompareSide, CompareSide> sidesOf(const CompareReply& reply, Id64 tarAId, Id64 tarBId);
std::pair<CompareSide, CompareSide> sidesOf(const CrossCompareReply& reply, Id64 tarAId, Id64 tarBId);
CompareSide sideOf(const ArenaCompareReply& reply);

/// A screen that asks for comparisons and opens them from the reply.
class CompareReceiver {
public:
    virtual void comPareCalllBack(const CompareReply& reply) = 0;

protected:
    ~CompareReceiver() = default;
};

/// Opens a reply to `sendCompare(player, other)` with the side that bears the player's name on the left.
void openComparison(const CompareReply& reply, Id64 other);

/// The open screens that take a comparison, in the order in which they are given it.
std::vector<CompareReceiver*> compareReceivers();

/// Two lineups side by side, the player's or the first given on the left.
class AthleticsCompareView : public BaseView {
public:
    AthleticsCompareView() : BaseView({.showtype = view_show_type::TOP, .ShowAll = true}) {}

    /// For the arena: the player against a rival.
    void setData(const ArenaCompareReply& other);
    /// Two given sides; `askSeat` for players of another server, as the lineup's screen takes it.
    void setData(const CompareSide& other, const CompareSide& mine, SeatQuery askSeat = {});
    /// A card of the lineup, in full.
    void onOtherCard(const ArenaCardReply& reply);

    void onCloseSelfView() override;

    /// Sets the close-only flag and opens the comparison of a reply: `mine` on the left.
    static void open(const CompareSide& other, const CompareSide& mine, SeatQuery askSeat = {});

private:
    enum class Side { left, right };

    void init() override;
    void showSide(Side side, const CompareSide& record);
    void see(Side side, int index);

    SeatQuery askSeat_;
    bool twoSides_ = false;
    CompareSide left_;
    CompareSide right_;
};

namespace _viewname {
inline constexpr ViewName<AthleticsCompareView> ATHLETICS_COMPARE{"ATHLETICS_COMPARE",
                                                                  "athletics.AthleticsCompareView"};
}

}  // namespace gb
