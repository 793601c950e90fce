/*
 * Runs the strengthening and refining of worn pieces, on two pages over one selected wear index.
 * The buttons check the costs and send a request; the new record arrives through severCallBack or
 * JLseverCallBack, which play an animation before the panels change. Meanwhile the result waits in
 * willdata_, and updateEquipmentListData puts it into allEquipmentList_ and redraws. Whatever
 * interrupts the animation must go through cutShort, which stores the waiting result at once.
 * refresh draws the current page from the list, not from the cache.
 */
#include "features/equipment/strengthen_view.h"

#include "cache/equipment.h"
#include "cache/equipment_stats.h"
#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/item.h"
#include "features/common/absorb.h"
#include "features/common/card_display.h"
#include "features/common/item_cell.h"
#include "features/common/piece_display.h"
#include "features/common/screen.h"
#include "features/equipment/equipment_list_view.h"
#include "features/equipment/equipment_proxy.h"
#include "features/navigation/navigation.h"
#include "frame/effect_mgr.h"
#include "frame/sound_mgr.h"
#include "frame/toast.h"
#include "frame/widgets/scoll_layer.h"

namespace gb {
namespace {

using namespace property_index;

constexpr int hammerEffect = 404804;
// Divides the durations of a replay step: the 0.8 second pause lasts about 0.18 seconds in an
// automatic run.
constexpr double automaticSpeed = 4.5;
constexpr int largestPicturedGain = 3;

PropertyMap totalsOf(const ItemRecord& piece) {
    const StatSum sum = G_getEquipPro(piece);
    return {{POWER, int(sum.base_power)}, {ATK, int(sum.base_atk)}, {MAX_HP, int(sum.base_hp)}};
}

void showTotals(Node& column, const ItemRecord& piece, std::string_view sign = {}) {
    const PropertyMap totals = totalsOf(piece);
    showStatLines(column.child("Stats"), mainStatsOf(totals), totals, sign);
}

// The price turns red only when the coins fall short of it; an exact match stays white.
void showPrice(Label& label, int price) {
    label.setNumber(price);
    label.setTextColor(cache().Fortune->getJb() < price ? Color{255, 0, 0} : colors::white);
}

ItemRecord atLevel(const ItemRecord& piece, int level) {
    return pieceAt(piece, level, refineLevel(piece));
}

// This cap depends on the player's level, unlike getMaxQhLv, which goes by the item alone.
int capOf(const ItemRecord& piece) {
    return strengthenCap(piece, cache().Player->getLevel());
}

/// A point of `node`, in shares of its size, as a position within `space`.
Vec2 pointOf(const Node& node, Vec2 shares, const Node& space) {
    return space.toLocal(node.toWorld({node.size().width * shares.x, node.size().height * shares.y}));
}

}  // namespace

void openStrengthening(const ItemRecord& piece, StrengthenView::Page page) {
    StrengthenView& view = mgr().ViewMgr->showView(_viewname::EQUIPMENT_QH);
    // The piece is set before the page is chosen, because switching pages draws whatever shown()
    // finds.
    view.setData(piece);
    view.setShowPageView(page);
}

void StrengthenView::init() {
    getCacheEquipment();
    tabs_.addButtons(child("Tabs"));
    tabs_.setBtnCallBack([this](int page, bool) { return switchPage(page); });
    onTap("Button_left", [this] { browse(-1); });
    onTap("Button_right", [this] { browse(1); });
    child<ScollLayer>("Swipe").setMoveLeftCalllBack(bind([this] { browse(-1); }));
    child<ScollLayer>("Swipe").setMoveRightCalllBack(bind([this] { browse(1); }));
    onTap("Button_once", [this] { strengthen(StrengthenRequest::once); });
    onTap("Button_auto", [this] { strengthen(StrengthenRequest::automatic); });
    onTap("Button_material", [this] { chooseMaterial(); });
    onTap("Button_refine", [this] { refine(); });
    onTap("Button_rebirth", [this] {
        if (const ItemPtr piece = shown()) openRebirth(*piece);
    });
}

// Cutting short comes first: it may write a waiting result into the old list, and doing so after
// the reload would put that record over a newer one. Pieces that cannot grow are dropped, so
// browsing passes them by. The caller has to redraw.
void StrengthenView::getCacheEquipment() {
    cutShort();
    allEquipmentList_ = wornEquipment();
    for (auto& [seat, pieces] : allEquipmentList_)
        std::erase_if(pieces, [](const auto& worn) { return !canGrow(*worn.second); });
}

// Gives null if the seat or the part is missing, which also happens when the worn piece cannot
// grow.
ItemPtr StrengthenView::shown() const {
    const auto seat = allEquipmentList_.find(seatOfWearIndex(index_));
    return seat == allEquipmentList_.end() ? nullptr : itemAt(seat->second, slotOfWearIndex(index_));
}

void StrengthenView::store(const ItemPtr& piece) {
    allEquipmentList_[seatOfWearIndex(piece->index)][slotOfWearIndex(piece->index)] = piece;
}

void StrengthenView::updateEquipmentListData(const ItemPtr& piece) {
    store(piece);
    // Only the same record ends the waiting, so an update of another piece does not discard a
    // result whose animation is still running.
    if (willdata_ == piece) willdata_ = nullptr;
    if (piece->index != index_) return;
    locked_ = false;
    refresh();
}

// The sound belongs to this call; switchPage, which the tabs also use, plays none.
void StrengthenView::setShowPageView(int page) {
    tabs_.initClick(page);
    if (page == strengthenPage) mgr().Sound->playViewQianghua();
}

// Returns false if the page is refused. Below the opening level the strengthening page is selected
// and drawn instead; the inner call cannot recurse further, as only the refining page is tested.
bool StrengthenView::switchPage(int page) {
    cutShort();
    if (page == refinePage && cache().Player->getLevel() < refiningOpenLevel) {
        G_TipsOfstr(tr("LV20OPEN"));
        tabs_.setSelectButton(strengthenPage);
        switchPage(strengthenPage);
        return false;
    }
    page_ = page;
    for (const char* name : {"Stage_strengthen", "Panel_strengthen"})
        child(name).setVisible(page == strengthenPage);
    for (const char* name : {"Stage_refine", "Panel_refine"}) child(name).setVisible(page == refinePage);
    sprite("Image_scene").setImage(assetAt("image.BG", page));
    shown() ? refresh() : G_TipsOfstr(tr("EQUIPMENT_LOWER3JL"));
    return true;
}

void StrengthenView::browse(int direction) {
    // The waiting result must be in the list before a neighbour is looked up there. The refresh
    // below runs even without a neighbour, since an interrupted replay may have left an
    // intermediate level on display.
    cutShort();
    if (const ItemPtr piece = wornBeside(allEquipmentList_, index_, direction)) index_ = piece->index;
    refresh();
}

void StrengthenView::refresh() {
    const ItemPtr piece = shown();
    if (!piece) return;
    child("Button_rebirth").setVisible(isRaisedPiece(*piece));
    showItemName(label("Text_name"), *piece);
    page_ == strengthenPage ? showStrengthening(*piece) : showRefining(*piece);
}

// Strengthening.

void StrengthenView::showCurrent(const ItemRecord& piece) {
    Node& column = child("Panel_strengthen/Current");
    child<ItemCell>("Cell_piece").setRecord(piece);
    showLevel(column, strengthenLevel(piece), capOf(piece), strengthenLevel(piece) >= capOf(piece));
    showTotals(column, piece);
}

void StrengthenView::showStrengthening(const ItemRecord& piece) {
    showCurrent(piece);
    const int next = strengthenLevel(piece) + 1;
    const int top = conf().Item->getMaxQhLv(piece.mId);
    Node& column = child("Panel_strengthen/Next");
    // At level 40 with a cap of 40 and an item maximum of 100, the column shows 41, still out of
    // reach. At level 100 with cap and maximum both 100, it shows 100 and not 101, and the totals
    // are those of the piece itself.
    showLevel(column, next >= top ? std::min(next, capOf(piece)) : next, capOf(piece));
    showTotals(column, next <= top ? atLevel(piece, next) : piece);
    showPrice(label("Panel_strengthen/Text_price"), strengthenPrice(piece));
}

void StrengthenView::strengthen(StrengthenRequest::Flag flag) {
    mgr().Sound->playQianghua();
    const ItemPtr piece = shown();
    // locked_ is set when an automatic reply arrives, not when the request is sent, and holds
    // until its replay ends or is cut short.
    if (locked_ || !piece) return log::debug("自动强化中");
    // Coins are tested before the cap, so a player short of coins gets that tip even at the
    // highest level.
    if (cache().Fortune->getJb() < strengthenPrice(*piece)) return G_TipsOfstr(tr("NO_ENOUGH_JB"));
    if (strengthenLevel(*piece) >= capOf(*piece)) return G_TipsOfstr(tr("EQUIPMENT_MAXLV"));
    proxy().Equipment->reqQhEquipment(piece->index, flag);
}

void StrengthenView::severCallBack(const StrengthenReply& reply, bool automatic) {
    const ItemPtr result = cache().Equipment->isKey(reply.index);
    if (!result) return;
    // These steps would overtake an earlier reply's, which would then end by showing its older record.
    if (reply.index == index_ && (automatic || reply.ups.empty())) cutShort();
    // Without steps to show, or with another piece or page in view, the record is stored directly
    // and no replay starts.
    if (reply.index != index_ || page_ != strengthenPage || reply.ups.empty())
        return updateEquipmentListData(result);

    // From here until the replay ends the list still has the old record; cutShort relies on
    // willdata_ to bring in the new one.
    willdata_ = result;
    locked_ = automatic;
    if (!automatic && !hitEffect_) hitEffect_ = &mgr().effect->playOn(child("Cell_piece"), hammerEffect);
    Replay replay{.speed = automatic ? automaticSpeed : 1, .result = result};
    int64_t level = reply.lvl;
    // The reply gives the final level, so the starting one is found by taking the gains away:
    // level 10 after gains of 1, 3 and 2 began at 4. The result below is held at 0 or above.
    for (const auto& [step, gain] : reply.ups) {
        replay.gains.push_back(gain);
        level -= gain;
    }
    replay.piece = atLevel(*result, int(std::max<int64_t>(level, 0)));
    playStep(std::move(replay));
}

// Plays one gain and starts the next from its own ending. With gains of 1, 3 and 2 from level 4,
// the panel moves to 5 and then 8; the last sign leads straight to the summary, which therefore
// counts from 8 to 10.
void StrengthenView::playStep(Replay replay) {
    const int gain = replay.gains[replay.played++];
    const double speed = replay.speed;
    Node& sign = child("Show").adopt(layout().make("Step"));
    // Gains above 3 share the picture for 3, and anything below 1 uses the picture for 1.
    sign.child<Sprite>("Image_gain")
        .setImage(assetAt("font.EQUIPQH", std::clamp(gain, 1, largestPicturedGain)));
    sign.setPosition(pointOf(child("Cell_piece"), {0, 1.1}, child("Show")));
    // The replay is captured by value because this call has returned by the time the action fires,
    // and the lambda is mutable so that it can move its copy on to the next level.
    const auto advance = [this, replay, gain]() mutable {
        if (replay.played == replay.gains.size()) return playSummary(replay);
        replay.piece = atLevel(replay.piece, strengthenLevel(replay.piece) + gain);
        showCurrent(replay.piece);
        playStep(replay);
    };
    // One step takes 1.05 seconds at normal speed and about 0.23 in an automatic run.
    sign.run(act::sequence({act::scaleTo(0.15 / speed, 1.5), act::delay(0.8 / speed),
                            act::scaleTo(0.1 / speed, 0.1), act::call(bind(advance)), act::removeSelf()}));
}

// Compares the result with the level last reached in the replay, and hides each line that has no
// gain.
void StrengthenView::playSummary(const Replay& replay) {
    child<ItemCell>("Cell_piece").setRecord(*replay.result);
    const StatSum before = G_getEquipPro(replay.piece);
    const StatSum after = G_getEquipPro(*replay.result);
    const std::pair<const char*, int64_t> gains[] = {
        {"Level", strengthenLevel(*replay.result) - strengthenLevel(replay.piece)},
        {"Attack", after.base_atk - before.base_atk},
        {"Hp", after.base_hp - before.base_hp}};
    Node& show = child("Show");
    Node& summary = show.adopt(layout().make("Summary"));
    for (const auto& [line, gain] : gains) {
        summary.child(line).setVisible(gain > 0);
        summary.child(line).child<Label>("Text_gain").setText(fmt::format("+{}", gain));
    }
    summary.setPosition(pointOf(child("Cell_piece"), {1, 0.5}, show));
    // The summary flies to the middle of the level label, converted into the space of Show because
    // that is its parent.
    const Vec2 target = pointOf(child("Panel_strengthen/Current/Text_level"), {0.5, 0.5}, show);
    const auto finish = [this, replay] {
        pulseValues(replay.speed);
        updateEquipmentListData(replay.result);
    };
    // These times are not divided by the speed: the summary takes 0.7 seconds in both modes, and
    // only the pulse afterwards is quicker.
    summary.run(act::sequence({act::scaleTo(0.15, 1), act::delay(0.25), act::scaleTo(0.05, 1.1),
                               act::parallel({act::moveTo(0.25, target), act::scaleTo(0.25, 0.8)}),
                               act::call(bind(finish)), act::removeSelf()}));
}

void StrengthenView::pulseValues(double speed) {
    const Action pulse = act::sequence({act::scaleTo(0.1 / speed, 2.5), act::scaleTo(0.2 / speed, 1)});
    Node& column = child("Panel_strengthen/Current");
    for (const char* name : {"Text_level", "Text_cap"}) column.child(name).run(pulse);
    for (Node* line : column.child("Stats").children()) line->child("Text_value").run(pulse);
}

// Ends a running replay without losing its outcome: the signs are removed, the lock is lifted and
// the waiting record goes into the list. Nothing is redrawn, so callers refresh where needed. With
// nothing waiting the list stays untouched.
void StrengthenView::cutShort() {
    locked_ = false;
    child("Show").removeAllChildren();
    if (willdata_) store(std::exchange(willdata_, nullptr));
}

// Refining.

void StrengthenView::showRefining(const ItemRecord& piece) {
    const int rank = refineLevel(piece);
    const int top = conf().Item->getMaxJhLv(piece.mId);
    const bool finished = rank >= top;
    // The rank is held at the top: a piece at 5 of 5 has itself as the next state. Next and End
    // both draw that state, and the visibility set below decides which one is seen.
    const ItemRecord next = pieceAt(piece, strengthenLevel(piece), std::min(rank + 1, top));
    Node& panel = child("Panel_refine");
    for (const auto& [column, state] : {std::pair("Current", &piece), {"Next", &next}, {"End", &next}}) {
        showLevel(panel.child(column), refineLevel(*state), top);
        showTotals(panel.child(column), *state, "+");
    }
    for (const char* name : {"Columns", "Actions"}) panel.child(name).setVisible(!finished);
    panel.child("End").setVisible(finished);
    child("Material").setVisible(!finished);
    showPrice(panel.child<Label>("Text_price"), refinePrice(piece));
    child<ItemCell>("Cell_target").setRecord(next);

    const ItemList spares = refineMaterials(conf().Item->getItemPart(piece.mId));
    // The first unraised spare of the same quality is proposed. Since this runs on each redraw of
    // the page, a material chosen by hand lasts only until the next refresh.
    const auto fitting = std::ranges::find_if(spares, [&piece](const ItemPtr& spare) {
        return itemQualityOf(spare->mId) == itemQualityOf(piece.mId) && !isRaisedPiece(*spare);
    });
    updateLiftFrame(fitting == spares.end() ? nullptr : *fitting);
}

// Null means that no material is chosen, and the cell then shows the picture for adding one. The
// selection list also reports its choice here.
void StrengthenView::updateLiftFrame(ItemPtr material) {
    material_ = std::move(material);
    auto& cell = child<ItemCell>("Cell_material");
    material_ ? cell.setRecord(*material_) : cell.setPicture("icon.add", 1, tr("EQUIPMENT_DEC17"));
}

void StrengthenView::chooseMaterial() {
    const ItemPtr piece = shown();
    if (!piece) return;
    // The current material goes along so that the list can disable its button. Raised spares are
    // not filtered out here; the list offers their rebirth when one is tapped.
    mgr()
        .ViewMgr->showView(_viewname::SELECT_EQUIPMENT)
        .setData(refineMaterials(conf().Item->getItemPart(piece->mId)), itemQualityOf(piece->mId), material_);
}

void StrengthenView::refine() {
    const ItemPtr piece = shown();
    if (!piece) return;
    if (cache().Fortune->getJb() < refinePrice(*piece)) return G_TipsMoveUpStr(tr("EQUIPMENT_NO_GOLD"));
    if (!material_) return G_TipsOfstr(tr("PROMOTE_NOCARD"));
    // A raised material leads to the offer of a rebirth, and no refining request is sent.
    if (isRaisedPiece(*material_)) return offerRebirth(*material_, false);
    mgr().Sound->playQianghua();
    proxy().Equipment->reqJhEquipment(piece->index, material_->index);
}

void StrengthenView::JLseverCallBack(const ItemPtr& piece) {
    if (piece->index != index_ || page_ != refinePage) return updateEquipmentListData(piece);
    // The record waits here during the animation, so that leaving the page or browsing still
    // stores it through cutShort.
    willdata_ = piece;
    mgr().Sound->playQianghua();
    playAbsorb(std::array{&child("Cell_material")}, child("Cell_target"), {},
               bind([this, piece] { updateEquipmentListData(piece); }));
}

}  // namespace gb
