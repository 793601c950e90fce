#pragma once

#include "cache/worn.h"
#include "frame/base_view.h"

namespace gb {

struct ItemDetailReply;
struct ReturnPoint;

/// The lineup: a head for each seat, a page for each battle card, and what the selected seat wears.
class FormationView : public BaseView {
public:
    FormationView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    /// Rebuilds all from the bag, and selects the card in `seat` if there is one.
    void setData(int seat = 0);
    /// Takes a worn piece that has been strengthened or refined.
    void updateEquipment(const ItemPtr& piece);
    void setFruitRedpoint();
    /// Asks again whether the selected card's genes can be raised.
    void refreshGene();
    void getServerGeneAwaken(const ItemDetailReply& reply);

    // For jumps from other screens.
    void jumpBack(int seat);
    /// Opens the first card's details.
    void nextStep();
    /// Opens the first piece that the seat wears.
    void nextStepEquip();
    /// Switches between equipment and runes.
    void CallbtnFuben();
    /// Shows the leader in place of a card.
    void next_role();

private:
    void init() override;
    /// Follows what the screens over the lineup change.
    void followChanges();
    void bindSeats();
    void bindButtons();

    /// 0 while the lineup is empty.
    int selectedSeat() const;
    /// From 1; 0 for an empty seat.
    int pageOf(int seat) const;
    void selectCallBack(int page);
    void headTapped(int seat);
    void openDetails();
    void changeTapped();
    void updateGeneMark();

    // What the seat wears.
    void setFwEq();
    void fillFrames();
    void setRedPoint();
    void equipmentTapped(int part);
    void runeTapped(int slot);
    void oneKeyTapped();

    /// By seat.
    ItemList BattleData_;
    /// The selected page, from 1.
    int headpos_ = 0;
    ItemPtr showdata_;
    WornItems equipment_;
    WornItems runes_;
    bool showsRunes_ = false;
    bool showsLeader_ = false;
    /// Whether a gene can be raised, for each card whose details have been asked for, by its index.
    std::map<int, bool> geneMarks_;
};

namespace _viewname {
inline constexpr ViewName<FormationView> FORMATION{"FORMATION", "formation.FormationView"};
}

/// Reopens the lineup, the tree and the recipe that the player left in search of a material.
void returnToFruitRecipe(const ReturnPoint& point);

}  // namespace gb
