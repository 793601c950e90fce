/*
 * Shows the ranking reply: the player's own line in a fixed frame and the listed places in a
 * table. The reply's places are sorted and padded to ten, then kept in places_, from which the
 * table's callback fills rows on demand. Each row's rewards come from the configuration by place,
 * not from the reply.
 */
#include "features/monopoly/monopoly_rank_view.h"

#include "conf/lottery/monopoly.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "features/common/item_cell.h"
#include "features/common/place_badge.h"
#include "features/common/screen.h"

namespace gb {
namespace {

constexpr int listedPlaces = 10;
constexpr int rewardsShown = 3;

std::string orDefault(const std::string& text, std::string_view key) {
    return text.empty() ? tr(key) : text;
}

}  // namespace

// Padding goes on from the number of entries: seven ranked players get empty places 8, 9 and 10,
// while ten or more entries are returned sorted and uncut. Equal ranks keep the order in which
// they arrived.
std::vector<MonopolyRanked> monoRankList(std::vector<MonopolyRanked> ranked) {
    std::ranges::stable_sort(ranked, {}, &MonopolyRanked::rankId);
    for (int place = int(ranked.size()) + 1; place <= listedPlaces; ++place)
        ranked.push_back({.rankId = place});
    return ranked;
}

void MonopolyRankView::init() {
    label("Panel_1/Text_1_8").setText(tr("MONO_RANK_DESC1"));
    label("Panel_1/Text_1_0_10").setText(tr("MONO_RANK_DESC2"));
    label("Panel_1/Text_desc").setText(tr("MONO_RANK_DESC3"));
    label("Image_myframe/Text_myscore_0").setText(tr("MONO_RANK_OUT"));
    child("Image_myframe/Text_myscore_0").setVisible(false);
}

void MonopolyRankView::setData(const MonopolyRankReply& reply) {
    initMyInfo(reply.selfRankInfo);
    initListView(monoRankList(reply.paradeRank));
}

void MonopolyRankView::initMyInfo(const MonopolyRanked& self) {
    Node& frame = child("Image_myframe");
    // A rankId of zero or below means unranked: the badge gives way to the text prepared in init.
    const bool ranked = self.rankId > 0;
    frame.child("Image_myrank").setVisible(ranked);
    if (ranked) showPlaceBadge(frame.child("Image_myrank"), self.rankId);
    frame.child("Text_myscore_0").setVisible(!ranked);
    frame.child<Label>("Text_myname").setText(orDefault(self.name, "ACTIVE_LUCK_STAR_24"));
    frame.child<Label>("Text_myfamily").setText(orDefault(self.guildName, "GUILD_DEC_66"));
    frame.child<Label>("Text_myscore").setText(tr("DEC_ERR_55") + std::to_string(self.score));
}

void MonopolyRankView::initListView(std::vector<MonopolyRanked> places) {
    // Stored before the table is shown, because the row callback reads places_ long after this
    // call has returned.
    places_ = std::move(places);
    // Only the rows in sight are made, however long the ranking.
    auto& list = child<TableView>("ListView_1");
    list.setOffset(0);
    list.show(places_.size(), {this, [this](Node& row, size_t index) {
                                   if (index < places_.size()) fillPlace(row, places_[index]);
                               }});
}

void MonopolyRankView::fillPlace(Node& row, const MonopolyRanked& place) {
    row.setName(fmt::format("Place_{}", place.rankId));
    Node& frame = row.child("Image_frame");
    showPlaceBadge(frame.child("Image_rank"), place.rankId);
    frame.child<Label>("Text_name").setText(orDefault(place.name, "ACTIVE_LUCK_STAR_24"));
    frame.child<Label>("Text_score").setText(tr("DEC_ERR_55") + std::to_string(place.score));
    frame.child<Label>("Text_family").setText(orDefault(place.guildName, "GUILD_DEC_66"));
    setItemAwards(row, place.rankId);
}

// At most three rewards are shown: five configured give the first three, two give both. The min is
// needed because taking more elements than a span holds is undefined. A place without configured
// rewards gets an empty span.
void MonopolyRankView::setItemAwards(Node& row, int place) {
    auto& rewards = row.child<RewardRow>("Panel_2");
    const std::vector<Reward>* awards = conf().Monopoly->getRankAward(place);
    if (!awards) return rewards.setRewards(std::span<const Reward>{});
    rewards.setRewards(std::span(*awards).first(std::min<size_t>(awards->size(), rewardsShown)));
}

}  // namespace gb
