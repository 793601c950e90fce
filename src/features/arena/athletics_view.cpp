/*
 * Shows the arena's ladder as a tall scrolled map whose rows are built as they come into sight. An
 * info reply or the last battle supplies the list; layOut builds the rows around the player, and
 * the scroll handler adds further rows and background tiles. A challenge writes the opponent into
 * the fight cache, and layOut later reads the fought index from there to play the player taking
 * the rival's place. One timer counts down to the next attempt, another makes the visible figures
 * speak in turn. Attempts are held in the record, in a member and in the player cache, and have to
 * be changed together.
 */
#include "features/arena/athletics_view.h"

#include "engine/scene/placement.h"

#include <cmath>

#include "cache/copy.h"
#include "cache/fight.h"
#include "cache/friend.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "conf/buy_price.h"
#include "conf/campaign/copy.h"
#include "engine/base/clock.h"
#include "features/arena/arena_proxy.h"
#include "features/arena/athletics_compare_view.h"
#include "features/bag/pack_proxy.h"
#include "features/battle/battle_gateway.h"
#include "features/common/athletics_alert.h"
#include "features/common/hub.h"
#include "features/common/screen.h"
#include "features/player/buy_tili_view.h"
#include "features/player/radio_proxy.h"
#include "features/shop/shop_view.h"
#include "frame/effect_mgr.h"
#include "frame/pages.h"

namespace gb {
namespace {

using namespace act;

constexpr float rowPitch = 197;
constexpr float firstRowY = 80;
constexpr float leftX = 85;
constexpr float rightX = 340;
constexpr float contentWidth = 640;
constexpr float extraHeight = 120;
/// The ladder is scrolled so that the player's row stands this far above the bottom, which leaves the
/// row below whole, its sweep button too.
constexpr float ownRowMargin = 250;
constexpr float tileHeight = 1183;
/// Where the ladder's bottom stands when nothing is scrolled away, for the rows and tiles to build.
constexpr float bottomMargin = 93;
constexpr int rowsAtOnce = 7;
constexpr int rankEffect = 404811;
constexpr double speechSeconds = 3;
/// The row that would speak over the player's panel.
constexpr int silentRow = 3;
constexpr float speechBand = 230;
/// A taunt stands above the speaker's plate and beside its head, towards the middle of the ladder: from this
/// far along the row, the figure's width, which the mirrored rows count from their other end.
constexpr float rungWidth = 300;
constexpr float besideHead = 136;
constexpr float abovePlate = 124;
constexpr int attemptsPerPurchase = 5;

/// Puts a node's bottom left corner, or another `anchor`, at a point of its parent, out of any flow.
void pinAt(Node& node, Vec2 point, Vec2 anchor = {0, 0}) {
    node.setAnchor(anchor);
    node.setPlacement(std::make_shared<Placement>(
        Placement{.x = {.at = Length{point.x}}, .y = {.at = Length{point.y}}, .floats = true}));
}

// Rows count upwards from the bottom: position 1 gets row `ladderLength`, and the last position
// gets row 1. The formula is its own inverse, and buildVisible uses it to get back from row to
// position.
int rowOf(int position) {
    return AthleticsView::ladderLength + 1 - position;
}

// Row 1 stands at 80 and row 3 at 80 + 2 * 197 = 474.
float rowY(int row) {
    return firstRowY + float(row - 1) * rowPitch;
}

// Neighbouring rows face opposite ways. Flag 1 mirrors the even rows, any other value the odd
// ones.
bool isMirrored(int row) {
    const bool odd = row % 2 == 1;
    return cache().Copy->getJJCFlag() == 1 ? !odd : odd;
}

int attemptCap() {
    return cache().Player->getMaxAthleticsMax();
}

bool isOwn(const ArenaRank& entry) {
    return entry.uId == cache().Player->getRoleId();
}

// Ranks from 1 to the top-ten limit appear as digits, all others as plain text. Both nodes are
// written each time, so neither keeps an old rank.
void showRank(Node& row, int rank) {
    const bool inDigits = rank >= 1 && rank <= AthleticsView::topTen;
    DigitLabel& digits = row.child<DigitLabel>("Digits_rank");
    digits.setVisible(inDigits);
    digits.setText(std::to_string(rank));
    row.child<Label>("Text_rank").setText(inDigits ? "" : std::to_string(rank));
}

}  // namespace

void AthleticsView::init() {
    lightHubTab();
    // Lifts the lock that `challenge` sets when it sends a fight.
    cache().Fight->isClickFight = false;
    Node& info = child("Info");
    // Put 300 to the right first, so that the slide ends at the panel's laid-out place.
    info.setPosition(info.position() + Vec2{300, 0});
    info.run(moveBy(0.8, {-300, 0}));
    onTap("Button_shop", [] { pages()->changeView(1, _viewname::SHOP); });
    proxy().pack->arenaAttemptsAdded.connect(this, [this] { updateUi(); });
    child<ListView>("Ladder").onScroll({this, [this](ScrollView::Event) {
                                            // While layOut rebuilds the ladder, its own scrolling
                                            // must not build rows or tiles from a half-made state.
                                            if (!laidOut_) return;
                                            placeTiles();
                                            buildVisible();
                                            speechOffset_ = 0;
                                        }});
}

void AthleticsView::onCloseHandler() {
    countdownTimer_.cancel();
    speechTimer_.cancel();
    BaseView::onCloseHandler();
}

// The record is kept whole, since rows scrolled into sight later are built from its list. Attempts
// and countdown must be set before showCountdown, which compares the attempts with the cap.
void AthleticsView::onRAthleticsInfo(const ArenaInfoReply& record) {
    record_ = record;
    label("Text_reward").setNumber(record_.money_hz);
    countdown_ = record_.lastTime;
    interval_ = record_.aTime;
    attempts_ = record_.aCount;
    showCountdown();
    showAttempts();
    layOut(record_.arenaList);
    writeAttempts();
    startCountdown();
}

// Without an arena battle in the cache the list and the attempts stay as they were. A battle reply
// with an empty list still updates the attempts.
void AthleticsView::updateRank() {
    if (const ArenaFightReply* battle = cache().Fight->getData<ArenaFightReply>()) {
        if (!battle->arenaList.empty()) record_.arenaList = battle->arenaList;
        record_.aCount = battle->jjcCount;
        attempts_ = battle->jjcCount;
    }
    record_.lastTime = cache().Player->getAthleticsLastTime();
    showAttempts();
    layOut(record_.arenaList);
    countdown_ = record_.lastTime;
    startCountdown();
}

void AthleticsView::updatejjcTimes(int count) {
    // hasAttempt reads the record's count while the labels and the countdown read `attempts_`, so
    // both are set.
    record_.aCount = count;
    attempts_ = count;
    showAttempts();
    cache().Player->_setAthleticsCout(count);
}

void AthleticsView::updateUi() {
    updatejjcTimes(cache().Player->getAthleticsCout());
}

// `count` is what may still be bought; the purchase itself adds five attempts, so 2 become 7.
void AthleticsView::updateGMTimes(int count) {
    record_.canBuyCount = count;
    updatejjcTimes(attempts_ + attemptsPerPurchase);
}

void AthleticsView::showCountdown() {
    label("Text_countdown").setText(formatNumberToTimeString(attempts_ < attemptCap() ? countdown_ : 0));
}

void AthleticsView::showAttempts() {
    label("Text_attempts").setText(fmt::format("{}/{}", attempts_, attemptCap()));
}

void AthleticsView::writeAttempts() {
    PlayerCache& player = *cache().Player;
    player._setAthleticsCout(attempts_);
    player._setAthleticsLastTime(countdown_);
    player.set_rearean(wallClock().now());
}

// Both an info reply and updateRank get here, so the old timer is cancelled lest two count at
// once.
void AthleticsView::startCountdown() {
    countdownTimer_.cancel();
    countdownTimer_ = everySecondOnClock([this] { tick(); });
}

// Below the cap a countdown of 2 shows 1, then 0, and the third tick grants an attempt and starts
// the interval again. At the cap a running countdown stands still.
void AthleticsView::tick() {
    if (countdown_ > 0) {
        if (attempts_ < attemptCap()) --countdown_;
        return showCountdown();
    }
    // Set before the cap is tested, so that a player who later drops below it waits a full
    // interval.
    countdown_ = interval_;
    if (attempts_ >= attemptCap()) return;
    record_.aCount = ++attempts_;
    showAttempts();
    showCountdown();
    writeAttempts();
}

// Height of the map's lower edge above the ladder's own. It turns negative as rows disappear below
// the edge, and the row, tile and speech sums all rest on it.
float AthleticsView::contentBottom() const {
    const ListView& ladder = child<ListView>("Ladder");
    return child("Map").toWorld({0, 0}).y - ladder.toWorld({0, 0}).y;
}

// `list` has to be the record's own list, as both callers pass it, because `build` looks entries
// up in the record.
void AthleticsView::layOut(const std::vector<ArenaRank>& list) {
    // The ladder as it stands needs no new rows: only a move of the player does.
    const bool unchanged = laidOut_ && !rungs_.empty() && list == cache().Copy->getJJCData() &&
                           cache().Fight->curFightIndex == 0;
    if (unchanged) {
        scrollToOwn(false);
        return restartSpeech();
    }
    laidOut_ = false;
    if (list.empty()) return restartSpeech();
    const auto own = std::ranges::find_if(list, isOwn);
    // Rank and position are 0 when the player is not on the list. The position is the 1-based
    // place in the list, which may differ from the rank.
    ownRank_ = own != list.end() ? own->uRank : 0;
    ownPosition_ = own != list.end() ? int(own - list.begin()) + 1 : 0;
    label("Text_own_rank").setText(ownRank_ > 0 ? std::to_string(ownRank_) : "--");

    if (bubble_) bubble_->removeFromParent();
    Node& map = child("Map");
    for (auto& [row, rung] : rungs_) {
        if (rung.node) rung.node->removeFromParent();
    }
    rungs_.clear();
    const int entries = std::min<int>(int(list.size()), ladderLength);
    // Ten entries give 11 * 197 + 120 = 2287.
    map.setSize({contentWidth, float(entries + 1) * rowPitch + extraHeight});

    const std::vector<ArenaRank>& previous = cache().Copy->getJJCData();
    const int fought = cache().Fight->curFightIndex;
    const ArenaRank* before = fought > 0 ? entryAt(previous, fought) : nullptr;
    // The rival's entry as it stood, drawn on the row that the player takes; the stored list goes below.
    const std::optional<ArenaRank> rival = before ? std::optional(*before) : std::nullopt;
    // True when the player now holds the rank that the rival had before the fight. After a defeat
    // the ranks differ and nothing is played.
    const bool tookOver = rival && own != list.end() && rival->uRank == own->uRank;

    // Starts four places above the player: position 10 builds 6 to 12, and an unlisted player gets
    // 1 to 7.
    const int first = std::max(1, ownPosition_ - 4);
    for (int position = first; position <= first + rowsAtOnce - 1 && position <= entries; ++position)
        build(position, tookOver && position == ownPosition_ ? &*rival : nullptr);

    cache().Copy->setJJCData(list);
    // Clearing the index makes the takeover play once; the same list given again then takes the
    // short way above.
    cache().Fight->curFightIndex = 0;
    settle();
    scrollToOwn(tookOver);
    if (tookOver) playTakeOver(rowOf(ownPosition_), *rival, *own);
    laidOut_ = true;
    placeTiles();
    restartSpeech();
}

// Share 0 is the top of the ladder and 1 the bottom. With a map of 2287 and a ladder of 887, row 3
// at 474 gives (1400 - 224) / 1400 = 0.84. An unlisted player counts as height 0, which clamps to
// the bottom, and a map that fits is not scrolled.
void AthleticsView::scrollToOwn(bool takeOver) {
    ListView& ladder = child<ListView>("Ladder");
    const float height = child("Map").size().height;
    const float screen = ladder.size().height;
    if (height <= screen) return;
    const float y = ownPosition_ > 0 ? rowY(rowOf(ownPosition_)) : 0;
    const float share = std::clamp((height - screen - (y - ownRowMargin)) / (height - screen), 0.f, 1.f);
    if (!takeOver) return ladder.scrollToPercent(share * 100);
    constexpr float takeOverLead = 0.05f;
    ladder.scrollToPercent(std::min(share + takeOverLead, 1.f) * 100);
    // The wait of 1.2 s matches the takeover, whose rival pauses 0.4 s and flies for 0.8 s.
    after(1.2, [this, share] { child<ListView>("Ladder").scrollToPercent(share * 100, 0.6); });
}

// Does nothing for a row that already exists, so the scroll handler may ask for the same rows
// again and again. `drawnAs` changes how the row looks, not where it stands.
void AthleticsView::build(int position, const ArenaRank* drawnAs) {
    const ArenaRank* entry = entryAt(record_.arenaList, position);
    if (!entry || position > ladderLength) return;
    const int row = rowOf(position);
    if (rungs_.contains(row)) return;
    Node& node = makeRung(row, drawnAs ? *drawnAs : *entry);
    rungs_[row] = {node, isMirrored(row)};
}

Node& AthleticsView::makeRung(int row, const ArenaRank& entry) {
    const bool mirrored = isMirrored(row);
    Node& node = child("Map").adopt(layout().make(mirrored ? "Rung_mirrored" : "Rung"));
    pinAt(node, {mirrored ? rightX : leftX, rowY(row)});
    node.setName(fmt::format("Rung_{}", row));

    const bool own = isOwn(entry);
    Sprite& figure = node.child<Sprite>("Figure/Image_figure");
    figure.setImage(entry.uSex == 1 ? "image.jjc_rw_m" : "image.jjc_rw_w");
    figure.setFlipped(mirrored);
    Sprite& plate = node.child<Sprite>("Image_plate");
    plate.setImage(own                     ? "image.jjc_rw_info1"
                   : entry.uRank <= topTen ? "image.jjc_rw_info3"
                                           : "image.jjc_rw_info2");
    plate.setFlipped(mirrored);
    Node& figureButton = node.child("Figure");
    node.child<Label>("Text_name").setText(entry.uName);
    showRank(node, entry.uRank);
    node.child<Label>("Text_power").setText(tr("ATHLET_DESC8") + std::to_string(entry.uPower));
    if (own || entry.uRank <= topTen)
        mgr().effect->playOn(node.child("Effect_rank"), rankEffect, own ? 0 : 1);

    // A greater number is a lower rank: at own rank 8, rank 9 gets a sweep button and rank 7 none.
    // An unlisted player sees none.
    const bool below = ownRank_ > 0 && entry.uRank > ownRank_;
    node.child("Button_sweep").setVisible(below);
    // The entry is captured by value, as the list it came from may be replaced while the row
    // stands.
    node.child("Button_sweep").onTap(bind([this, entry] { sweep(entry); }));
    figureButton.onTap(bind([this, entry] { challenge(entry); }));
    return node;
}

// With the map's bottom at 93 the shift is 0 and rows 1 to 7 are built; at -400 it is floor(493 /
// 197) = 2, which gives rows 3 to 9. Rows out of sight are kept until the next full layout.
void AthleticsView::buildVisible() {
    const int shift = int(std::floor((bottomMargin - contentBottom()) / rowPitch));
    for (int row = 1 + shift; row <= rowsAtOnce + shift; ++row) {
        const int position = ladderLength + 1 - row;
        if (position >= 1) build(position);
    }
}

// Keeps two neighbouring tiles. At a bottom of -1200 the lower one is floor(1293 / 1183) + 1 = 2,
// so tiles 2 and 3 stand.
void AthleticsView::placeTiles() {
    const int lower = int(std::floor(std::abs(contentBottom() - bottomMargin) / tileHeight)) + 1;
    if (lower == lowerTile_ && tiles_.contains(lower)) return;
    lowerTile_ = lower;
    std::erase_if(tiles_, [&](auto& tile) {
        const bool kept = tile.first == lower || tile.first == lower + 1;
        if (!kept && tile.second) tile.second->removeFromParent();
        // An entry whose node is gone is dropped too, so the loop below makes it anew.
        return !kept || !tile.second;
    });
    // The shift is vertical: under flag 2 each tile stands one row pitch lower.
    const float sideShift = cache().Copy->getJJCFlag() == 2 ? -rowPitch : 0;
    for (int index : {lower, lower + 1}) {
        if (tiles_.contains(index)) continue;
        Node& tile = child("Map").adopt(layout().make("Tile"));
        tile.setZOrder(-1);
        pinAt(tile, {0, float(index - 1) * tileHeight + sideShift});
        tiles_[index] = tile;
    }
}

// The row must already be drawn as the rival. The player's figure flies in from above for 0.4 s,
// then the rival spins away sideways and removes itself.
void AthleticsView::playTakeOver(int row, const ArenaRank& rival, const ArenaRank& own) {
    Rung& rung = rungs_[row];
    Node* rivalNode = rung.node.get();
    if (!rivalNode) return;
    const bool mirrored = rung.mirrored;
    Node& mine = makeRung(row, own);
    constexpr float rise = 200;
    // The resting position is read just below, so the new row has to be settled first.
    mine.settle();
    const Vec2 start{mirrored ? rise : -rise, rise};
    mine.setPosition(mine.position() + start);
    mine.run(sineIn(moveBy(0.4, Vec2{} - start)));
    // Both nodes carry the row's name until this one is renamed.
    rivalNode->setName(fmt::format("Rung_{}_{}", row, rival.uRank));
    constexpr float flight = 600;
    rivalNode->run(sequence({delay(0.4),
                             parallel({repeat(sequence({rotateTo(0.2, 180), rotateTo(0.2, 360)}), 2),
                                       moveBy(0.8, {mirrored ? -flight : flight, 100})}),
                             removeSelf()}));
    // From here on speech and cleanup work on the player's node; the rival's is no longer tracked.
    rung.node = mine;
}

void AthleticsView::restartSpeech() {
    speechLine_ = 0;
    speechOffset_ = 0;
    speechClock_ = 0;
    speechTimer_.cancel();
    speechTimer_ = everyFrame([this](float seconds) { speak(seconds); });
}

// Every three seconds the next figure in a band of the screen speaks, from the bottom up and then
// round again. With the map's bottom at -400 the band runs from floor(551 / 230 + 1) = 3 to
// floor(951 / 230 + 1) = 5.
void AthleticsView::speak(float seconds) {
    speechClock_ += seconds;
    if (speechClock_ <= speechSeconds) return;
    speechClock_ = 0;
    const float bottom = contentBottom();
    const int low = int(std::floor((150 - bottom + 1) / speechBand + 1));
    const int high = int(std::floor((550 - bottom + 1) / speechBand + 1));
    int row = low + speechOffset_;
    if (row > high) {
        speechOffset_ = 0;
        row = low;
    }
    if (row == silentRow) {
        ++speechOffset_;
        // Leaves the clock full, so the row above speaks at the next frame rather than after
        // another pause.
        speechClock_ = speechSeconds;
        return;
    }
    const auto rung = rungs_.find(row);
    if (rung == rungs_.end() || !rung->second.node) return;
    const std::vector<std::string>& lines = conf().Copy->getJJCSpeak();
    if (lines.empty()) return;
    if (bubble_) bubble_->removeFromParent();
    Node& bubble =
        rung->second.node->adopt(layout().make(rung->second.mirrored ? "Bubble_left" : "Bubble_right"));
    // It grows out of the corner next to the head.
    if (rung->second.mirrored) {
        // The bubble's right corner is pinned at 300 - 136 = 164, so it grows to the left.
        pinAt(bubble, {rungWidth - besideHead, abovePlate}, {1, 0});
    } else {
        pinAt(bubble, {besideHead, abovePlate});
    }
    ++speechOffset_;
    bubble.child<Label>("Text_line").setText(lines[speechLine_++ % lines.size()]);
    bubble.setScale(0.1f);
    bubble.run(elasticOut(scaleTo(0.4, 1)));
    bubble_ = bubble;
}

// More than a query: with no attempts left it offers a held ticket, else says that purchases are
// used up, else opens the purchase dialog. All of these return false, so the tap that led here is
// dropped and has to be repeated.
bool AthleticsView::hasAttempt() const {
    if (record_.aCount > 0) return true;
    for (const int ticket : PRO_USE_ATHELETICS) {
        if (const ItemPtr held = cache().Pack->getIteminfoByMid(pack_type::PRO, ticket)) {
            mgr().ViewMgr->showView(_viewname::ROLE_BUY_TILI).setUseMessage(*held);
            return false;
        }
    }
    if (globals().g_ios_state == 0) return false;
    if (record_.canBuyCount <= 0) {
        globals().banshu ? G_TipsOfstr(tr("TIPS_BUYOVER")) : recommendVip(tr("TIPS_BUYOVER"));
        return false;
    }
    // Number of the purchase about to be made, which sets its price: with 20 allowed and 10 left,
    // (20 - 10) / 5 + 1 = 3.
    const int purchase = (record_.maxBuyCount - record_.canBuyCount) / attemptsPerPurchase + 1;
    mgr()
        .ViewMgr->showView(_viewname::ATHLETICS_ALERT)
        .setData(
            {.max = record_.maxBuyCount,
             .cur = record_.canBuyCount,
             .yb = conf().buyprice->getAthleticsPrice(purchase),
             .buy = [] { proxy().Radio->send101005(property_index::ATHLETICS_COUT, attemptsPerPurchase); }});
    return false;
}

void AthleticsView::challenge(const ArenaRank& entry) {
    FightCache& fight = *cache().Fight;
    if (fight.isClickFight) return;
    if (isOwn(entry)) return G_TipsOfstr(tr("ATHLET_DESC11"));
    // From the last two ranks of the ladder the top ten cannot be fought, so a comparison is
    // offered instead.
    if (entry.index <= topTen && ownRank_ > ladderLength - 2) {
        const auto compare = [id = entry.uId] {
            // compareWithOpponent sends the id found in the cache, so it is set first.
            cache().Fight->curFightId = id;
            cache().Friend->jumpToAthleticComp(true);
            proxy().arena->compareWithOpponent();
        };
        return showTips({.richtext = tr("ATHLET_DESC12"),
                         .sure = bind(compare),
                         .cancel = bind([] { cache().Friend->jumpToAthleticComp(false); }),
                         .surestr = tr("ATHLET_DESC13")});
    }
    if (!hasAttempt()) return;
    // Later steps read these fields: a rematch the rank, a comparison the id, and layOut the
    // index. They are set after hasAttempt has agreed, so a refused tap leaves the last opponent
    // in place.
    fight.fightState = fight_state::arena;
    fight.curFightId = entry.uId;
    fight.curFightName = entry.uName;
    fight.curFightPower = entry.uPower;
    fight.curFightSex = entry.uSex;
    fight.curFightRank = entry.uRank;
    fight.curFightIndex = entry.index;
    proxy().battle->onSFight(ArenaFightRequest{{.low = static_cast<uint32_t>(entry.uRank)}});
    // Further taps on a figure are ignored while this is set.
    fight.isClickFight = true;
}

void AthleticsView::sweep(const ArenaRank& entry) {
    if (!hasAttempt()) return;
    proxy().arena->startSweep(entry.uRank);
}

void AthleticsView::onCloseSelfView() {
    returnToHub();
}

}  // namespace gb
