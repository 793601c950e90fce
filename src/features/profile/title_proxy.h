#pragma once

#include "message/profile.h"
#include "net/base_proxy.h"

namespace gb {

/// Portraits and titles. Asking for the player's own opens their picker; a refusal shows nothing.
class TitleProxy : public BaseProxy {
public:
    TitleProxy();

    void reqTitle() { sendAndWait(TitlesRequest{}); }
    void reqReplaceTitle(int titleId) { send(WearTitleRequest{titleId}); }
    void reqHeadIcon() { sendAndWait(PortraitsRequest{}); }
    void reqReplaceHead(int headId) { send(UsePortraitRequest{headId}); }

private:
    void reqTitleCallback(const TitlesReply& reply);
    void reqReplaceTitleCallback(const WearTitleReply& reply);
    void reqHeadIconCallback(const PortraitsReply& reply);
    void reqReplaceHeadCallback(const UsePortraitReply& reply);
};

}  // namespace gb
