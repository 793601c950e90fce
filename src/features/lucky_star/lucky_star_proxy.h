/*
 * Sends the requests for both lucky-star editions and declares the handlers of their replies.
 * Methods numbered 1161xx and 5161xx belong to the first edition, 1162xx and 5162xx to the second.
 * A reply ends in the same digits as its request: a draw sent with send_116173 is answered in
 * add_516173. The edition rule tables point to these send methods.
 */
#pragma once

#include "message/activity.h"
#include "net/base_proxy.h"

namespace gb {

/// Both editions of the lucky-star dial: its state, draws, ranking, praises and boxes.
class LuckyStarProxy : public BaseProxy {
public:
    LuckyStarProxy();

    void send_116172() { sendAndWait(LuckyStarRequest{}); }
    /// 0 one draw, 1 ten.
    void send_116173(int type) { sendAndWait(LuckyStarDrawRequest{type}); }
    void send_116174() { sendAndWait(LuckyStarRankRequest{}); }
    // The reply carries a ranking, which the page shows before the state is asked for again.
    void send_116175(Id64 roleId) { sendAndWait(LuckyStarPraiseRequest{roleId}); }
    void send_116176(int index) { sendAndWait(LuckyStarBoxRequest{index}); }
    void send_116202() { sendAndWait(LuckyStar2Request{}); }
    void send_116203(int type) { sendAndWait(LuckyStar2DrawRequest{type}); }
    void send_116204() { sendAndWait(LuckyStar2RankRequest{}); }
    void send_116205(Id64 roleId) { sendAndWait(LuckyStar2PraiseRequest{roleId}); }
    void send_116206(int index) { sendAndWait(LuckyStar2BoxRequest{index}); }

private:
    void add_516172(const LuckyStarReply& reply);
    void add_516173(const LuckyStarDrawReply& reply);
    void add_516174(const LuckyStarRankReply& reply);
    void add_516175(const LuckyStarPraiseReply& reply);
    void add_516176(const LuckyStarBoxReply& reply);
    void add_516202(const LuckyStar2Reply& reply);
    void add_516203(const LuckyStar2DrawReply& reply);
    void add_516204(const LuckyStar2RankReply& reply);
    void add_516205(const LuckyStar2PraiseReply& reply);
    void add_516206(const LuckyStar2BoxReply& reply);
};

}  // namespace gb
