#pragma once

#include "message/battle.h"
#include "message/boss.h"
#include "net/base_proxy.h"

namespace gb {

class BossProxy : public BaseProxy {
public:
    /// The answer to a poll never opens the screen: the player may have left it meanwhile.
    enum class Purpose { poll, enter };

    BossProxy();

    void send_126005(Purpose purpose) { send(BossStateRequest{}, purpose); }
    void send_126002(bool autoBattle) { sendAndWait(BossAutoRequest{autoBattle}); }
    void send_126003() { sendAndWait(BossRankRequest{}); }
    void send_126004(Inspiration type) { sendAndWait(BossInspireRequest{type}); }

private:
    void add_526005(const BossStateReply& reply, const Purpose& purpose);
    void add_526002(const BossAutoReply& reply);
    void add_526003(const BossRankReply& reply);
    void add_526004(const BossInspireReply& reply);
    void add_526001(BossFightReply&& reply);
};

}  // namespace gb
