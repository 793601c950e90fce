#include "features/card/tui_view.h"

#include "cache/equipment.h"
#include "cache/equipment_stats.h"
#include "cache/fortune.h"
#include "cache/items.h"
#include "cache/pack.h"
#include "features/card/card_parts.h"
#include "features/card/growth_proxy.h"
#include "features/common/activity_parts.h"
#include "features/common/guize_view.h"
#include "features/common/item_cell.h"
#include "features/common/pet_ui.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/equipment/equipment_proxy.h"

namespace gb {
namespace {

constexpr int cardRules = 6;
constexpr int pieceRules = 7;
constexpr size_t refundSlots = 3;

/// Null when the slot is empty.
ItemPtr liveRecord(int index) {
    return index > slot_range::wornEquipment ? cache().Equipment->isKey(index)
                                             : cache().Pack->getItemByIndex(index);
}

void showStat(Label& label, std::string_view key, int64_t value) {
    label.setVisible(value > 0);
    label.setText(tr(key, value));
}

}  // namespace

void TuiView::init() {
    proxy().Equipment->reborn.connect(
        this, [this](const PieceRebirthReply& reply) { onSeverCallBack(reply.index, reply.moneyJb); });
    onTap("Button_rules", [this] { showRules(isCard() ? cardRules : pieceRules); });
    onTap("Button_once", [this] { rebirthOnce(); });
    onTap("Button_all", [this] { rebirthAll(); });
}

bool TuiView::isCard() const {
    return itemRowOf(data_.mId).type == pack_type::SPRITE;
}

bool TuiView::isComposed() const {
    return data_.propertys.get(item_property::composeCount) > 0 && !compose_.kinds.empty();
}

const GeneInfo* TuiView::gene() const {
    const GeneList* genes = isCard() ? cache().Pack->genesOf(data_.index) : nullptr;
    return genes ? geneToRebirth(*genes) : nullptr;
}

void TuiView::setData(const ItemRecord& record, bool isGene) {
    data_ = record;
    isGene_ = isGene;
    compose_ = {};
    show();
    if (!isCard()) return;
    if (canCompose(record)) proxy().cardGrowth->send_104011(record.index);
    if (std::exchange(firstEnter_, false)) proxy().Gene->reqDetailed(record.index);
}

void TuiView::on_504011(int index, const DevourCounts& counts) {
    if (index != data_.index) return;
    compose_ = counts;
    show();
}

void TuiView::GeneServerCallBack(const ItemDetail& detail) {
    if (detail.index != data_.index || detail.mId != data_.mId) return;
    // What its genes were and are worth is in its figures, which the record shown must follow.
    ItemRecord record = data_;
    record.amount = detail.amount;
    record.propertys = vector2table(detail.propertys);
    setData(record, isGene_);
}

void TuiView::show() {
    const Preview preview = isCard() ? cardPreview() : piecePreview();
    const bool losesCard = isComposed() && !gene();
    const ItemRecord& after = preview.after.value_or(data_);
    const DevourCounts afterCounts = losesCard ? compose_.with(compose_.kinds.back().id, -1) : compose_;
    // A card shows its own figures, as on its detail page, and the step back moves them by what its growth
    // gave, which no percentage raised. What a gene in force adds is raised again by the card's other
    // bonuses, which the server alone works out, so its step back promises no figures.
    showSide(child("Left"), data_, compose_, isCard() ? ownStats(data_) : tableStats(data_, compose_));
    showSide(child("Right"), after, afterCounts,
             !isCard() ? tableStats(after, afterCounts)
             : gene() && gene()->isVaild
                 ? StatSum{}
                 : ownStatsMoved(data_, unraisedStats(data_, compose_), unraisedStats(after, afterCounts)));
    child("Right").setVisible(preview.after.has_value());
    child("Image_arrow").setVisible(preview.after.has_value());
    label("Text_about").setText(tr(preview.textKey));
    child("Button_all").setVisible(!preview.after || preview.after->mId == data_.mId);

    auto& refunds = child<RewardRow>("Refunds");
    refunds.setRewards(std::span(preview.refund).first(std::min(preview.refund.size(), refundSlots)));
    for (const GeneCost& cost : gene() ? geneRefund(genePrefix(), *gene(), false) : std::vector<GeneCost>{}) {
        showGeneCost(refunds.addReward(cost.mId, 0), cost, cost.amount);
    }
    child("Returns").setVisible(gene() || !preview.refund.empty());
}

StatSum TuiView::tableStats(const ItemRecord& record, const DevourCounts& counts) const {
    return !isCard()      ? G_getEquipPro(record)
           : isComposed() ? G_getCardPro_compose(record, counts)
                          : G_getCardPro(record);
}

void TuiView::showSide(Node& side, const ItemRecord& record, const DevourCounts& counts,
                       const StatSum& stats) const {
    side.child("Pet").setVisible(isCard());
    side.child("Piece").setVisible(!isCard());
    isCard() ? side.child<PetUi>("Pet").setItem(record) : side.child<ItemCell>("Cell").setItem(record.mId);
    showCardName(
        side, record,
        isComposed() ? std::optional(tr("RES_PPP_10") + std::to_string(counts.total())) : std::nullopt);
    side.child<Stars>("Stars").setCount(qualityOf(record.mId));
    side.child<Label>("Text_level")
        .setText(isCard() ? tr("TUIHUA_DENGJI", cardLevel(record))
                          : tr("TUIHUA_QIANGHUA", strengthenLevel(record)));
    showStat(side.child<Label>("Text_attack"), "TUIHUA_GONGJI", stats.base_atk);
    showStat(side.child<Label>("Text_hp"), "TUIHUA_SHENGMING", stats.base_hp);
}

TuiView::Preview TuiView::cardPreview() const {
    if (gene()) return {data_, {}, "TUIHUA_GENE"};
    if (isComposed()) return {data_, composeRefund(data_.mId, compose_, false), "TUIHUA_DEC2"};
    const ItemRecord after = rebornCard(data_, false);
    switch (nextRebirthStep(data_)) {
        case RebirthStep::evolution: return {after, cardRefund(data_, after), "TUIHUA_DEC2"};
        case RebirthStep::breakthrough: return {after, cardRefund(data_, after), "TUIHUA_DEC4"};
        case RebirthStep::ultimate: return {after, {}, "TUIHUA_ULTIMATE"};
        case RebirthStep::level: return {after, cardRefund(data_, after), "TUIHUA_DEC5"};
        default: return {};
    }
}

TuiView::Preview TuiView::piecePreview() const {
    Preview preview;
    if (refineLevel(data_) > 0) {
        preview = {
            pieceAt(data_, strengthenLevel(data_), refineLevel(data_) - 1), {{data_.mId, 1}}, "TUIHUA_DEC3"};
        addGoldRefund(preview.refund, refinePrice(*preview.after));
    } else if (strengthenLevel(data_) > 0) {
        const ItemPtr live = liveRecord(data_.index);
        preview = {pieceAt(data_, 0, 0), {}, "TUIHUA_DEC1"};
        addGoldRefund(preview.refund, (live ? *live : data_).propertys.get(item_property::strengthenGold));
    }
    return preview;
}

bool TuiView::requireGrowth() const {
    const bool hasGrown = isCard() ? nextRebirthStep(data_) != RebirthStep::nothing : isRaisedPiece(data_);
    if (!hasGrown) G_TipsOfstr(tr(isCard() ? "TUIHUA_CARD" : "TUIHUA_EQUIP"));
    return hasGrown;
}

int TuiView::fullPrice() const {
    if (!isCard()) return refineLevel(data_) + (strengthenLevel(data_) > 0);
    return isComposed() ? compose_.total() : fullRebirthPrice(data_);
}

void TuiView::rebirthOnce() {
    if (gene() || (requireGrowth() && G_BuyAnything(money_type::diamonds, 1))) send(false);
}

void TuiView::rebirthAll() {
    if (gene()) return confirm(gene()->level, "TUIHUA_DEC6", "GENE_STRING_TUIHUA");
    if (requireGrowth() && G_BuyAnything(money_type::diamonds, fullPrice())) {
        confirm(fullPrice(), isCard() ? "TUIHUA_DEC6" : "TUIHUA_DEC7", "TUIHUA_DEC8");
    }
}

void TuiView::confirm(int price, std::string_view textKey, std::string_view noteKey) {
    showTips({.richtext = {{tr("GUILD_DEC24")},
                           {.image = "image.ZS"},
                           {fmt::format("{}{}\n{}", price, tr(textKey), tr(noteKey))}},
              .sure = bind([this] { send(true); }),
              .cancel = Callback<>{},
              .title = true});
}

void TuiView::send(bool all) {
    all_ = all;
    if (gene()) {
        goodList_ = geneRefund(genePrefix(), *gene(), all);
        proxy().Gene->send_104014({all, data_.index});
    } else if (isComposed()) {
        proxy().cardGrowth->send_104010({all, data_.index});
    } else {
        isCard() ? proxy().cardGrowth->resTuihua(data_.index, all)
                 : proxy().Equipment->reqTuihua(data_.index, all);
    }
}

void TuiView::onSeverCallBack(int index, int moneyJb) {
    const ItemPtr after = liveRecord(index);
    if (!after || index != data_.index) return;
    if (isCard()) return showResult(*after, cardRefund(data_, *after));
    std::vector<Reward> refund;
    addRefund(refund, data_.mId, refineLevel(data_) - refineLevel(*after));
    addGoldRefund(refund, moneyJb);
    showResult(*after, refund);
}

void TuiView::onSeverCallBack1(int index) {
    const ItemPtr after = liveRecord(index);
    if (after && index == data_.index) showResult(*after, composeRefund(data_.mId, compose_, all_));
}

void TuiView::showResult(const ItemRecord& after, const std::vector<Reward>& refund) {
    if (!refund.empty()) showClaimedRewards(refund, {.countInName = true, .unlessOpen = true});
    setData(after, isGene_);
}

void TuiView::showGoods() {
    std::vector<RewardEntry> goods;
    for (const GeneCost& cost : std::exchange(goodList_, {})) {
        RewardEntry& entry = goods.emplace_back(cost.mId, cost.amount);
        entry.isGene = true;
        entry.jinjie = cost.jinjie;
        entry.jinhua = cost.jinhua;
    }
    if (!goods.empty()) showClaimedRewards(goods, {.countInName = true, .closeCaption = tr("HSUI_DESC12")});
}

}  // namespace gb
