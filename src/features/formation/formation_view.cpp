/*
 * Drives the lineup screen from a snapshot of battle cards, worn equipment and runes that setData
 * takes from the caches. Two numberings run through it: a seat is a place in the formation, while
 * a page is a position, from 1, in the gapless BattleData_; pageOf and selectedSeat convert
 * between them. Head taps, page turns, jumps and refreshes end in selectCallBack, which stores the
 * selection first and then redraws what depends on it. The leader is a mode laid over that
 * selection by next_role. Gene marks arrive later, by server reply, and are kept by card index.
 */
#include "features/formation/formation_view.h"

#include "cache/card_stats.h"
#include "cache/genes.h"
#include "cache/items.h"
#include "cache/lineup.h"
#include "cache/player.h"
#include "cache/red_points.h"
#include "cache/rune.h"
#include "conf/fruit/fruit.h"
#include "features/card/growth_proxy.h"
#include "features/card/pet_detail_view.h"
#include "features/common/card_display.h"
#include "features/common/materials_proxy.h"
#include "features/common/screen.h"
#include "features/common/unlocks.h"
#include "features/equipment/equipment_proxy.h"
#include "features/formation/battle_list_view.h"
#include "features/formation/card_friend.h"
#include "features/formation/card_proxy.h"
#include "features/formation/change_formation_view.h"
#include "features/formation/frames.h"
#include "features/formation/lineup_display.h"
#include "features/fruit/fruit_page_view.h"
#include "features/fruit/fruit_proxy.h"
#include "features/guide/guide_mgr.h"
#include "features/leader/inheriting_view.h"
#include "features/leader/role_xl_main.h"
#include "features/rune/rune_proxy.h"
#include "features/science/science_core_proxy.h"
#include "frame/bone_load_mgr.h"
#include "frame/pages.h"

namespace gb {
namespace {

constexpr int scienceLevel = 40;
constexpr int inheritingLevel = 45;
constexpr int titleGlowClip = 1;

void giveSeatToAnother(const ItemRecord& card) {
    mgr().ViewMgr->showView(_viewname::BATTLE_LIST).setData(seatOf(card), LineupOp::replace);
}

void takeOffSeat(const ItemRecord& card) {
    proxy().card->takeOff(card);
    mgr().Guide->continueGuide__({1010});
}

}  // namespace

void FormationView::init() {
    followChanges();
    bindSeats();
    bindButtons();

    const bool isGirl = cache().Player->getRoleSex() == 2;
    sprite("Panel_clone_0/Image_head").setImage(assetAt("icon.FORMAT_SEX", isGirl ? 2 : 1));
    sprite("Image_leader")
        .setImage(cache().Player->getRoleSex() == 1 ? "image.ROLE_BOY" : "image.ROLE_GRILS");
    child("Button_r").setVisible(globals().g_ios_state != 0);
    for (const int effect : {suitGlow, 404808, 404835}) mgr().BoneLoad->preload(effect);
    setData();
}

// A changed piece is patched into the snapshot, while a changed rune rebuilds everything and
// selects the rune's seat. Both end in selectCallBack, so they also leave the leader mode.
void FormationView::followChanges() {
    proxy().Equipment->raised.connect(this, [this](const ItemPtr& piece) { updateEquipment(piece); });
    proxy().Rune->changed.connect(this, [this](int seat) { setData(seat); });
    proxy().cardGrowth->reborn.connect(this, [this](int) { refreshGene(); });
    proxy().Fruit->composed.connect(this, [this] { setFruitRedpoint(); });
    proxy().Gene->detailed.connect(this,
                                   [this](const ItemDetailReply& reply) { getServerGeneAwaken(reply); });
}

void FormationView::bindSeats() {
    for (int seat = 1; seat <= seatCount; ++seat)
        BattleHead(*this, seat).setCallBack(bind([this, seat] { headTapped(seat); }));
    for (int part = 1; part <= partCount; ++part) {
        EquipmentFrame(*this, part).setCallBack(bind([this, part] { equipmentTapped(part); }));
        RuneFrame(*this, part).setCallBack(bind([this, part] { runeTapped(part); }));
    }
    // The page view counts from 0 and headpos_ from 1. With headpos_ at 3, a turn reported for
    // page 2 is the page already selected and is ignored; without that test a scroll started by
    // selectCallBack could select again. Turns are also ignored while the leader is shown.
    child<PageView>("PageView").onPageTurn({this, [this](size_t page) {
                                                if (!showsLeader_ && int(page) + 1 != headpos_)
                                                    selectCallBack(int(page) + 1);
                                            }});
    onTap("Panel_clone_0", [this] { next_role(); });
}

void FormationView::bindButtons() {
    onTap("Button_l", [this] { mgr().ViewMgr->showView(_viewname::CHANGE_FORMATION).setData(BattleData_); });
    onTap("Button_r", [] { mgr().ViewMgr->showView(_viewname::CRADFRIEND).setData(); });
    onTap("Button_z", [this] { changeTapped(); });
    onTap("Button_f", [this] { CallbtnFuben(); });
    onTap("Button_y", [this] { oneKeyTapped(); });
    onTap("Button_2_0", [] {
        if (requireLevel(scienceLevel)) proxy().ScienceCore->send_127001();
    });
    onTap("Button_2_0_0", [] {
        if (requireLevel(inheritingLevel)) mgr().ViewMgr->showView(_viewname::INHERITING);
    });
    // The fruit page is opened by seat, not by page number, and only when a card is selected.
    onTap("Button_2", [this] {
        if (!showdata_) return;
        proxy().Materials->reqMaterialInfo();
        mgr().ViewMgr->showView(_viewname::FRUIT_COMPOSE_PAGE).setFidx(selectedSeat());
    });
}

// All three snapshots are renewed before anything is drawn, because the pages, the heads and
// selectCallBack read them.
void FormationView::setData(int seat) {
    BattleData_ = battleCards();
    equipment_ = wornEquipment();
    runes_ = cache().Rune->getUseinfoVec();

    const auto fillPage = [this](Node& page, size_t index) {
        showCardPage(page, *BattleData_[index]);
        page.onTap(bind([this] { openDetails(); }));
    };
    child<PageView>("PageView").show(BattleData_.size(), {this, fillPage});
    for (int head = 1; head <= seatCount; ++head) {
        const ItemPtr* card = entryAt(BattleData_, pageOf(head));
        BattleHead(*this, head).setData(card ? *card : nullptr);
    }
    // A seat without a card keeps the current page, and the first selection falls on page 1. If
    // page 5 was selected and four cards remain, the minimum gives 4; with no cards it gives 0,
    // which selects nothing.
    const int page = pageOf(seat) ? pageOf(seat) : std::max(headpos_, 1);
    selectCallBack(std::min(page, int(BattleData_.size())));
}

// Still names the card's seat while the leader is shown, because next_role leaves showdata_ alone.
int FormationView::selectedSeat() const {
    return showdata_ ? seatOf(*showdata_) : 0;
}

// With cards in seats 1, 3 and 4, seat 3 is on page 2 and seat 2 gives 0.
int FormationView::pageOf(int seat) const {
    const auto found =
        std::ranges::find(BattleData_, seat, [](const ItemPtr& card) { return seatOf(*card); });
    return found == BattleData_.end() ? 0 : int(found - BattleData_.begin()) + 1;
}

// The three fields are set before the redraw since the calls below read them. A page without an
// entry leaves showdata_ null, and the summary is then cleared instead of filled. headpos_ must be
// set before the scroll at the end, so that the page turn handler sees no change.
void FormationView::selectCallBack(int page) {
    const ItemPtr* card = entryAt(BattleData_, page);
    showsLeader_ = false;
    headpos_ = page;
    showdata_ = card ? *card : nullptr;

    setFwEq();
    fillFrames();
    setRedPoint();
    setFruitRedpoint();
    updateGeneMark();
    if (!showdata_) return clearCardSummary(*this);

    // Partners count towards the lit bonds too, so they join a copy of the battle cards;
    // BattleData_ itself must keep only cards that have a page.
    ItemList team = BattleData_;
    std::ranges::copy(partnerCards(), std::back_inserter(team));
    showCardSummary(*this, *showdata_, kindsTakenBy(team));
    setLoopingEffect(child("CardTitle"), true, suitGlow, titleGlowClip);
    child<PageView>("PageView").scrollToPage(page - 1);
}

void FormationView::headTapped(int seat) {
    if (const int page = pageOf(seat)) return selectCallBack(page);
    mgr().ViewMgr->showView(_viewname::BATTLE_LIST).setData(seat, LineupOp::putInSeat);
    mgr().Guide->continueGuide__({1009});
}

void FormationView::jumpBack(int seat) {
    if (const int page = pageOf(seat)) selectCallBack(page);
}

// The detail view gets the same list in the same order, so headpos_ is valid there as well. The
// place actions are bound to the manager since they use nothing of this view.
void FormationView::openDetails() {
    if (!showdata_) return;
    PetDetailView& detail = mgr().ViewMgr->showView(_viewname::PETDETAIL);
    detail.setData(BattleData_);
    detail.setPlaceActions({{&mgr(), giveSeatToAnother}, {&mgr(), takeOffSeat}});
    detail.selectUpdate(headpos_);
    mgr().Guide->continueGuide__({1021});
}

void FormationView::nextStep() {
    selectCallBack(1);
    openDetails();
}

// One button serves both modes: it replaces the selected card, or opens the leader's screen once
// the player's level reaches rolelv. On leaving that screen next_role runs again and redraws the
// leader's level.
void FormationView::changeTapped() {
    if (!showsLeader_) {
        if (showdata_)
            mgr().ViewMgr->showView(_viewname::BATTLE_LIST).setData(selectedSeat(), LineupOp::replace);
    } else if (cache().Player->getLevel() >= res::kai::rolelv) {
        mgr().ViewMgr->showView(_viewname::ROLX_XL_MAIM).setLeaving(bind([this] { next_role(); }));
    } else {
        G_TipsOfstr(tr("ROLE_GONGHUI_1", res::kai::rolelv));
    }
}

// headpos_ and showdata_ stay as they are, so the card can be selected again later. The flag must
// be set before setFwEq, which reads it.
void FormationView::next_role() {
    showsLeader_ = true;
    setFwEq();
    clearCardSummary(*this, "???");
    label("LeaderTitle/Text_level").setText(tr("LINEUP_LEVEL", cache().Player->getLevel()));
    label("LeaderTitle/Text_name").setText(cache().Player->getName());
}

void FormationView::setFruitRedpoint() {
    const bool waits = showdata_ && G_getRedPointAtIdx(cache().Player->getFruitRedpoint(), selectedSeat());
    GUIButton(child("Button_2")).setNumber(dotIf(waits));
    cache().Player->topRedPointsChanged();
}

// The emplace succeeds once for each card index, so a card is asked about on its first selection
// and not on later ones. The false it stores keeps the mark hidden until the reply comes. An
// absent gene_pre compares as not greater than 0.
void FormationView::updateGeneMark() {
    const bool hasGenes = showdata_ && itemRowOf(showdata_->mId).gene_pre > 0;
    if (hasGenes && geneMarks_.emplace(showdata_->index, false).second) refreshGene();
    child("Image_gene").setVisible(hasGenes && geneMarks_[showdata_->index]);
}

// Asks even when a mark is already stored; the old mark stays until the reply replaces it.
void FormationView::refreshGene() {
    if (showdata_ && itemRowOf(showdata_->mId).gene_pre > 0) proxy().Gene->reqDetailed(showdata_->index);
}

// The reply may be about a card that is no longer selected, so the result is stored under the
// reply's own index and updateGeneMark then looks up the selected one. Cards without a gene prefix
// are dropped.
void FormationView::getServerGeneAwaken(const ItemDetailReply& reply) {
    const ItemDetail& card = reply.itemInfo;
    const int prefix = itemRowOf(card.mId).gene_pre.value_or(0);
    if (prefix <= 0) return;
    geneCheckRedPoint check;
    check.getServerGeneAwaken(vector2table(card.propertys), card.geneAwakeInfo, prefix);
    geneMarks_[card.index] = check.any();
    updateGeneMark();
}

// Reopens from the bottom up: lineup, fruit page, then recipe. Nothing more opens if the lineup
// can't be had, and the recipe is left out when its id is not in the fruit table. Here fIdx is a
// seat.
void returnToFruitRecipe(const ReturnPoint& point) {
    constexpr int lineupTab = 2;
    FormationView* lineup = pages()->changeView(lineupTab, _viewname::FORMATION);
    if (!lineup) return;
    lineup->jumpBack(point.fIdx);
    mgr()
        .ViewMgr->showView(_viewname::FRUIT_COMPOSE_PAGE)
        .jumpBack(point.selectedPage, point.fIdx, point.offset);
    if (const FruitRow* hole = conf().Fruit->getItemData(point.extData.id))
        mgr()
            .ViewMgr->showView(_viewname::FRUIT_COMPOSE)
            .setData(*hole, HoleState(point.extData.state), point.fIdx);
    pages()->setOnlyPageIndex(lineupTab);
}

}  // namespace gb
