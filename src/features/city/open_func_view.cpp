/*
 * Presents either a newly unlocked feature or the timed item with its countdown. `setData` fills
 * the view from a row, while `setTool` fills it from the item in the bag; one of them must follow
 * the opening. Whether `row_` is set decides later what the shared button does and says.
 */
#include "features/city/open_func_view.h"

#include "cache/lineup.h"
#include "cache/pack.h"
#include "conf/activity/active.h"
#include "conf/item.h"
#include "conf/props.h"
#include "conf/sys.h"
#include "features/bag/pack_proxy.h"
#include "features/city/fuben_view.h"
#include "features/city/main_scene.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/task/task_banner.h"

namespace gb {
namespace {

constexpr int timedItemNotice = 3006;

/// The positions within the setting "tool_time".
enum ToolSetting { toolCard = 1, toolWait, toolBond };

const ConfValue& toolSetting(ToolSetting position) {
    return conf().Sys->getValue("tool_time").at(position);
}

// Rows without a mode give nothing, and `goToFeature` then goes by the row's page index or window
// name.
std::optional<hub_mode::Id> modeOfUnlock(int rowId) {
    switch (rowId) {
        case 3002: return hub_mode::arena;
        case 3003: return hub_mode::tower;
        case 3004: return hub_mode::tournament;
        case 3005: return hub_mode::islands;
        default: return std::nullopt;
    }
}

}  // namespace

ItemPtr timedItem() {
    return cache().Pack->getIteminfoByMid(pack_type::PRO, props::timedEgg);
}

void OpenFuncView::init() {
    holdBannersWhileOpen(*this);
    onTap("Button_1", [this] { goToFeature(); });
    // One button with two roles: it dismisses a notice, but uses the item when the view was opened
    // by `setTool`.
    onTap("Button_1_3", [this] { row_ ? onCloseSelfView() : useItem(); });
}

void OpenFuncView::setData(const OpenFuncRow& row) {
    row_ = row;
    // The notice of the timed item takes its countdown from the settings, not from an item, and
    // leaves out the feature panel below.
    if (row.id == timedItemNotice) return initData(toolSetting(toolWait).whole());
    if (!row.img_id.empty())
        sprite("Image_3").setImage(fmt::format("res/views/ui_res/bg/{}.png", row.img_id));
    child("Panel_1").setVisible(true);
}

void OpenFuncView::setTool() {
    item_ = timedItem();
    if (!item_) return closeSelfView();
    // An item without the property counts as fully waited for: the default equals the total, which
    // leaves 0 seconds.
    initData(props::timedEggSeconds -
             item_->propertys.get(item_property::secondsElapsed, props::timedEggSeconds));
}

void OpenFuncView::initData(int seconds) {
    child("Panel_1_0").setVisible(true);
    showCard(toolSetting(toolCard).whole());
    time_ = seconds;
    // Fills in the text and the title at once instead of a second later. `tick` takes one off
    // first, so 60 seconds start as 59.
    tick();
    everySecondOnClock([this] { tick(); });
}

void OpenFuncView::showCard(int mId) {
    const int quality = qualityOf(mId);
    child<Stars>("Stars").setCount(quality);
    label("Text_name").setText(conf().Item->getName(mId));
    label("Text_name").setTextColor(COLOR[quality]);
    if (const auto model = conf().Item->getModel(mId))
        sprite("Image_card").setImage(fmt::format("res/cards/{}.png", *model));
    child("Image_rays").run(act::forever(act::rotateBy(12, 360)));
    const std::vector<Bond> bonds = bondsOf(mId);
    // With no bond at that position, the text stays as the layout has it.
    if (const Bond* bond = entryAt(bonds, toolSetting(toolBond).whole()))
        label("Text_bond").setText(tr("SYS_DEC2", conf().Item->getName(bond->partnerKind)));
}

void OpenFuncView::tick() {
    time_ = std::max(time_ - 1, 0);
    label("Text_countdown").setText(tr("SYS_DEC3", formatNumberToTimeString(time_)));
    // At 0 the title is the same in both roles; before that it depends on whether a row is shown.
    button("Button_1_3").setTitle(time_ == 0 ? tr("DEC_ERR_18") : row_ ? tr("DEC_ERR_17") : tr("DEC_ERR_19"));
}

// Needs the row from `setData`. A hub mode comes first, then a page index, and the window name is
// the last resort.
void OpenFuncView::goToFeature() {
    if (const auto mode = modeOfUnlock(row_->id)) {
        // Only lights the hub tab; `enterHubMode` does the opening.
        mainScene()->setOnlyPageIndex(MainScene::hubPage);
        enterHubMode(*mode);
    } else if (row_->index) {
        mainScene()->changePageView(*row_->index);
    } else {
        mainScene()->changeView(1, row_->win_name);
    }
    onCloseSelfView();
}

void OpenFuncView::useItem() {
    // Before the countdown ends the tap just closes the view. Afterwards the whole stack, as found
    // by `setTool`, is requested.
    if (time_ == 0 && item_) proxy().pack->reqGetPack({item_->index, item_->amount, item_->mId});
    onCloseSelfView();
}

void OpenFuncView::onCloseSelfView() {
    // The hint belongs to the timed item's notice and comes whichever button closes it.
    if (row_ && row_->id == timedItemNotice) G_TipsOfstr(tr("MAILVIEW_DEC4"));
    closeSelfView();
}

}  // namespace gb
