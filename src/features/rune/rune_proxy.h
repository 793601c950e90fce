#pragma once

#include "message/rune.h"
#include "net/base_proxy.h"

namespace gb {

/// Puts runes on, takes them off and feeds them.
class RuneProxy : public BaseProxy {
public:
    RuneProxy();

    /// Runes have been put on or taken off at a seat, from 1.
    Signal<int> changed;

    void send120201(const RuneWearRequest& request);
    void send120203(const RuneFeedRequest& request);

private:
    void ChangeCallBack(const RuneWearReply& reply, const RuneWearRequest& request);
    void lvCallBack(const RuneFeedReply& reply);
};

}  // namespace gb
