#pragma once

#include <algorithm>
#include <optional>

#include "cache/base_cache.h"
#include "cache/paged_list.h"
#include "message/guild.h"

namespace gb {

/// What the server has told us of the player's guild. The replies of `GuildProxy` fill it; the
/// property and money pushes keep the level and the contribution up to date, and the guild battle the
/// dungeon record.
class GulildCache : public BaseCache {
public:
    void init() override;

    // The guild's base info, from the first 517009 on.
    const std::optional<GuildBaseInfo>& getGuildBaseInfo() const { return baseInfo_; }
    void setGuildBaseInfo(GuildBaseInfo info) { baseInfo_ = std::move(info); }
    /// Takes over the six running figures.
    void updateBaseinfo(const GuildBaseFields& fields);
    // These change nothing before the base info has come.
    void setGuildExp(int exp);
    void setGuildPower(int power);
    void setGuildCount(int count);
    void setGuildGonggao(std::string notice);
    void setGuildPoint(int points);
    void setGuildLevel(int level);
    /// Adds members, as an accepted applicant does.
    void setGuildBaseGuildCount(int members = 1);
    void setChangeName(const GuildRenameReply& reply);
    /// 0 before the base info has come.
    int getGuildPoint() const { return baseInfo_ ? baseInfo_->guildPoint : 0; }
    int getGuildLevel() const { return baseInfo_ ? baseInfo_->guildLevel : 0; }
    int getGuildCount() const { return baseInfo_ ? baseInfo_->guildCount : 0; }
    int getSelfJob() const { return baseInfo_ ? baseInfo_->job : 0; }
    void setSelfJob(int job);

    // The guild search, page by page.
    /// A new search replaces the list and forgets the answers to applications. A further page adds the
    /// guilds not listed yet, as the page that it asked for.
    void KeepSearch(const GuildSearchReply& reply, bool isNew, int page);
    const std::vector<GuildSearchEntry>& getSearchData() const { return search_.records(); }
    /// The last page received.
    int getCurpage() const { return std::max(search_.loadedPages(), 1); }
    int getMaxPage() const { return search_.pageCount().value_or(0); }
    void keepAdd(const GuildApplyReply& reply) { addData_[reply.guildId.key()] = reply; }
    /// The answer to the player's last application to that guild, if any since the search.
    const GuildApplyReply* getAdd(Id64 guildId) const;
    /// Whether the player's application waits, by the answers first and by the search otherwise.
    bool hasApplied(const GuildSearchEntry& guild) const;

    // Applicants and members.
    void keepShenhe(std::vector<GuildApplicant> list) { applicants_ = std::move(list); }
    const std::vector<GuildApplicant>& getShenhe() const { return applicants_; }
    /// Refusing everybody empties the list; any other decision takes the applicant off it.
    void delShenHe(Id64 roleId, int isOk);
    /// Also takes the player's office from his own row.
    void KeepMemberInfo(std::vector<GuildMember> list);
    const std::vector<GuildMember>& getMemberInfo() const { return members_; }
    const GuildMember* getGuildSelfData() const;
    /// Takes the member off the list, and one off the count; nothing for an id not listed.
    void removeMember(Id64 roleId);

    // The dungeon.
    const std::optional<GuildDungeonRecord>& getGuildFbInfo() const { return fbInfo_; }
    GuildDungeonRecord* editGuildFbInfo() { return fbInfo_ ? &*fbInfo_ : nullptr; }
    void setGuildFbInfo(GuildDungeonRecord record) { fbInfo_ = std::move(record); }
    int getGuilidfbid() const { return fbInfo_ ? fbInfo_->fbId : 0; }
    /// The stage fought last, which a won battle makes claimable.
    int oldFbId = 0;
    /// The chapter last entered from the map; a new login keeps it.
    std::optional<int> guildFBID;
    void KeepFBReward(IntMap rewards) { rewards_ = std::move(rewards); }
    const IntMap& getFBreward() const { return rewards_; }
    /// Marks that chapter's reward claimed, if it is listed.
    void updateFBReward(int chapterId);
    void keepZhanji(std::vector<GuildHitRow> rows) { battleLog_ = std::move(rows); }
    const std::optional<std::vector<GuildHitRow>>& getZhanji() const { return battleLog_; }

    // Prayer, the shop, news and the ranking.
    void keepQFmsg(GuildPrayerRecord record) { prayer_ = std::move(record); }
    const std::optional<GuildPrayerRecord>& getQFmsg() const { return prayer_; }
    /// Also takes over the contribution balance.
    void keepShopMsg(const GuildShopReply& reply);
    const std::vector<GuildGoods>& getShopList() const { return shop_; }
    /// The goods' purchases left.
    void setShopitemInfo(int index, int purchasesLeft);
    void keepDongtaiMsg(std::vector<std::string> news) { news_ = std::move(news); }
    const std::vector<std::string>& getDongtaiMsg() const { return news_; }
    /// Page 1 replaces the ranking; a later page adds the guilds not listed yet.
    void KeepRankInfo(const GuildRankingReply& reply, int page);
    int getCurRankpage() const { return std::max(ranking_.loadedPages(), 1); }
    const std::vector<GuildRankRow>& getRankInfoData() const { return ranking_.records(); }
    /// From page 1.
    int getRankmyself() const { return selfRank_; }
    int getRankMaxPage() const { return ranking_.pageCount().value_or(0); }

private:
    std::optional<GuildBaseInfo> baseInfo_;
    std::optional<GuildDungeonRecord> fbInfo_;
    PagedList<GuildSearchEntry> search_;
    std::map<std::string, GuildApplyReply> addData_;
    std::vector<GuildApplicant> applicants_;
    std::vector<GuildMember> members_;
    std::optional<GuildPrayerRecord> prayer_;
    std::vector<GuildGoods> shop_;
    PagedList<GuildRankRow> ranking_;
    int selfRank_ = 0;
    std::vector<std::string> news_;
    std::optional<std::vector<GuildHitRow>> battleLog_;
    IntMap rewards_;
};

}  // namespace gb
