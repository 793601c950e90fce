/*
 * Runs the two dialogs around a star award. Claiming in the first also asks for a box offer, whose
 * reply opens the second through OpenBox(). Each purchase there sends a request, and its reply
 * comes back through nextAward(), which replaces the stored prices and items.
 */
#include "features/tower/award_dialogs.h"

#include "cache/copy.h"
#include "cache/fortune.h"
#include "conf/campaign/copy.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/tower/tower_proxy.h"
#include "frame/effect_mgr.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

// Also part of a node name: init() builds "Buy_10" from it, while other methods spell that name
// out, so the two must agree.
constexpr int manyBoxes = 10;
constexpr size_t itemFrames = 3;
constexpr int openingEffect = 404804;

}  // namespace

void TowerAwardAlert::setData(int index) {
    const std::vector<StarAward> awards = conf().Copy->getTowerStarAward(cache().Copy->towerStarLvl());
    // The index counts from 0 and entryAt() from 1, so index 0 looks up entry 1. The long long sum
    // cannot overflow at the largest int.
    const StarAward* award = entryAt(awards, index + 1LL);
    if (!award) return closeSelfView();
    label("Text_stars").setText(tr("CLIMB_DESC23", award->stars));
    child<RewardRow>("Rewards").setRewards(award->items);
    onTap("Button_claim", [this, index] {
        proxy().tower->claimStarAward(index);
        proxy().tower->askBoxOffer();
        onCloseSelfView();
    });
}

void TowerBuyAlert::init() {
    for (const int count : {1, manyBoxes})
        onTap(fmt::format("Buy_{}/Button_buy", count), [this, count] { buy(count); });
    button("Buy_10/Button_buy").setTitle(tr("CLIMB_DESC26", manyBoxes));
}

void TowerBuyAlert::OpenBox(const TowerBoxOfferReply& offer) {
    // Fields not named here take their defaults, so an offer clears the items of an earlier
    // opening.
    data_ = {.buyMoney = offer.buyMoney, .canBuyCount = offer.canBuyCount};
    child("Image_box").setVisible(true);
    child("Buy_10").setVisible(false);
    button("Buy_1/Button_buy").setTitle(tr("CLIMB_DESC27"));
    showPrices();
}

void TowerBuyAlert::nextAward(const TowerBoxReply& opened) {
    data_ = opened;
    child("Image_box").setVisible(false);
    child("Buy_10").setVisible(true);
    button("Buy_1/Button_buy").setTitle(tr("CLIMB_DESC26", 1));
    showPrices();
}

void TowerBuyAlert::showPrices() {
    // The minimum keeps first() within the span: two items show two, five show three.
    child<RewardRow>("Rewards").setRewards(
        std::span(data_.items).first(std::min(data_.items.size(), itemFrames)));
    const int64_t balance = cache().Fortune->getZs();
    label("Buy_1/Text_price").setText(fmt::format("{}/{}", data_.buyMoney, balance));
    label("Buy_10/Text_price").setText(fmt::format("{}/{}", data_.buyMoney10, balance));
}

void TowerBuyAlert::buy(int count) {
    if (data_.canBuyCount == 0) {
        G_TipsOfstr(tr("CLIMB_TIPS7"));
        return onCloseSelfView();
    }
    // The diamond check comes before the effect, the sound and the request, so a failed one leaves
    // the dialog as it was.
    if (!G_BuyAnything(money_type::diamonds, count == 1 ? data_.buyMoney : data_.buyMoney10)) return;
    mgr().effect->playOn(child("Stage"), openingEffect).setScale(2);
    mgr().Sound->playQianghua();
    child("Image_box").setVisible(false);
    proxy().tower->buyBoxes(count);
}

}  // namespace gb
