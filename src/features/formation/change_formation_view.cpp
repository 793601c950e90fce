/*
 * Shows the lineup on a grid and lets the player rearrange it by dragging. setData rebuilds the
 * places from a list of cards, and init routes touches on the board through drag to drop. A drop
 * on another place slides the two figures across each other at once and sends a move. cards_ isn't
 * changed by that: the proxy calls setData again when the reply comes, which puts every figure
 * where the cached lineup says.
 */
#include "features/formation/change_formation_view.h"

#include "cache/card_stats.h"
#include "cache/items.h"
#include "cache/lineup.h"
#include "cache/player.h"
#include "conf/item.h"
#include "features/common/card_display.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/formation/battle_list_view.h"
#include "features/formation/card_proxy.h"
#include "features/formation/lineup_display.h"

namespace gb {
namespace {

constexpr int emptyPlaceHint = 404808;
constexpr double slideSeconds = 0.05;

// The area shrunk to half its width and height about its centre: 100 x 80 at the origin becomes 50
// x 40 at (25, 20).
Rect middleHalf(const Rect& area) {
    const Size half = area.size * 0.5f;
    return {area.center() - half.center(), half};
}

}  // namespace

void ChangeFormationView::init() {
    for (int place = 1; place <= seatCount; ++place) {
        widget(place).child("Button_add").onTap(bind([place] {
            mgr().ViewMgr->showView(_viewname::BATTLE_LIST).setData(place, LineupOp::putAtPlace);
        }));
        // The figures are siblings under one node and not children of their places, so their z
        // orders compare across the grid and a dragged one can lie above the rest. figure() finds
        // them by these names.
        child("Figures").adopt(layout().make("Figure")).setName(fmt::format("Figure_{}", place));
    }
    child("Board").onTouch({this, [this](const Touch& touch) { drag(touch); }});
}

Node& ChangeFormationView::widget(int place) const {
    return child(fmt::format("Place_{}", place));
}

Node& ChangeFormationView::figure(int place) const {
    return child(fmt::format("Figure_{}", place));
}

void ChangeFormationView::setData(const ItemList& cards) {
    // A rebuild in the middle of a drag abandons it: the touches that follow find no dragged
    // figure and are ignored.
    dragged_ = 0;
    cards_.clear();
    for (const ItemPtr& card : cards) {
        // Cards without a place on the grid are left out, and so don't count towards the power or
        // the open seats.
        if (placeOf(*card) >= 1 && placeOf(*card) <= seatCount) cards_[placeOf(*card)] = card;
    }
    // updateWidget reads world bounds, so the layout must be settled before it.
    settle();
    for (int place = 1; place <= seatCount; ++place) updateWidget(place, itemAt(cards_, place));
    updatePower();
}

void ChangeFormationView::updateWidget(int place, const ItemPtr& card) {
    // An empty place invites a card only while a seat is open. The check counts cards_, which is
    // why setData fills it before updating a place.
    const bool offers = !card && !isull();
    widget(place).child("Button_add").setVisible(offers);
    setLoopingEffect(widget(place), offers, emptyPlaceHint);

    Node& strip = child(fmt::format("Strip_{}", place));
    strip.setVisible(card != nullptr);
    Node& image = figure(place);
    image.setVisible(card != nullptr);
    // A slide still running would go on moving the figure after it is placed below.
    image.stopAllActions();
    image.setZOrder(place);
    image.setPosition(image.parent()->toLocal(widget(place).worldBounds().center()));
    if (!card) return;
    strip.child<Label>("Text_level").setText(tr("LINEUP_LEVEL", cardLevel(*card)));
    showItemName(strip.child<Label>("Text_name"), *card);
    showFigure(image.child("Stand"), *card, res::card::buzhen(qualityOf(card->mId)));
}

bool ChangeFormationView::isull() const {
    // With three seats open and three cards placed, the other three places stay empty and offer
    // nothing.
    return std::ssize(cards_) >= openSeatCount(cache().Player->getLevel());
}

void ChangeFormationView::updatePower() {
    int64_t power = 0;
    for (const auto& [place, card] : cards_) power += ItemConf::getPower(*card);
    label("Text_power").setNumber(power);
}

void ChangeFormationView::drag(const Touch& touch) {
    // Only a touch that begins on a shown card's figure starts a drag; all phases of another are
    // ignored by the next line.
    if (touch.phase == Touch::Phase::began) dragged_ = placeAt(touch.position);
    if (!dragged_) return;
    Node& image = figure(dragged_);
    switch (touch.phase) {
        // Resting figures have the z orders 1 to 6, so 7 lifts this one above them.
        case Touch::Phase::began: return image.setZOrder(seatCount + 1);
        case Touch::Phase::moved: return image.setPosition(image.parent()->toLocal(touch.position));
        case Touch::Phase::ended:
        // A cancelled touch is handled like a release, so the figure never stays hanging where it
        // was.
        case Touch::Phase::cancelled: return drop();
    }
}

int ChangeFormationView::placeAt(Vec2 point) const {
    for (const auto& [place, card] : cards_) {
        if (figure(place).covers(point)) return place;
    }
    return 0;
}

int ChangeFormationView::dropTarget() const {
    // The figure's box decides, not the finger: it must touch the middle half of another place. If
    // it touches several, the lowest number wins.
    const Rect box = figure(dragged_).worldBounds();
    for (int place = 1; place <= seatCount; ++place) {
        if (place != dragged_ && !middleHalf(widget(place).worldBounds()).intersection(box).empty())
            return place;
    }
    return 0;
}

void ChangeFormationView::drop() {
    // Must come before dragged_ is cleared, since dropTarget reads it.
    const int target = dropTarget();
    const int source = std::exchange(dragged_, 0);
    // Over no other place, the figure slides back to its own.
    if (!target) return slide(source, source);
    // The target may be empty; its hidden figure then moves as well. Until the next rebuild the
    // figures stand apart from the places they are named after.
    slide(source, target);
    slide(target, source);
    // source came from placeAt, which returns only keys of cards_, so at() finds it.
    proxy().card->reqBattle(*cards_.at(source), LineupOp::move, target);
}

void ChangeFormationView::slide(int figureOf, int toPlace) {
    Node& image = figure(figureOf);
    // Takes the z order of the place it goes to, which also ends the lift given by the drag.
    image.setZOrder(toPlace);
    image.run(act::moveTo(slideSeconds, image.parent()->toLocal(widget(toPlace).worldBounds().center())));
}

void ChangeFormationView::onCloseSelfView() {
    closeSelfView();
    // Emitted after the screen has closed, for the squad's other screens.
    proxy().card->gridClosed();
}

}  // namespace gb
