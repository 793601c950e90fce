#pragma once

#include <span>

#include "conf/item_record.h"
#include "engine/ui/panel.h"

namespace gb {

struct Reward;
struct RewardInfo;

/// Where an item cell writes the amount that it is given.
enum class ItemAmount {
    /// In its label below, after the name and an "x": 金币x100.
    label,
    /// As a number in its corner, the name alone below.
    corner,
    both,
};

/// An item's icon in the frame of its quality. Below it, with a caption, its label: the name, "x" and the
/// amount, in the colour of its quality, on one line that shrinks to fit. Without a caption the amount stands
/// in its corner.
///
/// In a layout: <ItemCell size="96"/>. With `caption="true"` the label stands below it, outside its size;
/// `amount="corner"` or `amount="both"` puts the amount in the corner; `sign="X"` writes another sign before
/// the amount; `captionWidth="140"` lets a label that has the room keep its size; and with `tips="false"` a
/// tap does not open the item's details.
class ItemCell : public Node {
public:
    ItemCell(float side, bool caption, bool tips);
    ItemCell(float side, bool caption, bool tips, ItemAmount amountShown);

    /// Gives the caption room for a second line below its first.
    void makeRoomForTwoLines();
    /// Centres the caption below the cell at this width, in place of the cell's width and a little more.
    void setCaptionWidth(float width);

    /// An amount of 0 is not shown. An unknown item is an empty frame.
    void setItem(int mId, int64_t amount = 0, const PropertyMap* propertys = nullptr);
    /// A held item: props and materials with their amount, the other kinds with their level in the corner.
    void setRecord(const ItemRecord& item);
    /// For what is no item.
    void setPicture(std::string_view icon, int quality, std::string_view name = {});
    void clear() { setPicture({}, 1); }
    /// Shows the amount given, and any given after, where `shown` says.
    void setAmountShown(ItemAmount shown);
    /// What the label writes between the name and the amount, "x" unless a screen's rule has another.
    void setAmountSign(std::string_view sign);
    void setCorner(std::string_view text);
    /// In place of the label, in the same colour.
    void setCaption(std::string_view text);
    /// The name that the label writes before the amount, in place of the table's: "名字+5".
    void setItemName(std::string_view name);

    int itemId() const { return mId_; }
    int64_t amount() const { return amount_; }
    const std::string& itemName() const { return itemName_; }
    ItemAmount amountShown() const { return amountShown_; }
    const std::string& amountSign() const { return amountSign_; }
    bool hasCaption() const;

private:
    Node* copy() const override { return new ItemCell(*this); }
    void showAmount();

    bool tips_;
    ItemAmount amountShown_;
    std::string amountSign_ = "x";
    std::optional<float> captionWidth_;
    int mId_ = 0;
    int64_t amount_ = 0;
    std::string itemName_;
};

/// "名字x数量": what the label of an item cell reads.
std::string itemLabel(std::string_view name, int64_t amount, std::string_view sign = "x");

/// Item cells side by side. In a layout: <RewardRow cell="88" caption="true"/>, with the attributes of a
/// <Row> and the `amount`, `sign` and `captionWidth` of an <ItemCell>, the last widening each seat to the
/// caption; `flow="grid" columns="4"` makes several rows, and `captionLines="2"` leaves room for captions of
/// two lines.
class RewardRow : public Panel {
public:
    struct Cells {
        std::optional<ItemAmount> amountShown;
        std::optional<std::string> amountSign;
        std::optional<float> captionWidth;
    };

    RewardRow(float side, int captionLines, bool tips, Cells cells = {})
        : side_(side), captionLines_(captionLines), tips_(tips), cells_(std::move(cells)) {}

    void setRewards(std::span<const Reward> rewards);
    void setRewards(std::span<const RewardInfo> rewards);
    ItemCell& addReward(int mId, int64_t amount, const PropertyMap* propertys = nullptr);
    /// What the layout chose for its cells.
    const Cells& cells() const { return cells_; }

private:
    Node* copy() const override { return new RewardRow(*this); }

    float side_;
    int captionLines_;
    bool tips_;
    Cells cells_;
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
