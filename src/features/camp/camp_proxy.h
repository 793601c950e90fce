#pragma once

#include <optional>

#include "message/battle.h"
#include "message/camp.h"
#include "net/base_proxy.h"

namespace gb {

/// The camp battle's requests, replies and pushes. A duel's replay is asked for through the battle gateway.
class CampProxy : public BaseProxy {
public:
    CampProxy();

    /// The battle as it stands; the reply opens the entry or the main screen.
    void send120101(bool waits = true);
    /// Joins a camp of the server's choosing.
    void send120102() { sendAndWait(CampJoinRequest{}); }
    /// A page of the member lists, unless the page counts say that it does not exist.
    void send120103(const CampMembersRequest& request);
    void send120104(const CampMatchRequest& request, bool waits);
    /// Buys one inspire.
    void send120105() { sendAndWait(CampInspireRequest{}); }
    /// The player leaves the main screen.
    void sendMsg120107() { send(CampLeaveRequest{}); }
    void sendMsg120108() { sendAndWait(CampRecordsRequest{}); }

private:
    void MainMsgCallBack(const CampInfoReply& reply);
    void addMsgCallBack(const CampJoinReply& reply);
    void pageMsgCallBack(const CampMembersReply& reply);
    void playerMsgCallBack(const CampMatchReply& reply);
    void buffMsgCallBack(const CampInspireReply& reply);
    void closeMsgCallBack(const CampLeaveReply& reply);
    void noticeSelfMsgCallBack(const CampRecordsReply& reply);
    void noticeMsgCallBack(const CampBroadcast& record);
    void MsgCallBack(const CampDuelPush& record);
    void NUllMsgCallBack(const CampByePush& record);
    void onCampCallBack(CampVideoReply&& reply);

    std::optional<CampMembersRequest> pendingList_;
    std::optional<CampMatchRequest> pendingMatch_;
};

}  // namespace gb
