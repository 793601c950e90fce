#pragma once

#include "features/card/material.h"
#include "frame/base_view.h"

namespace gb {

/// The growth screen's first page: a card, and five slots of material to feed it.
class LevelUpPage : public Owner {
public:
    explicit LevelUpPage(Node& root);

    /// Shows a card, with empty slots.
    void setData(const ItemRecord& card);
    void playLevelUp(int levelsGained, const Callback<>& onEnd);

private:
    Node& slot(size_t index) const;
    /// What the selection is worth.
    int64_t getAllExp() const;
    /// What is missing to the next level; 0 at the top.
    int getNeedExp() const;
    /// Whether the card can take that much. A `strict` check also keeps it below the player's level.
    bool Canlv(int64_t exp, bool strict = false) const;
    /// Whether the selection leaves room below the player's level. Experience kept over from an earlier
    /// level-up never bars the first material.
    bool takesMore() const;
    /// Whether the card can gain no level now; if so, says why.
    bool islimitLV() const;

    void selectSearch(Materials selection);
    void showPreview();
    void showGains(int reachedLevel);
    void showLevelsGained(int levels);

    void openPicker();
    void autoAdd();
    void levelUp();
    void sendLevelUp() const;

    Node& root_;
    ItemRecord card_;
    Materials selection_;
    /// Auto-add has put stones to buy in the slots, and no choice of the player's has confirmed them since.
    bool tobuy_ = false;
};

/// Asks before gold is spent on the stones that the player lacks.
class SpirteLvUpAutobuyView : public BaseView {
public:
    SpirteLvUpAutobuyView() : BaseView({.showtype = view_show_type::TOP}) {}

    /// `sure` is told whether to stop asking today, and closes the dialog.
    void setData(int mId, int amount, const Callback<bool>& sure);

private:
    void init() override;
};

namespace _viewname {
inline constexpr ViewName<SpirteLvUpAutobuyView> PROMOTE_ITEM{"PROMOTE_ITEM",
                                                              "promote.SpirteLvUpAutobuyView"};
}

}  // namespace gb
