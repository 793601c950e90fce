/*
 * Turns the server's answer to a gift code into something the player sees: a success opens the
 * reward window with the granted items, and four kinds of refusal show a tip of their own.
 */
#include "features/settings/gift_code_proxy.h"

#include "features/bag/get_item_view.h"
#include "features/common/screen.h"

namespace gb {

void GiftPackCodeProxy::reqGetGiftCallback(const GiftCodeReply& reply) {
    switch (reply.status) {
        case status::ok: {
            // The buttons are adjusted after the window is shown, through the reference that
            // showRewards returns.
            GetItemView& rewards = showRewards(reply.itrems);
            rewards.setButtonVisible(false);
            return rewards.setSureBtnTile(tr("HSUI_DESC1"));
        }
        case gift_code_status::unknown: return G_TipsOfstr(tr("GIFT_CODE_TIPS1"));
        case gift_code_status::used: return G_TipsOfstr(tr("GIFT_CODE_TIPS2"));
        case gift_code_status::expired: return G_TipsOfstr(tr("GIFT_CODE_TIPS3"));
        case gift_code_status::alreadyReceived: return G_TipsOfstr(tr("GIFT_CODE_TIPS4"));
    }
}

}  // namespace gb
