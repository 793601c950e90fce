/*
 * Sends the sign-in requests and receives their replies. The state request goes through
 * sendAndWait, the claim through plain send.
 */
#pragma once

#include "message/sign_in.h"
#include "net/base_proxy.h"

namespace gb {

class SignInProxy : public BaseProxy {
public:
    SignInProxy();

    /// The reply opens the sign-in page.
    void reqSignInfo() { sendAndWait(SignInStateRequest{}); }
    void reqAwardItems(int day) { send(SignInRequest{day}); }

private:
    void reqSignInfoCallback(const SignInStateReply& reply);
    void reqAwardItemsCallback(const SignInReply& reply);
};

}  // namespace gb
