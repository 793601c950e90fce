/*
 * Stores the guild replies and keeps them in step as smaller updates arrive. The base info is the
 * anchor: the setters for single figures write into it and drop their value while it is absent, so
 * the full record has to be set first. The member list and the shop reply also feed it, with the
 * player's office and contribution. Search and ranking grow page by page, matching rows by
 * guildId.
 */
#include "cache/guild.h"

#include <algorithm>

#include "cache/player.h"
#include "cache/registry.h"

namespace gb {

void GulildCache::init() {
    baseInfo_.reset();
    fbInfo_.reset();
    oldFbId = 0;
    search_ = {};
    addData_.clear();
    applicants_.clear();
    members_.clear();
    prayer_.reset();
    shop_.clear();
    ranking_ = {};
    selfRank_ = 0;
    news_.clear();
    rewards_.clear();
}

void GulildCache::updateBaseinfo(const GuildBaseFields& fields) {
    setGuildExp(fields.guildExp);
    setGuildPoint(fields.guildPoint);
    setGuildLevel(fields.guildLevel);
    setGuildPower(fields.guildPower);
    setGuildCount(fields.guildCount);
    setGuildGonggao(fields.guildGonggao);
}

void GulildCache::setGuildExp(int exp) {
    if (baseInfo_) baseInfo_->guildExp = exp;
}

void GulildCache::setGuildPower(int power) {
    if (baseInfo_) baseInfo_->guildPower = power;
}

void GulildCache::setGuildCount(int count) {
    if (baseInfo_) baseInfo_->guildCount = count;
}

void GulildCache::setGuildGonggao(std::string notice) {
    if (baseInfo_) baseInfo_->guildGonggao = std::move(notice);
}

void GulildCache::setGuildPoint(int points) {
    if (baseInfo_) baseInfo_->guildPoint = points;
}

void GulildCache::setGuildLevel(int level) {
    if (baseInfo_) baseInfo_->guildLevel = level;
}

// Adds a difference, where setGuildCount stores a total: at 20 members, -1 gives 19.
void GulildCache::setGuildBaseGuildCount(int members) {
    if (baseInfo_) baseInfo_->guildCount += members;
}

void GulildCache::setChangeName(const GuildRenameReply& reply) {
    if (!baseInfo_) return;
    baseInfo_->guildName = reply.name;
    baseInfo_->changeNameSign = reply.changeNameSign;
}

void GulildCache::setSelfJob(int job) {
    if (baseInfo_) baseInfo_->job = job;
}

void GulildCache::KeepSearch(const GuildSearchReply& reply, bool isNew, int page) {
    // hasApplied prefers these answers to the search rows, so old ones would hide the state that
    // the new rows bring.
    if (isNew) addData_.clear();
    // Page 1 would start the list over, so a further page given as 0 or 1 is stored as 2.
    search_.take(isNew ? 1 : std::max(page, 2), reply.guildList, reply.maxPage,
                 [](const GuildSearchEntry& a, const GuildSearchEntry& b) { return a.guildId == b.guildId; });
}

const GuildApplyReply* GulildCache::getAdd(Id64 guildId) const {
    const auto found = addData_.find(guildId.key());
    return found == addData_.end() ? nullptr : &found->second;
}

bool GulildCache::hasApplied(const GuildSearchEntry& guild) const {
    const GuildApplyReply* answer = getAdd(guild.guildId);
    // An answer outweighs the row even when negative: isOk other than 1 gives false although
    // isShenqing is 1.
    return answer ? answer->isOk == 1 : guild.isShenqing == 1;
}

void GulildCache::delShenHe(Id64 roleId, int isOk) {
    if (isOk == guild_review::refuseAll) return applicants_.clear();
    const auto found = std::ranges::find(applicants_, roleId, &GuildApplicant::roleId);
    if (found != applicants_.end()) applicants_.erase(found);
}

void GulildCache::KeepMemberInfo(std::vector<GuildMember> list) {
    members_ = std::move(list);
    // The list must be stored first, because getGuildSelfData searches members_. If the player is
    // not in it, the office stays as it was.
    if (const GuildMember* self = getGuildSelfData()) setSelfJob(self->job);
}

const GuildMember* GulildCache::getGuildSelfData() const {
    const auto found = std::ranges::find(members_, cache().Player->getRoleId(), &GuildMember::roleId);
    return found == members_.end() ? nullptr : &*found;
}

void GulildCache::removeMember(Id64 roleId) {
    const auto found = std::ranges::find(members_, roleId, &GuildMember::roleId);
    // Leaving here keeps the count right when the same removal arrives twice.
    if (found == members_.end()) return;
    members_.erase(found);
    setGuildBaseGuildCount(-1);
}

void GulildCache::updateFBReward(int chapterId) {
    // Looked up with find, since indexing would add a chapter that the server never listed.
    if (const auto found = rewards_.find(chapterId); found != rewards_.end()) {
        found->second = chapter_reward::claimed;
    }
}

void GulildCache::keepShopMsg(const GuildShopReply& reply) {
    shop_ = reply.itemInfos;
    setGuildPoint(reply.money_gx);
}

void GulildCache::setShopitemInfo(int index, int purchasesLeft) {
    const auto goods = std::ranges::find(shop_, index, &GuildGoods::index);
    if (goods == shop_.end()) return;
    // Goods may come without this property; it is then appended, so later readers find the new
    // figure.
    const auto left = std::ranges::find(goods->propertys, goods_property::purchasesLeft, &Property::type);
    if (left != goods->propertys.end()) {
        left->value = purchasesLeft;
    } else {
        goods->propertys.push_back({goods_property::purchasesLeft, purchasesLeft});
    }
}

void GulildCache::KeepRankInfo(const GuildRankingReply& reply, int page) {
    // Later pages leave the player's own rank untouched.
    if (page <= 1) selfRank_ = reply.selfRank;
    ranking_.take(page, reply.rankInfos, reply.pageMax,
                  [](const GuildRankRow& a, const GuildRankRow& b) { return a.guildId == b.guildId; });
}

}  // namespace gb
