/*
 * Lets the player fill slots with material, previews the result and sends the level-up request.
 * The picker and auto-add both end in selectSearch, which stores the selection and redraws slots,
 * bars and gains from it. Sending leaves the selection in place, because playLevelUp later
 * animates those same slots. Only the next setData empties them, so it must wait until that
 * animation is over.
 */
#include "features/card/level_up_page.h"

#include "cache/player.h"
#include "cache/preferences.h"
#include "conf/item.h"
#include "conf/sys.h"
#include "features/card/card_parts.h"
#include "features/card/devour_material_view.h"
#include "features/card/growth_proxy.h"
#include "features/common/absorb.h"
#include "features/common/item_cell.h"
#include "features/common/pet_ui.h"
#include "features/common/screen.h"
#include "features/common/today_box.h"
#include "features/guide/guide_mgr.h"
#include "frame/bands.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr int stoneToBuy = EXP_STONE_ID[1];

// Each redraw calls this on the same nodes, so the old endless action is stopped first; otherwise
// they would pile up.
void blink(Node& node) {
    node.stopAllActions();
    node.run(act::forever(act::sequence({act::fadeIn(0.5), act::fadeOut(0.5)})));
}

/// Enough for the five slots and one that may be there already.
Materials autoAddCandidates() {
    constexpr size_t mostCandidates = materialSlots + 1;
    Materials stones = stoneUnits(mostCandidates);
    if (!stones.empty()) {
        // Weakest stones go first, and equal experience is ordered by mId, so auto-add spends the
        // least valuable of these candidates before the others.
        std::ranges::stable_sort(
            stones, {}, [](const Material& stone) { return std::pair(stone.exp(), stone.item.mId); });
        return stones;
    }
    // With no stone in the bag, the list is five units of one stone to buy. They differ only in
    // their unit number, from 1 to 5.
    for (size_t unit = 1; unit <= materialSlots; ++unit)
        stones.push_back({{.mId = stoneToBuy}, int(unit), true});
    return stones;
}

}  // namespace

LevelUpPage::LevelUpPage(Node& root) : root_(root) {
    for (size_t i = 0; i < materialSlots; ++i) slot(i).onTap({this, [this] { openPicker(); }});
    root_.child("Button_target").onTap({this, [this] { openPicker(); }});
    root_.child("Button_auto").onTap({this, [this] { autoAdd(); }});
    root_.child("Button_upgrade").onTap({this, [this] { levelUp(); }});
}

Node& LevelUpPage::slot(size_t index) const {
    return root_.child(fmt::format("Slot_{}", index + 1));
}

// Keeps a copy of the card, so later changes in the bag show only after another call. The
// selection is reset last because its preview is worked out from the new card.
void LevelUpPage::setData(const ItemRecord& card) {
    card_ = card;
    root_.child<PetUi>("Pet").setItem(card);
    showCardName(root_.child("Name"), card);
    showCardStats(root_, ownStats(card));
    root_.child<Label>("Text_level").setNumber(cardLevel(card));
    const bool atTop = getNeedExp() == 0;
    root_.child<Button>("Button_auto").setEnabled(!atTop);
    root_.child<Button>("Button_upgrade").setEnabled(!atTop);
    selectSearch({});
}

// A material is worth its own experience plus what has already been fed into it.
int64_t LevelUpPage::getAllExp() const {
    int64_t sum = 0;
    for (const Material& material : selection_)
        sum += material.exp() + material.item.propertys.get(property_index::EXP);
    return sum;
}

int LevelUpPage::getNeedExp() const {
    const int next = cardExpAt(card_, cardLevel(card_) + 1);
    const int gathered = cardExpAt(card_, cardLevel(card_)) + card_.propertys.get(property_index::EXP);
    // A next threshold of 0 means that there is no further level. Otherwise the result is at least
    // 1, so that 0 keeps that one meaning. With thresholds 300 and 500 and 150 gathered inside the
    // level, 50 is missing; with 250 inside, the difference is -50 and 1 is returned.
    return next == 0 ? 0 : std::max(next - gathered, 1);
}

bool LevelUpPage::Canlv(int64_t exp, bool strict) const {
    if (cardLevel(card_) >= conf().Item->getCardMaxlv(card_.mId)) return false;
    // The experience matters only to the strict check. For a player of level 30, a selection that
    // brings the card to 29 passes and one that reaches 30 does not.
    return !strict || levelReachedWith(card_, exp) < cache().Player->getLevel();
}

bool LevelUpPage::takesMore() const {
    return selection_.empty() || Canlv(getAllExp(), true);
}

bool LevelUpPage::islimitLV() const {
    if (!G_CardisEqualToHero(card_)) return false;
    // Canlv(0) looks only at the card's own maximum, so it tells a card held back by the player's
    // level from one that is fully grown.
    tell(tr(Canlv(0) ? "SPRITELV_UP_DEC1" : "SPRITELV_UP_DEC3"));
    return true;
}

// Taken by value, so autoAdd can pass selection_ itself. Clearing tobuy_ here makes any new
// selection count as the player's own, unless autoAdd sets the flag again afterwards.
void LevelUpPage::selectSearch(Materials selection) {
    selection_ = std::move(selection);
    tobuy_ = false;
    const bool open = takesMore();
    for (size_t i = 0; i < materialSlots; ++i) {
        const bool filled = i < selection_.size();
        ItemCell& cell = slot(i).child<ItemCell>("Cell");
        cell.setVisible(filled);
        if (filled) cell.setItem(selection_[i].item.mId, 0, &selection_[i].item.propertys);
        slot(i).child("effofname").setVisible(!filled && open);
        // Once nothing more fits, filled slots stop reacting too; the target button still opens
        // the picker.
        slot(i).setTouchable(open);
    }
    showPreview();
}

void LevelUpPage::showPreview() {
    const int64_t selected = getAllExp();
    const int level = cardLevel(card_);
    const int inside = card_.propertys.get(property_index::EXP);
    const int span = cardExpAt(card_, level + 1) - cardExpAt(card_, level);
    // At the top the next threshold is 0, so the span is not positive; this also keeps the
    // division below from meeting a zero. With 150 inside a span of 200, the text reads 150/200
    // and the bar stands at 75.
    const bool atTop = span <= 0;
    root_.child<Label>("Text_selected").setNumber(selected);
    root_.child<Label>("Text_progress")
        .setText(atTop ? tr("CARD_TOP_LEVEL") : fmt::format("{}/{}", inside, span));
    root_.child<ProgressBar>("Bar_exp").setPercent(atTop ? 100 : 100.0 * inside / span);
    auto& preview = root_.child<ProgressBar>("Bar_preview");
    preview.setShare(selected > 0 ? double(inside + selected) : 0, span);
    blink(preview);
    // The preview stops at the player's level, however much is selected. With nothing selected it
    // is the present level, which blanks the gains.
    showGains(selected > 0 ? std::min(levelReachedWith(card_, selected), cache().Player->getLevel()) : level);
}

void LevelUpPage::showGains(int reachedLevel) {
    const int levels = reachedLevel - cardLevel(card_);
    const StatSum gain = levelGain(card_, reachedLevel);
    const std::pair<const char*, int64_t> gains[] = {{"Gain_level", levels},
                                                     {"Gain_power", gain.base_power},
                                                     {"Gain_attack", gain.base_atk},
                                                     {"Gain_hp", gain.base_hp}};
    for (const auto& [name, amount] : gains) {
        root_.child<Label>(name).setText(levels > 0 ? fmt::format("+{}", amount) : "");
        blink(root_.child(name));
    }
}

void LevelUpPage::openPicker() {
    if (islimitLV()) return;
    Materials candidates = spareCards();
    std::ranges::move(stoneUnits(), std::back_inserter(candidates));
    auto& picker = mgr().ViewMgr->showView(_viewname::DEVOUR_MATERIAL);
    picker.setSelectPetListData(selection_);
    // The chosen list replaces the whole selection, which is why the picker is first given the
    // present one.
    picker.selectSeveral(getNeedExp(), {this, [this](const Materials& chosen) { selectSearch(chosen); }});
    picker.setData(std::move(candidates));
}

void LevelUpPage::autoAdd() {
    if (islimitLV()) return;
    const Materials candidates = autoAddCandidates();
    for (const Material& candidate : candidates) {
        // Checked before each stone, so the last one added may itself carry the card past the
        // limit.
        if (selection_.size() == materialSlots || !takesMore()) break;
        if (std::ranges::find(selection_, candidate) == selection_.end()) selection_.push_back(candidate);
    }
    // Worked out before selectSearch, which clears tobuy_, and put back after it. The candidate
    // list is never empty, so front() is valid.
    const bool tobuy = tobuy_ || candidates.front().toBuy;
    selectSearch(selection_);
    tobuy_ = tobuy;
    mgr().Guide->continueGuide__({1023});
}

void LevelUpPage::levelUp() {
    using user_default_keys::GAME_SPRITE_DAY;
    // Stones that auto-add means to buy are asked about first, and their purchase is the server's to judge.
    // Once the player has chosen in the picker, the slots as they stand are the player's own choice.
    const int toBuy = int(std::ranges::count(selection_, true, &Material::toBuy));
    if (tobuy_ && toBuy > 0 && !toldToday(GAME_SPRITE_DAY)) {
        const auto sure = [this](bool stopAsking) {
            sendLevelUp();
            mgr().ViewMgr->closeView(_viewname::PROMOTE_ITEM);
            if (stopAsking) tellToday(GAME_SPRITE_DAY);
        };
        return mgr().ViewMgr->showView(_viewname::PROMOTE_ITEM).setData(stoneToBuy, toBuy, {this, sure});
    }
    if (selection_.empty()) return G_TipsOfstr(tr("PROMOTE_NOCARD"));
    // Not a strict check: a selection that passes the player's level is still sent, and only a
    // card at its own maximum is refused.
    if (!Canlv(getAllExp())) return G_TipsOfstr(tr("PROMOTE_NOCARD_DEC1"));
    sendLevelUp();
}

void LevelUpPage::sendLevelUp() const {
    CardLevelUpRequest request{.index = card_.index};
    for (const Material& material : selection_) {
        // One list holds two kinds of number: a stone goes by its mId, a card by its bag index.
        // Two units of one stone and a card at index 12 give the mId twice, then 12.
        request.packIndex.push_back(material.isStone() ? material.item.mId : material.item.index);
    }
    proxy().cardGrowth->reqLvUp(request);
}

void LevelUpPage::playLevelUp(int levelsGained, const Callback<>& onEnd) {
    std::vector<Node*> fed;
    for (size_t i = 0; i < selection_.size(); ++i) fed.push_back(&slot(i).child("Cell"));
    playAbsorb(fed, root_.child("Pet"), {this, [this, levelsGained] { showLevelsGained(levelsGained); }},
               onEnd);
}

void LevelUpPage::showLevelsGained(int levels) {
    // Feeding may add experience without completing a level; then no figure appears.
    if (levels <= 0) return;
    // Over the scene and after the burst, so that the burst does not outshine it.
    Node& figure = overScene(Band::effects).add();
    figure.setPosition(root_.child("Pet").worldBounds().center());
    figure.setScale(0);
    figure.adopt(layouts().make("SpirteLvUpView", "LevelsGained"));
    figure.child<DigitLabel>("Digits").setText(std::to_string(levels));
    // Pops up in 0.4 seconds, rises for 0.8 and removes itself, so nothing else has to clean it
    // up.
    figure.run(
        act::sequence({act::backOut(act::scaleTo(0.4, 1)), act::moveBy(0.8, {0, 65}), act::removeSelf()}));
}

void SpirteLvUpAutobuyView::init() {
    onTap("Button_cancel", [this] { closeSelfView(); });
}

void SpirteLvUpAutobuyView::setData(int mId, int amount, const Callback<bool>& sure) {
    int64_t price = 0;
    for (const ConfValue& offer : conf().Sys->getValue("card_jinjie_tuihui_exp_items").list()) {
        // The search does not stop at a match, so the last offer for the item sets the price;
        // without one it stays 0.
        if (offer.at(1).whole() == mId) price = offer.at(3).whole();
    }
    child<ItemCell>("Cell").setItem(mId);
    label("Text_name").setText(conf().Item->getName(mId));
    label("Text_amount").setNumber(amount);
    showGoldPrice(label("Text_price"), price * amount);
    // The callback is copied into the handler, which outlives this call, and the box is read at
    // the tap, not now.
    onTap("Button_sure", [this, sure] { sure(child<CheckBox>("CheckBox").selected()); });
}

}  // namespace gb
