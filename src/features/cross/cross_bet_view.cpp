/*
 * Lets a player bet on a match, send words to the bettors and watch the games of a fought match.
 * CrossCompareView holds the whole betting flow: setData places the two finalists and asks for the
 * bet info, the reply fills info_, and only then can a bet be sent. Cross2CompareView reuses that
 * flow and swaps the stakes and requests through virtual methods. Two numberings run side by side:
 * a side is 1 or 2, while bets, requests and replies about a bet name a finalist by his index in
 * the bracket.
 */
#include "features/cross/cross_bet_view.h"

#include <algorithm>

#include "cache/cross.h"
#include "conf/cross/cross.h"
#include "conf/head_code.h"
#include "engine/base/utf8.h"
#include "engine/text/label.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "features/arena/athletics_compare_view.h"
#include "features/battle/battle_gateway.h"
#include "features/common/screen.h"
#include "features/cross/cross_main_view.h"
#include "features/cross/cross_proxy.h"

namespace gb {
namespace {

constexpr int leftSide = 1;
constexpr int rightSide = 2;
constexpr int stakes = 3;
/// The send refuses longer words; the field's own limit, in its layout, is shorter still.
constexpr size_t mostWords = 50;
constexpr int64_t stakeUnit = 10000;

/// The places that stand left in a match of each stage.
bool isLeft(int index, int stage) {
    // At stage 16, for example, index 9 is found here and stands left, while index 8 is not and
    // stands right. Any stage other than 16, 8 or 4 falls through to the list of the final.
    constexpr int first[] = {1, 9, 12, 13, 2, 10, 11, 14};
    constexpr int quarter[] = {1, 16, 12, 5, 2, 15, 11, 6};
    constexpr int semi[] = {1, 16, 9, 8, 2, 15, 10, 7};
    constexpr int finals[] = {1, 16, 9, 8, 12, 5, 13, 4};
    const std::span<const int> left = stage == 16  ? std::span<const int>(first)
                                      : stage == 8 ? std::span<const int>(quarter)
                                      : stage == 4 ? std::span<const int>(semi)
                                                   : std::span<const int>(finals);
    return std::ranges::find(left, index) != left.end();
}

std::string fullName(const Finalist& entry) {
    return crossName(entry.namePre, entry.roleName);
}

std::string stakeText(int64_t total) {
    // Exactly 10000 is still written in full; above it the total is cut to one decimal of the
    // unit, so 25000 becomes 2.5 followed by the text of SYS_DEC7.
    if (total <= stakeUnit) return std::to_string(total);
    return fmt::format("{:.1f}", double(total) / double(stakeUnit)) + tr("SYS_DEC7");
}

std::string secondPart(const std::string& name) {
    // Only the first dot divides the name: "S1.a.b" gives "a.b". A name without a dot gives an
    // empty string.
    const size_t dot = name.find('.');
    return dot == std::string::npos ? "" : name.substr(dot + 1);
}

}  // namespace

std::pair<Finalist, Finalist> orderedPair(const Finalist& a, const Finalist& b, int stage) {
    // Only the place of the first finalist is looked up; the second takes whichever side remains,
    // so both must belong to the same match.
    return isLeft(a.index, stage) ? std::pair{a, b} : std::pair{b, a};
}

// The handlers end in the virtual sendBet, openWords and target, so the second contest's screen
// needs no wiring of its own.
void CrossCompareView::init() {
    onTap("Button_bet", [this] { bet(); });
    onTap("Button_compare", [this] {
        proxy().Cross->send_123005({.tarType = target(),
                                    .tarAId = {0, uint32_t(left_.index)},
                                    .tarBId = {0, uint32_t(right_.index)}});
    });
    onTap("Left/Button_side", [this] { pickSide(leftSide); });
    onTap("Right/Button_side", [this] { pickSide(rightSide); });
    onTap("Left/Button_words", [this] { tapWords(leftSide); });
    onTap("Right/Button_words", [this] { tapWords(rightSide); });
    for (int stake = 1; stake <= stakes; ++stake)
        onTap(fmt::format("Stake_{}", stake), [this, stake] { pickStake(stake); });
    child("Panel_stakes").setVisible(false);
    button("Button_bet").setTitle(tr("CONTEST_TEXT7"));
    for (const char* side : {"Left", "Right"}) {
        child(side).child<Sprite>("Button_side/Image_side").setImage("image.YAZHU");
        child(side).child<Label>("Text_words").setText(tr("RES_RES_71"));
        child(side).child<Label>("Text_total").setText("");
        child(side).child("Button_words").setVisible(false);
        child(side).child("Image_done").setVisible(false);
    }
    label("Text_own").setText("");
    child("Image_own").setVisible(false);
    label("Text_own_stake").setText("");
}

void CrossCompareView::setData(const std::vector<Finalist>& entries) {
    if (entries.size() < 2) return;
    // While a match is still to be fought, the first finalist's win serves as its stage. It must
    // be set before the pair is ordered and the stakes are looked up, as both depend on it.
    stage_ = entries[0].win;
    std::tie(left_, right_) = orderedPair(entries[0], entries[1], stage_);
    for (const auto& [side, entry] : {std::pair{"Left", &left_}, {"Right", &right_}}) {
        const HeadCode head = G_Split_Back(entry->roleIcon);
        child(side).child<Sprite>("Image_head").setImage(head.icon_img);
        child(side).child<Sprite>("Image_frame").setImage(head.frame_img);
        child(side).child<Label>("Text_name").setText(fullName(*entry));
    }
    const CrossStakeRow* row = stakesOf(stage_);
    for (int stake = 1; stake <= stakes; ++stake) {
        // A stage without a row, or a row with fewer amounts, leaves the button's title blank.
        const int* amount = row ? entryAt(row->moneys, stake) : nullptr;
        button(fmt::format("Stake_{}", stake)).setTitle(amount ? std::to_string(*amount) : "");
    }
    // The places go out in drawn order, so that A in the reply is the left side and B the right
    // one.
    askInfo(left_.index, right_.index);
}

const CrossStakeRow* CrossCompareView::stakesOf(int stage) const {
    return conf().Cross->getCaiItem(stage);
}

void CrossCompareView::askInfo(int left, int right) {
    proxy().Cross->send_123009({left, right});
}

void CrossCompareView::sendBet(int aorb, int stake) {
    proxy().Cross->send_123010({aorb, stake});
}

void CrossCompareView::openWords() {
    mgr().ViewMgr->showView(_viewname::CROSS_WIN_WORD);
}

void CrossCompareView::tapWords(int side) {
    // selfAb is a side number, so a player who is not in this match, or who taps the opponent's
    // words, gets the tip.
    if (!info_ || info_->selfAb != side) return G_TipsOfstr(tr("RES_RES_68"));
    openWords();
}

void CrossCompareView::setServerData(const MatchBetInfoReply& reply) {
    // Stored before anything is shown, because showTotals and showBetState read info_. Empty words
    // leave the default text from init in place.
    info_ = reply;
    if (!reply.tarAstr.empty()) child("Left").child<Label>("Text_words").setText(reply.tarAstr);
    if (!reply.tarBstr.empty()) child("Right").child<Label>("Text_words").setText(reply.tarBstr);
    showTotals();
    showBetState(reply.jcAb);
    child("Left/Button_words").setVisible(reply.selfAb == leftSide);
    child("Right/Button_words").setVisible(reply.selfAb == rightSide);
}

void CrossCompareView::showTotals() {
    if (!info_) return;
    child("Left").child<Label>("Text_total").setText(stakeText(info_->tarAsj));
    child("Right").child<Label>("Text_total").setText(stakeText(info_->tarBsj));
}

void CrossCompareView::showBetState(int betOn) {
    // Everything is enabled first, then a placed bet hides the choices. The bet button itself
    // stays enabled, so a further tap reaches bet() and is answered with a tip.
    for (int stake = 1; stake <= stakes; ++stake) button(fmt::format("Stake_{}", stake)).setEnabled(true);
    for (const char* side : {"Left/Button_side", "Right/Button_side"}) button(side).setEnabled(true);
    button("Button_bet").setEnabled(true);
    button("Button_bet").setTitle(tr("CONTEST_DEC10"));
    if (betOn == 0) {
        label("Text_own").setText("");
        label("Text_own_stake").setText("");
        child("Image_own").setVisible(false);
        return;
    }
    label("Text_own").setText(tr("RES_RES_56"));
    child("Image_own").setVisible(true);
    label("Text_own_stake").setNumber(info_ ? info_->moneyJb : 0);
    child("Left/Button_side").setVisible(false);
    child("Right/Button_side").setVisible(false);
    child("Panel_stakes").setVisible(false);
    button("Button_bet").setTitle(tr("CONTEST_DEC11"));
    // betOn is a bracket index, not a side: with 9 on the left and 8 on the right, betOn 8 marks
    // the right. Any other nonzero value marks the left.
    const bool onRight = betOn == right_.index;
    child("Left/Image_done").setVisible(!onRight);
    child("Right/Image_done").setVisible(onRight);
}

void CrossCompareView::pickSide(int side) {
    for (const char* name : {"Left/Button_side/Image_side", "Right/Button_side/Image_side"})
        sprite(name).setImage("image.YAZHU");
    const char* tapped = side == leftSide ? "Left/Button_side" : "Right/Button_side";
    const char* other = side == leftSide ? "Right/Button_side" : "Left/Button_side";
    // pressed_ remembers the side whose button was tapped. Since the other side's button is hidden
    // meanwhile, changing sides means tapping the chosen one again first.
    if (pressed_ == side) {
        // A second tap on the chosen side takes the choice back, so that no hidden bet can be sent.
        child(tapped).setVisible(true);
        child(other).setVisible(true);
        child("Panel_stakes").setVisible(false);
        pressed_ = 0;
        side_ = 0;
        stake_ = 0;
        return;
    }
    child("Panel_stakes").setVisible(true);
    for (int stake = 1; stake <= stakes; ++stake) {
        button(fmt::format("Stake_{}", stake)).setEnabled(true);
        button(fmt::format("Stake_{}", stake)).setHighlighted(false);
    }
    // A newly chosen side starts without a stake, so bet() sends nothing until pickStake has run.
    stake_ = 0;
    label("Text_payout").setText("");
    sprite(std::string(tapped) + "/Image_side").setImage("image.JIANTOU");
    child(other).setVisible(false);
    pressed_ = side;
    side_ = side;
}

void CrossCompareView::pickStake(int stake) {
    for (int other = 1; other <= stakes; ++other) {
        Button& button = this->button(fmt::format("Stake_{}", other));
        // The picked one stands out in gold; picking it again changes nothing.
        button.setHighlighted(other == stake);
    }
    stake_ = stake;
    const CrossStakeRow* row = stakesOf(stage_);
    const int* amount = row ? entryAt(row->moneys, stake) : nullptr;
    // The payout shown is twice the stake: 500 gives 1000. Widening to 64 bits before the
    // multiplication keeps a large amount from overflowing.
    label("Text_payout").setText(amount ? std::to_string(int64_t{*amount} * 2) : "");
}

// Before the info arrives, or with a side or stake still unchosen, the tap does nothing. A bet
// already recorded in jcAb is answered with a tip instead of a second request.
void CrossCompareView::bet() {
    if (!info_) return;
    if (info_->jcAb > 0) return G_TipsOfstr(tr("RES_RES_60"));
    if (side_ == 0 || stake_ == 0) return;
    // The chosen side is turned into the finalist's bracket index here, as the request names the
    // place and not the side.
    sendBet(side_ == leftSide ? left_.index : right_.index, stake_);
}

// Applies an accepted bet to the kept info without asking the server again. The tip appears even
// if no info has come, but there is then nothing to update.
void CrossCompareView::betTaken(int aorb, int64_t staked) {
    G_TipsOfstr(tr("RES_RES_73"));
    if (!info_) return;
    info_->jcAb = aorb;
    // The sum is made in 64 bits and then held within the 32-bit field: 2147483000 plus 1000 stops
    // at 2147483647 instead of wrapping round.
    const auto addTo = [staked](int32_t& total) {
        total = int32_t(std::clamp<int64_t>(int64_t{total} + staked, INT32_MIN, INT32_MAX));
    };
    if (aorb == left_.index) addTo(info_->tarAsj);
    if (aorb == right_.index) addTo(info_->tarBsj);
    showTotals();
    // Must precede showBetState, which prints moneyJb as the player's own stake.
    info_->moneyJb = int32_t(std::clamp<int64_t>(staked, INT32_MIN, INT32_MAX));
    showBetState(info_->jcAb);
}

void CrossCompareView::updateWold(const std::string& text) {
    if (!info_) return;
    if (info_->selfAb == leftSide) child("Left").child<Label>("Text_words").setText(text);
    if (info_->selfAb == rightSide) child("Right").child<Label>("Text_words").setText(text);
}

void CrossCompareView::comPareCalllBack(const CrossCompareReply& reply) {
    // The ids are built just as the compare button built them for its request, which lets sidesOf
    // match the reply's two lineups to the places.
    auto [a, b] = sidesOf(reply, Id64{0, uint32_t(left_.index)}, Id64{0, uint32_t(right_.index)});
    a.huoban.clear();
    b.huoban.clear();
    const auto askSeat = proxy().Cross->seatsOf(target());
    if (secondPart(reply.tarAName) == left_.roleName) return AthleticsCompareView::open(b, a, askSeat);
    AthleticsCompareView::open(a, b, askSeat);
}

const CrossStakeRow* Cross2CompareView::stakesOf(int stage) const {
    return conf().Cross2->getCaiItem(stage);
}

void Cross2CompareView::askInfo(int left, int right) {
    proxy().Cross->send_123018({left, right});
}

void Cross2CompareView::sendBet(int aorb, int stake) {
    proxy().Cross->send_123024({aorb, stake});
}

void Cross2CompareView::openWords() {
    // The words screen starts out set for the king's war; without this flag the text would go out
    // through send_123011.
    mgr().ViewMgr->showView(_viewname::CROSS_WIN_WORD).setCross2(true);
}

void CrossSendView::init() {
    onTap("Button_send", [this] { sendWords(); });
}

void CrossSendView::sendWords() {
    const std::string text = trimmed(child<EditBox>("Edit_words").text());
    // The length is taken after trimming. Fifty still passes; a longer text gives a tip and leaves
    // the screen open for editing.
    if (utf8::length(text) > mostWords) return G_TipsOfstr(tr("GUILD_DEC41"));
    cross2_ ? proxy().Cross->send_123019(text) : proxy().Cross->send_123011(text);
    closeSelfView();
}

void CrossVideoView::init() {
    label("Text_winner").setText("");
}

// The stage is passed in because the finalists' win values differ once the match is fought and no
// longer name it for both.
void CrossVideoView::setPlayerData(const std::vector<Finalist>& entries, int stage, bool secondContest) {
    if (entries.size() < 2) return;
    std::tie(left_, right_) = orderedPair(entries[0], entries[1], stage);
    // The higher win belongs to the loser: with win 8 on the left and 4 on the right, the left one
    // lost. Equal values count as a win for the left, and fillGame uses the same rule for a single
    // game.
    const Finalist& loser = left_.win > right_.win ? left_ : right_;
    const Finalist& winner = left_.win > right_.win ? right_ : left_;
    label("Text_winner").setText(fullName(winner));
    // Kept beyond this call, since replay later chooses its request by it.
    cross2_ = secondContest;
    cross2_ ? proxy().Cross->send_123016(loser.index) : proxy().Cross->send_123014(loser.index);
}

void CrossVideoView::setData(const std::vector<MatchVideo>& games) {
    // The rows are filled from games_ as they come into sight, so the list is copied before the
    // table is shown.
    games_ = games;
    // Only the rows in sight are made, however many games come.
    auto& list = child<TableView>("List");
    list.setOffset(0);
    list.show(games_.size(), {this, [this](Node& row, size_t index) {
                                  if (index < games_.size()) fillGame(row, games_[index]);
                              }});
}

void CrossVideoView::fillGame(Node& row, const MatchVideo& game) {
    constexpr int lastTwoDigits = 100;
    // With several games, the last two digits of win name the winner's place: 312 % 100 is 12, so
    // the left side won if its index is 12. A lone game is decided by the match result instead.
    const bool leftWon =
        games_.size() > 1 ? game.win % lastTwoDigits == left_.index : left_.win <= right_.win;
    row.child<Label>("Text_left").setText(fullName(left_));
    row.child<Label>("Text_right").setText(fullName(right_));
    row.child<Sprite>("Image_left").setImage(leftWon ? "image.WIN" : "image.LOSE");
    row.child<Sprite>("Image_right").setImage(leftWon ? "image.LOSE" : "image.WIN");
    row.child<Label>("Text_result").setText(tr("RES_GG_21", fullName(leftWon ? left_ : right_)));
    // The id is copied into the handler, which therefore does not depend on the game's entry when
    // it is tapped.
    row.child("Button_replay").onTap(bind([this, id = game.frId] { replay(id); }));
}

void CrossVideoView::replay(Id64 frId) {
    if (!cross2_) return proxy().battle->onSFight(CrossVideoRequest{frId});
    // reopenSecondContest reads this tag after the battle and, finding matchVideos, comes back to
    // this screen rather than to the list of videos. The king's war has a single way back and
    // needs no tag.
    cache().Cross->setVideo(replay_return::matchVideos);
    proxy().battle->onSFight(CrossFinalVideoRequest{frId});
}

}  // namespace gb
