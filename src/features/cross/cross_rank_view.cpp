/*
 * Fills two ladder screens: the player's own record with the log of fights, and the ranking. Each
 * sends its request from init and gets its content only when the reply reaches setData. The
 * reply's list is kept in a member and sorted there, because the table fills its rows later
 * through a callback that reads that member. In the ranking, a tap on a row's compare button
 * stores the other player's id and sends the request; comPareCalllBack then joins that id to the
 * side whose name is not the player's own.
 */
#include "features/cross/cross_rank_view.h"

#include "cache/player.h"
#include "conf/cross/cross.h"
#include "conf/head_code.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "features/common/player_head.h"
#include "features/common/screen.h"
#include "features/cross/cross_main_view.h"
#include "features/cross/cross_proxy.h"

namespace gb {
namespace {

// Places 1 to this one show a medal picture; the others show their number in digits.
constexpr int medals = 3;
/// Past this place the list says the player is not on it.
constexpr int listed = 20;
constexpr float headScale = 0.8f;
constexpr int topVip = 17;
/// The record list is as tall as its fights, between room for two and this share of the screen.
constexpr float logListLeast = 176;
constexpr float logListShare = 0.4f;

// A tier without a row in the configuration gives an empty text, so the label goes blank.
std::string tierName(int tier) {
    const CrossTierRow* row = conf().Cross->getDwItem(tier);
    return row ? row->name : "";
}

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

/// "prefix.name" as its two parts, each empty when missing.
std::pair<std::string, std::string> splitName(const std::string& name) {
    // The cut is at the first dot, so "a.b.c" gives "a" and "b.c". A text without a dot counts
    // wholly as the prefix and leaves the name empty.
    const size_t dot = name.find('.');
    if (dot == std::string::npos) return {name, ""};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// Only a selfWin of 1 is a win. The number of a loss is printed with whatever sign it carries: 12
// on a win reads "+12", -8 on a loss reads "-8".
void showLog(Node& row, const LadderFightLog& entry) {
    const bool won = entry.selfWin == 1;
    row.child<Label>("Text_self").setText(entry.selfName);
    row.child<Label>("Text_target").setText(entry.tarName);
    row.child<Sprite>("Image_self").setImage(won ? "image.WIN" : "image.LOSE");
    row.child<Sprite>("Image_target").setImage(won ? "image.LOSE" : "image.WIN");
    Label& points = row.child<Label>("Text_points");
    Label& caption = row.child<Label>("Text_caption");
    caption.setText(tr("RES_RES_33"));
    points.setTextColor(won ? COLOR[2] : COLOR[6]);
    points.setText(won ? "+" + std::to_string(entry.selfPoint) : std::to_string(entry.selfPoint));
    // These two values of selfPoint are markers and not points, so the number is blanked and the
    // caption names the kind of game. This must come after the ordinary texts above, which it
    // overwrites.
    if (entry.selfPoint == ladder_game::placement || entry.selfPoint == ladder_game::series) {
        points.setText("");
        caption.setText(
            withoutBlanks(tr(entry.selfPoint == ladder_game::placement ? "RES_RES_05" : "RES_RES_42")));
    }
}

/// The other player first and the player second, as the comparison screen takes them.
void openComparison(const CompareSide& a, const CompareSide& b, bool aIsOwn) {
    // The callback goes along with the lineups so that the comparison screen can ask for single
    // seats without knowing this proxy.
    const auto askSeat = proxy().Cross->seatsOf(cross_target::role);
    aIsOwn ? AthleticsCompareView::open(b, a, askSeat) : AthleticsCompareView::open(a, b, askSeat);
}

}  // namespace

void CrossRankView::init() {
    button("Tab_record").setHighlighted(true);
    proxy().Cross->send_123002();
}

void CrossRankView::setData(const LadderRecordReply& reply) {
    label("Text_now").setText(tierName(reply.roleDw));
    // Widened before adding, so that even the largest int has a successor. At the top tier there
    // is no next row, and both the name and the reward stay blank.
    const CrossTierRow* next = conf().Cross->getDwItem(int64_t{reply.roleDw} + 1);
    label("Text_next").setText(next ? next->name : "");
    label("Text_next_reward").setText(next ? std::to_string(next->award_zs) : "");
    label("Text_last").setText(tierName(reply.preDw));
    logs_ = reply.logList;
    // Newest first; fights of the same time keep the order of the reply.
    std::ranges::stable_sort(logs_, std::greater{}, &LadderFightLog::createTime);
    // Only the rows in sight are made, however long the log.
    auto& list = child<TableView>("List");
    list.setOffset(0);
    // The callback reads logs_ when a row is made, which may be after a later reply has replaced
    // the log, hence the check of the index.
    list.show(logs_.size(), {this, [this](Node& row, size_t index) {
                                 if (index < logs_.size()) showLog(row, logs_[index]);
                             }});
    list.fitRows(logListLeast, screenSize().height * logListShare);
}

// The names are compared whole here, while the ranking's comparison first strips the prefix.
void CrossRankView::comPareCalllBack(const CompareReply& reply) {
    const std::string& own = cache().Player->getName();
    const Id64 ownId = cache().Player->getRoleId();
    const bool aIsOwn = reply.tarAName == own;
    auto [a, b] = sidesOf(reply, aIsOwn ? ownId : otherid_, reply.tarBName == own ? ownId : otherid_);
    openComparison(a, b, aIsOwn);
}

void CrossRankZhan::init() {
    proxy().Cross->send_123003();
}

void CrossRankZhan::setData(const LadderRanksReply& reply) {
    // Places 1 to 20 are shown as numbers. Zero, a negative place and 21 or more all give the text
    // for a player who is not listed.
    label("Text_own_rank")
        .setText(reply.selfRank > listed || reply.selfRank <= 0 ? tr("RES_RES_51")
                                                                : std::to_string(reply.selfRank));
    ranks_ = reply.rankList;
    // The row's position comes from this sort, but the place it shows comes from the entry's own
    // index, so gaps or ties in the reply stay visible.
    std::ranges::stable_sort(ranks_, {}, &LadderRankEntry::index);
    // Only the rows in sight are made, however long the ranking.
    auto& list = child<TableView>("List");
    list.setOffset(0);
    list.show(ranks_.size(), {this, [this](Node& row, size_t index) {
                                  if (index < ranks_.size()) fillRank(row, ranks_[index]);
                              }});
}

// Medal and digits exclude each other, and the one not used is set to empty, so a row filled again
// for another entry keeps nothing of the old one.
void CrossRankZhan::fillRank(Node& row, const LadderRankEntry& entry) {
    const bool medal = entry.index >= 1 && entry.index <= medals;
    row.child<Sprite>("Image_medal").setImage(medal ? assetAt("icon.RANK", entry.index) : "");
    row.child<DigitLabel>("Digits_rank").setText(medal ? "" : std::to_string(entry.index));
    // The row shows the VIP plate beside the name instead.
    showPlayerHead(row.child("Head"), entry.roleIcon, std::nullopt, 0, false);
    row.child("Head").setScale(headScale);
    // Levels outside 1 to 17 get no plate, so no picture is asked for by a number beyond that
    // range.
    const bool knownVip = entry.vipLevel >= 1 && entry.vipLevel <= topVip;
    row.child<Sprite>("Image_vip_level").setImage(knownVip ? assetAt("icon.VIP", entry.vipLevel) : "");
    const auto [prefix, name] = splitName(entry.roleName);
    row.child<Label>("Text_prefix").setText(prefix);
    row.child<Label>("Text_name").setText(name);
    row.child<Label>("Text_tier").setText(tierName(entry.roleDw));
    row.child<Label>("Text_power").setText(ladderPower(entry.power));
    row.child<Label>("Text_points").setNumber(entry.pointShu);
    // The id is copied into the handler, since the entry lives in ranks_ and is gone once the next
    // reply replaces the list.
    row.child("Button_compare").onTap(bind([this, id = entry.roleId] { compare(id); }));
}

void CrossRankZhan::compare(Id64 roleId) {
    // The player's own row gives only a tip. Otherwise otherid_ has to be set before the request
    // goes out, because the handler of the reply reads it.
    const Id64 own = cache().Player->getRoleId();
    if (roleId.key() == own.key()) return G_TipsOfstr(tr("CONTEST_DEC27"));
    otherid_ = roleId;
    proxy().Cross->send_123005({.tarType = cross_target::role, .tarAId = own, .tarBId = roleId});
}

void CrossRankZhan::comPareCalllBack(const CrossCompareReply& reply) {
    const std::string& own = cache().Player->getName();
    const Id64 ownId = cache().Player->getRoleId();
    // The cached name is compared with the part after the prefix: "x.Ann" is the player's side
    // when the cache holds "Ann".
    const bool aIsOwn = splitName(reply.tarAName).second == own;
    const bool bIsOwn = splitName(reply.tarBName).second == own;
    auto [a, b] = sidesOf(reply, aIsOwn ? ownId : otherid_, bIsOwn ? ownId : otherid_);
    // This list shows no partners.
    a.huoban.clear();
    b.huoban.clear();
    openComparison(a, b, aIsOwn);
}

}  // namespace gb
