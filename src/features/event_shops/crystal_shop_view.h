#pragma once

#include "features/common/amount_picker.h"
#include "features/common/countdown.h"
#include "frame/base_view.h"
#include "message/activity.h"

namespace gb {

struct CrystalAwardRow;
struct CrystalExchangeRow;

/// The crystal shop, activity 1040: two tabs of daily awards, and crystals with diamonds exchanged for goods.
class CrystalsShopView : public BaseView {
public:
    CrystalsShopView() : BaseView({.showtype = view_show_type::UI}) {}

    void add_516194(const CrystalShopReply& reply);

private:
    void init() override;
    void chooseTab(int tab);
    void buildAwards(std::string_view list, const std::vector<const CrystalAwardRow*>& rows,
                     const IntMap& states, int reqType);
    void buildExchanges(const IntMap& made);
    void exchange(const CrystalExchangeRow& row, int64_t left);

    std::vector<const CrystalAwardRow*> first_;
    std::vector<const CrystalAwardRow*> second_;
    std::vector<const CrystalExchangeRow*> exchanges_;
    Countdown countdown_;
};

/// How many exchanges of a crystal shop's row to make.
class CExchangeMsgView : public BaseView {
public:
    CExchangeMsgView() : BaseView({.showtype = view_show_type::TOP}) {}

    struct Data {
        int64_t cost_crystal = 0;
        int64_t cost_diamond = 0;
        /// Exchanges still allowed.
        int64_t count = 0;
        int itemId = 0;
        int index = 0;
    };
    void setData(const Data& data);

private:
    void init() override;
    void showTotals(int amount);
    void confirm();

    Data data_;
    AmountPicker picker_;
};

namespace _viewname {
inline constexpr ViewName<CrystalsShopView> CRYSTALSHOPVIEW{"CRYSTALSHOPVIEW", "acitve.CrystalsShopView"};
inline constexpr ViewName<CExchangeMsgView> ACTIVE_CEXHANGE{"ACTIVE_CEXHANGE", "acitve.CExchangeMsgView"};
}  // namespace _viewname

/// Awards claimable first, then those not yet earned, then the claimed, each by id.
std::vector<const CrystalAwardRow*> orderAwards(std::vector<const CrystalAwardRow*> rows,
                                                const IntMap& states);

}  // namespace gb
