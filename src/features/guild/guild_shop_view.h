#pragma once

#include "frame/base_view.h"
#include "frame/widgets/page_button.h"
#include "message/guild.h"

namespace gb {

/// The guild shop: goods on two pages, bought for contribution through the buy dialog's guild mode.
class GuildShopView : public BaseView {
public:
    GuildShopView()
        : BaseView({.showtype = view_show_type::UI, .ShowAll = true, .bottomType = BottomType::guildBar}) {}

    /// Rebuilds the pages from the stored goods, shows the balance and selects page 1.
    void setData();
    /// Builds the list on first use, else reloads it.
    void inittableView();
    /// After a purchase: the goods' purchases left, the balance and its row.
    void updateData(int index, const GuildBuyReply& reply);
    /// Back to the hall.
    void onCloseSelfView() override;

private:
    void init() override;
    void showPage(int page);
    void showBalance();
    void fillRow(Node& row, size_t index);

    PageButton tabs_;
    std::map<int, std::vector<GuildGoods>> pages_;
    int page_ = 1;
};

namespace _viewname {
inline constexpr ViewName<GuildShopView> GUILD_SHOP{"GUILD_SHOP", "guild.GuildShopView"};
}

namespace guild_shop {

/// A property of the goods, 0 when it has none.
int property(const GuildGoods& goods, int type);
/// The goods by the page of their table row, each page by index; goods without a row are left out.
std::map<int, std::vector<GuildGoods>> pages(const std::vector<GuildGoods>& goods);

}  // namespace guild_shop

}  // namespace gb
