#pragma once

#include <span>

#include "conf/item_record.h"
#include "engine/ui/panel.h"

namespace gb {

struct Reward;
struct RewardInfo;

/// An item's icon in the frame of its quality, with a number in the corner.
///
/// In a layout: <ItemCell size="96"/>. With `caption="true"` its name stands below it, outside its size,
/// and with `tips="false"` a tap does not open the item's details.
class ItemCell : public Node {
public:
    ItemCell(float side, bool caption, bool tips);

    /// Gives the caption room for a second line below its first.
    void makeRoomForTwoLines();

    /// An amount of 0 is not shown. An unknown item is an empty frame.
    void setItem(int mId, int64_t amount = 0, const PropertyMap* propertys = nullptr);
    /// A held item: props and materials with their amount, the other kinds with their level.
    void setRecord(const ItemRecord& item);
    /// For what is no item.
    void setPicture(std::string_view icon, int quality, std::string_view name = {});
    void clear() { setPicture({}, 1); }
    void setCorner(std::string_view text);
    /// In place of the name, in the same colour.
    void setCaption(std::string_view text);
    int itemId() const { return mId_; }

private:
    Node* copy() const override { return new ItemCell(*this); }

    bool tips_;
    int mId_ = 0;
};

/// Item cells side by side. In a layout: <RewardRow cell="88" caption="true"/>, with the attributes of a
/// <Row>; `flow="grid" columns="4"` makes several rows, and `captionLines="2"` leaves room for captions of
/// two lines.
class RewardRow : public Panel {
public:
    RewardRow(float side, int captionLines, bool tips)
        : side_(side), captionLines_(captionLines), tips_(tips) {}

    void setRewards(std::span<const Reward> rewards);
    void setRewards(std::span<const RewardInfo> rewards);
    ItemCell& addReward(int mId, int64_t amount, const PropertyMap* propertys = nullptr);

private:
    Node* copy() const override { return new RewardRow(*this); }

    float side_;
    int captionLines_;
    bool tips_;
};

/// A row of stars, as many as an item's quality. In a layout: <Stars star="24"/>.
class Stars : public Panel {
public:
    explicit Stars(float side);

    void setCount(int count);

private:
    Node* copy() const override { return new Stars(*this); }

    float side_;
};

/// From 1 to 7, whatever the table says.
int qualityOf(int mId);

void defineItemKinds();

}  // namespace gb
