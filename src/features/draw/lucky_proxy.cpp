/*
 * Sends card draws and takes in their results. sendMessage notes the kind, may ask first, checks
 * payment and sends; keepDataInfo stores the reply in the cache, then lets the screen play it. The
 * price and ticket helpers serve the screen's labels as well.
 */
#include "features/draw/lucky_proxy.h"

#include "cache/fortune.h"
#include "cache/lucky_draw.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "conf/sys.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/draw/lucky_view.h"
#include "features/guide/guide_mgr.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

/// If not, says why.
bool canPayFor(DrawKind kind) {
    if (kind == DrawKind::ticket || kind == DrawKind::tickets) {
        if (drawTicketsHeld() < 1) G_TipsOfstr(tr("NO_ENOUGH_ITEM"));
        return drawTicketsHeld() >= 1;
    }
    // A single draw costs nothing once getlastTime is 0, and the test below then skips the diamond
    // check.
    const bool free = kind == DrawKind::single && cache().Lucky->getlastTime() == 0;
    if (free || G_BuyAnything(money_type::diamonds, drawPrice(kind))) return true;
    mgr().ViewMgr->closeView(RewardPopUp::path);
    return false;
}

}  // namespace

// Every kind other than ten gets the single price.
int drawPrice(DrawKind kind) {
    return conf().Sys->getValue(kind == DrawKind::ten ? "lucky_zs10_money" : "lucky_zs1_money").whole();
}

int64_t drawTicketsHeld() {
    return cache().Pack->getItemAmountByMid(pack_type::PRO, drawTicket);
}

LuckyProxy::LuckyProxy() {
    add(&LuckyProxy::keepDataInfo);
}

DrawKind LuckyProxy::getCurBuy_ctype() const {
    return cache().Lucky->getLastKind();
}

void LuckyProxy::sendMessage(DrawKind kind, bool confirm) {
    constexpr Color priceColor{255, 204, 0};
    // Stored before any check, so a draw that is declined or can't be paid is still the kind
    // getCurBuy_ctype returns.
    cache().Lucky->setLastKind(kind);
    // The confirmed call comes back with confirm false, so it skips this question and goes on to
    // the payment check.
    if (kind == DrawKind::ten && confirm) {
        return ask({{tr("DEC_ERR_76")},
                    {.image = "image.ZS"},
                    {std::to_string(drawPrice(kind)), priceColor},
                    {tr("DEC_ERR_77")}},
                   {this, [this] { sendMessage(DrawKind::ten); }});
    }
    if (canPayFor(kind)) sendAndWait(DrawRequest{kind});
}

void LuckyProxy::keepDataInfo(const DrawReply& reply, const DrawRequest& request) {
    if (reply.status == tooPoorToDraw) return G_TipsOfstr(tr("NO_ENOUGH_CHOU"));
    if (reply.status == status::bagFull) return G_TipsOfstr(tr("NO_ENOUGH_PACK"));
    if (reply.status != status::ok) return log::debug("the draw was refused: {}", reply.status);
    // Must come before severCallBack, which refreshes labels from this cache.
    cache().Lucky->setDatainfo(reply);
    // A none request only refreshes the cache and the red points, with no sound, effect or guide
    // step.
    if (request.ctype != DrawKind::none) {
        mgr().Sound->playChoujiang();
        if (LuckyView* screen = mgr().ViewMgr->get(_viewname::LUCKYDRAW)) screen->severCallBack(reply.items);
        mgr().Guide->continueGuide__({1006});
    }
    cache().Player->mainRedPointsChanged();
}

}  // namespace gb
