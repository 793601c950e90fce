/*
 * Shows the ranking of the guild competition with the gifts for each place. init sets up an empty
 * table and asks for the ranking; setGiftInfo then joins the reply to the config by rank into
 * rows_, starts the countdown and shows the table again, whose cells createitem fills from rows_.
 */
#include "features/ranking/guild_cmp_rank_view.h"

#include "conf/guild/guild.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/place_badge.h"
#include "features/common/reward_cells.h"
#include "features/common/screen.h"
#include "features/ranking/rich_rank_proxy.h"

namespace gb {
namespace {

constexpr int stagesAChapter = 4;
// Integer division, exact for 4 stages at 25 each. A count that does not divide 100 would leave
// the last stage short of it.
constexpr int percentAStage = 100 / stagesAChapter;

}  // namespace

std::string dungeonProgress(int fbJindu) {
    const GuildChapterRow* chapter = conf().guild->getGuildChapter(fbJindu / 100);
    if (!chapter) return "100%";
    // The last digit is the stage under way, so only those before it count: 1203 is chapter 12
    // with 2 stages done, 50%. The max keeps a last digit of 0 at 0%.
    return fmt::format("{} {}%", chapter->title, std::max(fbJindu % 10 - 1, 0) * percentAStage);
}

void GuildCmpRankView::init() {
    label("Panel_1/Text_7").setText("");
    child<TableView>("ListView_item").show(0, {this, [this](Node& cell, size_t index) {
                                                   createitem(cell, index);
                                               }});
    proxy().RichRank->reqGuildRank();
}

void GuildCmpRankView::setGiftInfo(const GuildCompetitionReply& reply) {
    rows_.clear();
    const auto& table = conf().GuildCmp->getData();
    for (int rank = 1; rank <= int(table.size()); ++rank) {
        const GuildCmpRow* gifts = table.find(rank);
        // Ranks are looked up from 1 without gaps; the first one missing from the config ends the
        // list.
        if (!gifts) break;
        // A rank that nobody holds leaves no row; the ranks after it still show.
        const auto guild = std::ranges::find(reply.actGuildzbList, rank, &GuildCompetitionRow::rank);
        if (guild != reply.actGuildzbList.end()) rows_.push_back({gifts, *guild});
    }
    countdown_.start(*this, reply.lastTime,
                     {.show = showOn(label("Panel_1/Text_7"), G_getLimitTimeStr),
                      .ended = [this] { label("Panel_1/Text_7").setText(tr("RICH_RANK_DESC37")); },
                      .atZero = AtZero::stay});
    // rows_ must be filled by now, as createitem indexes it without a check of its own.
    child<TableView>("ListView_item").show(rows_.size(), {this, [this](Node& cell, size_t index) {
                                                              createitem(cell, index);
                                                          }});
}

void GuildCmpRankView::createitem(Node& cell, size_t index) {
    const RankRow& row = rows_[index];
    // Named by rank and not by index, since the two part after a skipped rank: with ranks 1 and 3
    // held, the second cell is Rank_3.
    cell.setName(fmt::format("Rank_{}", row.guild.rank));
    fillRewardCells(cell.child<RewardRow>("ListView_sub_item"), row.gifts->gifts);
    cell.child<DigitLabel>("Image_4/Text_level").setText(std::to_string(row.guild.gLevel));
    showPlaceBadge(cell.child("Panel_2"), row.guild.rank);
    cell.child<Label>("Text_1").setText(tr("RICH_RANK_DESC22"));
    cell.child<Label>("Text_1_4").setText(tr("RICH_RANK_DESC23"));
    cell.child<Label>("Text_1_0").setText(tr("RICH_RANK_DESC24"));
    cell.child<Label>("Text_1_1").setText(row.guild.roleName);
    cell.child<Label>("Text_1_2").setText(dungeonProgress(row.guild.fbJindu));
    cell.child<Label>("Text_1_3").setText(std::to_string(row.guild.gPower));
    cell.child<Label>("Text_10").setText(row.guild.gName);
}

}  // namespace gb
