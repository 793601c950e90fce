#pragma once

#include "frame/base_view.h"
#include "message/guild.h"
#include "message/shop.h"

namespace gb {

/// Buys several units of a good of the item shop. The successful reply closes it.
class ShopBuyView : public BaseView {
public:
    ShopBuyView();
    void setData(const GoodsInfo& good, ShopKind shop);
    /// The guild shop's mode: a price in diamonds and one in contribution, either of which may be 0. `buy`
    /// sends the purchase of that many, once the diamonds are there.
    void setGuiildData(const GuildGoods& goods, Callback<int> buy);

private:
    void init() override;
    int getMaxCount() const;
    void setCount(int count);
    void buy();

    void showGuildTotals() const;
    void buyForTheGuild();

    GoodsInfo good_;
    std::optional<GuildGoods> guildGoods_;
    Callback<int> buyForTheGuild_;
    ShopKind stype_ = ShopKind::items;
    int count_ = 1;
};

/// Asks how many of something to buy, and leaves the purchase to its caller.
class PluralItemTipsView : public BaseView {
public:
    struct Offer {
        int mId = 0;
        /// What one purchase gives, and costs.
        int amount = 1;
        int64_t price = 0;
        /// The buyer's balance, and the picture of its currency.
        int64_t myprices = 0;
        std::string figure_icon;
        int maxcount = 1;
        /// The line and the buy button's title, when not the usual ones.
        std::string text;
        std::string surestr;
        Callback<int> sure;
    };

    PluralItemTipsView();
    void setData(Offer offer);

private:
    void init() override;
    void step(int by);
    void setCount(int count);

    Offer offer_;
    int count_ = 1;
};

namespace _viewname {
inline constexpr ViewName<ShopBuyView> SHOP_BUY{"SHOP_BUY", "shop.ShopBuyView"};
inline constexpr ViewName<PluralItemTipsView> PLURAL_BUY_TIPSVIEW{"PLURAL_BUY_TIPSVIEW",
                                                                  "shop.PluralItemTipsView"};
}  // namespace _viewname

}  // namespace gb
