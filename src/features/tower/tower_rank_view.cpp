/*
 * Shows the rankings by difficulty and the star awards of the present one, on two pages. A ranking
 * is requested when first needed and then kept, so switching back redraws it without a request.
 * The same reply also brings the list of awards still open for claiming, from which the award page
 * derives the state of each button.
 */
#include "features/tower/tower_rank_view.h"

#include <numeric>

#include "cache/copy.h"
#include "conf/campaign/copy.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/tower/climb_tower_view.h"
#include "features/tower/tower_proxy.h"

namespace gb {
namespace {

// The values match the button indexes, which start at 1, so a page number can be compared
// directly.
enum Page { rankingPage = 1, awardPage };
constexpr int medals = 3;
constexpr const char* none = "--";
constexpr Color reached{24, 255, 0};
constexpr Color notReached{255, 0, 0};

// A null entry means an empty place: the row shows placeholders, and the award comes from the
// configuration instead. Ranks 1 to 3 show a medal and no number; from 4 on it is the reverse.
void fillRank(Node& row, int difficulty, int rank, const TowerRankInfo* entry) {
    row.child<Sprite>("Image_medal").setImage(rank <= medals ? assetAt("icon.RANK", rank) : "");
    row.child<Label>("Text_rank").setText(rank <= medals ? "" : std::to_string(rank));
    row.child<Label>("Text_name").setText(entry ? entry->uName : tr("CLIMB_DESC31"));
    row.child<Label>("Text_stars").setText(entry ? std::to_string(entry->totalStart) : none);
    row.child<Label>("Text_award")
        .setNumber(entry ? entry->moneyZs : conf().Copy->getTowerAward(difficulty, rank).value_or(0));
}

}  // namespace

void TowerRankView::init() {
    awards_ = conf().Copy->getTowerStarAward(cache().Copy->towerStarLvl());

    difficulties_.addButtons(child("Difficulties"));
    for (int difficulty = 1; difficulty <= tower::difficulties; ++difficulty)
        difficulties_.getButton(difficulty)->setTitle(towerDifficultyName(difficulty));
    difficulties_.setBtnCallBack([this](int difficulty, bool) {
        showDifficulty(difficulty);
        return true;
    });
    pages_.addButtons(child("Pages"));
    pages_.setBtnCallBack([this](int page, bool) {
        showPage(page);
        return true;
    });
    // Comes last, since the first page relies on the difficulty buttons and callbacks set up
    // above.
    pages_.initClick(rankingPage);
}

void TowerRankView::showPage(int page) {
    child("Ranking").setVisible(page == rankingPage);
    child("Awards").setVisible(page == awardPage);
    if (page == awardPage) return drawAwards();
    difficulties_.setSelectButton(cache().Copy->towerStarLvl());
    showDifficulty(cache().Copy->towerStarLvl());
}

void TowerRankView::showDifficulty(int difficulty) {
    // Remembered before the request, so that the reply draws the difficulty chosen last.
    starIndex_ = difficulty;
    if (rankData_.contains(difficulty)) return drawRanking();
    child<ListView>("List_ranks").clear();
    proxy().tower->askRanking(difficulty);
}

void TowerRankView::rTowerAward(const TowerRankingReply& reply) {
    // Stored under the difficulty named by the first entry, so a late reply cannot land under
    // another one. An empty reply stores nothing, and showDifficulty() will ask again.
    if (!reply.rankInfos.empty()) rankData_[reply.rankInfos.front().start] = reply.rankInfos;
    starAwardData_ = reply.startInfos;
    pages_.getSelectedIndex() == awardPage ? drawAwards() : drawRanking();
}

void TowerRankView::drawRanking() {
    // Looks before using the brackets, which would insert an empty ranking. contains() would then
    // be true, and showDifficulty() would never request that difficulty.
    const auto entries =
        rankData_.contains(starIndex_) ? rankData_[starIndex_] : std::vector<TowerRankInfo>();
    ListView& list = child<ListView>("List_ranks");
    list.clear();
    // Draws every ranked place, even when the reply holds fewer entries; entryAt() supplies the
    // entry or null.
    for (int rank = 1; rank <= tower::rankedPlaces; ++rank)
        fillRank(list.appendRow(), starIndex_, rank, entryAt(entries, rank));
    list.setOffset(0);
    drawOwnLine(entries);
}

void TowerRankView::drawOwnLine(const std::vector<TowerRankInfo>& entries) {
    const auto own = std::ranges::find(entries, 1, &TowerRankInfo::isSelf);
    const bool isListed = own != entries.end();
    // The player can be listed beyond the ranked places. Then a text replaces the rank and no
    // award is shown, but the stars still are. The entry is read only after the search has
    // succeeded.
    const bool isPlaced = isListed && own->index <= tower::rankedPlaces;
    label("Text_own_rank")
        .setText(isPlaced   ? std::to_string(own->index)
                 : isListed ? tr("CLIMB_DESC32")
                            : none);
    label("Text_own_stars").setText(isListed ? std::to_string(own->totalStart) : none);
    label("Text_own_award").setText(isPlaced ? std::to_string(own->moneyZs) : none);
}

bool TowerRankView::isClaimed(int index) const {
    // The list holds awards that can still be claimed, so a reached award missing from it counts
    // as claimed. With awards 0 and 1 reached and only 1 in the list, 0 is claimed and 1 is open.
    return awards_[index].stars <= cache().Copy->towerData.start &&
           std::ranges::count(starAwardData_, index) == 0;
}

void TowerRankView::drawAwards() {
    tableList_.resize(awards_.size());
    std::iota(tableList_.begin(), tableList_.end(), 0);
    // False sorts before true, so claimed awards go to the end and the stable sort keeps the order
    // within each group. With 0 and 1 claimed out of four, the rows become 2, 3, 0, 1.
    std::ranges::stable_sort(tableList_, {}, [this](int index) { return isClaimed(index); });
    child<TableView>("List_awards").show(tableList_.size(), {this, [this](Node& row, size_t i) {
                                                                 fillAward(row, tableList_[i]);
                                                             }});
}

void TowerRankView::fillAward(Node& row, int index) {
    const StarAward& award = awards_[index];
    const int stars = cache().Copy->towerData.start;
    row.child<Label>("Text_progress")
        .setRuns({{std::to_string(stars), stars >= award.stars ? reached : notReached},
                  {fmt::format("/{}", award.stars)}});
    row.child<RewardRow>("Rewards").setRewards(award.items);
    Button& claim = row.child<Button>("Button_claim");
    // Sends the award's index, not its row number, because sorting makes the two differ.
    claim.onTap(bind([index] { proxy().tower->claimStarAward(index); }));
    claim.setTitle(isClaimed(index) ? tr("CLIMB_DESC34") : tr("CLIMB_DESC33"));
    claim.setEnabled(stars >= award.stars && !isClaimed(index));
}

void TowerRankView::rTowerGetAward(int index) {
    // Removing the index is what marks the award as claimed. The rows are not sorted again here,
    // so it keeps its place until drawAwards() next runs.
    std::erase(starAwardData_, index);
    child<TableView>("List_awards").reload();
}

}  // namespace gb
