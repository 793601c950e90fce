#pragma once

#include "message/card_growth.h"
#include "message/item_detail.h"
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

/// The genes, and the details of a card that carry them.
class GeneProxy : public BaseProxy {
public:
    GeneProxy();

    /// Asks for all that the server knows of the card in that slot.
    void reqDetailed(int index) { send(ItemDetailRequest{index}); }
    /// A card's details have come, asked for or not, after the card screens have shown them.
    Signal<const ItemDetailReply&> detailed;

    void send_104012(const GeneActivateRequest& request) { sendAndWait(request); }
    void send_104013(const GeneUpgradeRequest& request) { sendAndWait(request); }
    void send_104014(const GeneRebirthRequest& request) { sendAndWait(request); }
    void send_104015(const LineupGenesRequest& request) { sendAndWait(request); }

private:
    void onActivated(const GeneActivateReply& reply);
    void onUpgraded(const GeneUpgradeReply& reply);
    void onReborn(const GeneRebirthReply& reply);
    void onLineupGenes(const LineupGenesReply& reply);
    void onDetail(const ItemDetailReply& reply);
};

}  // namespace gb
