#include "features/bag/get_item_view.h"

#include "cache/items.h"
#include "conf/item.h"
#include "conf/props.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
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

/// Fills one cell of the pop-up.
class GetItemPanle {
public:
    explicit GetItemPanle(Node& cell) : cell_(cell) {}

    void setData(const RewardEntry& entry, bool countInName) {
        if (entry._effid) mgr().effect->playOn(cell_.child("Effect"), entry._effid, entry._effidx);
        if (entry.isDoubleFlag == RewardEntry::Doubling::doubleCard) {
            cell_.child<ItemCell>("Cell").setPicture("image.LUCKY_STAR_DOUBLE.1", props::doubleCardQuality);
            return setName(tr("ACTIVE_LUCK_STAR_21"), "", props::doubleCardQuality);
        }
        const int kind = conf().Item->getType(entry.mId).value_or(0);
        kind == pack_type::SPRITE ? showFigure(entry)
                                  : cell_.child<ItemCell>("Cell").setItem(entry.mId, 0, &entry.propertys);
        if (!countInName && (kind == pack_type::SPRITE || kind == pack_type::EQUIPMENT))
            setCountImage(entry.amount);
        setName(nameOf(entry),
                countInName || kind != pack_type::SPRITE || entry.isGene ? amountOf(entry) : "",
                qualityOf(entry.mId));
        cell_.child("Image_double").setVisible(entry.isDoubleFlag == RewardEntry::Doubling::badge);
        cell_.child("Image_crit").setVisible(entry.bj > 0);
    }

private:
    static std::string nameOf(const RewardEntry& entry) {
        std::string name = conf().Item->getName(entry.mId, entry.isGene ? nullptr : &entry.propertys);
        for (const int level : {entry.jinjie, entry.jinhua}) {
            if (entry.isGene && level > 0) name += fmt::format("+{}", level);
        }
        return name;
    }

    static std::string amountOf(const RewardEntry& entry) { return fmt::format("x{}", entry.amount); }

    void showFigure(const RewardEntry& entry) {
        cell_.child("Cell").setVisible(false);
        const auto model = conf().Item->getModel(entry.mId, &entry.propertys);
        if (model) cell_.child<Sprite>("Image_figure").setImage(fmt::format("res/cards/{}.png", *model));
    }

    /// The name and its amount stay together on one line, which shrinks to fit.
    void setName(const std::string& name, const std::string& amount, int quality) {
        cell_.child<Label>("Text_name").setText(name + amount);
        cell_.child<Label>("Text_name").setTextColor(COLOR[quality]);
        cell_.child<Stars>("Stars").setCount(quality);
    }

    void setCountImage(int64_t amount) {
        if (amount < 2) return;
        const std::string badge = assetAt("font.LUCKY", amount - 1);
        images().exists(badge) ? cell_.child<Sprite>("Image_count").setImage(badge)
                               : cell_.child<Label>("Text_count").setText(fmt::format("x{}", amount));
    }

    Node& cell_;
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
