/*
 * Lists the champions' ranking and opens a comparison with a tapped entry. setData stores the
 * sorted entries, and the table calls fillRow for the rows it needs. compare remembers whom it
 * asked about until comPareCalllBack receives the reply.
 */
#include "features/contest/contest_winner_rank.h"

#include <algorithm>

#include "cache/player.h"
#include "engine/ui/controls.h"
#include "features/common/player_head.h"
#include "features/common/screen.h"
#include "features/contest/contest_proxy.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

/// Places up to this one wear a medal, the others their number.
constexpr int lastMedal = 3;
constexpr float headScale = 0.8f;

}  // namespace

void Contest_WinnerRank::setData(std::vector<ContestRankEntry> ranks) {
    ranks_ = std::move(ranks);
    // Ascending by rank; entries of equal rank keep the order they came in.
    std::ranges::stable_sort(ranks_, {}, &ContestRankEntry::rank);
    // Only the rows in sight are made, however long the ranking.
    auto& list = child<TableView>("List_ranks");
    list.setOffset(0);
    list.show(ranks_.size(), {this, [this](Node& row, size_t index) {
                                  // Rows read ranks_ when they are filled, so an index past the
                                  // current list is skipped.
                                  if (index < ranks_.size()) fillRow(row, ranks_[index]);
                              }});
}

void Contest_WinnerRank::fillRow(Node& row, const ContestRankEntry& entry) {
    row.setName(fmt::format("Rank_{}", entry.rank));
    // Rank 3 wears a medal, rank 4 its number; 0 or less also falls to the number, so no medal
    // image is sought for it.
    const bool medal = entry.rank >= 1 && entry.rank <= lastMedal;
    row.child("Image_medal").setVisible(medal);
    row.child("Digits_rank").setVisible(!medal);
    if (medal) row.child<Sprite>("Image_medal").setImage(assetAt("icon.RANK", entry.rank));
    row.child<DigitLabel>("Digits_rank").setText(std::to_string(entry.rank));

    showDivisionHead(row.child("Head"), entry.sex);
    row.child("Head/Image_icon").setScale(headScale);

    row.child<Label>("Text_name").setText(entry.roleName);
    row.child<Label>("Text_guild")
        .setText(tr("GUILD_DEC57", entry.guildName.empty() ? tr("GUILD_DEC58") : entry.guildName));
    // The entry is captured by value, since the reference points into ranks_, which the next
    // setData replaces.
    row.child("Button_compare").onTap(bind([this, entry] { compare(entry); }));
}

void Contest_WinnerRank::compare(const ContestRankEntry& entry) {
    const Id64 own = cache().Player->getRoleId();
    if (entry.roleId == own) return G_TipsOfstr(tr("CONTEST_DEC27"));
    compared_ = entry.roleId;
    proxy().Contest->sendCompare(own, entry.roleId);
    mgr().NetMgr->wait(replyTo(CompareRequest::msgId));
}

void Contest_WinnerRank::comPareCalllBack(const CompareReply& reply) {
    openComparison(reply, compared_);
}

}  // namespace gb
