#include "features/common/item_cell.h"

#include "cache/items.h"
#include "conf/conf_mgr.h"
#include "conf/item.h"
#include "engine/ui/layout_kinds.h"
#include "features/common/screen.h"
#include "features/navigation/item_details.h"

namespace gb {
namespace {

constexpr int bestQuality = 7;
constexpr float usualSide = 96;
/// Below the cell: the first line of its caption, and each further line.
constexpr float captionHeight = 28;
constexpr float captionLineHeight = 24;

std::string cornerOf(const ItemRecord& item) {
    switch (conf().Item->getType(item.mId).value_or(0)) {
        case pack_type::SPRITE: return tr("ITEM_LEVEL", ConfMgr::getLv(item.propertys));
        case pack_type::EQUIPMENT: return tr("ITEM_LEVEL", ConfMgr::getItemQhLV(item.propertys));
        case pack_type::RUNE: return tr("ITEM_LEVEL", item.propertys.get(item_property::runeLevel));
        default: return item.amount > 0 ? G_transFormMoney_w(item.amount) : "";
    }
}

}  // namespace

int qualityOf(int mId) {
    return std::clamp(conf().Item->getItemQuality(mId).value_or(1), 1, bestQuality);
}

ItemCell::ItemCell(float side, bool caption, bool tips) : tips_(tips) {
    setAnchor({0.5, 0.5});
    setSize({side, side});
    adopt(layouts().make("ItemCell", "Frame"));
    child("Text_caption").setVisible(caption);
}

void ItemCell::makeRoomForTwoLines() {
    Node& frame = child("Frame");
    const bool shown = child("Text_caption").visible();
    child("Text_caption").removeFromParent();
    frame.adopt(layouts().make("ItemCell", "TwoLineCaption")).setVisible(shown);
}

void ItemCell::setPicture(std::string_view icon, int quality, std::string_view name) {
    mId_ = 0;
    child<Sprite>("Frame").setImage(assetAt("btn.FRAME", std::clamp(quality, 1, bestQuality)));
    child<Sprite>("Image_icon").setImage(icon);
    child<Sprite>("Image_ultimate").setImage({});
    child<Label>("Text_caption").setText(name);
    child<Label>("Text_caption").setTextColor(COLOR[quality]);
    setCorner({});
}

void ItemCell::setCaption(std::string_view text) {
    child<Label>("Text_caption").setText(text);
}

void ItemCell::setItem(int mId, int64_t amount, const PropertyMap* propertys) {
    const ItemConf& items = *conf().Item;
    setPicture(items.getItemSrcbymid(mId, propertys).value_or(""), qualityOf(mId),
               items.getName(mId, propertys));
    mId_ = mId;
    if (const int grade = column(items.getItemConf(mId), &ItemRow::zhuan).value_or(0); grade > 0)
        child<Sprite>("Image_ultimate").setImage(assetAt("icon.ZHUANFRAME", grade));
    if (amount > 0) setCorner(G_transFormMoney_w(amount));
    if (tips_)
        onTap({this, [this] {
                   if (mId_) G_openItem(mId_);
               }});
}

void ItemCell::setRecord(const ItemRecord& item) {
    setItem(item.mId, 0, &item.propertys);
    setCorner(cornerOf(item));
}

void ItemCell::setCorner(std::string_view text) {
    child<Label>("Text_corner").setText(text);
}

void RewardRow::setRewards(std::span<const Reward> rewards) {
    removeAllChildren();
    for (const Reward& reward : rewards) addReward(reward.id, reward.amount);
}

void RewardRow::setRewards(std::span<const RewardInfo> rewards) {
    removeAllChildren();
    for (const RewardInfo& reward : rewards) {
        const PropertyMap propertys = vector2table(reward.propertys);
        addReward(reward.mId, reward.amount, &propertys);
    }
}

ItemCell& RewardRow::addReward(int mId, int64_t amount, const PropertyMap* propertys) {
    // The seat makes room for the caption, which hangs below the cell and is a little wider.
    const float aside = captionLines_ > 0 ? captionHeight : 0;
    const float below = captionLines_ > 0 ? captionHeight + float(captionLines_ - 1) * captionLineHeight : 0;
    const Size room{side_ + aside, side_ + below};
    Node& seat = add();
    seat.setSize(room);
    ItemCell& cell = seat.add<ItemCell>(side_, captionLines_ > 0, tips_);
    if (captionLines_ > 1) cell.makeRoomForTwoLines();
    cell.setName("Cell");
    cell.setPosition({room.width / 2, below + side_ / 2});
    cell.setItem(mId, amount, propertys);
    return cell;
}

Stars::Stars(float side) : Panel({.direction = Flow::Direction::row, .gap = {-side / 8, 0}}), side_(side) {}

void Stars::setCount(int count) {
    count = std::clamp(count, 0, bestQuality);
    while (std::ssize(children()) < count) add<Sprite>("image.STAR").setSize({side_, side_});
    for (int i = 0; i < std::ssize(children()); ++i) children()[i]->setVisible(i < count);
}

void defineItemKinds() {
    layouts().define("ItemCell", [](const Attributes& attributes) {
        return makeNode<ItemCell>(usualSide, attributes.flag("caption").value_or(false),
                                  attributes.flag("tips").value_or(true));
    });
    layouts().define("RewardRow", [](const Attributes& attributes) {
        const bool caption = attributes.flag("caption").value_or(false);
        auto row = makeNode<RewardRow>(attributes.number("cell").value_or(usualSide),
                                       caption ? int(attributes.number("captionLines").value_or(1)) : 0,
                                       attributes.flag("tips").value_or(true));
        row->setFlow({.direction = Flow::Direction::row, .gap = {8, 8}, .justify = Flow::Justify::center});
        configurePanel(*row, attributes);
        return row;
    });
    layouts().define("Stars", [](const Attributes& attributes) {
        return makeNode<Stars>(attributes.number("star").value_or(24));
    });
}

}  // namespace gb
