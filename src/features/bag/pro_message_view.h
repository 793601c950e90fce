#pragma once

#include "conf/item_record.h"
#include "frame/base_view.h"

namespace gb {

class ConfValue;
struct ItemRow;

/// Describes a prop or a material, and leads to the places where it is found.
class ProMessageView : public BaseView {
public:
    ProMessageView() : BaseView({.showtype = view_show_type::TOP}) {}

    /// Stands for the lucky star's double card, which is no item.
    static constexpr int doubleCardId = -2;

    /// A `preview` leaves the record's properties aside.
    void setData(const ItemRecord& item, bool preview = false);

private:
    void init() override;
    /// The name, the stars and the description beside and below the icon.
    void showHeading(const std::string& name, int quality, const std::string& description);
    void setGotoView(const ItemRow& row);
    Node& addSource(const std::string& title, const std::string& description, Callback<>::Function go);
    void addStageSource(const ItemRow& row, int number);
    void addFeatureSource(const ConfValue& source);
    void addCelebrationSource(const ItemRow& row);
};

namespace _viewname {
inline constexpr ViewName<ProMessageView> PRO_TIPS{"PRO_TIPS", "pack.ProMessageView"};
}

}  // namespace gb
