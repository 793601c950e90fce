#pragma once

#include <array>
#include <optional>

#include "conf/item_record.h"
#include "frame/base_view.h"
#include "message/island.h"

namespace gb {

class TableView;

/// The expedition crystals, five of each resource; the group is the resource button's tag.
namespace expedition {
inline constexpr int groups = 3, slots = 5;
inline constexpr int diamondGroup = 2;
inline constexpr std::array<std::array<int, slots>, groups> crystals{{
    {221015050, 221015051, 221015052, 221015053, 221015054},
    {221015055, 221015056, 221015057, 221015058, 221015059},
    {221015060, 221015061, 221015062, 221015063, 221015064},
}};
/// The currency item that each group yields.
inline constexpr std::array<int, groups> currencies{221051001, 221051002, 221051003};
/// Slot 5 of the diamond crystals, which the first-visit guide chooses.
inline constexpr int guidedCrystal = 221015059;

/// A card's bonus in percent, to hundredths: `cardAddOf` as the dispatch screen shows it. A card of no power
/// brings the base bonus.
double cardBonus(int64_t power);
/// The yield that a base yield comes to with a bonus in percent, a half going up.
int64_t preview(int64_t base, double bonus);
}  // namespace expedition

/// Sends a card and a crystal on an expedition from an idle island.
class DigSetView : public BaseView {
public:
    DigSetView() : BaseView({.showtype = view_show_type::UI}) {}

    void setData(const IslandRecord& island);
    /// What the crystal chooser chose.
    void sureCallBack(int mId, int type);
    /// What the card chooser chose; none is ignored.
    void CardCallBack(const ItemPtr& card);
    /// Starts the expedition, also once a missing crystal has been bought.
    void updateinfo();
    bool guiding() const { return yidao_; }

protected:
    void onCloseHandler() override;

private:
    void init() override;
    void pressResource(int tag);
    void openCards();
    void setReward();
    void onbtnReset();
    void onBtnTanxianCallBack();
    void offerPurchase(int mId);
    void showResourceButtons(bool shown);
    void placeCard(const ItemRecord& card);
    void guideTo(std::string_view target, Callback<>::Function onTap);

    IslandRecord data_;
    std::optional<int> btntag_;
    std::optional<int> mId_;
    std::optional<int> jishu_;
    int awardid_ = 0;
    ItemPtr carddata_;
    /// In percent, as the figure shows it.
    double cardsadd_ = 0;
    double reward_jb_ = 0;
    bool yidao_ = false;
    Weak<Node> guide_;
};

/// Offers the five crystals of one resource.
class DigOneJingView : public BaseView {
public:
    DigOneJingView() : BaseView({.showtype = view_show_type::TOP}) {}

    struct Choice {
        Callback<int, int> sure;
        int type = 1;
    };

    void setData(Choice choice, bool guide);

protected:
    void onCloseHandler() override;

private:
    void init() override;
    void fillSlot(Node& slot, int crystal);
    void choose(int crystal);
    void offerGuild();

    Choice choice_;
    Weak<Node> guide_;
};

/// Offers the cards that are not out on an island, strongest first.
class DigOneCardView : public BaseView {
public:
    DigOneCardView() : BaseView({.showtype = view_show_type::TOP}) {}

    void setData();
    /// With `guide`, the finger points at the first row's use button.
    void setOnlyFirger(bool guide);
    const std::vector<ItemPtr>& cards() const { return cards_; }

protected:
    void onCloseHandler() override;

private:
    void init() override;
    void fillRow(Node& row, size_t index);
    void use(const ItemPtr& card);

    std::vector<ItemPtr> cards_;
    Weak<Node> guide_;
};

namespace _viewname {
inline constexpr ViewName<DigSetView> DIG_SET{"DIG_SET", "dig.DigSetView"};
inline constexpr ViewName<DigOneJingView> DIG_CHOOSE{"DIG_CHOOSE", "dig.DigOneJingView"};
inline constexpr ViewName<DigOneCardView> DIG_SET_CARD{"DIG_SET_CARD", "dig.DigOneCardView"};
}  // namespace _viewname

}  // namespace gb
