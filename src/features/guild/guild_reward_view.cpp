/*
 * Lists the dungeon chapters' rewards with those ready to claim on top. Opening notes the current
 * chapter and requests the claim states; `setData` then merges the cached states with the chapter
 * table into `entries_`, from which the rows are drawn. A tap on a row sends its chapter together
 * with its row index.
 */
#include "features/guild/guild_reward_view.h"

#include "cache/guild.h"
#include "conf/guild/guild.h"
#include "conf/item.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/guild/guild_dungeon_page.h"
#include "features/guild/guild_proxy.h"
#include "message/guild.h"

namespace gb {
namespace {

// Gives the display order, which differs from the status values: claimable, then unreached, then
// anything else.
int sortRank(int status) {
    switch (status) {
        case chapter_reward::claimable: return 0;
        case chapter_reward::unreached: return 1;
        default: return 2;
    }
}

}  // namespace

namespace guild_rewards {

std::vector<ChapterRewardEntry> entries(const IntMap& states, int currentChapterId) {
    // Finds the lowest chapter that has a state, skipping id 0; 0 here means none was found.
    int low = 0;
    for (const auto& [chapterId, state] : states) {
        if (chapterId != 0 && (low == 0 || chapterId < low)) low = chapterId;
    }
    const int marker = guild_fb::chapterId(conf().guild->getMaxChapterIdx());
    std::vector<ChapterRewardEntry> list;
    for (const GuildChapterRow& row : conf().guild->getGuildFbAll()) {
        // The chapter derived from the highest chapter index is left out of the list.
        if (row.id == marker) continue;
        ChapterRewardEntry entry{.cId = row.id, .data = &row};
        if (const auto state = states.find(row.id); state != states.end()) {
            // A listed state other than claimable counts as claimed.
            entry.status = state->second == chapter_reward::claimable ? chapter_reward::claimable
                                                                      : chapter_reward::claimed;
        } else {
            // Chapters without a state are judged by position. If the lowest listed is 3, chapters
            // 1 and 2 are claimed and an unlisted 5 is unreached. With no states at all, the
            // current chapter takes the place of 3.
            const int below = low > 0 ? low : currentChapterId;
            entry.status = row.id < below ? chapter_reward::claimed : chapter_reward::unreached;
        }
        list.push_back(entry);
    }
    // Ids break ties within a status: 1 claimed, 2 claimable and 3 unreached come out as 2, 3, 1.
    std::ranges::stable_sort(list, [](const ChapterRewardEntry& a, const ChapterRewardEntry& b) {
        return std::pair{sortRank(a.status), a.cId} < std::pair{sortRank(b.status), b.cId};
    });
    return list;
}

}  // namespace guild_rewards

void GuildRewardView::init() {
    const GuildDungeonRecord* record = guild_dungeon::record();
    // Set before any `setData`, which uses it as the fallback boundary; 0 when there is no dungeon
    // record.
    current_ = record ? guild_fb::chapterOfStage(record->fbId) : 0;
    const GuildFubenRow* stage = record ? conf().guild->getGuildFb(record->fbId) : nullptr;
    label("Text_stage").setText(stage ? stage->name : "");
    proxy().guild->sendRewadrMsg();
}

void GuildRewardView::setData() {
    // Replaced before the table is shown, because `fillRow` indexes into it.
    entries_ = guild_rewards::entries(cache().Guild->getFBreward(), current_);
    child<TableView>("List").show(entries_.size(), {this, [this](Node& row, size_t i) { fillRow(row, i); }});
}

void GuildRewardView::fillRow(Node& row, size_t index) {
    const ChapterRewardEntry& entry = entries_[index];
    row.child<Label>("Text_title").setText(tr("GUILD_DEC40", entry.data ? entry.data->title : ""));
    RewardRow& rewards = row.child<RewardRow>("Rewards");
    rewards.removeAllChildren();
    if (entry.data) {
        for (const Reward& award : entry.data->award) rewards.addReward(award.id, award.amount);
    }
    const ClaimState state = entry.status == chapter_reward::claimable ? ClaimState::claimable
                             : entry.status == chapter_reward::claimed ? ClaimState::claimed
                                                                       : ClaimState::locked;
    setClaimCell(row, state, "", LockedCell::stamp);
    // The chapter id is copied, so the tap doesn't depend on `entries_` staying the same.
    row.child("Button_claim").onTap(bind([cId = entry.cId, index] {
        proxy().guild->sendGetReward(cId, int(index));
    }));
}

void GuildRewardView::setDataByidx(int index) {
    // A negative index is ignored; cast to `size_t` it would become a huge row number.
    if (index >= 0) guild_dungeon::showRowOnBottomEdge(child<TableView>("List"), size_t(index));
}

}  // namespace gb
