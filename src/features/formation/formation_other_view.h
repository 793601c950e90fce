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

/// Asks for what the card in a battle seat of a player wears, by the seat and the player's role id; the reply
/// goes to `FormationOtherView::setServerBack`.
using SeatQuery = Callback<int, const Id64&>;

/// Another player's lineup, to look at. What a card wears is asked for when its page is shown.
class FormationOtherView : public BaseView {
public:
    FormationOtherView() : BaseView({.showtype = view_show_type::TOP}) {}

    /// `askSeat` is how a player of another server is asked; by default the lineup's `reqType` asks here.
    void setData(OtherLineup lineup, SeatQuery askSeat = {});
    /// Turns to the battle card with that bag index, if there is one.
    void setChoose(int index);
    void setServerBack(const OtherSeatReply& reply);

private:
    void init() override;
    void pageTurned(size_t page);
    void showWorn(const ItemsBySlot& equipment, const ItemsBySlot& runes);
    void showRunes(bool shown);

    OtherLineup lineup_;
    SeatQuery askSeat_;
    ItemList battleCards_;
    std::set<int> litKinds_;
    std::optional<size_t> lastPage_;
};

namespace _viewname {
inline constexpr ViewName<FormationOtherView> OTHER_VIEW{"OTHER_VIEW", "formation.FormationOtherView"};
}

}  // namespace gb
