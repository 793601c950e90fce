#pragma once

#include "frame/base_view.h"

namespace gb {

/// Asks whether to pay diamonds for tries that have run out, or points to recharge.
class Noenoughtview : public BaseView {
public:
    struct Record {
        /// Given the check box's state. The dialog stays open: `sure` closes it.
        Callback<bool> sure;
        /// Without one there is no cancel button. `Callback<>{}` gives a button that only closes.
        std::optional<Callback<>> cancel;
        std::string surestr;
        std::string cancelstr;

        // The body is the first of these that is there.

        /// A text that goes on to recommend a higher VIP level.
        std::optional<std::string> vip;
        /// A text with a check box.
        std::optional<std::string> adv;
        /// A price with a check box.
        std::optional<int64_t> cross;
        /// The price alone.
        int64_t amount = 0;
    };

    Noenoughtview() : BaseView({.showtype = view_show_type::TOP}) {}
    void setData(Record record);
    /// The server has named a new price.
    void send101006Callback(int64_t amount);
    void onCloseSelfView() override;

private:
    void init() override;
    std::vector<TextRun> body() const;

    Record record_;
};

namespace _viewname {
inline constexpr ViewName<Noenoughtview> NOENOUGHTVIEW{"NOENOUGHTVIEW", "tips.Noenoughtview"};
}

}  // namespace gb
