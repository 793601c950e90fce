/*
 * Passes the server's replies about cards and genes on to whichever card screens are open; a
 * closed screen is skipped. A refused request ends in its handler with a tip or a log line, and no
 * screen is told. Gene lists that a reply carries go into the pack before a screen hears of them,
 * and signals are raised last. The constructors register the handlers by address, so a new one
 * must be added there.
 */
#include "features/card/growth_proxy.h"

#include "cache/pack.h"
#include "features/card/gene_awaken_view.h"
#include "features/card/level_up_view.h"
#include "features/card/pet_detail_view.h"
#include "features/card/sprite_7s_view.h"
#include "features/card/tui_view.h"
#include "features/common/screen.h"
#include "features/compose/compose_view.h"
#include "features/guide/guide_mgr.h"

namespace gb {
namespace {

using namespace _viewname;

/// False for a status that is none of the three shortages.
bool tellShortage(int code) {
    // True means that the player has been told, so callers add their own fallback only on false.
    switch (code) {
        case growth_status::notEnoughMaterial: G_TipsOfstr(tr("NO_ENOUGH_ITEM")); return true;
        case growth_status::wrongQuality: G_TipsOfstr(tr("NO_ENOUGH_COLOR")); return true;
        case status::notEnoughGold: G_TipsOfstr(tr("NO_ENOUGH_JB")); return true;
        default: return false;
    }
}

// Shared by both kinds of rebirth. The signal comes last, so its listeners run once the open
// growth screen has dealt with the reborn card.
void afterRebirth(int index) {
    if (auto* workshop = mgr().ViewMgr->get(COMPOSE)) workshop->setSeverData();
    if (auto* growth = mgr().ViewMgr->get(PROMOTE_LV)) growth->cardReborn(index);
    proxy().cardGrowth->reborn(index);
}

}  // namespace

CardGrowthProxy::CardGrowthProxy() {
    add(&CardGrowthProxy::returnlvUP);
    add(&CardGrowthProxy::returnColorUP);
    add(&CardGrowthProxy::add_504009);
    add(&CardGrowthProxy::retrurnTuihua);
    add(&CardGrowthProxy::add_504010);
    add(&CardGrowthProxy::add_504011);
}

void CardGrowthProxy::returnlvUP(const CardLevelUpReply& reply) {
    if (reply.status == status::ok) {
        if (auto* growth = mgr().ViewMgr->get(PROMOTE_LV)) growth->onLvUpSeverCallBack();
        // The guide moves on after an accepted level-up even when the growth screen is closed.
        mgr().Guide->continueGuide__({1024});
    } else if (reply.status == growth_status::atPlayerLevel) {
        // tellShortage does not know this status; without this branch the player would get no tip,
        // as other failures here are only logged.
        G_TipsOfstr(tr("CARD_HERO_MAX"));
    } else if (!tellShortage(reply.status)) {
        log::debug("the level-up failed: {}", reply.status);
    }
}

void CardGrowthProxy::returnColorUP(const CardEvolveReply& reply) {
    if (reply.status == status::ok) {
        if (auto* growth = mgr().ViewMgr->get(PROMOTE_LV)) growth->onSeverCallBack();
        if (auto* ultimate = mgr().ViewMgr->get(SPRITE7SCAD)) ultimate->serverCallBack();
    } else if (!tellShortage(reply.status)) {
        // Unlike a failed level-up, any other status is shown to the player as well as logged.
        G_TipsError(reply.status);
        log::debug("卡牌进化 失败");
    }
}

void CardGrowthProxy::add_504009(const CardComposeReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    log::debug("合成进化返回");
    // Composing ends in the same callback as evolving, so the growth screen plays the same
    // animation and then redraws.
    if (auto* growth = mgr().ViewMgr->get(PROMOTE_LV)) growth->onSeverCallBack();
}

void CardGrowthProxy::retrurnTuihua(const CardRebirthReply& reply) {
    // Tested ahead of the general check, which would otherwise show the plain error in place of
    // this text.
    if (reply.status == growth_status::notEnoughDiamonds) return G_TipsOfstr(tr("NO_ENOUGH_ZS"));
    if (reply.status != status::ok) {
        log::debug("the rebirth failed: {}", reply.status);
        return G_TipsError(reply.status);
    }
    if (auto* rebirth = mgr().ViewMgr->get(TUIVIEW)) rebirth->onSeverCallBack(reply.index);
    afterRebirth(reply.index);
}

void CardGrowthProxy::add_504010(const ComposeRebirthReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* rebirth = mgr().ViewMgr->get(TUIVIEW)) rebirth->onSeverCallBack1(reply.index);
    afterRebirth(reply.index);
}

void CardGrowthProxy::add_504011(const DevourCountsReply& reply, const DevourCountsRequest& request) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // Parsed once for the three screens. The growth screen drops the counts unless its compose
    // page still shows the card asked about.
    const DevourCounts counts = DevourCounts::parse(reply.mergeEatIds);
    // The reply does not name its card, and the three screens may show different ones.
    if (auto* growth = mgr().ViewMgr->get(PROMOTE_LV)) growth->setTifuNext(request.index, counts);
    if (auto* rebirth = mgr().ViewMgr->get(TUIVIEW)) rebirth->on_504011(request.index, counts);
    if (auto* detail = mgr().ViewMgr->get(PETDETAIL)) detail->setTunshiData(request.index, counts);
}

GeneProxy::GeneProxy() {
    add(&GeneProxy::onActivated);
    add(&GeneProxy::onUpgraded);
    add(&GeneProxy::onReborn);
    add(&GeneProxy::onLineupGenes);
    add(&GeneProxy::onDetail);
}

void GeneProxy::onActivated(const GeneActivateReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* genes = mgr().ViewMgr->get(GENEAEAK)) genes->jihuoSuccess();
}

void GeneProxy::onUpgraded(const GeneUpgradeReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* genes = mgr().ViewMgr->get(GENEAEAK)) genes->shenjiSuccess();
}

void GeneProxy::onReborn(const GeneRebirthReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    if (auto* rebirth = mgr().ViewMgr->get(TUIVIEW)) rebirth->showGoods();
}

void GeneProxy::onLineupGenes(const LineupGenesReply& reply) {
    if (reply.status != status::ok) return G_TipsError(reply.status);
    // The reply names a card by mId, not by bag index, so the lineup is searched and every match
    // gets the genes under its own index.
    for (const ItemPtr& card : cache().Pack->getEquipCards()) {
        if (card->mId == reply.cardId) cache().Pack->setGenes(card->index, reply.geneAwakeList);
    }
    if (auto* genes = mgr().ViewMgr->get(GENEAEAK)) genes->updateTaskinfo(reply.cardId, reply.geneAwakeList);
}

void GeneProxy::onDetail(const ItemDetailReply& reply) {
    // A failure is only logged here, while the other gene replies show a tip.
    if (reply.status != status::ok) return log::debug("no details: {}", reply.status);
    const ItemDetail& detail = reply.itemInfo;
    cache().Pack->setGenes(detail.index, detail.geneAwakeInfo);
    if (auto* card = mgr().ViewMgr->get(PETDETAIL)) card->updateSecond(detail);
    if (auto* genes = mgr().ViewMgr->get(GENEAEAK)) genes->updateSecond(detail);
    if (auto* rebirth = mgr().ViewMgr->get(TUIVIEW)) rebirth->GeneServerCallBack(detail);
    detailed(reply);
}

}  // namespace gb
