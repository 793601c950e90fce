#pragma once

#include "cache/card_rebirth.h"
#include "frame/base_view.h"

namespace gb {

/// Rebirth: takes back the growth of a card or a piece of equipment, and shows what comes back.
/// A card gives up its genes first, then what it has composed, then the rest.
class TuiView : public BaseView {
public:
    TuiView() : BaseView({.showtype = view_show_type::UI, .showHead = true}) {}

    /// `isGene` tells that the gene screen has opened it.
    void setData(const ItemRecord& record, bool isGene = false);

    void on_504011(int index, const DevourCounts& counts);
    void GeneServerCallBack(const ItemDetail& detail);
    /// After the rebirth of a card, or of a piece with the gold that it paid back.
    void onSeverCallBack(int index, int moneyJb = 0);
    /// After a rebirth of composing.
    void onSeverCallBack1(int index);
    /// After a rebirth of genes.
    void showGoods();

private:
    /// The record one step back, and what that returns.
    struct Preview {
        std::optional<ItemRecord> after;
        std::vector<Reward> refund;
        const char* textKey = "TUIHUA_NOTHING";
    };

    void init() override;
    bool isCard() const;
    bool isComposed() const;
    /// Null when no gene is above level 0.
    const GeneInfo* gene() const;
    int genePrefix() const { return itemRowOf(data_.mId).gene_pre.value_or(0); }

    void show();
    void showSide(Node& side, const ItemRecord& record, const DevourCounts& counts,
                  const StatSum& stats) const;
    /// What the tables make the record worth.
    StatSum tableStats(const ItemRecord& record, const DevourCounts& counts) const;
    Preview cardPreview() const;
    Preview piecePreview() const;

    void rebirthOnce();
    void rebirthAll();
    int fullPrice() const;
    /// Whether there is anything to take back; if not, says so.
    bool requireGrowth() const;
    void confirm(int price, std::string_view textKey, std::string_view noteKey);
    void send(bool all);
    void showResult(const ItemRecord& after, const std::vector<Reward>& refund);

    ItemRecord data_;
    DevourCounts compose_;
    bool isGene_ = false;
    bool firstEnter_ = true;
    /// Whether the last request was for all steps.
    bool all_ = false;
    /// The refund of the gene rebirth that is under way.
    std::vector<GeneCost> goodList_;
};

namespace _viewname {
inline constexpr ViewName<TuiView> TUIVIEW{"TUIVIEW", "formation.TuiView"};
}

}  // namespace gb
