/*
 * Builds and fills the framed cells that show items, the rows of such cells for rewards, and rows
 * of stars. A cell's parts come from the ItemCell layout and are looked up by name, so the names
 * used here must match that layout. setPicture resets a cell to a plain picture; setItem runs it
 * first and then adds the id, the amount and the grade frame, and setRecord decides between amount
 * and level on top of setItem. Texts that depend on the amount are rewritten from stored fields by
 * showAmount.
 */
#include "features/common/item_cell.h"

#include <fmt/core.h>

#include "cache/items.h"
#include "conf/conf_mgr.h"
#include "conf/item.h"
#include "engine/ui/layout_kinds.h"
#include "features/common/screen.h"
#include "features/navigation/item_details.h"

namespace gb {
namespace {

// Bounds both the quality that picks a frame and the number of stars in a row.
constexpr int bestQuality = 7;
constexpr float usualSide = 96;
/// Below the cell: the first line of its caption, and each further line.
constexpr float captionHeight = 28;
constexpr float captionLineHeight = 24;

/// What the corner of a held card, piece of equipment or rune shows.
std::string levelOf(const ItemRecord& item) {
    // setRecord asks only for cards, equipment and runes, so the default branch stands for runes.
    switch (conf().Item->getType(item.mId).value_or(0)) {
        case pack_type::SPRITE: return tr("ITEM_LEVEL", ConfMgr::getLv(item.propertys));
        case pack_type::EQUIPMENT: return tr("ITEM_LEVEL", ConfMgr::getItemQhLV(item.propertys));
        default: return tr("ITEM_LEVEL", item.propertys.get(item_property::runeLevel));
    }
}

std::optional<ItemAmount> amountShownOf(const Attributes& attributes) {
    // The words stand in the order of ItemAmount's enumerators; keep the two lists in step.
    return attributes.choice<ItemAmount>("amount", {"label", "corner", "both"});
}

std::optional<std::string> optionalString(const Attributes& attributes, std::string_view name) {
    const std::string* value = attributes.find(name);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

// An item without a quality in the table counts as 1, and a table value of 9 comes back as 7.
int qualityOf(int mId) {
    return std::clamp(conf().Item->getItemQuality(mId).value_or(1), 1, bestQuality);
}

// Writes the amount out in full, whereas the corner's number goes through G_transFormMoney_w.
std::string itemLabel(std::string_view name, int64_t amount, std::string_view sign) {
    return fmt::format("{}{}{}", name, sign, amount);
}

// Without a caption the label is hidden, so the amount has to go to the corner to be seen.
ItemCell::ItemCell(float side, bool caption, bool tips)
    : ItemCell(side, caption, tips, caption ? ItemAmount::label : ItemAmount::corner) {}

ItemCell::ItemCell(float side, bool caption, bool tips, ItemAmount amountShown)
    : tips_(tips), amountShown_(amountShown) {
    setAnchor({0.5, 0.5});
    setSize({side, side});
    adopt(layouts().make("ItemCell", "Frame"));
    // The label stays in the tree while hidden, so the setters can write to it unchecked and
    // hasCaption can read its visibility.
    child("Text_caption").setVisible(caption);
}

// Swaps the caption for the label of the TwoLineCaption layout. The old text is not carried over,
// so call this before setItem, as addReward does.
void ItemCell::makeRoomForTwoLines() {
    Node& frame = child("Frame");
    const bool shown = child("Text_caption").visible();
    // The old label goes first, so that a lookup of this name finds the new one.
    child("Text_caption").removeFromParent();
    frame.adopt(layouts().make("ItemCell", "TwoLineCaption")).setVisible(shown);
    // The width had been applied to the label just removed, so the new one needs it again.
    if (captionWidth_) setCaptionWidth(*captionWidth_);
}

void ItemCell::setCaptionWidth(float width) {
    captionWidth_ = width;
    auto& caption = child<Label>("Text_caption");
    // Changes a copy, because a placement is held by shared pointer and other nodes may use the
    // same one.
    auto placement = std::make_shared<Placement>(caption.placement() ? *caption.placement() : Placement{});
    // Half of the parent's width; the vertical place stays as the layout set it.
    placement->x = {.at = Length{.value = 0.5f, .isShare = true}};
    caption.setPlacement(std::move(placement));
    caption.setWidth(width);
}

bool ItemCell::hasCaption() const {
    return child("Text_caption").visible();
}

// Clears the id, amount, corner and grade frame that an earlier item left, so a reused cell
// carries nothing over.
void ItemCell::setPicture(std::string_view icon, int quality, std::string_view name) {
    mId_ = 0;
    amount_ = 0;
    itemName_ = name;
    child<Sprite>("Frame").setImage(assetAt("btn.FRAME", std::clamp(quality, 1, bestQuality)));
    child<Sprite>("Image_icon").setImage(icon);
    child<Sprite>("Image_ultimate").setImage({});
    child<Label>("Text_caption").setText(name);
    child<Label>("Text_caption").setTextColor(COLOR[quality]);
    setCorner({});
}

// Leaves itemName_ alone, so the next showAmount writes the stored name over this text.
void ItemCell::setCaption(std::string_view text) {
    child<Label>("Text_caption").setText(text);
}

void ItemCell::setItem(int mId, int64_t amount, const PropertyMap* propertys) {
    const ItemConf& items = *conf().Item;
    setPicture(items.getItemSrcbymid(mId, propertys).value_or(""), qualityOf(mId),
               items.getName(mId, propertys));
    // Has to follow setPicture, which sets the id and the amount to 0.
    mId_ = mId;
    amount_ = std::max<int64_t>(amount, 0);
    // setPicture has already emptied this sprite, so an item without a grade needs no further
    // step.
    if (const int grade = column(items.getItemConf(mId), &ItemRow::zhuan).value_or(0); grade > 0)
        child<Sprite>("Image_ultimate").setImage(assetAt("icon.ZHUANFRAME", grade));
    showAmount();
    if (tips_)
        onTap({this, [this] {
                   // The id is read at the tap, not when the handler is set: a refilled cell opens
                   // its present item and a cleared one opens nothing.
                   if (mId_) G_openItem(mId_);
               }});
}

void ItemCell::setRecord(const ItemRecord& item) {
    switch (conf().Item->getType(item.mId).value_or(0)) {
        case pack_type::SPRITE:
        case pack_type::EQUIPMENT:
        case pack_type::RUNE:
            // The amount of 0 keeps a count out of the cell. The level is written afterwards
            // because setItem empties the corner.
            setItem(item.mId, 0, &item.propertys);
            setCorner(levelOf(item));
            break;
        default: setItem(item.mId, item.amount, &item.propertys);
    }
}

// Redraws even a picture without an id, whose amount of 0 leaves the name alone in the label.
void ItemCell::setItemName(std::string_view name) {
    itemName_ = name;
    showAmount();
}

void ItemCell::setAmountShown(ItemAmount shown) {
    amountShown_ = shown;
    // A cell without an item keeps its texts; the new choice shows with the next setItem.
    if (mId_) showAmount();
}

void ItemCell::setAmountSign(std::string_view sign) {
    amountSign_ = sign;
    if (mId_) showAmount();
}

// With `both`, an amount of 5 stands in the label and in the corner; an amount of 0 stands in
// neither.
void ItemCell::showAmount() {
    const bool inLabel = amount_ > 0 && amountShown_ != ItemAmount::corner;
    const bool inCorner = amount_ > 0 && amountShown_ != ItemAmount::label;
    child<Label>("Text_caption").setText(inLabel ? itemLabel(itemName_, amount_, amountSign_) : itemName_);
    setCorner(inCorner ? G_transFormMoney_w(amount_) : "");
}

void ItemCell::setCorner(std::string_view text) {
    child<Label>("Text_corner").setText(text);
}

// Drops the row's present cells, so a reference that addReward returned must not be used after
// this.
void RewardRow::setRewards(std::span<const Reward> rewards) {
    removeAllChildren();
    for (const Reward& reward : rewards) addReward(reward.id, reward.amount);
}

void RewardRow::setRewards(std::span<const RewardInfo> rewards) {
    removeAllChildren();
    for (const RewardInfo& reward : rewards) {
        // The cell stores no pointer to the properties, so a table local to the loop is enough.
        const PropertyMap propertys = vector2table(reward.propertys);
        addReward(reward.mId, reward.amount, &propertys);
    }
}

ItemCell& RewardRow::addReward(int mId, int64_t amount, const PropertyMap* propertys) {
    // The seat makes room for the caption, which hangs below the cell and is a little wider.
    const float aside = captionLines_ > 0 ? captionHeight : 0;
    // For a side of 96 and two caption lines this is 28 + 24 = 52, so the seat is 148 high and 96
    // + 28 = 124 wide, or 140 wide with a captionWidth of 140.
    const float below = captionLines_ > 0 ? captionHeight + float(captionLines_ - 1) * captionLineHeight : 0;
    const Size room{std::max(side_ + aside, cells_.captionWidth.value_or(0)), side_ + below};
    Node& seat = add();
    seat.setSize(room);
    const bool caption = captionLines_ > 0;
    ItemCell& cell = seat.add<ItemCell>(
        side_, caption, tips_, cells_.amountShown.value_or(caption ? ItemAmount::label : ItemAmount::corner));
    if (captionLines_ > 1) cell.makeRoomForTwoLines();
    if (cells_.captionWidth) cell.setCaptionWidth(*cells_.captionWidth);
    if (cells_.amountSign) cell.setAmountSign(*cells_.amountSign);
    cell.setName("Cell");
    // The cell is anchored at its centre: in the example it sits at a height of 52 + 48 = 100,
    // above the strip kept for the caption.
    cell.setPosition({room.width / 2, below + side_ / 2});
    cell.setItem(mId, amount, propertys);
    return cell;
}

// The negative gap lets neighbours overlap by an eighth of their side, 3 for stars of 24.
Stars::Stars(float side) : Panel({.direction = Flow::Direction::row, .gap = {-side / 8, 0}}), side_(side) {}

// Sprites are made when first needed and later hidden, not removed: going from 5 to 3 leaves two
// hidden ones for reuse.
void Stars::setCount(int count) {
    count = std::clamp(count, 0, bestQuality);
    while (std::ssize(children()) < count) add<Sprite>("image.STAR").setSize({side_, side_});
    for (int i = 0; i < std::ssize(children()); ++i) children()[i]->setVisible(i < count);
}

void defineItemKinds() {
    layouts().define("ItemCell", [](const Attributes& attributes) {
        const bool caption = attributes.flag("caption").value_or(false);
        auto cell = makeNode<ItemCell>(
            usualSide, caption, attributes.flag("tips").value_or(true),
            amountShownOf(attributes).value_or(caption ? ItemAmount::label : ItemAmount::corner));
        if (const auto width = attributes.number("captionWidth")) cell->setCaptionWidth(*width);
        if (const std::string* sign = attributes.find("sign")) cell->setAmountSign(*sign);
        return cell;
    });
    layouts().define("RewardRow", [](const Attributes& attributes) {
        const bool caption = attributes.flag("caption").value_or(false);
        // captionLines counts only with a caption; otherwise 0 tells addReward to leave no room
        // for one.
        auto row = makeNode<RewardRow>(attributes.number("cell").value_or(usualSide),
                                       caption ? int(attributes.number("captionLines").value_or(1)) : 0,
                                       attributes.flag("tips").value_or(true),
                                       RewardRow::Cells{.amountShown = amountShownOf(attributes),
                                                        .amountSign = optionalString(attributes, "sign"),
                                                        .captionWidth = attributes.number("captionWidth")});
        // The default flow is set first, so that configurePanel can still change it from the
        // layout's attributes.
        row->setFlow({.direction = Flow::Direction::row, .gap = {8, 8}, .justify = Flow::Justify::center});
        configurePanel(*row, attributes);
        return row;
    });
    layouts().define("Stars", [](const Attributes& attributes) {
        return makeNode<Stars>(attributes.number("star").value_or(24));
    });
}

}  // namespace gb
