/*
 * Shows a gift for each level milestone and handles its claim. The view's init sends the request,
 * and the proxy's onState hands the answer back to the view, which works out a state per milestone
 * and keeps the ordered result in lines_. The table's rows are filled from lines_ by index, so any
 * change to it must be followed by a new show or a reload. A successful claim takes the same way
 * through onClaimed to getAwardSucc, which moves one line instead of asking for the list again.
 */
#include "features/activity/level_gift_view.h"

#include "conf/activity/welfare.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"

namespace gb {
namespace {

namespace level_gift_status {
constexpr int alreadyClaimed = 21070011;
constexpr int levelTooLow = 21070012;
}  // namespace level_gift_status

// The server's map lists milestones still open, so a missing one is judged by level. At level 30
// with awards {20: 1, 40: 0}, milestone 20 is claimable, 40 is locked, 10 counts as claimed
// because it is reached but not listed, and 50 is locked.
ClaimState stateOf(const LevelGiftRow& row, const IntMap& awards, int level) {
    const auto found = awards.find(row.level);
    if (found != awards.end()) return found->second == 1 ? ClaimState::claimable : ClaimState::locked;
    return row.level <= level ? ClaimState::claimed : ClaimState::locked;
}

/// Shows the bundle of a milestone in the reward pop-up.
void showLevelGift(const LevelGiftRow& row) {
    showClaimedRewards(row.gifts, {.closeCaption = tr("HSUI_DESC12")});
}

}  // namespace

LevelBigGiftProxy::LevelBigGiftProxy() {
    add(&LevelBigGiftProxy::onState);
    add(&LevelBigGiftProxy::onClaimed);
}

void LevelBigGiftProxy::onState(const LevelGiftReply& reply) {
    if (reply.status != status::ok) return;
    // Counts every entry of the map, whatever its value, and is stored before the badges are
    // refreshed.
    cache().Player->_setDengJJLNumber(int(reply.awards.size()));
    refreshActivityBadges();
    mgr().ViewMgr->showView(_viewname::LEVELBIGIFT).setData(reply);
}

void LevelBigGiftProxy::onClaimed(const LevelGiftClaimReply& reply) {
    // The two known refusals get their own tips; other failures end silently two lines below.
    if (reply.status == level_gift_status::alreadyClaimed) return G_TipsOfstr(tr("LEVELGIFT_TIP2"));
    if (reply.status == level_gift_status::levelTooLow) return G_TipsOfstr(tr("LEVELGIFT_TIP1"));
    if (reply.status != status::ok) return;
    refreshActivityBadges();
    mgr().ViewMgr->showView(_viewname::LEVELBIGIFT).getAwardSucc(reply);
}

void LevelBigGiftView::init() {
    label("Text_level").setText(tr("ACTIVE_TEXT33", cache().Player->getLevel()));
    label("Text_caption").setText(tr("ACTIVE_TEXT32"));
    proxy().LevelGift->reqGiftInfo();
}

void LevelBigGiftView::setData(const LevelGiftReply& reply) {
    level_ = cache().Player->getLevel();
    lines_.clear();
    for (const LevelGiftRow* row : conf().bigGift->getData())
        lines_.push_back({row, stateOf(*row, reply.awards, level_)});
    // Sorted by level first, then regrouped by claim state.
    std::ranges::stable_sort(lines_, {}, [](const Line& line) { return line.row->level; });
    orderByClaim(lines_, [](const Line& line) { return line.state; });
    child<TableView>("List").show(lines_.size(),
                                  {this, [this](Node& cell, size_t index) { fillRow(cell, index); }});
}

void LevelBigGiftView::fillRow(Node& cell, size_t index) {
    const Line& line = lines_[index];
    const LevelGiftRow& row = *line.row;
    cell.setName(fmt::format("Level_{}", row.level));
    cell.child<Label>("Text_level").setText(tr("HSUI_DESC11", row.level));
    fillRewardCells(cell.child<RewardRow>("Prizes"), row.gifts);
    Button& claim = cell.child<Button>("Button_claim");
    setClaimButton(claim, line.state, tr("HSUI_DESC1"), tr("HSUI_DESC2"));
    auto& vip = cell.child<Sprite>("Image_vip");
    vip.setVisible(row.vip_icon.has_value());
    // The icon number is the table value less 100, so 103 gives icon.GIFT_VIP.V3.
    if (row.vip_icon) vip.setImage(fmt::format("icon.GIFT_VIP.V{}", *row.vip_icon - 100));
    claim.onTap(bind([this, level = row.level] {
        // Compares with the level taken in setData, so a milestone above it gets a tip and no
        // request is sent.
        if (level_ < level) return G_TipsOfstr(tr("LEVELGIFT_TIP1"));
        proxy().LevelGift->reqGetAward(level);
    }));
}

void LevelBigGiftView::getAwardSucc(const LevelGiftClaimReply& reply) {
    const auto found =
        std::ranges::find(lines_, reply.level, [](const Line& line) { return line.row->level; });
    if (found == lines_.end()) return;
    showLevelGift(*found->row);
    // Copied before the erase, which invalidates the iterator. The line goes to the end, below the
    // gifts still open, and the number of lines stays the same, so a reload is enough. A level
    // that is not in the list was already dropped above, without a pop-up.
    Line claimed{found->row, ClaimState::claimed};
    lines_.erase(found);
    lines_.push_back(claimed);
    child<TableView>("List").reload();
}

}  // namespace gb
