/*
 * Fills the campaign's popups: a stage's gains and drops, the chest for a chapter, the finished
 * chapter and the results of a series of sweeps. The sweep list drives itself: each result
 * schedules the next request, whose reply comes back through the proxy and adds another row, until
 * the series is full. The finished-chapter popup appears when the chest popup closes, if the cache
 * has the finish flagged.
 */
#include "features/campaign/chapter_popups.h"

#include <ranges>

#include "cache/copy.h"
#include "conf/campaign/copy.h"
#include "features/campaign/chapter_view.h"
#include "features/campaign/copy_proxy.h"
#include "features/campaign/copy_view.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/screen.h"
#include "features/player/level_up_view.h"
#include "features/task/task_banner.h"

namespace gb {
namespace {

constexpr Color chapterColor{255, 93, 5};
constexpr int sweepsInSeries = 10;
constexpr size_t sweepSlots = 4;
constexpr double slideSeconds = 0.1;
constexpr double pauseBetweenSweeps = 0.5;

/// Brings the nodes in from the left, one after the other. Returns when the last will have arrived.
double slideIn(const std::vector<Node*>& nodes) {
    constexpr Vec2 way{500, 0};
    double start = 0;
    for (Node* node : nodes) {
        // The delay grows by 0.1 seconds per node, so each starts when the one before it arrives.
        // Six nodes start at 0.1 to 0.6 seconds, and the last arrives at 0.7, the value returned.
        start += slideSeconds;
        // The node is first set back by the full way, so the move ends at its laid-out place.
        node->setPosition(node->position() - way);
        node->run(act::sequence({act::delay(start), act::moveBy(slideSeconds, way)}));
    }
    return start + slideSeconds;
}

}  // namespace

void fillSlots(RewardRow& row, std::span<const Reward> rewards, size_t slots) {
    // Rewards beyond the number of slots are left out; a shorter list is taken whole.
    fillRewardCells(row, rewards.first(std::min(rewards.size(), slots)));
}

void announceFinishedChapter(int chapterId) {
    // Reading the flag also clears it, so one finish is announced once, however often this is
    // called.
    if (std::exchange(cache().Copy->hasFinish, false))
        mgr().ViewMgr->showView(_viewname::COPY_PASS_VIEW).setData(chapterId);
}

void CopyAwardView::setData(const StageEntry& stage) {
    const StageRow* row = conf().Copy->getFbInfo(stage.fId);
    // Without a table row there is nothing to show, so the popup closes at once.
    if (!row) return closeSelfView();
    label("Text_exp").setNumber(row->exp);
    label("Text_gold").setNumber(row->money_jb);
    label("Text_tries").setText(fmt::format("{}/{}", stage.fbCount, row->max_count));
    child("Heading").setVisible(!row->box.empty());
    RewardRow& drops = child<RewardRow>("Rewards");
    // Cells from an earlier stage are removed first, or the new drops would be added behind them.
    drops.removeAllChildren();
    for (const Reward& drop : row->box | std::views::take(chestSlots)) drops.addReward(drop.id, 0);
}

void CopyPerfectView::init() {
    onTap("Button_claim", [this] {
        proxy().copy->reqStarChest(chapterId_);
        onCloseSelfView();
    });
}

void CopyPerfectView::setData(int chapterId) {
    chapterId_ = chapterId;
    fillSlots(child<RewardRow>("Rewards"), conf().Copy->get30AwardItems(chapterId), chestSlots);
}

void CopyPerfectView::onCloseSelfView() {
    // Claiming and plain closing both pass through here, so the finished chapter is announced
    // either way.
    announceFinishedChapter(chapterId_);
    closeSelfView();
}

void CopyPassView::init() {
    onTap("Button_stay", [this] { closeSelfView(); });
    onTap("Button_next", [this] { goToNextChapter(); });
}

void CopyPassView::setData(int chapterId) {
    const ChapterRow* row = conf().Copy->getChapterInfo(chapterId);
    const std::string chapter = row ? fmt::format("{}：{}", row->title, row->name.value_or("")) : "";
    label("Text_passed").setRuns({{tr("COPY_DESC10")}, {chapter, chapterColor}, {tr("COPY_DESC11")}});
    sprite("Image_landmark").setImage(row ? landmarkPicture(campaign::chapterNumber(chapterId)) : "");
}

void CopyPassView::goToNextChapter() {
    const bool moved = cache().Copy->gotoNext();
    // The chapter view is redrawn only if the cache really moved on; the popup closes in both
    // cases.
    if (ChapterView* chapter = mgr().ViewMgr->get(_viewname::COPY_CHAPTER); chapter && moved)
        chapter->setData();
    closeSelfView();
}

void CopyWipeView::init() {
    holdBannersWhileOpen(*this);
    onTap("Button_done", [this] { onCloseSelfView(); });
}

void CopyWipeView::setData(int stageId, fight_vs_type kind) {
    stageId_ = stageId;
    // Other kinds keep their stage number but get neither this title nor the series of ten.
    if (kind != fight_vs_type::copy) return;
    sprite("Image_title").setImage("res/views/ui_res/imagefont/copy_saodangjieguo.png");
    sweepCount_ = sweepsInSeries;
}

void CopyWipeView::rWipeInfo(const StageSweepReply& reply) {
    ListView& list = child<ListView>("List");
    Node& row = list.appendRow();
    row.child<Label>("Text_heading").setText(tr("COPY_SWEEP_NUMBER", ++results_));
    row.child<Label>("Text_gold").setNumber(reply.moneyJb);
    row.child<Label>("Text_exp").setNumber(reply.exp);
    std::vector<Reward> items;
    for (const RewardInfo& item : reply.items) items.push_back({item.mId, item.amount});
    RewardRow& slots = row.child<RewardRow>("Rewards");
    fillSlots(slots, items, sweepSlots);
    list.scrollToPercent(100);

    std::vector<Node*> parts{&row.child("Number"), &row.child("Gains")};
    // The cells must be in place by now, because they are taken from the filled row. They follow
    // the number and gains, so they slide in last.
    parts.insert(parts.end(), slots.children().begin(), slots.children().end());
    const double arrival = slideIn(parts);
    // Drops a request still waiting, so that two results close together cannot start two chains.
    nextSweep_.cancel();
    // The ninth result asks for one more sweep; the tenth does not, as 10 is not below 10. With
    // six parts, the pause puts the next request 1.2 seconds after this row.
    if (results_ < sweepCount_)
        nextSweep_ = after(arrival + pauseBetweenSweeps, [this] { proxy().copy->reqSweep(stageId_); });
}

void CopyWipeView::onCloseSelfView() {
    G_DelayRoleUp();
    closeSelfView();
    G_TaskShow(true);
}

}  // namespace gb
