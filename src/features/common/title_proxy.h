#pragma once

#include "message/profile.h"
#include "net/base_proxy.h"

namespace gb {

/// Portraits and titles: the lists of the player's own and the wearing of one. A refusal shows nothing. The
/// screens that show them listen to the signals, which come once the player's model holds the change.
class TitleProxy : public BaseProxy {
public:
    TitleProxy();

    /// The titles that the player may wear arrived.
    Signal<const IntMap&> titlesRead;
    /// The title asked for is worn.
    Signal<> titleWorn;
    /// The portraits that the player may use arrived.
    Signal<const IntMap&> portraitsRead;
    /// The portrait asked for is the player's.
    Signal<> portraitUsed;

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
