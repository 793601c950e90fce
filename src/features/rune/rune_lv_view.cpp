/*
 * Lets the player choose bag runes for a worn rune, previews the gain and sends the feeding. feed_
 * holds the target and the choice, and each change to either ends in setSelectList, which redraws
 * the places, the totals and the preview. RuneDevourListView edits its own copy and hands the
 * choice back through the same method. A reply's new level and experience are shown only after the
 * feeding effect has played.
 */
#include "features/rune/rune_lv_view.h"

#include "cache/fortune.h"
#include "cache/rune_stats.h"
#include "conf/rune/rune.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/rune/rune_parts.h"
#include "features/rune/rune_proxy.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr int feedingEffect = 404805;
constexpr int feedingClip = 1;

Action blinking(double seconds) {
    return act::forever(act::sequence({act::fadeIn(seconds), act::fadeOut(seconds)}));
}

}  // namespace

void RunelvView::init() {
    const Callback<> choose = bind([this] {
        // When more experience would be of no use, the list stays shut and checkmax tells the
        // player why.
        if (feed_.checkmax()) mgr().ViewMgr->showView(_viewname::RUNE_LIST_TUNSHI).setData(feed_);
    });
    child("Target/Cell").onTap(choose);
    for (Node* place : child("Places").children()) place->onTap(choose);
    bindRuneSteps(*this, {this, [this](int direction) {
                              if (const ItemPtr rune = neighbourRune(feed_.target.index, direction))
                                  showRune(*rune);
                          }});
    onTap("Button_auto", [this] {
        feed_.autoFill();
        // autoFill has already changed the choice in place; this call redraws the screen. The
        // parameter is taken by value, so passing feed_.select to a method that assigns to it does
        // no harm.
        setSelectList(feed_.select);
    });
    onTap("Button_feed", [this] { levelUp(); });

    child("Bar_preview").run(blinking(0.3));
    child("Text_levels").run(blinking(0.5));
    for (Node* figure : child("Figures").children()) figure->child("Text_gain").run(blinking(0.5));
}

void RunelvView::setSelectIndex(int index) {
    if (const ItemPtr rune = wornRune(index)) showRune(*rune);
}

void RunelvView::showRune(const ItemRecord& rune) {
    // The target is recalculated at its own level, so that the preview compares two records made
    // by the same calculation.
    feed_.target = G_CalculateRunePro(rune, levelOfRune(rune));
    fillRune(child("Target"), rune);
    label("Text_level").setNumber(levelOfRune(rune));
    // The choice was made for the previous target or has just been fed, so it starts empty again;
    // this also draws the rest of the screen.
    setSelectList({});
}

void RunelvView::setSelectList(ItemList runes) {
    feed_.select = std::move(runes);
    for (size_t i = 0; Node * place : child("Places").children()) {
        // i moves on only when a place is filled: with 3 runes chosen, the first 3 places show
        // them and the others are cleared and show the plus.
        const ItemPtr rune = i < feed_.select.size() ? feed_.select[i++] : nullptr;
        auto& cell = place->child<ItemCell>("Cell");
        rune ? cell.setRecord(*rune) : cell.clear();
        place->child("Image_plus").setVisible(!rune);
    }
    label("Text_total").setNumber(feed_.addexp());
    label("Text_gold").setNumber(goldToFeed(feed_.addexp()));
    showPreview();
}

void RunelvView::showPreview() {
    const ItemRecord& rune = feed_.target;
    const RuneLevelRow* next = feed_.nextLevel();
    const int held = rune.propertys.get(runeExperience);
    // At the highest level there is no next row to measure against, so 1 of 1 draws a full bar.
    child<ProgressBar>("Bar_experience").setShare(next ? held : 1, next ? next->need_exp : 1);
    child<ProgressBar>("Bar_preview").setShare(double(held + feed_.addexp()), next ? next->need_exp : 0);
    label("Text_experience")
        .setText(next ? fmt::format("{}/{}", held, next->need_exp) : tr("RUNE_TOP_LEVEL"));

    const ItemRecord raised = G_CalculateRunePro(rune, G_CanUptolv(rune, feed_.addexp()));
    // A rise from level 5 to 7 shows +2 and the raised figures beside the present ones. With no
    // level gained, the text is emptied and the figures get no second record.
    const int levels = levelOfRune(raised) - levelOfRune(rune);
    label("Text_levels").setText(levels > 0 ? fmt::format("+{}", levels) : "");
    fillRuneFigures(child("Figures"), rune, levels > 0 ? &raised : nullptr);
}

void RunelvView::levelUp() {
    if (feed_.select.empty()) return G_TipsOfstr(tr("DEC_NEW_21"));
    if (!feed_.nextLevel()) return G_TipsOfstr(tr("DEC_NEW_22"));
    // One fed rune of higher quality than the target is enough to ask first. autoFill doesn't pick
    // such runes, but the list lets the player choose them.
    const bool feedsABetterOne = std::ranges::any_of(feed_.select, [this](const ItemPtr& rune) {
        return qualityOf(rune->mId) > qualityOf(feed_.target.mId);
    });
    feedsABetterOne ? ask(tr("DUI_DEC_67"), bind([this] { send(); })) : send();
}

void RunelvView::send() {
    // The gold is checked after the question, just before sending, and a refusal sends nothing and
    // keeps the choice.
    if (!G_BuyAnything(money_type::gold, goldToFeed(feed_.addexp()))) return;
    // The target's index leads the list and the fed runes follow: target 3 fed with 11 and 12
    // gives 3, 11, 12.
    RuneFeedRequest request{{feed_.target.index}};
    for (const ItemPtr& rune : feed_.select) request.items.push_back(rune->index);
    proxy().Rune->send120203(request);
}

void RunelvView::setServerCallBack(const RuneFeedReply& reply) {
    // Blocker stays visible until the effect's callback. The callback applies the reply to
    // whatever feed_.target is by then, so the target must not change in between.
    child("Blocker").setVisible(true);
    mgr().effect->playOn(child("Target/Cell"), feedingEffect, feedingClip, EffectRequest::defaultDepth,
                         bind([this, reply] {
                             child("Blocker").setVisible(false);
                             ItemRecord rune = feed_.target;
                             // The gain is worked out before the new level is written to the
                             // record: from 4 to 6 floats a 2, and an unchanged level floats
                             // nothing.
                             if (reply.lev > levelOfRune(rune)) floatGain(reply.lev - levelOfRune(rune));
                             rune.propertys[item_property::runeLevel] = reply.lev;
                             rune.propertys[runeExperience] = reply.extExp;
                             showRune(rune);
                         }));
}

void RunelvView::floatGain(int levels) {
    Node& gain = child("Target/Cell").adopt(layout().make("Gain"));
    gain.child<DigitLabel>("Digits").setText(std::to_string(levels));
    gain.setScale(0.8f);
    // The label removes itself at the end, so repeated feedings don't pile labels up on the cell.
    gain.run(act::sequence({act::scaleTo(0.4, 1), act::moveBy(0.8, {0, 65}), act::removeSelf()}));
}

void RuneDevourListView::init() {
    onTap("Button_sure", [this] {
        // If the rune screen is no longer open the choice is dropped, but this window closes all
        // the same.
        if (auto* screen = mgr().ViewMgr->get(_viewname::RUNE_LV)) screen->setSelectList(feed_.select);
        onCloseSelfView();
    });
}

void RuneDevourListView::setData(RuneFeed feed) {
    feed_ = std::move(feed);
    label("Text_gained").setNumber(feed_.addexp());
    // Shows at least 1, even where next_need gives 0.
    label("Text_needed").setNumber(std::max(feed_.next_need(), 1));
    const ItemList runes = runesToFeed();
    child<TableView>("List").show(runes.size(),
                                  {this, [this, runes](Node& row, size_t i) { fillRow(row, runes[i]); }});
}

void RuneDevourListView::fillRow(Node& row, const ItemPtr& rune) {
    fillRune(row, *rune);
    row.child<Label>("Text_worth").setNumber(G_ExpofRune(*rune));
    auto& box = row.child<CheckBox>("Check");
    box.setSelected(feed_.has(*rune));
    // The box's new value is ignored: check goes by the choice itself, and its reload sets the
    // tick again, so a refused rune doesn't stay ticked.
    box.onChange({this, [this, rune](bool) { check(rune); }});
    row.onTap(bind([this, rune] { check(rune); }));
}

void RuneDevourListView::check(const ItemPtr& rune) {
    // Tested first, so that a rune can still be taken out when the choice is full or already
    // reaches the highest level.
    if (feed_.has(*rune)) {
        std::erase_if(feed_.select, [&](const ItemPtr& chosen) { return chosen->index == rune->index; });
    } else if (feed_.isFull()) {
        G_TipsOfstr(tr("DEC_NEW_23"));
    } else if (feed_.checkmax()) {
        feed_.select.push_back(rune);
    }
    label("Text_gained").setNumber(feed_.addexp());
    child<TableView>("List").reload();
}

}  // namespace gb
