/*
 * Runs the shop that the dice board opens. A reply's remaining counts are matched with the
 * configured goods, and the list is rebuilt from the result. A purchase goes out through the
 * Monopoly proxy, and its reply comes back into setData, with buying_ telling it apart from a
 * plain opening. Closing shrinks the panel into the board's shop button and then asks for fresh
 * board data.
 */
#include "features/monopoly/mysterious_shop_view.h"

#include "cache/fortune.h"
#include "cache/items.h"
#include "conf/activity/item_display.h"
#include "conf/item.h"
#include "conf/lottery/monopoly.h"
#include "engine/anim/action.h"
#include "engine/text/label.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/monopoly/active_monopoly_view.h"
#include "features/monopoly/monopoly_proxy.h"
#include "features/navigation/navigation.h"
#include "features/shop/shop_buy_view.h"

namespace gb {
namespace {

constexpr double shrinkSeconds = 0.1;
constexpr Color scoreGreen{0, 255, 0};
constexpr Color white{255, 255, 255};

}  // namespace

void MysteriousShopView::init() {
    onTap("Button_close", [this] { onBtnClose(); });
}

void MysteriousShopView::setData(const MonopolyShopReply& reply) {
    offered_.clear();
    int soldOut = 0;
    // The order comes from the configured ids, so it stays the same whatever order the reply's map
    // has.
    for (const ParadeShopRow* good : conf().Monopoly->getParadeShop().sortedBy(&ParadeShopRow::id)) {
        const auto left = reply.leftTimesMap.find(good->id);
        // Goods that the reply leaves out, or gives a negative count, are not listed. A count of 0
        // stays in the list and is shown as sold out.
        if (left == reply.leftTimesMap.end() || left->second < 0) continue;
        // The count is kept on the configuration's own row, where both the list and the buy button
        // read it.
        good->count = left->second;
        offered_.push_back(good);
        if (left->second == 0) ++soldOut;
    }
    initListView();
    // With three goods offered, all three must be at 0. An empty offer also counts, as 0 equals 0.
    const bool nothingLeft = soldOut == int(offered_.size());
    if (nothingLeft)
        G_TipsOfstr(tr("NONO_SHOP_ZERO"));
    else if (buying_)
        G_TipsOfstr(tr("ACTIVE_OLD_BACK_15"));
    else
        child<ScrollView>("ListView_2").setOffset(0);
    // Cleared after the choice above, so that the next reply not caused by a purchase scrolls the
    // list back to its start.
    buying_ = false;
}

void MysteriousShopView::initListView() {
    auto& list = child<ListView>("ListView_2");
    list.clear();
    for (const ParadeShopRow* good : offered_) {
        Node& row = list.appendRow();
        row.setName(fmt::format("Good_{}", good->id));
        row.child<ItemCell>("Button_frame").setItem(good->itemId, good->amount);
        row.child("Image_sui").setVisible(G_isSui(good->itemId));
        auto& name = row.child<Label>("Text_name");
        name.setText(rewardName(good->itemId));
        name.setTextColor(rewardTextColor(good->itemId));
        row.child<Label>("Text_desc").setText(conf().Item->getItemDescribe(good->itemId));
        showScoreText(row.child<Label>("Text_score"), good->score);
        auto& left = row.child<Label>("Text_numdec_35");
        left.setText(tr("CARD_103") + std::to_string(good->count) + tr("CARD_102"));
        row.child<Label>("Text_diamod").setText(std::to_string(good->original_price));
        row.child<Label>("Text_diamod2").setText(std::to_string(good->price));
        auto& buy = row.child<Button>("Button_buy_20");
        buy.setTitle(tr("CARD_63"));
        // Captures the pointer to the configuration row, not a copy, so a tap sees the count last
        // written by setData.
        buy.onTap(bind([this, good] { onClickBuy(*good); }));
        const bool gone = good->count <= 0;
        buy.setVisible(!gone);
        row.child("Image_1").setVisible(gone);
        left.setVisible(!gone);
    }
}

void MysteriousShopView::showScoreText(Label& text, int score) {
    text.setRuns({{trAt("MONO_SHOP_SCORE", 1), white, 22.f},
                  {std::to_string(score), scoreGreen, 22.f},
                  {trAt("MONO_SHOP_SCORE", 2), white, 22.f}});
}

void MysteriousShopView::onClickBuy(const ParadeShopRow& good) {
    // With a single one left there is no amount to choose, so the picker is skipped.
    if (good.count <= 1) return buy(good.id, 1);
    PluralItemTipsView* picker = mgr().ViewMgr->get(_viewname::PLURAL_BUY_TIPSVIEW);
    if (!picker) picker = &mgr().ViewMgr->showView(_viewname::PLURAL_BUY_TIPSVIEW);
    picker->setData({.mId = good.itemId,
                     .amount = good.amount,
                     .price = good.price,
                     .myprices = cache().Fortune->getZs(),
                     .figure_icon = assetAt("icon.MONEY_ICON", 2),
                     .maxcount = good.count,
                     .text = tr("ATHLET_DESC21"),
                     .surestr = tr("SHOP_DEC_01"),
                     .sure = {this, [this, id = good.id](int count) { buy(id, count); }}});
}

void MysteriousShopView::buy(int id, int amount) {
    // Set before sending, so that the reply's setData thanks the player and leaves the scroll
    // position alone.
    buying_ = true;
    proxy().Monopoly->send_116215(1, id, amount);
}

void MysteriousShopView::onBtnClose() {
    ActiveMonopolyView* board = mgr().ViewMgr->get(_viewname::ACT_MONOPOLY_VIEW);
    // Without the board there is no button to shrink into, so the view closes at once and requests
    // no refresh.
    if (!board) return closeSelfView();
    Node& panel = child("Panel_shop");
    // The button's place is converted into the space of the panel's parent, the one in which
    // moveTo sets positions.
    const Vec2 target = panel.parent()->toLocal(board->getButton_shopPos());
    panel.run(
        act::sequence({act::parallel({act::moveTo(shrinkSeconds, target), act::scaleTo(shrinkSeconds, 0.f)}),
                       act::call(bind([this] {
                           closeSelfView();
                           G_refreshMonoView();
                       }))}));
}

}  // namespace gb
