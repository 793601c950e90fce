#include "features/card/pet_detail_view.h"

#include "cache/genes.h"
#include "cache/lineup.h"
#include "cache/pack.h"
#include "conf/item.h"
#include "features/card/card_parts.h"
#include "features/card/gene_awaken_view.h"
#include "features/card/growth_proxy.h"
#include "features/card/level_up_view.h"
#include "features/card/pet_detail_widget.h"
#include "features/common/item_cell.h"
#include "features/common/pet_ui.h"
#include "features/common/screen.h"
#include "features/guide/guide_mgr.h"
#include "frame/widgets/scoll_layer.h"

namespace gb {
namespace {

constexpr int previewCount = 3;

constexpr std::pair<const char*, int> figures[] = {
    {"Text_attack", property_index::ATK},
    {"Text_hp", property_index::MAX_HP},
    {"Text_defence", property_index::DEF},
    {"Text_power", property_index::POWER},
    {"Text_crit", item_property::crit},
    {"Text_critResistance", item_property::critResistance},
    {"Text_critDamage", item_property::critDamage},
    {"Text_hit", item_property::hit},
    {"Text_dodge", item_property::dodge},
    {"Text_armourBreak", item_property::armourBreak},
    {"Text_block", item_property::block},
};

/// What a card of that item is when it is new.
PropertyMap bareProperties(int mId) {
    PropertyMap properties = formProperties(mId, 0);
    properties[property_index::LV] = 1;
    const int* innate = entryAt(itemRowOf(mId).tianfu_ids, 1);
    if (const auto bonus = innate ? conf().CardGift->getProadd(*innate) : std::nullopt) {
        properties[bonus->property] += bonus->value;
    }
    return properties;
}

}  // namespace

void G_OpenCard(const ItemRecord& item, bool bare) {
    const ItemRecord card = bare ? ItemRecord{.mId = item.mId, .propertys = bareProperties(item.mId)} : item;
    // One that is open may lie under the screen that asks, and is in another mode.
    mgr().ViewMgr->closeView(_viewname::PETDETAIL);
    PetDetailView& view = mgr().ViewMgr->showView(_viewname::PETDETAIL);
    view.setData({std::make_shared<ItemRecord>(card)});
    view.setOnlySee();
    view.selectUpdate(1, bare);
}

void PetDetailView::init() {
    onTap("Button_left", [this] { page(-1); });
    onTap("Button_right", [this] { page(1); });
    child<ScollLayer>("Swipe").setMoveLeftCalllBack(bind([this] { page(-1); }));
    child<ScollLayer>("Swipe").setMoveRightCalllBack(bind([this] { page(1); }));
    onCardTap("Button_level", &PetDetailView::onLvUpCallBack);
    onCardTap("Button_evolve", &PetDetailView::onLvJingUPCallBack);
    onCardTap("Button_compose", &PetDetailView::onbtnJhbycompose);
    onCardTap("Button_gene", &PetDetailView::onGeneAwakenCallBack);
    onCardTap("Button_change", &PetDetailView::change);
    onCardTap("Button_takeOff", &PetDetailView::takeOff);
}

void PetDetailView::onCardTap(std::string_view path, void (PetDetailView::*handler)(const ItemRecord&)) {
    onTap(path, [this, handler] {
        if (shown()) (this->*handler)(ItemRecord(*shown()));
    });
}

void PetDetailView::setMode(Mode mode) {
    mode_ = mode;
    child("Growth").setVisible(false);
    child("Slot").setVisible(mode == Mode::partner);
    child("Paging").setVisible(mode != Mode::lookOnly);
    // Its buttons would send another player's bag index as one of ours.
    child("Button_gene").setVisible(mode != Mode::comparison);
}

void PetDetailView::setData(const ItemList& cards) {
    cards_.clear();
    for (const ItemPtr& card : cards) cards_.push_back(*card);
}

void PetDetailView::selectUpdate(int position, bool noRequest) {
    position_ = position;
    if (!shown()) return;
    if (!noRequest && isOwn(*shown())) proxy().Gene->reqDetailed(shown()->index);
    updatePanel();
}

void PetDetailView::page(int by) {
    const int count = int(cards_.size());
    if (count > 0) selectUpdate((position_ - 1 + by + count) % count + 1);
}

void PetDetailView::updateDataSelect() {
    if (mode_ != Mode::lineup) return;
    setData(battleCards());
    selectUpdate(std::min(position_, int(cards_.size())));
}

void PetDetailView::updateSecond(const ItemDetail& detail) {
    const auto card = std::ranges::find(cards_, detail.index, &ItemRecord::index);
    if (card == cards_.end() || !isOwn(*card)) return;
    card->propertys = vector2table(detail.propertys);
    updatePanel();
}

void PetDetailView::updatePanel() {
    if (!shown()) return;
    const ItemRecord& card = *shown();
    updatePropertyPanel(card);
    updatePet(card);
    PetDetailWidget(layout(), "Type").showRestraint(card);
    PetDetailWidget(layout(), "Skills").showSkills(card);
    PetDetailWidget(layout(), "OldTalents").showOldTalents(card);
    PetDetailWidget(layout(), "Talents").showTalents(card);
    PetDetailWidget(layout(), "ComposeTalents").showComposeTalents(card, {});
    PetDetailWidget(layout(), "Bonds").showBonds(card);
    UpdateGeneAwaken(card);
    if (isOwn(card) && canCompose(card)) proxy().cardGrowth->send_104011(card.index);
}

void PetDetailView::setTunshiData(int index, const DevourCounts& counts) {
    if (!shown() || !isOwn(*shown()) || shown()->index != index) return;
    PetDetailWidget(layout(), "ComposeTalents").showComposeTalents(*shown(), counts);
}

void PetDetailView::updatePropertyPanel(const ItemRecord& card) {
    const ItemRow& row = itemRowOf(card.mId);
    showCardName(child("Name"), card);
    sprite("Image_type").setImage(assetAt("icon.PET_TYPE", conf().Item->getICardType(card).value_or(1)));
    child<Stars>("Stars").setCount(qualityOf(card.mId));
    label("Text_level").setNumber(cardLevel(card));
    for (const auto& [name, property] : figures) label(name).setNumber(card.propertys.get(property));
    button("Button_evolve")
        .setTitle(tr(G_isNextCard(card) && G_CardisMax(card) ? "RES_RES_04" : "PET_DEC_16"));

    child("Description").setVisible(!row.word.empty());
    label("Text_word").setText(row.word.substr(0, row.word.find('\n', row.word.find('\n') + 1)));
    const int* innate = entryAt(row.tianfu_ids, 1);
    label("Text_innate").setText(innate ? conf().CardGift->getDescription(*innate) : "");
}

void PetDetailView::updatePet(const ItemRecord& card) {
    child<PetUi>("Pet").setItem(card);
    child("Forms").setVisible(cardStage(card) + 1 < conf().Item->getCardMaxjie(card.mId));
    for (int ahead = 1; ahead <= previewCount; ++ahead) {
        const int stage = cardStage(card) + ahead;
        const bool exists = stage < conf().Item->getCardMaxjie(card.mId);
        Node& preview = child(fmt::format("Form_{}", ahead));
        preview.setVisible(exists);
        if (!exists) continue;
        const ItemRecord form = cardAt(card, stage, 0);
        preview.child<PetUi>("Pet_form").setItem(form);
        preview.child<Label>("Text_form")
            .setText(fmt::format("{}\n({})", conf().Item->getName(form),
                                 conf().Item->getJieName(card.mId, stage + 1)));
    }
}

void PetDetailView::UpdateGeneAwaken(const ItemRecord& card) {
    const GeneList* genes = isOwn(card) ? cache().Pack->genesOf(card.index) : nullptr;
    PetDetailWidget(layout(), "Genes").showGenes(card, genes);
    geneCheckRedPoint check;
    if (genes) check.getServerGeneAwaken(card.propertys, *genes, itemRowOf(card.mId).gene_pre.value_or(0));
    setGeneAwakenRedPoint(check.any() ? -1 : 0);
}

void PetDetailView::setGeneAwakenRedPoint(int count) {
    GUIButton(child("Button_gene")).setNumber(count);
}

bool PetDetailView::leaveForGrowth(const ItemRecord& card, int page) {
    const bool opened = openCardGrowth(card, page);
    if (opened) closeSelfView();
    return opened;
}

void PetDetailView::nextStep(int page) {
    if (shown()) leaveForGrowth(*shown(), page <= 1 ? growth_page::levelUp : growth_page::evolution);
}

void PetDetailView::onLvUpCallBack(const ItemRecord& card) {
    if (qualityOf(card.mId) < lowestGrowingQuality) return G_TipsForColorEnough(tr("COLORTOOLOWER2"));
    if (leaveForGrowth(card, growth_page::levelUp)) mgr().Guide->continueGuide__({1022});
}

void PetDetailView::onLvJingUPCallBack(const ItemRecord& card) {
    if (qualityOf(card.mId) < lowestGrowingQuality) return G_TipsForColorEnough();
    leaveForGrowth(card, growth_page::evolution);
}

void PetDetailView::onbtnJhbycompose(const ItemRecord& card) {
    if (requireCompose(card)) leaveForGrowth(card, growth_page::compose);
}

void PetDetailView::onGeneAwakenCallBack(const ItemRecord& card) {
    if (itemRowOf(card.mId).gene_pre < 0 || card.propertys.get(item_property::geneSwitch) == 0) {
        return G_TipsOfstr(tr("STR_ERS_1000"));
    }
    mgr().ViewMgr->showView(_viewname::GENEAEAK).setData(card);
    closeSelfView();
}

void PetDetailView::change(const ItemRecord& card) {
    placeActions_.change(card);
}

void PetDetailView::takeOff(const ItemRecord& card) {
    placeActions_.takeOff(card);
    closeSelfView();
}

}  // namespace gb
