/*
 * Fills three dialogs around the boss fight: the purchase of an inspiration, the gift for it, and
 * the ranking. Prices, bonuses and prizes are read from the configuration, while gifts, names and
 * damage come with the server's replies through setData. A tap on an offer only sends the request;
 * BossProxy opens the gift dialog once the answer accepts it.
 */
#include "features/boss/boss_dialogs.h"

#include "cache/boss.h"
#include "conf/boss/boss.h"
#include "features/boss/boss_proxy.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/screen.h"

namespace gb {
namespace {

// An id other than the two named here gets the gold picture, so another currency needs its own
// case.
const char* currencyImage(int mId) {
    constexpr int diamonds = 221051002, badges = 221051003;
    return mId == diamonds ? "image.ZS" : mId == badges ? "image.BADGE" : "image.GOLD";
}

/// There is room for two.
void showAwards(Node& holder, const std::vector<Reward>& awards) {
    // Positions count from 1, like the node names. With one award, Award_1 is filled and Award_2
    // hidden; a third award would not be drawn.
    for (int position = 1; position <= 2; ++position) {
        Node& amount = holder.child(fmt::format("Award_{}", position));
        const Reward* award = entryAt(awards, position);
        amount.setVisible(award);
        if (!award) continue;
        amount.child<Sprite>("Image_currency").setImage(currencyImage(award->id));
        amount.child<Label>("Text_amount").setNumber(award->amount);
    }
}

void showPlace(Node& row, std::string_view title, const std::vector<Reward>& awards) {
    row.child<Label>("Text_place").setText(title);
    showAwards(row, awards);
}

void showHolder(Node& row, const std::string& playerName, int damage) {
    row.child<Label>("Text_player").setText(playerName);
    // An empty name stands for a place without a holder, and its damage stays blank instead of
    // reading as zero.
    row.child<Label>("Text_damage").setText(playerName.empty() ? "" : tr("RES_GG_59", damage));
}

}  // namespace

void BossGuWuView::init() {
    addOffer(Inspiration::normal, "normal");
    addOffer(Inspiration::special, "special");
}

void BossGuWuView::addOffer(Inspiration type, std::string_view kind) {
    const auto setting = [&](std::string_view what) {
        // The keys are put together from both parts: kind "normal" and what "cost" read
        // "normal_inspire_cost".
        return conf().Boss->getOtherItem(fmt::format("{}_inspire_{}", kind, what));
    };
    Node& offer = child(fmt::format("Offer_{}", kind));
    offer.child<Label>("Text_bonus").setText(fmt::format("+{}%", setting("value").whole()));
    offer.child<Label>("Text_cost").setNumber(setting("cost").whole());
    showAwards(offer, setting("items").rewards());
    // The type is captured by value because the handler runs long after addOffer has returned.
    offer.child("Button_inspire").onTap(bind([this, type] {
        proxy().Boss->send_126004(type);
        closeSelfView();
    }));
}

void BossGuReward::init() {
    onTap("Button_sure", [this] {
        G_TipsOfstr(tr("RES_GG_53"));
        closeSelfView();
    });
}

void BossGuReward::setData(const std::vector<RewardInfo>& items) {
    // The gifts stand in one row, centred, 10 apart: as many as fit across the screen, and only what would
    // stand beyond its edges is left out.
    auto& row = child<RewardRow>("Rewards");
    const std::span gifts(items);
    // One cell is laid out first, only to learn how wide a cell is.
    fillRewardCells(row, gifts.first(std::min<size_t>(gifts.size(), 1)));
    // Without gifts there is no cell to measure, and back() on an empty list would be undefined.
    if (row.children().empty()) return;
    settle();
    const float gap = row.flow().gap.x, pitch = row.children().back()->size().width + gap;
    // The last cell needs no gap after it, hence the gap added to the width. On a screen 640 wide
    // with cells of 100, (640 + 10) / 110 gives 5 cells. At least one is kept, however narrow the
    // screen.
    const auto fit = size_t(std::max((size().width + gap) / pitch, 1.f));
    fillRewardCells(row, gifts.first(std::min(gifts.size(), fit)));
}

void BossRewardView::init() {
    label("Text_inspire").setText(fmt::format("{}%", cache().Boss->getInspirePercent()));
    showPlace(child("Row_last"), tr("RES_GG_56"), conf().Boss->getOtherItem("final_hit_awards").rewards());
    showPlace(child("Row_join"), tr("RES_GG_58"), conf().Boss->getOtherItem("join_awards").rewards());
}

void BossRewardView::setData(const BossRankReply& reply) {
    auto& list = child<ListView>("List");
    list.clear();
    // The rows follow the configured places, not the reply, so a place that nobody holds still
    // shows its prizes.
    for (const BossRankRow& place : conf().Boss->ranks()) {
        Node& row = list.appendRow();
        showPlace(row, place.dec, place.awards);
        // This text stays only where no ranking entry has the place's rank; otherwise showHolder
        // writes over it.
        row.child<Label>("Text_player").setText(tr("RES_GG_70"));
        const auto holder = std::ranges::find(reply.rankingList, place.rank, &BossRanking::rank);
        if (holder != reply.rankingList.end()) showHolder(row, holder->playerName, holder->damage);
    }
    const OwnBossRanking& own = reply.myRankInfo;
    showHolder(child("Row_last"), reply.lastHitRankInfo.playerName, reply.lastHitRankInfo.damage);
    showHolder(child("Row_join"), own.playerName, own.damage);
    label("Text_own_damage").setNumber(own.damage);
    // A rank of 0 or less means that the player is not ranked, and a text takes the number's
    // place.
    label("Text_own_rank").setText(own.rank > 0 ? std::to_string(own.rank) : tr("RES_GG_61"));
}

}  // namespace gb
