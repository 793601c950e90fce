#pragma once

#include <map>
#include <memory>

#include "message/battle.h"
#include "message/guild.h"
#include "net/base_proxy.h"

namespace gb {

/// What a search asks for: a new search, or the page after the last one received.
struct GuildSearch {
    bool first = true;
    std::string guildName;
    int page = 1;
};

/// What the screens of the dungeon, prayer, shop, rankings and tech cups hear from `GuildProxy`,
/// after it has brought `cache().Guild` up to date. Each is raised for a success only.
struct GuildEvents {
    Signal<const GuildStageBoxReply&> stageBoxClaimed;
    Signal<const GuildBuyFightReply&> fightsBought;
    Signal<const GuildDungeonReply&> dungeonArrived;
    Signal<const GuildChapterRewardsReply&> chapterRewardsArrived;
    /// With the row of the reward list that claimed it.
    Signal<const GuildChapterClaimReply&, int> chapterRewardClaimed;
    Signal<const GuildBattleLogReply&> battleLogArrived;
    /// With the page stored.
    Signal<const GuildRankingReply&, int> rankingArrived;
    Signal<const GuildDungeonRankingReply&> dungeonRankingArrived;
    Signal<const GuildPrayerReply&> prayerArrived;
    Signal<const GuildPrayReply&> prayed;
    /// With the chest's threshold.
    Signal<int> prayerChestClaimed;
    Signal<const GuildShopReply&> shopArrived;
    Signal<const GuildBuyReply&> bought;
    Signal<const GuildTechReply&> techArrived;
    Signal<const GuildTechRecordReply&> techRecordArrived;
    /// The player has no guild any more: every guild screen and pop-up closes.
    Signal<> guildLeft;
};

/// The guild's requests, replies and the push of a new guild, as `proxy().guild`. Whatever a reply
/// must be read against travels with its request, so two requests of a kind in flight never mix.
class GuildProxy : public BaseProxy {
public:
    GuildProxy();

    GuildEvents events;

    // Entry, founding, search and membership.
    /// The reply opens the hall, or the guild list for a player without a guild.
    void sendGuilmsg() { send(GuildInfoRequest{}); }
    void sendCreate(const GuildCreateRequest& request) { send(request); }
    /// Sends nothing past the last page, nor for a page already asked for.
    void sendSearch(const GuildSearch& search);
    /// `row` is the row of the guild list to redraw.
    void sendaddGuild(const GuildApplyRequest& request, int row);
    void sendCallMember() { send(GuildMembersRequest{}); }
    void sendAppoint(const GuildAppointRequest& request) { send(request); }
    void sendShengheList() { send(GuildApplicantsRequest{}); }
    void sendShenghe(const GuildReviewRequest& request) { send(request); }
    /// The player's own id quits; a member's expels him.
    void sendTuichu(Id64 roleId) { send(GuildQuitRequest{roleId}); }

    // Notice, news, join settings and the name.
    void sendChange(std::string notice) { send(GuildNoticeRequest{std::move(notice)}); }
    void sendDongtai() { send(GuildNewsRequest{}); }
    void sendSQmsg() { send(GuildJoinSettingsRequest{}); }
    void sendSQset(const GuildSetJoinRequest& request) { send(request); }
    void send_117401(std::string name) { sendAndWait(GuildRenameRequest{std::move(name)}); }

    // Prayer, the shop and the tech cups.
    void sendQifumsg() { send(GuildPrayerRequest{}); }
    void sendQifu(int kind) { send(GuildPrayRequest{kind}); }
    void sendgetQifureward(int threshold) { send(GuildPrayerChestRequest{threshold}); }
    void sendShopMsg() { send(GuildShopRequest{}); }
    void sendBuy(const GuildBuyRequest& request) { send(request); }
    void send_117501(const GuildTechRequest& request) { sendAndWait(request); }
    void send_117502() { sendAndWait(GuildTechRecordRequest{}); }

    // The dungeon.
    void sendEnterCopy() { send(GuildDungeonRequest{}); }
    void sendStageBox(int stageId) { send(GuildStageBoxRequest{stageId}); }
    void sendBuyFight() { send(GuildBuyFightRequest{1}); }
    void sendRewadrMsg() { send(GuildChapterRewardsRequest{}); }
    void sendZhanji() { send(GuildBattleLogRequest{}); }
    /// Sends nothing past the last page, nor for a page already asked for.
    void sendBenQuguildRank(int page);
    /// `row` is the row of the reward list to redraw.
    void sendGetReward(int chapterId, int row);
    void sendguildRank() { send(GuildDungeonRankingRequest{}); }

    /// Shows the loading veil until that reply comes.
    void waitFor(MsgId replyId) { wait(replyId); }

private:
    /// Lives as long as its request is on its way.
    using InFlight = std::shared_ptr<const int>;
    struct SearchContext {
        bool first = true;
        int page = 1;
        InFlight inFlight;
    };
    struct RowContext {
        int row = 0;
        int isOk = 0;
    };

    void returnCallBack(const GuildCreateReply& reply);
    void searchCallBack(const GuildSearchReply& reply, const SearchContext& asked);
    void AddCallBack(const GuildApplyReply& reply, const RowContext& asked);
    void CallMemberBack(const GuildMembersReply& reply);
    void AppointCallBack(const GuildAppointReply& reply);
    void shengheListCallBcak(const GuildApplicantsReply& reply);
    void shengheCallBack(const GuildReviewReply& reply, const GuildReviewRequest& asked);
    void TuichuCallBcak(const GuildQuitReply& reply, const GuildQuitRequest& asked);
    void guildMsgCallBcak(const GuildInfoReply& reply);
    void GonggaoBack(const GuildNoticeReply& reply, const GuildNoticeRequest& asked);
    void dongTaiCallback(const GuildNewsReply& reply);
    void rGuildFBAward(const GuildStageBoxReply& reply);
    void buyFightTimes(const GuildBuyFightReply& reply);
    void guildShenqingSet(const GuildJoinSettingsReply& reply);
    void guildShenqingSetCallBack(const GuildSetJoinReply& reply);
    void qifuMsgCallBcak(const GuildPrayerReply& reply);
    void qifuCallBcak(const GuildPrayReply& reply);
    void getQFrewaradBack(const GuildPrayerChestReply& reply, const GuildPrayerChestRequest& asked);
    void shopMsgaCallBack(const GuildShopReply& reply);
    void shopMsgaBuyCallBack(const GuildBuyReply& reply);
    void guildEnterCopy(const GuildDungeonReply& reply);
    void guildFBRewardMgCallBack(const GuildChapterRewardsReply& reply);
    void zhanjiCallBack(const GuildBattleLogReply& reply);
    void guildBenQuCallBack(const GuildRankingReply& reply, const SearchContext& asked);
    void getRewardCallBack(const GuildChapterClaimReply& reply, const RowContext& asked);
    void guildRankCallBack(const GuildDungeonRankingReply& reply);
    void add_517401(const GuildRenameReply& reply);
    void guildScienceInfo(const GuildTechReply& reply);
    void getRecord(const GuildTechRecordReply& reply);
    void guildIDchange(const GuildChangedPush& push);
    void onRGuildFight(GuildFightReply&& reply);

    /// The pages on their way, so that none is asked for twice. A dropped connection forgets them.
    std::map<int, std::weak_ptr<const int>> searchPagesAsked_;
    std::map<int, std::weak_ptr<const int>> rankPagesAsked_;
};

}  // namespace gb
