#pragma once

#include "conf/item_record.h"
#include "frame/base_view.h"
#include "frame/widgets/page_button.h"

namespace gb {

/// The workshop's candidate list.
class CompseChooseView : public BaseView {
public:
    CompseChooseView() : BaseView({.showtype = view_show_type::UI}) {}

    /// A list that is absent gets no tab.
    struct Offer {
        std::optional<ItemList> cards, equipment, crystals;
        /// A stack of crystals is here once for each slot that it fills.
        ItemList placed;
    };

    /// Opens on the first tab that is offered.
    void setData(Offer offer);

private:
    void init() override;
    const std::optional<ItemList>& listAt(int tab) const;
    void fillRow(Node& row, const ItemPtr& item);
    void choose(const ItemPtr& item);

    Offer offer_;
    PageButton tabs_;
};

namespace _viewname {
inline constexpr ViewName<CompseChooseView> COMPOSELIST{"COMPOSELIST", "compose.CompseChooseView"};
}

}  // namespace gb
