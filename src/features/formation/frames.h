#pragma once

#include "conf/item_record.h"
#include "engine/scene/node.h"

// Handles on the cells of a lineup screen. They show and report; the screen decides what a tap opens.

namespace gb {

/// The effect around a piece or a rune that is part of a worn suit.
inline constexpr int suitGlow = 404803;

/// One seat in the row of heads.
class BattleHead {
public:
    BattleHead(Node& screen, int seat);

    /// Null for an empty seat, which can be tapped once it is open.
    void setData(const ItemPtr& card) const;
    void setSelected(bool selected) const;
    void setCallBack(Callback<> callback) const { cell_.onTap(std::move(callback)); }
    void setVisible(bool visible) const { cell_.setVisible(visible); }

private:
    Node& cell_;
    int seat_;
};

/// One part of a seat's equipment.
class EquipmentFrame {
public:
    EquipmentFrame(Node& screen, int part);

    /// Shows a piece, or the empty frame for null, whoever wears it.
    void show(const ItemPtr& piece) const;
    /// The same for the player's own seat, with the suit's glow and the hint that the bag has a piece.
    void setData(const ItemPtr& piece, int seat) const;
    void setCallBack(Callback<> callback) const { cell_.onTap(std::move(callback)); }

private:
    bool searbypart() const;

    Node& cell_;
    int part_;
};

/// One rune slot of a seat.
class RuneFrame {
public:
    RuneFrame(Node& screen, int slot);

    /// Shows a rune, or the empty frame for null, whoever wears it.
    void show(const ItemPtr& rune) const;
    /// The same for the seat of the player's own card, with the suit's glow, the hint and the lock.
    void setData(const ItemPtr& rune, const ItemRecord& card) const;
    void flash() const;
    void setCallBack(Callback<> callback) const { cell_.onTap(std::move(callback)); }

private:
    void initlock(bool open) const;

    Node& cell_;
    int slot_;
};

}  // namespace gb
