/*
 * Sends guild requests and handles their replies and pushes. A handler first turns a bad status
 * into a tip or another step, then writes the guild and player caches, and then tells the screens
 * or the event listeners, which may read those caches; that order has to be kept. Where a reply
 * lacks something its handler needs, the request itself or a small context is handed back as a
 * second parameter. The two paged requests also remember which pages are under way, so that
 * scrolling doesn't ask for one twice.
 */
#include "features/guild/guild_proxy.h"

#include <algorithm>

#include "cache/guild.h"
#include "cache/player.h"
#include "features/common/screen.h"
#include "features/common/tips.h"
#include "features/guild/guild_screens.h"
#include "features/guild/guild_view.h"
#include "features/navigation/navigation.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

GulildCache& guild() {
    return *cache().Guild;
}

/// The tips of the codes that a guild reply may carry; the rest go to `G_TipsError`.
void refusal(int status, std::initializer_list<std::pair<int, const char*>> tips) {
    for (const auto& [code, key] : tips) {
        if (code == status) return G_TipsOfstr(tr(key));
    }
    G_TipsError(status);
}

// A page is under way while its token lives, and the request's context holds the one lasting
// reference to it. When the context goes, the page can be asked for again without any clearing; an
// expired entry is simply overwritten.
bool inFlight(const std::map<int, std::weak_ptr<const int>>& asked, int page) {
    const auto found = asked.find(page);
    return found != asked.end() && !found->second.expired();
}

}  // namespace

GuildProxy::GuildProxy() {
    // add receives nothing but the pointer, so a handler's parameter types must tell which message
    // it takes. A new handler needs its own line here.
    add(&GuildProxy::onRGuildFight);
    add(&GuildProxy::returnCallBack);
    add(&GuildProxy::searchCallBack);
    add(&GuildProxy::AddCallBack);
    add(&GuildProxy::CallMemberBack);
    add(&GuildProxy::AppointCallBack);
    add(&GuildProxy::shengheListCallBcak);
    add(&GuildProxy::shengheCallBack);
    add(&GuildProxy::TuichuCallBcak);
    add(&GuildProxy::guildMsgCallBcak);
    add(&GuildProxy::GonggaoBack);
    add(&GuildProxy::dongTaiCallback);
    add(&GuildProxy::rGuildFBAward);
    add(&GuildProxy::buyFightTimes);
    add(&GuildProxy::guildShenqingSet);
    add(&GuildProxy::guildShenqingSetCallBack);
    add(&GuildProxy::qifuMsgCallBcak);
    add(&GuildProxy::qifuCallBcak);
    add(&GuildProxy::getQFrewaradBack);
    add(&GuildProxy::shopMsgaCallBack);
    add(&GuildProxy::shopMsgaBuyCallBack);
    add(&GuildProxy::guildEnterCopy);
    add(&GuildProxy::guildFBRewardMgCallBack);
    add(&GuildProxy::zhanjiCallBack);
    add(&GuildProxy::guildBenQuCallBack);
    add(&GuildProxy::getRewardCallBack);
    add(&GuildProxy::guildRankCallBack);
    add(&GuildProxy::add_517401);
    add(&GuildProxy::guildScienceInfo);
    add(&GuildProxy::getRecord);
    add(&GuildProxy::guildIDchange);
}

// Requests that remember something.

void GuildProxy::sendSearch(const GuildSearch& search) {
    const bool first = search.first && search.page <= 1;
    // A further page follows the last one cached, not search.page: with page 3 cached, 4 is asked
    // for.
    const int page = first ? 1 : guild().getCurpage() + 1;
    if (!first) {
        const int pages = guild().getMaxPage();
        // A list of one page has nothing to add, and a page under way will still arrive, so both
        // end without a tip. Going past the last page, such as 5 of 4, gets one.
        if (pages == 1 || inFlight(searchPagesAsked_, page)) return;
        if (pages < page) return G_TipsOfstr(tr("MAIL_NOMOREMESSAGE"));
    }
    auto token = std::make_shared<const int>(page);
    searchPagesAsked_[page] = token;
    // The context takes over the token, leaving the map with a weak reference that expires
    // together with the request.
    send(GuildSearchRequest{page, search.guildName}, SearchContext{first, page, std::move(token)});
}

void GuildProxy::sendaddGuild(const GuildApplyRequest& request, int row) {
    // The row is needed to redraw the right line when the reply comes, and isOk to decide whether
    // a tip is due.
    send(request, RowContext{row, request.isOk});
}

void GuildProxy::sendBenQuguildRank(int page) {
    const int pages = guild().getRankMaxPage();
    // Page 1 may be asked for again even when it is the only one, which refreshes the ranking, but
    // not while it is under way.
    if ((pages == 1 && page != 1) || inFlight(rankPagesAsked_, page)) return;
    // A page count of 0 sets no limit here, so pages can be asked for before the count is known.
    if (pages > 0 && pages < page) return G_TipsOfstr(tr("MAIL_NOMOREMESSAGE"));
    auto token = std::make_shared<const int>(page);
    rankPagesAsked_[page] = token;
    send(GuildRankingRequest{page}, SearchContext{page == 1, page, std::move(token)});
}

void GuildProxy::sendGetReward(int chapterId, int row) {
    send(GuildChapterClaimRequest{chapterId}, RowContext{row, 0});
    wait(GuildChapterClaimReply::msgId);
}

// Entry, founding, search and membership.

void GuildProxy::guildMsgCallBcak(const GuildInfoReply& reply) {
    // Having no guild is no error here: a first search goes out instead, and its reply opens the
    // list of guilds.
    if (reply.status == guild_status::noGuild) {
        sendSearch({.first = true, .guildName = "", .page = 1});
        return waitFor(GuildSearchReply::msgId);
    }
    if (reply.status != status::ok) return G_TipsError(reply.status);
    cache().Player->setguildName(reply.info.guildName);
    mgr().Sound->playViewGonghui();
    // The caches are filled before the guild's main screen is opened.
    guild().setGuildBaseInfo(reply.info);
    G_MainGuild();
}

void GuildProxy::returnCallBack(const GuildCreateReply& reply) {
    if (reply.status != status::ok) {
        return refusal(reply.status, {{status::notEnoughGold, "NO_ENOUGH_JB"},
                                      {status::nameTaken, "GUILD_DEC11"},
                                      {status::nameNotAllowed, "GUILD_DEC12"}});
    }
    guild_screens::closeFounding();
    // The new guild's data is requested afresh and not pieced together from this reply.
    sendGuilmsg();
}

void GuildProxy::searchCallBack(const GuildSearchReply& reply, const SearchContext& asked) {
    if (reply.status == guild_status::searchClosed) {
        G_TipsOfstr(tr("GUILD_DEC56"));
        // A first search still opens the list, told that searching is closed; for a further page
        // the tip is enough.
        if (asked.first) guild_screens::showGuildList(false);
        return;
    }
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The page comes from the context, that is from what was asked.
    guild().KeepSearch(reply, asked.first, asked.page);
    // A further page for a list that has closed meanwhile opens nothing.
    if (asked.first || guild_screens::guildListOpen()) guild_screens::showGuildList(true);
    // An empty result is still stored and shown, so the tip comes on top of an empty answer and
    // doesn't replace it.
    if (reply.guildList.empty()) G_TipsOfstr(tr("GUILD_DEC22"));
}

void GuildProxy::AddCallBack(const GuildApplyReply& reply, const RowContext& asked) {
    if (reply.status != status::ok) {
        return refusal(reply.status, {{guild_status::leftToday, "GUILD_DEC18"},
                                      {guild_status::tooWeak, "DEC_ERR_14"},
                                      {guild_status::tooManyApplications, "DEC_ERR_15"}});
    }
    // The cache must hold the new state before the row is drawn from it.
    guild().keepAdd(reply);
    guild_screens::redrawGuildRow(asked.row);
    if (asked.isOk != 1) return;
    // A guild that admits at once has made the player a member by now.
    const bool admitted = reply.guildId && cache().Player->getGuildId() == reply.guildId;
    G_TipsOfstr(tr(admitted ? "GUILD_JOINED" : "GUILD_DEC23"));
}

void GuildProxy::guildIDchange(const GuildChangedPush& push) {
    if (push.status != status::ok) return G_TipsError(push.status);
    // Stored before the check for the city, so the id is right even where nothing on screen
    // changes.
    cache().Player->setGuildId(push.guildId);
    // An empty id means that the player no longer has a guild.
    if (!push.guildId) {
        if (!guild_screens::inCity()) return;
        G_mainView();
        G_TipsOfstr(tr("GUILD_DEC31"));
        guild_screens::closeAll();
        events.guildLeft();
        return;
    }
    guild_screens::joinedGuild();
}

void GuildProxy::CallMemberBack(const GuildMembersReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    guild().KeepMemberInfo(reply.userList);
    guild_screens::showMembers();
}

void GuildProxy::AppointCallBack(const GuildAppointReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    guild_screens::closeAppointment();
    // One appointment can change more than one member's office, so the whole list is requested
    // again and no single record is patched.
    sendCallMember();
}

void GuildProxy::shengheListCallBcak(const GuildApplicantsReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    guild().keepShenhe(reply.userList);
    guild_screens::showApplicants();
}

void GuildProxy::shengheCallBack(const GuildReviewReply& reply, const GuildReviewRequest& asked) {
    if (reply.status == guild_status::applicantTaken) {
        G_TipsOfstr(tr("GUILD_DEC34"));
        // The applicant can't be admitted any more, so the same id is refused to clear the
        // application; the reply to that comes back through this handler.
        return sendShenghe({guild_review::refuse, asked.roleId});
    }
    if (reply.status != status::ok) {
        return refusal(reply.status,
                       {{guild_status::guildFull, "GUILD_DEC26"}, {guild_status::tooWeak, "DEC_ERR_16"}});
    }
    // A decision outside this range is handled as a single refusal, so refuse must stay the lowest
    // value and refuseAll the highest.
    const bool known = asked.isOk >= guild_review::refuse && asked.isOk <= guild_review::refuseAll;
    const int decision = known ? asked.isOk : guild_review::refuse;
    // Comes before removeApplicant, because the members' view writes the member count anew when an
    // applicant is dropped.
    if (decision == guild_review::accept) guild().setGuildBaseGuildCount();
    guild().delShenHe(reply.roleId, decision);
    guild().updateBaseinfo(reply.base);
    guild_screens::removeApplicant(reply.roleId, decision);
    // Once the last applicant is gone, the player's count of open applications goes to 0 as well.
    if (guild().getShenhe().empty()) cache().Player->_setShenHeNumber(0);
}

void GuildProxy::TuichuCallBcak(const GuildQuitReply& reply, const GuildQuitRequest& asked) {
    if (reply.status != status::ok) {
        return refusal(reply.status, {{guild_status::noSuchMember, "GUILD_DEC28"},
                                      {guild_status::joinedToday, "GUILD_DEC29"}});
    }
    // Leaving and expelling share this reply, and the id in the request tells them apart. With the
    // player's own id, guild id and name are cleared and the guild screens closed; with another's,
    // one member is taken out of the cache and the list.
    if (asked.roleId == cache().Player->getRoleId()) {
        cache().Player->setGuildId({});
        cache().Player->setguildName("");
        guild_screens::closeAll();
        events.guildLeft();
        return G_mainView();
    }
    guild().removeMember(asked.roleId);
    guild().updateBaseinfo(reply.base);
    guild_screens::removeMember(asked.roleId);
}

// Notice, news, join settings and the name.

void GuildProxy::GonggaoBack(const GuildNoticeReply& reply, const GuildNoticeRequest& asked) {
    if (reply.status != status::ok) return refusal(reply.status, {{status::nameNotAllowed, "CHAT_TIPS13"}});
    // The reply doesn't bring the notice back, so the text that was sent is stored.
    guild().setGuildGonggao(asked.gonggaoStr);
    guild_screens::redrawHall();
}

void GuildProxy::dongTaiCallback(const GuildNewsReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    guild().keepDongtaiMsg(reply.dtList);
    guild_screens::showNews();
}

void GuildProxy::guildShenqingSet(const GuildJoinSettingsReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The settings go straight to the form and aren't cached.
    guild_screens::showJoinSettings(reply);
}

void GuildProxy::guildShenqingSetCallBack(const GuildSetJoinReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    guild_screens::closeJoinSettings();
}

void GuildProxy::add_517401(const GuildRenameReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    guild_screens::closeRename();
    guild().setChangeName(reply);
    // The name is held in the guild cache and in the player's, and both must be new before the
    // screens are told.
    cache().Player->setguildName(reply.name);
    guild_screens::renamed(reply);
}

// The dungeon.

void GuildProxy::guildEnterCopy(const GuildDungeonReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Stored first, so that listeners find the new record in the cache.
    guild().setGuildFbInfo(reply.record);
    events.dungeonArrived(reply);
}

void GuildProxy::rGuildFBAward(const GuildStageBoxReply& reply) {
    if (reply.status != status::ok) {
        return refusal(reply.status, {{status::bagFull, "NO_ENOUGH_PACK"},
                                      {guild_status::notClaimable, "DEC_NEW_40"},
                                      {guild_status::noFightsLeft, "DEC_NEW_47"}});
    }
    // Null when there is no dungeon record to edit; the event is still sent then.
    if (GuildDungeonRecord* record = guild().editGuildFbInfo()) {
        if (record->fbCount == 0) cache().Player->_setGongHFuBJLNumber(0);
        record->gkAwards.erase(reply.fbId);
    }
    events.stageBoxClaimed(reply);
}

void GuildProxy::buyFightTimes(const GuildBuyFightReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (GuildDungeonRecord* record = guild().editGuildFbInfo()) {
        // Both counts are replaced by the reply's totals, not added to.
        record->canBuyCount = reply.canBuyCount;
        record->fbCount = reply.fbCount;
    }
    events.fightsBought(reply);
}

void GuildProxy::guildFBRewardMgCallBack(const GuildChapterRewardsReply& reply) {
    if (reply.status != status::ok) {
        return refusal(reply.status,
                       {{guild_status::notClaimable, "DEC_NEW_40"}, {status::bagFull, "NO_ENOUGH_PACK"}});
    }
    guild().KeepFBReward(reply.fbAwards);
    events.chapterRewardsArrived(reply);
}

void GuildProxy::getRewardCallBack(const GuildChapterClaimReply& reply, const RowContext& asked) {
    if (reply.status != status::ok) {
        return refusal(reply.status,
                       {{status::bagFull, "NO_ENOUGH_PACK"}, {guild_status::notClaimable, "DEC_NEW_40"}});
    }
    // Must come before the test below, which has to see this chapter as claimed. With chapter 1
    // claimed and 2 open the player's number stays; claiming 2 sets it to 0.
    guild().updateFBReward(reply.cId);
    const IntMap& rewards = guild().getFBreward();
    if (std::ranges::all_of(rewards,
                            [](const auto& entry) { return entry.second == chapter_reward::claimed; })) {
        cache().Player->_setGongHTongGJLNumber(0);
    }
    // The row comes from the request's context, so that the listener can update the line that was
    // tapped.
    events.chapterRewardClaimed(reply, asked.row);
}

void GuildProxy::zhanjiCallBack(const GuildBattleLogReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    guild().keepZhanji(reply.hitRankList);
    events.battleLogArrived(reply);
}

void GuildProxy::guildBenQuCallBack(const GuildRankingReply& reply, const SearchContext& asked) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    guild().KeepRankInfo(reply, asked.page);
    // Listeners get the page as well, and can tell a fresh ranking from a further part of it.
    events.rankingArrived(reply, asked.page);
}

void GuildProxy::guildRankCallBack(const GuildDungeonRankingReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Nothing is cached here: the event's listeners are the only receivers of this ranking.
    events.dungeonRankingArrived(reply);
}

// Prayer, the shop and the tech cups.

void GuildProxy::qifuMsgCallBcak(const GuildPrayerReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    guild().keepQFmsg(reply.record);
    events.prayerArrived(reply);
}

void GuildProxy::qifuCallBcak(const GuildPrayReply& reply) {
    if (reply.status != status::ok) {
        return refusal(reply.status, {{guild_status::alreadyPrayed, "GUILD_DEC27"},
                                      {guild_status::prayerClosed, "GUILD_DEC60"}});
    }
    // The number is reset on success alone; the refusals above leave it as it was.
    cache().Player->_setGongHJLNumber(0);
    guild().keepQFmsg(reply.record);
    guild().updateBaseinfo(reply.base);
    events.prayed(reply);
}

void GuildProxy::getQFrewaradBack(const GuildPrayerChestReply& reply, const GuildPrayerChestRequest& asked) {
    if (reply.status != status::ok) {
        return refusal(reply.status,
                       {{guild_status::nothingToClaim, "DEC_NEW_39"}, {status::bagFull, "NO_ENOUGH_PACK"}});
    }
    // The event names the chest by the key from the request.
    events.prayerChestClaimed(asked.qfKey);
}

void GuildProxy::shopMsgaCallBack(const GuildShopReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    guild().keepShopMsg(reply);
    events.shopArrived(reply);
}

void GuildProxy::shopMsgaBuyCallBack(const GuildBuyReply& reply) {
    // Tested before the other refusals, because too few diamonds lead to the recharge screen and
    // not to a tip.
    if (reply.status == shop_status::noDiamonds) return G_GoReCharge();
    if (reply.status != status::ok) {
        return refusal(reply.status,
                       {{status::notEnoughContribution, "GUILD_DEC39"}, {status::bagFull, "NO_ENOUGH_PACK"}});
    }
    G_TipsOfstr(tr("BUY_SUCCESS"));
    // The reply's count replaces the stored one for this item, and the guild's base data follows,
    // both before the listeners hear of the purchase.
    guild().setShopitemInfo(reply.index, reply.buyCount);
    guild().updateBaseinfo(reply.base);
    events.bought(reply);
}

void GuildProxy::guildScienceInfo(const GuildTechReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Passed on without caching, as is the record below, so a view that opens later has to request
    // it again.
    events.techArrived(reply);
}

void GuildProxy::getRecord(const GuildTechRecordReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    events.techRecordArrived(reply);
}

}  // namespace gb
