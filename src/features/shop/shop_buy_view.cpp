/*
 * Lets the player choose an amount, in two dialogs built on the same layout. ShopBuyView buys by
 * itself: it limits the count by balance, stock and a cap of 99, and sends the purchase through
 * the shop proxy or, in guild mode, through a callback. PluralItemTipsView knows nothing of shops:
 * it works from the limits in its Offer and hands the chosen count back. In both, setData comes
 * before any tap, as it fills what the buttons read and sets the count to 1.
 */
#include "features/shop/shop_buy_view.h"

#include "cache/fortune.h"
#include "cache/guild.h"
#include "conf/item.h"
#include "features/common/screen.h"
#include "features/shop/goods_cell.h"
#include "features/shop/shop_proxy.h"

namespace gb {
namespace {

constexpr const char* pickerLayout = "AmountDialog";
constexpr int bigStep = 10;

void showCount(const Node& dialog, int count, int64_t price) {
    dialog.child<Label>("Text_count").setNumber(count);
    // The price is 64 bits wide, so the product is too.
    dialog.child<Label>("Text_total").setNumber(count * price);
}

/// Fragments and runes wear the fragment mark in the picker.
bool isFragmentLike(int mId) {
    const ItemConf& items = *conf().Item;
    const int kind = items.getType(mId).value_or(0);
    return kind == pack_type::RUNE || (kind == pack_type::PRO && items.getSp_type(mId).value_or(0) == 1);
}

// Reads one property of a guild good; a missing one counts as 0, which the callers take as "not
// asked".
int guildProperty(const GuildGoods& goods, goods_property::Id id) {
    const auto found = std::ranges::find(goods.propertys, int32_t(id), &Property::type);
    return found == goods.propertys.end() ? 0 : found->value;
}

}  // namespace

ShopBuyView::ShopBuyView() : BaseView({.showtype = view_show_type::TOP, .layout = pickerLayout}) {}

void ShopBuyView::init() {
    onTap("Button_less10", [this] { setCount(count_ - bigStep); });
    onTap("Button_less", [this] { setCount(count_ - 1); });
    onTap("Button_more", [this] { setCount(count_ + 1); });
    onTap("Button_more10", [this] {
        const int most = getMaxCount();
        // From below 10 the step lands on 10 rather than on 11, so further taps give 20, 30 and so
        // on. The limit wins over both: with 15 allowed, 10 goes to 15.
        setCount(count_ + bigStep >= most ? most : count_ < bigStep ? bigStep : count_ + bigStep);
    });
    onTap("Button_cancel", [this] { closeSelfView(); });
    onTap("Button_buy", [this] { buy(); });
}

void ShopBuyView::setData(const GoodsInfo& good, ShopKind shop) {
    good_ = good;
    // The kind is kept for the purchase request, which names the shop along with the good.
    stype_ = shop;
    fillItem(*this, good.mId);
    sprite("Image_currency").setImage(priceIcon(good.get(goods_property::moneyType)));
    setCount(1);
}

void ShopBuyView::setGuiildData(const GuildGoods& goods, Callback<int> buy) {
    // Holding a value here is what switches the view to guild mode, so it is set before setCount,
    // which chooses the display by it.
    guildGoods_ = goods;
    buyForTheGuild_ = std::move(buy);
    fillItem(*this, goods.mId);
    setCount(1);
}

int ShopBuyView::getMaxCount() const {
    constexpr int mostAtOnce = 99;
    if (guildGoods_) {
        // The smallest of the limits counts: with 5 purchases left, 120 diamonds at 50 each and
        // 300 contribution at 100 each, the limits are 5, 2 and 3, and the result is 2. A price of
        // 0 is skipped, which also avoids dividing by it.
        int64_t most = std::min(guildProperty(*guildGoods_, goods_property::purchasesLeft), mostAtOnce);
        if (const int diamonds = guildProperty(*guildGoods_, goods_property::diamondPrice); diamonds > 0)
            most = std::min(most, cache().Fortune->getMoneyByType(money_type::diamonds) / diamonds);
        if (const int points = guildProperty(*guildGoods_, goods_property::contributionPrice); points > 0)
            most = std::min<int64_t>(most, cache().Guild->getGuildPoint() / points);
        return int(std::max<int64_t>(most, 1));
    }
    const int64_t balance = cache().Fortune->getMoneyByType(good_.get(goods_property::moneyType));
    // A price of 0 is divided as 1. With a balance of 250, a price of 30 and 5 in stock, 8 are
    // affordable and the result is 5. The result is 0 when not even one is affordable.
    const int64_t affordable = balance / std::max(good_.get(goods_property::price), 1);
    return int(std::min<int64_t>({affordable, good_.amount > 0 ? good_.amount : mostAtOnce, mostAtOnce}));
}

void ShopBuyView::setCount(int count) {
    // The lower bound is applied last, so 1 is shown even when getMaxCount gives 0. std::clamp
    // would not do here, as it requires the lower bound not to exceed the upper.
    count_ = std::max(std::min(count, getMaxCount()), 1);
    if (guildGoods_) return showGuildTotals();
    showCount(*this, count_, good_.get(goods_property::price));
}

/// The diamonds first and then the contribution, each where it is asked, times the amount.
void ShopBuyView::showGuildTotals() const {
    label("Text_count").setNumber(count_);
    const int diamonds = guildProperty(*guildGoods_, goods_property::diamondPrice);
    const int points = guildProperty(*guildGoods_, goods_property::contributionPrice);
    // The second line appears only when both prices are asked. Three units at 20 diamonds and 50
    // contribution show 60 and 150; without a diamond price, the 150 moves up to the first line
    // with its own icon.
    const bool both = diamonds > 0 && points > 0;
    sprite("Image_currency").setImage(diamonds > 0 ? priceIcon(money_type::diamonds) : "icon.GONGXIANIOCN");
    label("Text_total").setNumber(int64_t{count_} * (diamonds > 0 ? diamonds : points));
    child("Second").setVisible(both);
    if (both) label("Second/Text_second").setNumber(int64_t{count_} * points);
}

void ShopBuyView::buyForTheGuild() {
    const int diamonds = guildProperty(*guildGoods_, goods_property::diamondPrice);
    // When the diamonds are refused the dialog closes and the callback is not run.
    if (diamonds > 0 && !G_BuyAnything(money_type::diamonds, diamonds, count_)) return closeSelfView();
    buyForTheGuild_(count_);
}

void ShopBuyView::buy() {
    if (guildGoods_) return buyForTheGuild();
    // The count is passed along, so the check covers the whole purchase and not one unit.
    if (G_BuyAnything(good_.get(goods_property::moneyType), good_.get(goods_property::price), count_))
        proxy().shop->buySend({stype_, good_.index, good_.mId, count_});
}

PluralItemTipsView::PluralItemTipsView()
    : BaseView({.showtype = view_show_type::TOP, .layout = pickerLayout}) {}

void PluralItemTipsView::init() {
    for (const auto& [name, by] : {std::pair{"Button_less10", -bigStep},
                                   {"Button_less", -1},
                                   {"Button_more", 1},
                                   {"Button_more10", bigStep}})
        onTap(name, [this, by = by] { step(by); });
    label("Text_total_caption").setText(tr("SHOP_DEC_34"));
    button("Button_cancel").setTitle(tr("CONTEST_TEXT28"));
    onTap("Button_cancel", [this] { closeSelfView(); });
    onTap("Button_buy", [this] {
        // The callback runs first, while the view that owns it is still open.
        offer_.sure(count_);
        closeSelfView();
    });
}

void PluralItemTipsView::setData(Offer offer) {
    offer_ = std::move(offer);
    fillItem(*this, offer_.mId, offer_.amount);
    sprite("Image_currency").setImage(offer_.figure_icon);
    label("Text_line").setText(offer_.text.empty() ? tr("SHOP_DEC_36") : offer_.text);
    button("Button_buy").setTitle(offer_.surestr.empty() ? tr("CONTEST_TEXT27") : offer_.surestr);
    child("Image_fragment").setVisible(isFragmentLike(offer_.mId));
    setCount(1);
}

// Going down stops at 1 without a word. Going up is cut to maxcount, but refused as a whole when
// the money falls short: at a price of 30 and a balance of 100, +10 from 1 asks for 11 and leaves
// the count at 1, while single steps reach 3.
void PluralItemTipsView::step(int by) {
    if (by < 0) return setCount(std::max(count_ + by, 1));
    if (count_ >= offer_.maxcount) return G_TipsOfstr(tr("SHOP_DEC_38"));
    const int wanted = std::min(count_ + by, offer_.maxcount);
    if (wanted * offer_.price > offer_.myprices) return G_TipsOfstr(tr("SHOP_DEC_37"));
    setCount(wanted);
}

void PluralItemTipsView::setCount(int count) {
    count_ = count;
    showCount(*this, count, offer_.price);
}

}  // namespace gb
