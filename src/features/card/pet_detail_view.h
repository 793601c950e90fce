#pragma once

#include "cache/card_stats.h"
#include "frame/base_view.h"
#include "message/item_detail.h"

namespace gb {

/// What the buttons of a card's place in the lineup do, which only the lineup knows.
struct PlaceActions {
    Callback<const ItemRecord&> change;
    Callback<const ItemRecord&> takeOff;
};

/// All about one card, and the ways into its growth. An opener calls `setData`, then a mode if the cards
/// are not the lineup, then the place's actions if they are the lineup or its partners, then `selectUpdate`.
class PetDetailView : public BaseView {
public:
    PetDetailView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData(const ItemList& cards);
    /// Shows a position, from 1, and asks for that card's details.
    void selectUpdate(int position, bool noRequest = false);

    void setFrienddata() { setMode(Mode::partner); }
    /// For another player's card.
    void onCompareState() { setMode(Mode::comparison); }
    void setOnlySee() { setMode(Mode::lookOnly); }
    /// For the lineup's cards and its partners, whose place can be given to another card or emptied.
    void setPlaceActions(PlaceActions actions) { placeActions_ = std::move(actions); }

    /// The bag has changed. Only the lineup mode follows it.
    void updateDataSelect();
    void updateSecond(const ItemDetail& detail);
    void setTunshiData(int index, const DevourCounts& counts);
    void setGeneAwakenRedPoint(int count);
    /// Opens the growth screen on page 1, or on page 2 for any higher number.
    void nextStep(int page);

private:
    enum class Mode { lineup, partner, comparison, lookOnly };

    void init() override;
    void setMode(Mode mode);
    /// Null while there is none.
    const ItemRecord* shown() const { return entryAt(cards_, position_); }
    /// Whether its bag index means something to the server.
    bool isOwn(const ItemRecord& card) const { return card.index > 0 && mode_ != Mode::comparison; }
    void onCardTap(std::string_view path, void (PetDetailView::*handler)(const ItemRecord&));
    void page(int by);

    void updatePanel();
    void updatePropertyPanel(const ItemRecord& card);
    void updatePet(const ItemRecord& card);
    void UpdateGeneAwaken(const ItemRecord& card);

    void onLvUpCallBack(const ItemRecord& card);
    void onLvJingUPCallBack(const ItemRecord& card);
    void onbtnJhbycompose(const ItemRecord& card);
    void onGeneAwakenCallBack(const ItemRecord& card);
    void change(const ItemRecord& card);
    void takeOff(const ItemRecord& card);
    bool leaveForGrowth(const ItemRecord& card, int page);

    std::vector<ItemRecord> cards_;
    int position_ = 1;
    Mode mode_ = Mode::lineup;
    PlaceActions placeActions_;
};

/// A card's details, for looking only; a `bare` card as the table defines it, not as anybody holds it.
void G_OpenCard(const ItemRecord& item, bool bare = false);

namespace _viewname {
inline constexpr ViewName<PetDetailView> PETDETAIL{"PETDETAIL", "promote.PetDetailView"};
}

}  // namespace gb
