/*
 * Runs the workshop's three pages on one set of nodes. A tab tap leads to setData, which rebuilds
 * the candidate stocks, redresses the shared buttons and empties the slots. When composing or
 * casting, the chosen records go into slots_, where the first one binds the rest; for a star-down
 * the single record goes into usedata_ and the slots merely show its yield. The main button checks
 * the choice and sends a request through the compose proxy, whose replies come back through
 * updateData or lowCallBack and draw the page afresh.
 */
#include "features/compose/compose_view.h"

#include "cache/card_stats.h"
#include "cache/fortune.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "cache/red_points.h"
#include "conf/card.h"
#include "features/common/guize_view.h"
#include "features/common/item_cell.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/compose/compose_proxy.h"
#include "features/compose/compse_choose_view.h"
#include "features/navigation/item_details.h"
#include "features/navigation/navigation.h"
#include "frame/effect_mgr.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

using pack_type::EQUIPMENT, pack_type::SPRITE;

constexpr int workEffect = 404805;
constexpr int resultClip = 1;
constexpr int composeRules = 1;
constexpr int starDownRules = 11;
/// Casting uses three of the five slots, of which the lower two rise to make a triangle.
constexpr std::array<size_t, 3> castingSlots{0, 2, 4};
constexpr float castingRise = 36;
/// Composing asks first from this quality on.
constexpr int preciousQuality = 5;

struct PageLook {
    const char* sign;
    const char* buttonCaption;
};
// Indexed by page_ − 1, so the order must follow the Page enum: composePage is 1 and takes entry
// 0.
constexpr PageLook pageLooks[] = {{"font.COMPOSE_HE", "btn.COMPOSE_HE"},
                                  {"font.COMPOSE_JIANG", "btn.COMPOSE_JIANG"},
                                  {"font.COMPOSE_RON", "btn.COMPOSE_RON"}};

int kindOf(const ItemRecord& item) {
    return itemRowOf(item.mId).type.value_or(0);
}

int keyOf(const ItemRecord& item) {
    return workshopKey(kindOf(item), itemQualityOf(item.mId));
}

/// All qualities in ascending order, or one.
ItemList listOf(const ItemsByQuality& groups, std::optional<int> only) {
    ItemList list;
    for (const auto& [quality, items] : groups) {
        if (!only || quality == only) list.insert(list.end(), items.begin(), items.end());
    }
    return list;
}

std::string composeQuestion(const ItemRecord& item) {
    const bool best = itemQualityOf(item.mId) > preciousQuality;
    if (kindOf(item) == SPRITE) return best ? tr("COMPOSE_DEC7") : tr("COMPOSE_DEC6");
    return best ? tr("COMPOSE_DEC5") : tr("COMPOSE_DEC4");
}

}  // namespace

void ComposeView::init() {
    for (size_t slot = 0; slot < slots_.size(); ++slot)
        slotCell(slot).onTap(bind([this, slot] { tapSlot(slot); }));
    onTap("Cell_middle", [this] { tapMiddle(); });
    onTap("Button_cards", [this] { page_ == castingPage ? autoFillCrystals() : autoFill(SPRITE); });
    onTap("Button_equipment", [this] { autoFill(EQUIPMENT); });
    onTap("Button_rules", [this] { showRules(page_ == composePage ? composeRules : starDownRules); });
    onTap("Button_compose", [this] {
        page_ == composePage ? compose() : page_ == starDownPage ? starDown() : cast();
    });
    tabs_.addButtons(child("Tabs"));
    tabs_.setBtnCallBack([this](int page, bool) {
        setData(page);
        return true;
    });
    // Must come after the callback is set: the simulated tap runs setData, which fills the stocks
    // and draws the first page.
    pagebtninit(composePage);
}

void ComposeView::onCloseSelfView() {
    G_mainView();
}

ItemCell& ComposeView::slotCell(size_t slot) const {
    return child<ItemCell>(fmt::format("Slot_{}", slot + 1));
}

// Drops the gaps but keeps the slot order, so a position in this list is not a slot index: with
// slots 1 and 4 filled, their records are entries 0 and 1.
ItemList ComposeView::placed() const {
    ItemList items(slots_.begin(), slots_.end());
    std::erase(items, nullptr);
    return items;
}

ItemPtr ComposeView::lead() const {
    const ItemList items = placed();
    return items.empty() ? nullptr : items.front();
}

void ComposeView::setData(int page) {
    // Worked out before page_ changes, from the difference between the two pages: +36 on entering
    // the casting page, −36 on leaving it and 0 on redrawing it, so repeated calls do not shift
    // the outer slots further. Slot index 2 stays put.
    const float rise = castingRise * float((page == castingPage) - (page_ == castingPage));
    for (const size_t slot : {castingSlots.front(), castingSlots.back()})
        slotCell(slot).setPosition(slotCell(slot).position() + Vec2{0, rise});
    page_ = page;
    for (const int kind : {SPRITE, EQUIPMENT}) {
        // The whole Stock is replaced, which also empties autoGroups and puts cursor back to 0.
        // Only the composing page refills autoGroups, so on the other pages both dots are switched
        // off.
        Stock& stock =
            stocks_[kind] = {workshopCandidates(kind, page == starDownPage ? mayStarDown : mayCompose)};
        if (page == composePage) stock.autoGroups = searchAutoGroups(stock.candidates);
    }
    showPageParts();
    clearSlots();
}

void ComposeView::showPageParts() {
    for (size_t slot = 0; slot < slots_.size(); ++slot)
        slotCell(slot).setVisible(page_ != castingPage || std::ranges::count(castingSlots, slot) > 0);
    Button& cards = button("Button_cards");
    cards.setVisible(page_ != starDownPage);
    cards.setTitle(page_ == castingPage ? tr("COMPOSE_DEC19") : tr("COMPOSE_DEC18"));
    GUIButton(cards).setNumber(dotIf(!stocks_[SPRITE].autoGroups.empty()));
    child("Button_equipment").setVisible(page_ == composePage);
    GUIButton(child("Button_equipment")).setNumber(dotIf(!stocks_[EQUIPMENT].autoGroups.empty()));
    child("Button_rules").setVisible(page_ != castingPage);
    child("Text_starDown").setVisible(page_ == starDownPage);
    sprite("Image_sign").setImage(pageLooks[page_ - 1].sign);
    sprite("Image_action").setImage(pageLooks[page_ - 1].buttonCaption);
}

void ComposeView::clearSlots() {
    slots_ = {};
    usedata_ = nullptr;
    const bool fromMiddle = page_ == starDownPage;
    for (size_t slot = 0; slot < slots_.size(); ++slot)
        slotCell(slot).setPicture(fromMiddle ? "icon.unknown" : "icon.add", 1);
    child<ItemCell>("Cell_middle").setPicture(fromMiddle ? "icon.add" : "icon.unknown", 1);
    child("Cost").setVisible(false);
    label("Text_hint").setVisible(page_ != composePage);
    label("Text_hint").setText(fromMiddle ? tr("DEC_ERR_72") : tr("DEC_ERR_86"));
}

void ComposeView::showCost(std::string_view icon, int cost) {
    child("Text_hint").setVisible(false);
    child("Cost").setVisible(true);
    sprite("Cost/Image_currency").setImage(icon);
    label("Text_cost").setNumber(cost);
}

// Filling the slots.

void ComposeView::tapSlot(size_t slot) {
    if (page_ != starDownPage) {
        gid_ = slot;
        openCandidates();
    } else if (const int mId = slotCell(slot).itemId()) {
        G_openItem(mId);
    }
}

void ComposeView::tapMiddle() {
    if (page_ == starDownPage) return openCandidates();
    if (const int mId = child<ItemCell>("Cell_middle").itemId()) G_openItem(mId);
}

void ComposeView::openCandidates() {
    // On the star-down page slots_ stays empty, so first is null and both kinds are offered in all
    // qualities. When composing, a first record narrows the offer to its own kind and quality; the
    // other kind's list stays absent, which hides its tab.
    const ItemPtr first = lead();
    CompseChooseView::Offer offer{.placed = usedata_ ? ItemList{usedata_} : placed()};
    if (page_ == castingPage) {
        offer.crystals = castableCrystals();
        std::erase_if(*offer.crystals,
                      [&first](const ItemPtr& stack) { return first && stack->mId != first->mId; });
    } else {
        std::optional<int> quality;
        if (first) quality = itemQualityOf(first->mId);
        if (!first || kindOf(*first) == SPRITE) offer.cards = listOf(stocks_[SPRITE].candidates, quality);
        if (!first || kindOf(*first) == EQUIPMENT)
            offer.equipment = listOf(stocks_[EQUIPMENT].candidates, quality);
    }
    mgr().ViewMgr->showView(_viewname::COMPOSELIST).setData(std::move(offer));
}

void ComposeView::chooseCallback(const ItemPtr& item) {
    page_ == starDownPage ? previewStarDown(item) : filldata(gid_, item);
}

void ComposeView::filldata(size_t slot, const ItemPtr& item) {
    slots_[slot] = item;
    slotCell(slot).setItem(item->mId);
    child<ItemCell>("Cell_middle").setPicture("icon.unknown", 1);
    // A casting row, found by item id, goes before the cost by kind and quality; with neither, 0
    // is shown. Each placed item overwrites the figure instead of adding to it.
    const CastingRow* casting = conf().Compose->castingOf(item->mId);
    showCost("image.GOLD", casting ? casting->money_gold : conf().Card->getCost(keyOf(*item)).value_or(0));
}

void ComposeView::previewStarDown(const ItemPtr& item) {
    const StarDownRow* row = conf().Compose->findStarDown(keyOf(*item));
    // Without a row or a yield nothing changes: an earlier choice stays in usedata_ and on screen.
    if (!row || row->items.empty()) return;
    usedata_ = item;
    child<ItemCell>("Cell_middle").setItem(item->mId);
    for (size_t slot = 0; slot < slots_.size(); ++slot) slotCell(slot).setItem(row->items.front().id);
    showCost("image.ZS", row->money_zs);
}

void ComposeView::autoFill(int kind) {
    if (lead() && kindOf(*lead()) != kind) clearSlots();
    Stock& stock = stocks_[kind];
    if (stock.autoGroups.empty())
        return G_TipsOfstr(kind == SPRITE ? tr("COMPOSE_DEC2") : tr("COMPOSE_DEC1"));
    // A full set makes room for the next group, whereas a partly filled one is completed in its
    // lead's quality.
    if (placed().size() == slots_.size()) clearSlots();
    if (!lead()) {
        // Steps to the next higher quality and wraps round at the end: with groups 2, 3 and 5 and
        // cursor 3 it finds 5, and the next full round starts again at 2. The check for empty
        // groups above is what allows begin() to be read.
        const auto next = stock.autoGroups.upper_bound(stock.cursor);
        stock.cursor = (next == stock.autoGroups.end() ? stock.autoGroups.begin() : next)->first;
    }
    for (const ItemPtr& item : listOf(stock.autoGroups, lead() ? itemQualityOf(lead()->mId) : stock.cursor)) {
        // Searched anew for each item, as filldata has just taken a slot. A record that already
        // lies in a slot is skipped, and so is everything left over once all five are full.
        const auto free = std::ranges::find(slots_, nullptr);
        if (free != slots_.end() && std::ranges::count(slots_, item) == 0)
            filldata(size_t(free - slots_.begin()), item);
    }
}

void ComposeView::autoFillCrystals() {
    ItemList stacks = castableCrystals();
    // One stack has to fill all three casting slots, so a stack of 2 drops out and a stack of 3
    // just suffices. Of those left, the one with the lowest item id is put into each slot.
    std::erase_if(stacks, [first = lead()](const ItemPtr& stack) {
        return stack->amount < std::ssize(castingSlots) || (first && stack->mId != first->mId);
    });
    if (stacks.empty()) return G_TipsOfstr(tr("COMPOSE_DEC20"));
    for (const size_t slot : castingSlots) filldata(slot, std::ranges::min(stacks, {}, &ItemRecord::mId));
}

// Requests and results.

void ComposeView::compose() {
    if (placed().size() < slots_.size()) return G_TipsOfstr(tr("COMPOSE_DEC3"));
    ComposeRequest request;
    for (const ItemPtr& item : slots_) request.indexs.push_back(item->index);
    // Holds its own copy of the request, so what is sent is what lay in the slots at the tap, even
    // if they change while the question is open.
    const auto send = [request] {
        proxy().compose->Composesend(request);
        mgr().Sound->playQianghua();
    };
    itemQualityOf(lead()->mId) >= preciousQuality ? ask(composeQuestion(*lead()), bind(send)) : send();
}

void ComposeView::starDown() {
    if (!usedata_) return G_TipsOfstr(tr("PROMOTE_NOCARD"));
    if (cache().Player->getVip() < starDownVipLevel && globals().g_ios_state != 0)
        return ask(tr("DEC_ERR_29"), bind([] { G_GoReCharge(); }));
    const int price = conf().Compose->getItemUse(keyOf(*usedata_)).value_or(0);
    ask({{tr("GUILD_DEC24")}, {.image = "image.ZS"}, {fmt::format("{},{}", price, tr("DEC_ERR_30"))}},
        bind([price, index = usedata_->index] {
            // Price and bag index were fixed when the question opened. G_BuyAnything is called
            // only on confirmation, and false from it keeps the request back.
            if (G_BuyAnything(money_type::diamonds, price)) proxy().compose->send108006({index});
        }));
}

void ComposeView::cast() {
    // The size test comes first because lead() is null with nothing placed. Too few crystals and a
    // crystal without a casting row both end as null and share one tip.
    const CastingRow* row =
        placed().size() < castingSlots.size() ? nullptr : conf().Compose->castingOf(lead()->mId);
    if (!row) return G_TipsOfstr(tr("PROMOTE_NOCARD"));
    if (row->money_gold > cache().Fortune->getJb()) return G_TipsOfstr(tr("COMPOSE_DEC21"));
    proxy().compose->send_108007({.compoundId = row->id, .itemIds = {lead()->mId}});
}

void ComposeView::updateData(int index) {
    // The records are dropped at once, while the cells keep their pictures until the effect has
    // run: an immediate second tap on the cast button finds nothing placed and sends nothing.
    if (page_ == castingPage) slots_ = {};
    const auto reveal = [this, product = cache().Pack->getItemByIndex(index)] {
        if (page_ == starDownPage) tabs_.setSelectButton(composePage);
        // Has to run before the middle cell is set, since setData ends in clearSlots, which would
        // wipe the product again. A player who has meanwhile switched to star-down is taken to the
        // composing page.
        setData(page_ == castingPage ? castingPage : composePage);
        if (!product) return;
        child<ItemCell>("Cell_middle").setItem(product->mId);
        showClaimedRewards({RewardEntry(product->mId, 1, product->propertys)});
    };
    mgr().effect->playOn(child("Cell_middle"), workEffect, resultClip, EffectRequest::defaultDepth,
                         bind(reveal));
}

void ComposeView::lowCallBack(const std::vector<RewardInfo>& awards) {
    tabs_.setSelectButton(starDownPage);
    // Also clears usedata_, so the item just broken down cannot be sent again.
    setData(starDownPage);
    showClaimedRewards(awards, {.countInName = true, .unlessOpen = true});
}

}  // namespace gb
