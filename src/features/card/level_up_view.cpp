/*
 * Steps through the fielded cards that suit the current page and hands the shown one to the
 * level-up or evolution page. The card list depends on pageindex_, so a page change sets the
 * index, reads the list again through changeData and then draws with update. After a server reply
 * the list is read at once, but drawing waits for the animation to end, since update resets the
 * page being animated. card_ is null when the list is empty.
 */
#include "features/card/level_up_view.h"

#include "cache/card_rebirth.h"
#include "cache/lineup.h"
#include "features/card/card_parts.h"
#include "features/card/evolution_show.h"
#include "features/card/sprite_7s_view.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "frame/bands.h"
#include "frame/bone_load_mgr.h"
#include "frame/sound_mgr.h"
#include "frame/widgets/scoll_layer.h"

namespace gb {
namespace {

constexpr int evolutionShowEffect = 404813;

ItemList cardsFor(int page) {
    ItemList cards = battleCards();
    std::erase_if(cards, [page](const ItemPtr& card) {
        return page == growth_page::compose ? !canCompose(*card)
                                            : itemQualityOf(card->mId) < lowestGrowingQuality;
    });
    return cards;
}

}  // namespace

bool openCardGrowth(const ItemRecord& card, int page) {
    const ItemList cards = cardsFor(page);
    // Checked before the open screen is closed, so a refusal leaves everything as it was.
    if (std::ranges::find(cards, card.index, &ItemRecord::index) == cards.end()) {
        log::debug("没有出战数据");
        return false;
    }
    mgr().ViewMgr->closeView(_viewname::PROMOTE_LV);
    SpirteLvUpView& view = mgr().ViewMgr->showView(_viewname::PROMOTE_LV);
    // The card is set before the page, because turnTo judges the compose page by the card shown
    // then.
    view.updateTargetPet(view.getNowPetIndex(card.index).value_or(1));
    view.ChoosePage(page);
    return true;
}

void SpirteLvUpView::init() {
    levelUp_.emplace(child("LevelUp"));
    petTargetUp_.emplace(child("Evolution"), bind([this] { onCloseSelfView(); }));
    onTap("Button_left", [this] { step(-1); });
    onTap("Button_right", [this] { step(1); });
    child<ScollLayer>("Swipe").setMoveLeftCalllBack(bind([this] { step(-1); }));
    child<ScollLayer>("Swipe").setMoveRightCalllBack(bind([this] { step(1); }));
    onTap("Button_rebirth", [this] { openRebirth(*card_); });
    // Tabs are added in the order of the page ids, so that a tab's number is its page.
    for (int page = growth_page::levelUp; page <= growth_page::compose; ++page) {
        tabs_.addButton(button(fmt::format("Tab_{}", page)));
    }
    tabs_.setBtnCallBack([this](int page, bool) { return turnTo(page); });
    // Needs both pages, the tabs and their callback in place, as it runs turnTo and draws at once.
    ChoosePage(growth_page::levelUp);
    mgr().BoneLoad->preload(evolutionShowEffect);
}

// False refuses the tab and leaves pageindex_ alone. The level-up page is accepted even without a
// card, so the screen can open on an empty lineup.
bool SpirteLvUpView::turnTo(int page) {
    if (page == growth_page::evolution && !card_) G_TipsForColorEnough();
    if (page != growth_page::levelUp && !card_) return false;
    if (page == growth_page::compose && !requireCompose(*card_)) return false;
    pageindex_ = page;
    changeData();
    update();
    return true;
}

std::optional<int> SpirteLvUpView::getNowPetIndex(int bagIndex) const {
    const auto found = std::ranges::find(cards_, bagIndex, &ItemRecord::index);
    return found == cards_.end() ? std::nullopt : std::optional(int(found - cards_.begin()) + 1);
}

void SpirteLvUpView::changeData() {
    cards_ = cardsFor(pageindex_);
    // Looked up by bag index, so card_ becomes the record now in the bag. A card that has left the
    // list gives way to the first one.
    const ItemPtr* card = entryAt(cards_, getNowPetIndex(card_ ? card_->index : 0).value_or(1));
    card_ = card ? *card : nullptr;
}

void SpirteLvUpView::updateTargetPet(int position) {
    const ItemPtr* card = entryAt(cards_, position);
    if (!card) return;
    card_ = *card;
    update();
}

void SpirteLvUpView::step(int by) {
    const int count = int(cards_.size());
    // Wraps at both ends; adding count keeps the sum from going negative. With 4 cards, -1 from
    // position 1 gives (0 - 1 + 4) % 4 + 1 = 4, and +1 from position 4 gives 1.
    if (card_) updateTargetPet((getNowPetIndex(card_->index).value_or(1) - 1 + by + count) % count + 1);
}

void SpirteLvUpView::update() {
    child("Stage").setVisible(card_ != nullptr);
    if (!card_) return;
    const bool levelling = pageindex_ == growth_page::levelUp;
    child("LevelUp").setVisible(levelling);
    child("Evolution").setVisible(!levelling);
    child("Button_rebirth").setVisible(nextRebirthStep(*card_) != RebirthStep::nothing);
    button("Tab_2").setTitle(tr(cardStep(*card_) >= stepsPerStage ? "PROMOTE_TU" : "PROMOTE_JIN"));
    levelling ? levelUp_->setData(*card_) : petTargetUp_->setData(*card_, pageindex_ == growth_page::compose);
}

void SpirteLvUpView::onLvUpSeverCallBack() {
    if (!card_) return;
    // Read before changeData replaces the card; going from 12 to 15 plays a gain of 3.
    const int levelBefore = cardLevel(*card_);
    changeData();
    if (card_) levelUp_->playLevelUp(cardLevel(*card_) - levelBefore, bind([this] { update(); }));
}

void SpirteLvUpView::onSeverCallBack() {
    const ItemPtr before = card_;
    changeData();
    if (!before || !card_) return;
    petTargetUp_->playEvolution(bind([this, before] {
        update();
        // The player may have stepped to another card during the animation. The show is kept for a
        // new stage on the same card, not for each step.
        if (card_->index != before->index || cardStage(*card_) <= cardStage(*before)) return;
        G_playerJingjie(*before, *card_, overScene(Band::effects),
                        {&mgr(), [] { mgr().Sound->playMainMusic(); }});
    }));
}

void SpirteLvUpView::setTifuNext(int index, const DevourCounts& counts) {
    // The answer may come after the player has changed page or card, and is then dropped.
    if (pageindex_ == growth_page::compose && card_ && card_->index == index)
        petTargetUp_->setTifuNext(counts);
}

void SpirteLvUpView::cardReborn(int index) {
    // Searched in the whole lineup, since a reborn card may no longer belong to the current page's
    // list.
    const ItemList lineup = battleCards();
    const auto reborn = std::ranges::find(lineup, index, &ItemRecord::index);
    if (reborn != lineup.end()) card_ = *reborn;
    if (pageindex_ == growth_page::compose && card_ && !canCompose(*card_)) {
        log::debug("调到别的界面");
        // Choosing the page already reads the list and draws, so the two calls below are skipped.
        return ChoosePage(growth_page::levelUp);
    }
    changeData();
    update();
}

}  // namespace gb
