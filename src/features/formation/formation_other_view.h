#pragma once

#include <set>

#include "conf/item_record.h"
#include "frame/base_view.h"
#include "message/formation.h"

namespace gb {

/// A player's cards, as the comparison of two lineups has them.
struct OtherLineup {
    /// A name from another server starts with that server's and a dot.
    std::string tarName;
    /// Battle cards and partners.
    ItemList tarCards;
    Id64 roleId;
    int reqType = 0;
};

/// Another player's lineup, to look at. What a card wears is asked for when its page is shown.
class FormationOtherView : public BaseView {
public:
    FormationOtherView() : BaseView({.showtype = view_show_type::TOP}) {}

    /// `cross` is the request type for a player of another server.
    void setData(OtherLineup lineup, std::optional<int> cross = {});
    /// Turns to the battle card with that bag index, if there is one.
    void setChoose(int index);
    void setServerBack(const OtherSeatReply& reply);

private:
    void init() override;
    void pageTurned(size_t page);
    void showWorn(const ItemsBySlot& equipment, const ItemsBySlot& runes);
    void showRunes(bool shown);

    OtherLineup lineup_;
    std::optional<int> cross_;
    ItemList battleCards_;
    std::set<int> litKinds_;
    std::optional<size_t> lastPage_;
};

namespace _viewname {
inline constexpr ViewName<FormationOtherView> OTHER_VIEW{"OTHER_VIEW", "formation.FormationOtherView"};
}

}  // namespace gb
