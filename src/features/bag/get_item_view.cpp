#include "features/bag/get_item_view.h"

#include "cache/items.h"
#include "conf/item.h"
#include "conf/props.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/draw/lucky_proxy.h"
#include "features/guide/guide_mgr.h"
#include "features/recharge/recharge_proxies.h"
#include "frame/effect_mgr.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

constexpr size_t mostShown = 12;
constexpr size_t columns = 4;
/// A row that is not full stands on a narrower background. A full one keeps the margins of the screen.
constexpr float narrowWidth = 540;
constexpr float wideWidth = 616;
/// The third row fills from its middle: these are its entries from left to right.
constexpr size_t thirdRowOrder[] = {10, 8, 9, 11};

/// Where a reward's cell writes its amount: cards keep theirs out of the name unless the caller wants it
/// there, and cards and equipment show it in the count badge unless the name has it. The badge tells 2 or
/// more.
struct AmountShown {
    bool inName;
    bool inBadge;
};

AmountShown amountShownOf(const RewardEntry& entry, int kind, bool countInName) {
    const bool counted = kind == pack_type::SPRITE || kind == pack_type::EQUIPMENT;
    constexpr int64_t leastInBadge = 2;
    return {.inName = countInName || kind != pack_type::SPRITE || entry.isGene,
            .inBadge = counted && !countInName && entry.amount >= leastInBadge};
}

/// Fills one cell of the pop-up.
class GetItemPanle {
public:
    explicit GetItemPanle(Node& cell) : cell_(cell), item_(cell.child<ItemCell>("Cell")) {}

    void setData(const RewardEntry& entry, bool countInName) {
        if (entry._effid) mgr().effect->playOn(cell_.child("Effect"), entry._effid, entry._effidx);
        if (entry.isDoubleFlag == RewardEntry::Doubling::doubleCard) {
            item_.setPicture("image.LUCKY_STAR_DOUBLE.1", props::doubleCardQuality,
                             tr("ACTIVE_LUCK_STAR_21"));
            return cell_.child<Stars>("Stars").setCount(props::doubleCardQuality);
        }
        const int kind = conf().Item->getType(entry.mId).value_or(0);
        const AmountShown shown = amountShownOf(entry, kind, countInName);
        item_.setItem(entry.mId, shown.inName || shown.inBadge ? entry.amount : 0, &entry.propertys);
        item_.setAmountShown(shown.inName && shown.inBadge ? ItemAmount::both
                             : shown.inName                ? ItemAmount::label
                                                           : ItemAmount::corner);
        if (entry.isGene) item_.setItemName(geneName(entry));
        if (kind == pack_type::SPRITE) showFigure(entry);
        cell_.child<Stars>("Stars").setCount(qualityOf(entry.mId));
        cell_.child("Image_double").setVisible(entry.isDoubleFlag == RewardEntry::Doubling::badge);
        cell_.child("Image_crit").setVisible(entry.bj > 0);
    }

private:
    /// A gene's refund: the name, then "+" and the stage and "+" and the step that it asked for.
    static std::string geneName(const RewardEntry& entry) {
        std::string name = conf().Item->getName(entry.mId);
        for (const int level : {entry.jinjie, entry.jinhua}) {
            if (level > 0) name += fmt::format("+{}", level);
        }
        return name;
    }

    /// A card stands as its figure, over the cell's label and badge, where its frame and icon would be.
    void showFigure(const RewardEntry& entry) {
        for (const char* part : {"Frame", "Image_icon", "Image_ultimate"})
            item_.child<Sprite>(part).setImage({});
        const auto model = conf().Item->getModel(entry.mId, &entry.propertys);
        if (model) cell_.child<Sprite>("Image_figure").setImage(fmt::format("res/cards/{}.png", *model));
    }

    Node& cell_;
    ItemCell& item_;
};

}  // namespace

void GetItemView::init() {
    onTap("Button_sure", [this] { confirm(); });
    onTap("Button_again", [this] { drawAgain(); });
}

void GetItemView::show(const std::vector<RewardEntry>& rewards, const RewardShowing& how) {
    if (how.congratulate) setTitleFont();
    if (how.firstCharge) firstCharge_ = true;
    setData(rewards, how.countInName);
    setButtonVisible(how.drawAgain);
    if (!how.closeCaption.empty()) setSureBtnTile(how.closeCaption);
}

void GetItemView::setData(const std::vector<RewardEntry>& rewards, bool countInName) {
    mgr().Sound->playGetGood();
    Panel& cells = child<Panel>("Cells");
    cells.removeAllChildren();
    Flow flow = cells.flow();
    flow.justify = rewards.size() <= columns ? Flow::Justify::center : Flow::Justify::start;
    cells.setFlow(flow);
    child("Background").setWidth(rewards.size() < columns ? narrowWidth : wideWidth);

    const size_t seats = rewards.size() > 2 * columns ? mostShown : rewards.size();
    for (size_t seat = 0; seat < seats; ++seat) {
        const size_t index = seat < 2 * columns ? seat : thirdRowOrder[seat % columns];
        if (index >= rewards.size()) {
            cells.add();
            continue;
        }
        Node& cell = cells.adopt(layout().make("Reward"));
        cell.setName(fmt::format("Reward_{}", index + 1));
        GetItemPanle(cell).setData(rewards[index], countInName);
        cell.child("Line").setVisible(rewards.size() == 1);
    }
}

void GetItemView::setButtonVisible(bool show) {
    child("Button_again").setVisible(show);
}

void GetItemView::setSureBtnTile(std::string_view caption) {
    button("Button_sure").setTitle(caption);
}

void GetItemView::setTitleFont() {
    sprite("Image_title").setImage("font.GONGXIHUODE");
}

void GetItemView::confirm() {
    closeSelfView();
    mgr().Guide->continueGuide__({1007, 1037});
    if (firstCharge_) proxy().rechargeOffers->send_111006();
}

void GetItemView::drawAgain() {
    const DrawKind last = proxy().lucky->getCurBuy_ctype();
    if (last == DrawKind::none) return;
    closeSelfView();
    proxy().lucky->sendMessage(last);
}

}  // namespace gb
