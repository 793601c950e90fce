/*
 * Gives each reply to a redemption one outcome: the rewards pop up on success, and each known
 * refusal has its own tip. Any other status passes without a message.
 */
#include "features/common/gift_code_proxy.h"

#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"

namespace gb {

void GiftPackCodeProxy::reqGetGiftCallback(const GiftCodeReply& reply) {
    switch (reply.status) {
        case status::ok: return showClaimedRewards(reply.itrems, {.closeCaption = tr("HSUI_DESC1")});
        case gift_code_status::unknown: return G_TipsOfstr(tr("GIFT_CODE_TIPS1"));
        case gift_code_status::used: return G_TipsOfstr(tr("GIFT_CODE_TIPS2"));
        case gift_code_status::expired: return G_TipsOfstr(tr("GIFT_CODE_TIPS3"));
        case gift_code_status::alreadyReceived: return G_TipsOfstr(tr("GIFT_CODE_TIPS4"));
    }
}

}  // namespace gb
