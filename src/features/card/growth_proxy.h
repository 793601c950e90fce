#pragma once

#include "message/card_growth.h"
#include "net/base_proxy.h"

namespace gb {

/// Levelling, evolving, composing and rebirth. The changed cards come by push, ahead of each reply.
class CardGrowthProxy : public BaseProxy {
public:
    CardGrowthProxy();

    /// A card's rebirth has been accepted, with its bag index; its record has come already.
    Signal<int> reborn;

    void reqLvUp(const CardLevelUpRequest& request) { sendAndWait(request); }
    void reqJINHUA(const CardEvolveRequest& request) { sendAndWait(request); }
    void send_104009(const CardComposeRequest& request) { sendAndWait(request); }
    void resTuihua(int index, bool all) { send(CardRebirthRequest{index, all}); }
    void send_104010(const ComposeRebirthRequest& request) { sendAndWait(request); }
    void send_104011(int index) { sendAndWait(DevourCountsRequest{index}); }

private:
    void returnlvUP(const CardLevelUpReply& reply);
    void returnColorUP(const CardEvolveReply& reply);
    void add_504009(const CardComposeReply& reply);
    void retrurnTuihua(const CardRebirthReply& reply);
    void add_504010(const ComposeRebirthReply& reply);
    void add_504011(const DevourCountsReply& reply, const DevourCountsRequest& request);
};

class GeneProxy : public BaseProxy {
public:
    GeneProxy();

    void send_104012(const GeneActivateRequest& request) { sendAndWait(request); }
    void send_104013(const GeneUpgradeRequest& request) { sendAndWait(request); }
    void send_104014(const GeneRebirthRequest& request) { sendAndWait(request); }
    void send_104015(const LineupGenesRequest& request) { sendAndWait(request); }

private:
    void onActivated(const GeneActivateReply& reply);
    void onUpgraded(const GeneUpgradeReply& reply);
    void onReborn(const GeneRebirthReply& reply);
    void onLineupGenes(const LineupGenesReply& reply);
};

}  // namespace gb
