#pragma once

#include "message/activity.h"
#include "message/rich_rank.h"
#include "net/base_proxy.h"

namespace gb {

/// The daily diamonds and the limited sign-in.
class DailyWelfareProxy : public BaseProxy {
public:
    DailyWelfareProxy();

    void send_116146() { sendAndWait(DailyDiamondsRequest{}); }
    /// The exchange is answered by the daily diamonds' state.
    void send_116147() {
        send(DailyDiamondsExchangeRequest{});
        wait(DailyDiamondsReply::msgId);
    }
    void send116134() { sendAndWait(LimitedSignInRequest{}); }
    void send116135() { sendAndWait(LimitedSignInClaimRequest{}); }

private:
    void add_516146(const DailyDiamondsReply& reply);
    void SignCallBack(const LimitedSignInReply& reply);
    void SingGetCallBack(const LimitedSignInClaimReply& reply);
};

}  // namespace gb
