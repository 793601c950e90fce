/*
 * Sends changes of the lineup and hands the results to whichever of its screens are open. The grid
 * and the formation screen are redrawn from cached cards in bagChanged, while the replies handled
 * here report errors, redraw the grid or pass on what they carry. toinx_ links the two: a request
 * leaves its target there and the next push picks it up.
 */
#include "features/formation/card_proxy.h"

#include "cache/lineup.h"
#include "features/card/pet_detail_view.h"
#include "features/common/screen.h"
#include "features/formation/card_friend.h"
#include "features/formation/change_formation_view.h"
#include "features/formation/formation_other_view.h"
#include "features/formation/formation_view.h"

namespace gb {
namespace {

void rebuildGrid() {
    if (auto* grid = mgr().ViewMgr->get(_viewname::CHANGE_FORMATION)) grid->setData(battleCards());
}

}  // namespace

CardProxy::CardProxy() {
    add(&CardProxy::returnBattle);
    add(&CardProxy::add_504008);
    add(&CardProxy::add_501202);
}

void CardProxy::reqBattle(const ItemRecord& card, LineupOp opType, int toIndex) {
    // Kept until bagChanged passes it to the formation screen.
    toinx_ = toIndex;
    send(LineupRequest{toIndex, card.index, card.mId, opType});
    if (opType == LineupOp::move) wait(LineupReply::msgId);
}

void CardProxy::takeOff(const ItemRecord& card) {
    // The request names the place that the card holds now.
    reqBattle(card, LineupOp::takeOff, placeOf(card));
}

void CardProxy::bagChanged(bool wornItemsChanged) {
    rebuildGrid();
    if (auto* formation = mgr().ViewMgr->get(_viewname::FORMATION)) {
        // Read before it is cleared, so that a target steers one redraw and later pushes leave the
        // selection alone. A change of worn items clears it too, without using it.
        const int seat = returnToindx();
        setToindx(noSeat);
        formation->setData(wornItemsChanged ? noSeat : seat);
    }
}

void CardProxy::returnBattle(const LineupReply& reply) {
    // Also after a refusal, since a drag has swapped the figures already.
    rebuildGrid();
    G_TipsError(reply.status);
}

// The card's index comes from the request, which is handed in along with the reply.
void CardProxy::add_504008(const PartnerReply& reply, const PartnerRequest& request) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Replacing or taking off a partner starts from the detail screen, which would go on showing
    // the card as it was.
    mgr().ViewMgr->closeView(_viewname::PETDETAIL);
    if (auto* partners = mgr().ViewMgr->get(_viewname::CRADFRIEND)) partners->updateInfo(request.packIndex);
}

void CardProxy::add_501202(const OtherSeatReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* other = mgr().ViewMgr->get(_viewname::OTHER_VIEW)) other->setServerBack(reply);
}

}  // namespace gb
