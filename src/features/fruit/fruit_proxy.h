/*
 * Sends the fruit requests for a page, a composition and a sale, and announces finished
 * compositions through a signal, so that listeners need not know the views.
 */
#pragma once

#include "message/fruit.h"
#include "net/base_proxy.h"

namespace gb {

class FruitProxy : public BaseProxy {
public:
    FruitProxy();

    /// A fruit has been composed.
    Signal<> composed;

    void reqFruitinfo(int fIdx, int pageType) { send(FruitPageRequest{fIdx, pageType}); }
    // The second argument is the battle slot whose tree holds the hole.
    void reqFluitCompose(int holeId, int fightSeq) { sendAndWait(FruitComposeRequest{holeId, fightSeq}); }
    void reqSellPro(int index, int num) { sendAndWait(SellMaterialRequest{index, num}); }

private:
    void reqFruitinfoCallback(const FruitPageReply& reply, const FruitPageRequest& request);
    void reqFluitComposeCallback(const FruitComposeReply& reply);
    void reqSellProCallbacl(const SellMaterialReply& reply);
};

}  // namespace gb
