#pragma once

#include "message/battle.h"
#include "message/cross.h"
#include "net/base_proxy.h"

namespace gb {

/// The requests and replies of the cross-server competitions, but for the two replays, which the battle
/// gateway owns. Each request named after its id; the screens are refreshed by view constant.
class CrossProxy : public BaseProxy {
public:
    CrossProxy();

    void send_123001() { sendAndWait(LadderRequest{}); }
    void send_123002() { sendAndWait(LadderRecordRequest{}); }
    void send_123003() { sendAndWait(LadderRanksRequest{}); }
    /// `otherId` is handed back with the reply to the screens that need it.
    void send_123005(const CrossCompareRequest& request, Id64 otherId = {});
    void send_123012(const CrossSeatRequest& request) { sendAndWait(request); }
    /// Asks for the seats of a lineup compared as that `cross_target`, for the lineup's screen.
    Callback<int, const Id64&> seatsOf(int target) {
        return {this, [this, target](int seat, const Id64& roleId) { send_123012({seat, roleId, target}); }};
    }

    void send_122001() { send(DrawMachineRequest{}); }
    void send_122002(int opType) { sendAndWait(MachineDrawRequest{opType}); }
    void send_122003() { sendAndWait(SummonRequest{}); }
    void send_122004() { sendAndWait(SellDrawsRequest{}); }
    void send_122005() { sendAndWait(TakeDrawsRequest{}); }
    void send_122006(int dhId) { sendAndWait(FragmentExchangeRequest{dhId}); }

    void send_123006() { sendAndWait(KingsWarRequest{}); }
    void send_123007() { sendAndWait(KingsWorshipInfoRequest{}); }
    void send_123008() { sendAndWait(KingsWorshipRequest{}); }
    void send_123009(const MatchBetInfoRequest& request) { sendAndWait(request); }
    void send_123010(const KingsBetRequest& request) { sendAndWait(request); }
    /// The words are shown on the bet screen once the reply comes.
    void send_123011(const std::string& words) {
        const KingsWordsRequest request{words};
        send(request, request);
        wait(replyTo(KingsWordsRequest::msgId));
    }
    void send_123014(int index) { sendAndWait(KingsMatchVideosRequest{index}); }

    void send_123015() { sendAndWait(SecondContestRequest{}); }
    void send_123016(int index) { sendAndWait(SecondMatchVideosRequest{index}); }
    void send_123018(const SecondBetInfoRequest& request) { sendAndWait(request); }
    void send_123019(const std::string& words) {
        const SecondWordsRequest request{words};
        send(request, request);
        wait(replyTo(SecondWordsRequest::msgId));
    }
    void send_123020() { sendAndWait(SecondWorshipInfoRequest{}); }
    void send_123021() { sendAndWait(SecondWorshipRequest{}); }
    /// A page of the groups, `isSelf` 1 the player's own; nothing past the last page known.
    void send_123022(int isSelf, int page = 1);
    void send_123023(int isSelf, int page = 1);
    void send_123024(const SecondBetRequest& request) { sendAndWait(request); }

private:
    void onCrossWarCallBack(CrossFightReply&& reply);
    void add_523013(CrossVideoReply&& reply);
    void add_523017(CrossFinalVideoReply&& reply);
    void add_523001(const LadderReply& reply);
    void add_523002(const LadderRecordReply& reply);
    void add_523003(const LadderRanksReply& reply);
    void add_523005(const CrossCompareReply& reply, const Id64& otherId);
    void add_523012(const CrossSeatReply& reply);
    void add_522001(const DrawMachineReply& reply);
    void add_522002(const MachineDrawReply& reply);
    void add_522003(const SummonReply& reply);
    void add_522004(const SellDrawsReply& reply);
    void add_522005(const TakeDrawsReply& reply);
    void add_522006(const FragmentExchangeReply& reply);
    void add_523006(const KingsWarReply& reply);
    void add_523007(const KingsWorshipInfoReply& reply);
    void add_523008(const KingsWorshipReply& reply);
    void add_523009(const MatchBetInfoReply& reply);
    void add_523010(const KingsBetReply& reply);
    void add_523011(const KingsWordsReply& reply, const KingsWordsRequest& request);
    void add_523014(const KingsMatchVideosReply& reply);
    void add_523015(const SecondContestReply& reply);
    void add_523016(const SecondMatchVideosReply& reply);
    void add_523018(const SecondBetInfoReply& reply);
    void add_523019(const SecondWordsReply& reply, const SecondWordsRequest& request);
    void add_523020(const SecondWorshipInfoReply& reply);
    void add_523021(const SecondWorshipReply& reply);
    void add_523022(const SecondGroupsReply& reply, const SecondGroupsRequest& request);
    void add_523023(const SecondVideosReply& reply, const SecondVideosRequest& request);
    void add_523024(const SecondBetReply& reply);
};

/// Back to the ladder after its battle.
void reopenLadder(bool won);

}  // namespace gb
