#pragma once

#include "message/activity.h"
#include "message/rich_rank.h"
#include "net/base_proxy.h"

namespace gb {

/// The rankings' activities: the rich rank, the egg, the palace, the guild competition, the level and
/// power rankings and the level-up gift.
class RichRankProxy : public BaseProxy {
public:
    RichRankProxy();

    void reqRankInfo() { sendAndWait(RichRankRequest{}); }
    /// The place praised, 1 to 6. It does not wait: the server judges each praise.
    void reqPraise(int index) { send(RichRankPraiseRequest{index}); }
    void reqHitEgginfo() { sendAndWait(HitEggInfoRequest{}); }
    /// 1 or 10 blows, sent after the hammer has fallen.
    void reqHitEgg(int dztype) { send(HitEggRequest{dztype}); }
    void reqJHSDInfo() { sendAndWait(PalaceInfoRequest{}); }
    void reqJHSDBuy(int buyId, int buyCount = 1) { sendAndWait(PalaceBuyRequest{buyId, buyCount}); }
    void reqGuildRank() { sendAndWait(GuildCompetitionRequest{}); }
    /// 0 the level ranking, 1 the power ranking; neither waits.
    void send_116180(int type) { send(ActivityRankRequest{type}); }
    void send_116181(int type, int index) { send(ActivityRankPraiseRequest{type, index}); }
    void send_116209(int type, int index) { sendAndWait(UpdateGiftRequest{type, index}); }

private:
    void reqRankInfoCallback(const RichRankReply& reply);
    void reqPraiseCallback(const RichRankPraiseReply& reply);
    void reqHitEgginfoCallback(const HitEggInfoReply& reply);
    void reqHitEggCallback(const HitEggReply& reply);
    void reqJHSDInfoCallback(const PalaceInfoReply& reply);
    void reqJHSDBuyCallback(const PalaceBuyReply& reply);
    void reqGuildRankCallback(const GuildCompetitionReply& reply);
    void add_516180(const ActivityRankReply& reply);
    void add_516181(const ActivityRankPraiseReply& reply);
    void add_516209(const UpdateGiftReply& reply);
};

/// The open-server praise rank, yesterday's rank and the open-server palace.
class OpenActProxy : public BaseProxy {
public:
    OpenActProxy();

    void reqRankInfo() { sendAndWait(OpenPraiseRankRequest{}); }
    void reqPraise(int index) { send(OpenPraiseRequest{index}); }
    void reqYesterdayRank() { sendAndWait(YesterdayRankRequest{}); }
    void reqJHSDInfo() { sendAndWait(OpenPalaceInfoRequest{}); }
    void reqJHSDBuy(int buyId, int buyCount = 1) { sendAndWait(OpenPalaceBuyRequest{buyId, buyCount}); }

private:
    void reqRankInfoCallback(const OpenPraiseRankReply& reply);
    void reqPraiseCallback(const OpenPraiseReply& reply);
    void yesterdayRankCallback(const YesterdayRankReply& reply);
    void reqJHSDInfoCallback(const OpenPalaceInfoReply& reply);
    void reqJHSDBuyCallback(const OpenPalaceBuyReply& reply);
};

}  // namespace gb
