#pragma once

#include "conf/item_record.h"
#include "frame/base_view.h"

namespace gb {

/// Takes a new name for the player or the guild. The server judges it; a refused one stays in the box.
class Changename : public BaseView {
public:
    Changename() : BaseView({.showtype = view_show_type::TOP}) {}

    /// For a rename card.
    void setData(const ItemRecord& card);
    /// From the guild hall, without a card: `rename` sends the name.
    void setData1(const std::string& guildName, Callback<std::string> rename);

private:
    void init() override;
    void showFor(bool guild, const std::string& oldName);
    void send();

    std::optional<ItemRecord> card_;
    Callback<std::string> rename_;
};

namespace _viewname {
inline constexpr ViewName<Changename> CAHNGENAME{"CAHNGENAME", "pack.Changename"};
}

}  // namespace gb
