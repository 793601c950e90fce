/*
 * Shows two rankings under two tabs, each filled when its reply has come. Choosing a tab empties
 * both lists and sends that tab's request; setData1 or setData2 draws the rows later. Server rows
 * are read from the guild cache at each fill, dungeon rows from the copy in dungeon_. Filling the
 * last server row asks for the next page, and pagingRow_ carries that position over to the redraw.
 */
#include "features/guild/guild_two_rank.h"

#include "cache/guild.h"
#include "conf/guild/guild.h"
#include "features/common/screen.h"
#include "features/guild/guild_dungeon_page.h"
#include "features/guild/guild_proxy.h"
#include "message/guild.h"

namespace gb {
namespace {

constexpr int medals = 3;

/// What both tabs' rows show alike.
template <class Entry>
void fillGuild(Node& row, const Entry& entry) {
    // Rank 2 gets its medal and no digits; rank 4 gets the digit 4 and no medal.
    const bool medal = entry.rank >= 1 && entry.rank <= medals;
    row.child<Sprite>("Image_medal").setImage(medal ? assetAt("icon.RANK", entry.rank) : "");
    row.child<DigitLabel>("Digits_rank").setText(medal ? "" : std::to_string(entry.rank));
    // Icons outside 1 to 3 fall to the nearest: 0 draws the first, 7 the third.
    row.child<Sprite>("Image_icon").setImage(assetAt("icon.GUILD", std::clamp(entry.guildIcon, 1, 3)));
    row.child<Label>("Text_level").setText(fmt::format("Lv.{}", entry.guildLevel));
    row.child<Label>("Text_leader").setText(entry.adminName);
    row.child<Label>("Text_name").setText(entry.guildName);
    row.child<Label>("Text_progress").setText(guildProgressText(entry.guildFbId));
}

}  // namespace

namespace guild_ranking {

std::string ownReward(int selfRank) {
    if (selfRank > guild_fb::rewardedPlaces) return "";
    const GuildRankAwardRow* row = conf().guild->getRankReward(selfRank);
    return row ? std::to_string(row->money_zs) : "0";
}

}  // namespace guild_ranking

void GuildTwoRank::init() {
    tabs_.addButtons(child("Tabs"));
    tabs_.setBtnCallBack([this](int tab, bool) {
        selectTab(tab);
        return true;
    });
    clearLists(serverTab);
}

void GuildTwoRank::pageviewChange(int tab) {
    tabs_.initClick(tab);
}

void GuildTwoRank::selectTab(int tab) {
    // The list starts over from page 1, so the position of an earlier paging request must not
    // decide where it is scrolled.
    pagingRow_.reset();
    clearLists(tab);
    if (tab == serverTab) {
        proxy().guild->sendBenQuguildRank(1);
        return proxy().guild->waitFor(GuildRankingReply::msgId);
    }
    proxy().guild->sendguildRank();
    proxy().guild->waitFor(GuildDungeonRankingReply::msgId);
}

void GuildTwoRank::clearLists(int tab) {
    dungeon_.clear();
    child<TableView>("List_server").show(0, {});
    child<TableView>("List_dungeon").show(0, {});
    child("Footer_server").setVisible(false);
    child("Footer_dungeon").setVisible(false);
    child("List_server").setVisible(tab != dungeonTab);
    child("List_dungeon").setVisible(tab == dungeonTab);
}

void GuildTwoRank::setData1() {
    // The player may have moved to the dungeon tab before this is called; drawing now would clear
    // that tab. Choosing the server tab again sends a new request.
    if (tabs_.getSelectedIndex() == dungeonTab) return;
    clearLists(serverTab);
    label("Footer_server/Text_rank").setNumber(cache().Guild->getRankmyself());
    child("Footer_server").setVisible(true);
    TableView& list = child<TableView>("List_server");
    list.show(cache().Guild->getRankInfoData().size(),
              {this, [this](Node& row, size_t i) { fillServerRow(row, i); }});
    keepPagingRowInSight();
}

void GuildTwoRank::keepPagingRowInSight() {
    TableView& list = child<TableView>("List_server");
    // The row that asked for more goes back to the bottom edge, so the new rows begin just below
    // it. With no such row the list starts at the top.
    pagingRow_ ? guild_dungeon::showRowOnBottomEdge(list, *pagingRow_) : list.setOffset(0);
}

void GuildTwoRank::fillServerRow(Node& row, size_t index) {
    const std::vector<GuildRankRow>& entries = cache().Guild->getRankInfoData();
    if (index >= entries.size()) return;
    const GuildRankRow& entry = entries[index];
    fillGuild(row, entry);
    const int limit = conf().guild->getLimitCount(entry.guildLevel).value_or(0);
    row.child<Label>("Text_members").setText(fmt::format("{}/{}", entry.guildCount, limit));
    // True for the last row alone: with 20 entries, index 19 gives 21 > 20, while index 18 gives
    // 20 and asks for nothing.
    if (index + 2 > entries.size()) {
        pagingRow_ = index;
        proxy().guild->sendBenQuguildRank(cache().Guild->getCurRankpage() + 1);
    }
}

void GuildTwoRank::setData2(const GuildDungeonRankingReply& reply) {
    // Unlike setData1, which gives way to the other tab, this switches to its own.
    if (tabs_.getSelectedIndex() != dungeonTab) tabs_.setSelectButton(dungeonTab);
    clearLists(dungeonTab);
    // Must follow clearLists, which empties dungeon_, and precede show, whose row callback reads
    // it.
    dungeon_ = reply.rankInfos;
    const bool placed = reply.selfRank <= guild_fb::rewardedPlaces;
    label("Footer_dungeon/Text_rank").setText(placed ? std::to_string(reply.selfRank) : tr("GUILD_DEC49"));
    label("Footer_dungeon/Text_reward").setText(guild_ranking::ownReward(reply.selfRank));
    child("Footer_dungeon").setVisible(true);
    child<TableView>("List_dungeon").show(dungeon_.size(), {this, [this](Node& row, size_t i) {
                                                                fillDungeonRow(row, i);
                                                            }});
}

void GuildTwoRank::fillDungeonRow(Node& row, size_t index) {
    if (index >= dungeon_.size()) return;
    fillGuild(row, dungeon_[index]);
    row.child<Label>("Text_award").setNumber(dungeon_[index].awardZs);
}

}  // namespace gb
