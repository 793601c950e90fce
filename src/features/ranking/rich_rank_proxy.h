#pragma once

#include "message/activity.h"
#include "message/rich_rank.h"
#include "net/base_proxy.h"

namespace gb {

/// The rankings' activities: the rich rank, the guild competition and the level and power rankings.
class RichRankProxy : public BaseProxy {
public:
    RichRankProxy();

    void reqRankInfo() { sendAndWait(RichRankRequest{}); }
    /// The place praised, 1 to 6. It does not wait: the server judges each praise.
    void reqPraise(int index) { send(RichRankPraiseRequest{index}); }
    void reqGuildRank() { sendAndWait(GuildCompetitionRequest{}); }
    /// 0 the level ranking, 1 the power ranking; neither waits.
    void send_116180(int type) { send(ActivityRankRequest{type}); }
    void send_116181(int type, int index) { send(ActivityRankPraiseRequest{type, index}); }

private:
    void reqRankInfoCallback(const RichRankReply& reply);
    void reqPraiseCallback(const RichRankPraiseReply& reply);
    void reqGuildRankCallback(const GuildCompetitionReply& reply);
    void add_516180(const ActivityRankReply& reply);
    void add_516181(const ActivityRankPraiseReply& reply);
};

/// The open-server praise rank and yesterday's rank.
class OpenActProxy : public BaseProxy {
public:
    OpenActProxy();

    void reqRankInfo() { sendAndWait(OpenPraiseRankRequest{}); }
    void reqPraise(int index) { send(OpenPraiseRequest{index}); }
    void reqYesterdayRank() { sendAndWait(YesterdayRankRequest{}); }

private:
    void reqRankInfoCallback(const OpenPraiseRankReply& reply);
    void reqPraiseCallback(const OpenPraiseReply& reply);
    void yesterdayRankCallback(const YesterdayRankReply& reply);
};

}  // namespace gb
