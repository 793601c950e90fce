#pragma once

#include "frame/base_view.h"
#include "message/cross.h"

namespace gb {

class Armature;

/// The draw machine: draws paid in cross coins land in a bag of 18 cells, the ring of five levels turns to
/// the machine's next level, and the bag is sold or taken whole. A summon for diamonds raises the machine.
class CrossXinView : public BaseView {
public:
    CrossXinView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    static constexpr int cells = 18;

    /// The model's record.
    void setData(DrawMachineReply& record);
    /// Shows the cross coins of the purse.
    void setSh();
    void serverChouCall(const MachineDrawReply& reply);
    void setLzCallBack(const SummonReply& reply);
    /// Empties the cells of the entries that a sale or a collection removed.
    void removeItem(const std::vector<DrawBagEntry>& removed);

    /// Whether the screen takes no touch while an animation runs.
    bool blocked() const;
    /// The entry in a cell, from 1; null when it is empty.
    const DrawBagEntry* cellAt(int cell) const;
    /// The figure at the front of the ring.
    int frontFigure() const;

private:
    void init() override;
    void startDraw();
    void summon();
    void askToSummon();
    void sell();
    void take();
    void tenDrawsTicked(bool ticked);
    void showCell(int cell);
    std::optional<int> firstEmptyCell() const;
    void land(const std::vector<DrawBagEntry>& entries, int level);
    void landOne(const std::vector<DrawBagEntry>& entries, size_t next, int level);
    void placeRing(int level);
    void turnRing(int level);
    void setBlocked(bool blocked);
    void showLevel(int level);

    DrawMachineReply* data_ = nullptr;
    int price_ = 0;
    bool confirmSummon_ = true;
    std::array<std::optional<DrawBagEntry>, cells> bag_;
    /// By figure, from 1: its ring position, from 1.
    std::array<int, 5> positions_{1, 2, 3, 4, 5};
    Weak<Armature> machine_;
    Weak<Armature> burst_;
};

namespace _viewname {
inline constexpr ViewName<CrossXinView> CROSS_WAR_XIN{"CROSS_WAR_XIN", "cross.CrossXinView"};
}

}  // namespace gb
