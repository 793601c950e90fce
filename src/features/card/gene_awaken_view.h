#pragma once

#include "conf/item_record.h"
#include "frame/base_view.h"
#include "message/item_detail.h"

namespace gb {

struct GeneLevelRow;

/// Activates and upgrades the eight gene slots of one card.
class GeneAwakenView : public BaseView {
public:
    GeneAwakenView() : BaseView({.showtype = view_show_type::TOP, .ShowAll = true}) {}

    void setData(const ItemRecord& card);
    void updateSecond(const ItemDetail& detail);
    /// The genes of another fielded card, which a condition asks about.
    void updateTaskinfo(int cardId, const GeneList& genes);
    void jihuoSuccess();
    void shenjiSuccess();

private:
    void init() override;
    int keyAt(int slot, int level) const;
    const GeneLevelRow* rowAt(int slot, int level) const;
    /// -1 for a slot that is not activated, or not offered yet.
    int levelOf(int slot) const;
    bool inForce(int slot) const;
    int initialSlot() const;

    void select(int slot);
    void showHead();
    void showSlot(int slot);
    void showRedPoints();
    void showEffects();
    void showConditions();
    void showCosts();
    void upgrade();

    ItemRecord card_;
    GeneList genes_;
    int clickIndex_ = 1;
};

namespace _viewname {
inline constexpr ViewName<GeneAwakenView> GENEAEAK{"GENEAEAK", "promote.GeneAwakenView"};
}

}  // namespace gb
