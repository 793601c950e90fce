/*
 * Draws the current chapter from the campaign cache: title, star chest, one cell per stage and the
 * stones between them. `setData` does nothing while the cache has no record of the chapter, so
 * `CopyProxy` calls it again once a reply has filled the cache. Cells are kept between calls and
 * are added or dropped at the end of the list, so a cell's index plus one is its stage's position.
 * After a battle the flow goes on from `setData` to the closing plot and then to `celebrate`.
 */
#include "features/campaign/chapter_view.h"

#include "cache/copy.h"
#include "cache/fight.h"
#include "cache/player.h"
#include "conf/campaign/copy.h"
#include "features/campaign/chapter_popups.h"
#include "features/campaign/copy_proxy.h"
#include "features/campaign/copy_view.h"
#include "features/campaign/stage_cell.h"
#include "features/common/item_cell.h"
#include "features/common/parallax.h"
#include "features/common/screen.h"
#include "features/guide/guide_mgr.h"
#include "features/navigation/navigation.h"
#include "frame/effect_mgr.h"
#include "frame/pages.h"

namespace gb {
namespace {

/// Above the last keeper's feet.
constexpr float headroom = 254;
/// From a keeper's feet to its middle.
constexpr float keeperRise = 80;
/// Below this level the newest stage is always the one in sight.
constexpr int noviceLevel = 20;
constexpr int fingerEffect = 404816;

/// Lets touches through, and takes itself and the finger away when the first one ends.
class FingerLayer : public Node {
public:
    explicit FingerLayer(Node& finger) : finger_(finger) {}

    // The finger hangs inside a stage cell, which `showStages` may remove first; the weak
    // reference then reads as empty.
    void dismiss() {
        if (finger_) finger_->removeFromParent();
        removeFromParent();
    }

private:
    Claim claim(const Touch&) override { return Claim::watch; }
    void touched(const Touch& touch) override {
        if (touch.phase == Touch::Phase::ended || touch.phase == Touch::Phase::cancelled) dismiss();
    }

    Weak<Node> finger_;
};

}  // namespace

// An id without a row, or a row without a name, gets the stock text.
std::string chapterName(int chapterId) {
    return column(conf().Copy->getChapterInfo(chapterId), &ChapterRow::name).value_or(tr("COPY_DESC6"));
}

void ChapterView::init() {
    // Stage cells ignore taps while this flag is set, so leaving it on would lock the new view's
    // stages.
    cache().Fight->isClickFight = false;
    changeBg();
    child("Chest").setVisible(false);
    child<ListView>("List").onScroll({this, [this](ScrollView::Event) { slideBackground(); }});
    onTap("Button_claim", [] { proxy().copy->reqStarChest(cache().Copy->getId()); });
}

void ChapterView::changeBg() {
    const ChapterRow* row = conf().Copy->getChapterInfo(cache().Copy->getId());
    sprite("Image_land").setImage(row ? mapPicture(row->mapid2) : "");
}

void ChapterView::setData(Occasion occasion) {
    CopyCache& copy = *cache().Copy;
    const ChapterRecord* record = copy.getData();
    if (!record) return;

    changeBg();
    label("Text_number").setText(tr("COPY_CHAPTER_NUMBER", campaign::chapterNumber(copy.getId())));
    label("Text_name").setText(chapterName(copy.getId()));
    showChest();
    showStages(record->fbInfo);
    // Must follow `showStages`, which sets the path height that the offset is worked out from.
    // Novices get position 0, the top of the path.
    scrollToStage(cache().Player->getLevel() < noviceLevel ? 0 : cache().Fight->curFightIndex);
    mgr().Guide->continueGuide__({1002, 1012, 1026, 1042, 1050, 1060});

    if (occasion == afterBattle) return checkAfterBattle();
    // Reached by a plain redraw; `afterBattle` returns above and so skips this reset.
    copy.hasFinish = false;
}

void ChapterView::showChest() {
    const CopyCache& copy = *cache().Copy;
    const campaign::Difficulty& difficulty = campaign::difficultyOf(copy.getId());
    child("Chest").setVisible(true);
    child("Tally").setVisible(true);
    label("Text_stars").setText(fmt::format("{}/{}", copy.getChapterStars(), difficulty.fullStars()));
    sprite("Image_title")
        .setImage(difficulty.id == campaign::normal.id ? "res/views/ui_res/imagefont/copy_sanshixing.png"
                                                       : "res/views/ui_res/imagefont/copy_shiwuxing.png");
    fillSlots(child<RewardRow>("Rewards"), conf().Copy->get30AwardItems(copy.getId()), chestSlots);

    // A claimed chest needs no `canClaimChest`, so the title and the disabled state are set in one
    // place and the rest is skipped.
    if (copy.get30Award()) return get30Award();
    button("Button_claim").setTitle(tr("COPY_DESC4"));
    button("Button_claim").setEnabled(copy.canClaimChest());
}

void ChapterView::get30Award() {
    button("Button_claim").setTitle(tr("COPY_DESC5"));
    button("Button_claim").setEnabled(false);
}

void ChapterView::showStages(const std::vector<StageEntry>& stages) {
    for (; cells_.size() > stages.size(); cells_.pop_back()) cells_.back()->removeFromParent();
    // Keeps one set of stones fewer than cells. Going from 10 stages to 4 leaves 4 cells and 3
    // stones; the check for empty covers a chapter cut to no cells.
    for (; !paths_.empty() && paths_.size() >= cells_.size(); paths_.pop_back())
        paths_.back()->removeFromParent();
    while (cells_.size() < stages.size()) addCell();

    // Reads and clears the flag in one step, so a later redraw doesn't repeat the flight.
    const bool hasNew = std::exchange(cache().Copy->hasNew, false);
    for (size_t i = 0; i < stages.size(); ++i) {
        cells_[i]->show(stages[i]);
        // Has to come after `show`, which stops the cell's actions and puts it straight in its
        // final place.
        if (hasNew && stages[i].start == 0) cells_[i]->flyIn();
    }
    settle();
    // Ten stages put the last keeper at 66 + 220 * 9 = 2046, so the path is 2300 high. A short
    // chapter still fills the list.
    const float height = StageCell::placeOf(int(stages.size())).y + headroom;
    child("Path").setSize({size().width, std::max(height, child("List").size().height)});
}

void ChapterView::addCell() {
    const int position = int(cells_.size()) + 1;
    cells_.push_back(&child("Path").add<StageCell>(layout(), position));
    if (position == 1) return;

    const Vec2 from = StageCell::placeOf(position - 1), to = StageCell::placeOf(position);
    Sprite& stones = child("Path").add<Sprite>("image.stage_path");
    // Behind the cells, which the stones would otherwise overlap.
    stones.setZOrder(-1);
    stones.setPosition((from + to) / 2);
    // The path turns left on the way to an odd position, such as from 2 to 3.
    stones.setFlipped(to.x < from.x);
    paths_.push_back(&stones);
}

void ChapterView::scrollToStage(int position) {
    ListView& list = child<ListView>("List");
    settle();
    // Places are measured from the bottom of the path but the offset from its top. On a path 2300
    // high, stage 5 stands at 946, so its middle is 2300 - 946 - 80 = 1274 from the top; half the
    // list's height less brings it to the centre.
    const float fromTop = child("Path").size().height - StageCell::placeOf(position).y - keeperRise;
    list.setOffset(position > 0 ? fromTop - list.size().height / 2 : 0);
    slideBackground();
}

void ChapterView::slideBackground() {
    const ListView& list = child<ListView>("List");
    // How far the lower edge of the visible part is above the path's bottom: 0 when scrolled fully
    // down.
    const float climbed = child("Path").size().height - list.size().height - list.offset();
    followClimb(child("Backdrop"), climbed);
}

// A reply for a stage of another chapter matches no cell and changes nothing.
void ChapterView::updateCopyTimes(const StageSweepReply& reply) {
    for (StageCell* cell : cells_) {
        if (cell->stageId() == reply.sId) cell->setTries(reply.maxCount);
    }
}

// The closing plot plays when the fight began on a stage without stars, which is when
// `StageCell::onStageTap` sets `isFightPlot`. `celebrate` waits for the plot's end, or runs at
// once without one.
void ChapterView::checkAfterBattle() {
    mgr().Guide->startGuide();
    const StageFightReply* battle = cache().Fight->getData<StageFightReply>();
    const StageRow* stage = battle ? conf().Copy->getFbInfo(battle->sId) : nullptr;
    if (!cache().Fight->isFightPlot || !stage || !stage->plot_end) return celebrate();
    mgr().Guide->startFightPlot({.id = *stage->plot_end, .endPlotCall = bind([this] { celebrate(); })});
}

void ChapterView::celebrate() {
    const int chapterId = cache().Copy->getId();
    // The chest goes first: the finished chapter is announced here when there is no chest to
    // claim.
    if (!cache().Copy->canClaimChest()) return announceFinishedChapter(chapterId);
    mgr().ViewMgr->showView(_viewname::COPY_PERFECT_VIEW).setData(chapterId);
}

void ChapterView::gotoChapter() {
    isJump_ = true;
    // A second jump replaces the earlier finger instead of adding another.
    if (auto* earlier = find<FingerLayer>("FingerLayer")) earlier->dismiss();
    const int position = cache().Fight->curFightIndex;
    StageCell* const* cell = entryAt(cells_, position);
    if (!cell) return;

    scrollToStage(position);
    Node& finger = (*cell)->child("Button_stage").add<Panel>();
    finger.setPositionPercent({0.5, 0.5});
    mgr().effect->playOn(finger, fingerEffect);
    FingerLayer& layer = add<FingerLayer>(finger);
    layer.setName("FingerLayer");
    // Covers the whole view, so a touch that ends anywhere on it takes the finger away.
    layer.setSize(size());
}

void ChapterView::onCloseSelfView() {
    // The flag is cleared on each close, whichever way it leads, so that a later ordinary visit
    // doesn't return to the jump's origin.
    if (std::exchange(isJump_, false) && cache().Player->getJumpData()) return G_BackToMaterial();
    pages()->changeView(CopyView::page);
}

}  // namespace gb
