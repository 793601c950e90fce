#pragma once

#include "frame/base_view.h"

namespace gb {

/// Sells further attempts at a mode. Each mode has a setter of its own, which says what `cur` counts.
class AthleticsAlert : public BaseView {
public:
    AthleticsAlert() : BaseView({.showtype = view_show_type::TOP}) {}

    struct Offer {
        int max = 0;
        int cur = 0;
        /// The price in diamonds.
        int yb = 0;
        /// Sends the purchase, once the price is paid.
        Callback<>::Function buy;
    };

    /// The arena: attempts that can still be bought.
    void setData(const Offer& offer);
    /// Purchases that are still possible.
    void setGuildFBData(const Offer& offer);
    // Purchases made.
    void setDayFBData(const Offer& offer);
    void setCrossData(const Offer& offer);
    void setDsjData(const Offer& offer);

private:
    void init() override;
    void show(int price, int ordinal, int possible, int attempts, Callback<>::Function purchase);
};

namespace _viewname {
inline constexpr ViewName<AthleticsAlert> ATHLETICS_ALERT{"ATHLETICS_ALERT", "athletics.AthleticsAlert"};
}

}  // namespace gb
