/*
 * Drives the home screen of the cross-server ladder and the notice that tells of a new tier. A
 * ladder record reaches setData, which keeps a pointer to it and redraws the panels from it; later
 * updates write into that same record, so it must outlive the screen's use of it. A tap on the
 * match button starts two scrolling portraits and a wait counter and sends the fight request. The
 * result returns through serverCallBack, which shows the opponent for two seconds and then starts
 * the battle. Until the first record comes, data_ is null and the clock, the match button and the
 * small updates do nothing.
 */
#include "features/cross/cross_main_view.h"

#include <cmath>
#include <memory>

#include "cache/cross.h"
#include "cache/fight.h"
#include "cache/player.h"
#include "conf/buy_price.h"
#include "conf/cross/cross.h"
#include "conf/item.h"
#include "conf/props.h"
#include "conf/shop/recharge.h"
#include "engine/base/random.h"
#include "engine/text/label.h"
#include "engine/ui/controls.h"
#include "features/battle/battle_gateway.h"
#include "features/common/athletics_alert.h"
#include "features/common/countdown.h"
#include "features/common/guize_view.h"
#include "features/common/screen.h"
#include "features/cross/cross_proxy.h"
#include "features/cross/cross_rank_view.h"
#include "features/player/radio_proxy.h"
#include "frame/loading.h"
#include "frame/pages.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

using namespace property_index;

constexpr int rulesPage = 18;
constexpr int topVipLevel = 17;
/// From this tier the points have no threshold.
constexpr int openEndedTier = 26;
constexpr int tiersABadge = 5;
/// Above this tier the badges count the steps of a group.
constexpr int lastGroupedTier = 20;
// Bounds of the wait that match() shows to the player. The number is drawn at random, and nothing
// else here depends on it.
constexpr int leastExpectedWait = 5;
constexpr int mostExpectedWait = 10;
constexpr double battleDelay = 2;
/// Points a second at which the portraits scroll while a match is sought.
constexpr float scrollSpeed = 1000;
constexpr float scrollerScale = 0.6f;
constexpr int64_t powerUnit = 10000;

/// The limit of the highest VIP level that has one.
int topLimit(int key) {
    // Searched from the top level down, so the first positive limit decides. With limits at levels
    // 9 and 12 only, the one of level 12 is returned; with none the result is 0.
    for (int level = topVipLevel; level >= 1; --level) {
        if (const int limit = conf().Recharge->getVipLimit(level, key); limit > 0) return limit;
    }
    return 0;
}

std::string portraitOf(int sex) {
    // Only 1 picks the first picture; any other value, an unexpected one included, gets the
    // second.
    return sex == 1 ? "image.ROLE_BOY" : "image.ROLE_GRILS";
}

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// Counts the games numbered 1 to total that have a result, and relies on the states of finished
// games lying above pending. For game 1 won, game 2 lost and game 3 pending it gives 2.
int played(const IntMap& games, int total) {
    return int(std::ranges::count_if(games, [total](const auto& game) {
        return game.first >= 1 && game.first <= total && game.second > series::pending;
    }));
}

// A series has entries for its pending games too, so counting the numbers from 1 to longest that
// are present gives its length, not its progress.
int seriesLength(const IntMap& games) {
    int total = 0;
    for (int game = 1; game <= series::longest; ++game) total += games.contains(game) ? 1 : 0;
    return total;
}

/// A game of a series: "√" won, "x " lost, "- " still to come.
void showMark(Label& mark, int state) {
    if (state == series::won) {
        mark.setText("√");
        return mark.setTextColor(COLOR[2]);
    }
    if (state == series::lost) {
        mark.setText("x ");
        return mark.setTextColor(COLOR[6]);
    }
    // A state that is neither won nor lost ends here, and so does a game missing from the record,
    // which showSeries passes as pending.
    mark.setText("- ");
    mark.setTextColor(colors::white);
}

}  // namespace

std::string tierBadge(int tier) {
    // Up to lastGroupedTier the division rounds up: tier 5 gives 9 / 5 = 1 and tier 6 gives 10 / 5
    // = 2. Tier 0 gives 4 / 5 = 0, which the lower bound of 1 raises to the first badge.
    const int number =
        tier <= lastGroupedTier ? (tier + tiersABadge - 1) / tiersABadge : tiersABadge + tier % tiersABadge;
    return fmt::format("image.CROSS_DW.{}", std::max(number, 1));
}

std::string ladderPower(int64_t power) {
    // Exactly 10000 is still written in full. 12345 becomes 1.2345 and is written as 1.2 before
    // the suffix.
    if (power <= powerUnit) return std::to_string(power);
    return fmt::format("{:.1f}", double(power) / double(powerUnit)) + tr("SYS_DEC7");
}

std::string crossName(std::string_view server, std::string_view name) {
    return server.empty() ? std::string(name) : fmt::format("{}.{}", server, name);
}

void CrossMainView::init() {
    onTap("Button_rule", [] { showRules(rulesPage); });
    onTap("Button_match", [this] { match(); });
    onTap("Button_ranks", [] { mgr().ViewMgr->showView(_viewname::CROSS_VEDIO); });
    onTap("Button_record", [] { mgr().ViewMgr->showView(_viewname::CROSS_RANK); });
    onTap("Button_king", [] { proxy().Cross->send_123006(); });
    onTap("Button_worship", [] { proxy().Cross->send_123007(); });
    onTap("Button_machine", [] { proxy().Cross->send_122001(); });
    showIdle();
    // The clock starts with the screen, before a record has come; showFights returns at once until
    // then.
    everyOnClock(1, [this] { showFights(); });
    // A match asked for on a lost connection is never answered, so the ladder asks for its record again.
    mgr().NetMgr->resumed.connect(this, [this] {
        // Marks the coming reply as a refresh, so that setData does not tell of the same series a
        // second time.
        resuming_ = true;
        proxy().Cross->send_123001();
    });
}

void CrossMainView::onCloseSelfView() {
    closeSelfView();
    if (Pages* scene = pages()) scene->changePageView(Pages::hubPage);
}

// Makes the record the screen's state and redraws from it. The short circuit in flag_ matters: a
// call with first false leaves resuming_ set, so only the ladder's own reply uses it up. data_ and
// maxCount_ are set before the show methods that read them.
void CrossMainView::setData(LadderReply& record, bool first) {
    // The notices of a series were given when the ladder opened.
    flag_ = first && !std::exchange(resuming_, false);
    data_ = &record;
    child<DigitLabel>("Digits_season").setText(std::to_string(record.currSj));
    const int own = conf().Recharge->getVipLimit(cache().Player->getVip(), CROSS_FIGHTS_MAX);
    // A VIP level without a limit of its own takes the limit of the highest level that has one.
    maxCount_ = own > 0 ? own : topLimit(CROSS_FIGHTS_MAX);
    showOwnPanel();
    const CrossTierRow* tier = conf().Cross->getDwItem(record.roleDw);
    if (tier) showTierNotice(*tier);
    showSeries();
    label("Text_reward").setText(tier ? std::to_string(tier->award_zs) : "");
    label("Text_coins").setNumber(record.shenhuen);
    sprite("Image_badge").setImage(tierBadge(record.roleDw));
    // A player still in the placement games has tier 0 and no badge. tierBadge names a picture
    // even then, so the image is hidden.
    child("Image_badge").setVisible(record.roleDw > 0);
    showFights();
    // A new record also ends a search for a match: the button comes free and the opponent is
    // blanked.
    showIdle();
    resetOpponent();
}

void CrossMainView::showOwnPanel() {
    const PlayerCache& player = *cache().Player;
    sprite("Image_self").setImage(portraitOf(player.getRoleSex()));
    label("Text_self_name").setText(crossName(data_->selfRoleName, player.getName()));
    label("Text_self_power").setText(ladderPower(player.getPower()));
    label("Text_self_rate").setText(fmt::format("{}%", data_->winRate));
}

// The cache holds the change of tier and is told only when the player confirms, so a further
// record before that can bring the notice up again.
void CrossMainView::showTierNotice(const CrossTierRow& tier) {
    CrossCache& cross = *cache().Cross;
    const auto confirm = bind([] { cache().Cross->setisDwUp(); });
    switch (cross.getisDwUp()) {
        case tier_change::promoted:
            return mgr()
                .ViewMgr->showTipsView(_viewname::CROSS_WIN_TIPS)
                .setData({tr("RES_RES_40", tier.name), confirm, tier.id});
        case tier_change::demoted: return tell(tr("RES_RES_39", tier.name), confirm);
        case tier_change::seriesOver: return tell(tr("RES_RES_54"), confirm);
        default: return;
    }
}

// Chooses between the marks of a series and plain points. An entry for game 1 is the sign that a
// series or the placement games are on. Entries are added to and cleared from the kept record
// itself, not just the labels.
void CrossMainView::showSeries() {
    LadderReply& record = *data_;
    const CrossTierRow* tier = conf().Cross->getDwItem(record.roleDw);
    child("Text_series_caption").setVisible(true);
    child("Row_marks").setVisible(false);
    if (record.roleDw > 0 && tier) {
        // With dw_max 100 and jjs_count 3, a player at 100 points with no game 1 on record gets
        // games 1 to 3 as pending and sees 0/3. At 99 points the games are cleared and the label
        // reads 99/100.
        if (record.pointShu >= tier->dw_max && !record.djs.contains(1)) {
            for (int game = 1; game <= tier->jjs_count; ++game) record.djs[game] = series::pending;
        }
        if (record.pointShu < tier->dw_max) record.djs.clear();
    }
    const std::string tierName = tier ? tier->name : "";
    // match() reads this: outside a series a fight must be left, while a game of a series may be
    // played with none.
    isPipei_ = true;
    int marks = 0;
    if (record.djs.contains(1)) {
        isPipei_ = false;
        const bool placement = record.roleDw == 0;
        // Placement shows the full row of marks however many games are on record; a tier's series
        // shows as many as it has entries.
        marks = placement ? series::longest : seriesLength(record.djs);
        label("Text_caption").setText(placement ? withoutBlanks(tr("RES_RES_05")) : tierName);
        label("Text_series_caption").setText(tr(placement ? "RES_RES_05" : "RES_RES_42"));
        label("Text_points").setText(fmt::format("{}/{}", played(record.djs, series::longest), marks));
        if (flag_) tell(tr(placement ? "RES_RES_38" : "RES_RES_37"));
    } else {
        label("Text_caption").setText(tierName);
        // A missing tier row counts as open-ended, which also keeps the label below from reading
        // dw_max through a null pointer.
        const bool openEnded = record.roleDw >= openEndedTier || !tier;
        label("Text_points")
            .setText(openEnded ? std::to_string(record.pointShu)
                               : fmt::format("{}/{}", record.pointShu, tier->dw_max));
        child("Text_series_caption").setVisible(false);
    }
    child("Row_marks").setVisible(marks > 0);
    // Runs over the full row, not just the marks in use, so that marks left from a longer series
    // are hidden.
    for (int game = 1; game <= series::longest; ++game) {
        Label& mark = label(fmt::format("Mark_{}", game));
        mark.setVisible(game <= marks);
        const auto found = record.djs.find(game);
        showMark(mark, found == record.djs.end() ? series::pending : found->second);
    }
}

void CrossMainView::showFights() {
    if (!data_) return;
    std::string text = fmt::format("{}/{}", data_->figthCount, maxCount_);
    // Read from the record and not counted down here. 754 seconds give 12:34; at zero, or with the
    // fights full, no time is shown.
    const int left = data_->nextFightCountTime;
    if (left != 0 && data_->figthCount != maxCount_)
        text += fmt::format(" ({:02d}:{:02d})", left % 3600 / 60, left % 60);
    label("Text_fights").setText(text);
}

// Undoes the waiting state that match() sets up. init calls it too, when there is nothing to stop
// yet.
void CrossMainView::showIdle() {
    stopScrolling();
    child("Panel_wait").setVisible(false);
    Button& button = this->button("Button_match");
    button.setEnabled(true);
    layouts().restyle(button, "primary");
}

void CrossMainView::resetOpponent() {
    label("Text_target_name").setText(tr("CROSS_UNKNOWN") + "." + tr("CROSS_UNKNOWN"));
    label("Text_target_power").setText(tr("CROSS_UNKNOWN"));
    label("Text_target_tier").setText(tr("CROSS_UNKNOWN"));
    child("Image_target").setVisible(false);
    child("Image_unknown").setVisible(true);
}

void CrossMainView::updateSh(int64_t amount) {
    if (!data_) return;
    // Written into the record as well as the label, so a later redraw from it shows the same
    // amount.
    data_->shenhuen = int32_t(amount);
    label("Text_coins").setNumber(amount);
}

void CrossMainView::updateBuyCount() {
    // offerFights reads the number from the record, so a change in the cache has to be copied
    // there.
    if (data_) data_->canBuyCount = cache().Cross->getcanBuyCount();
}

void CrossMainView::match() {
    if (!data_) return;
    if (data_->figthCount <= 0 && isPipei_) return offerFights();
    label("Text_match_1")
        .setText(tr("RES_RES_11") + std::to_string(rng().between(leastExpectedWait, mostExpectedWait)));
    const auto showWaited = [this](int64_t seconds) {
        label("Text_match_2").setText(tr("RES_RES_12") + std::to_string(seconds));
    };
    // Written at once, not at the counter's first tick; the counter then carries on from 1.
    showWaited(1);
    child("Panel_wait").setVisible(true);
    Button& button = this->button("Button_match");
    // Stays disabled while the request is out, so a second tap cannot send another; showIdle
    // enables it again.
    button.setEnabled(false);
    layouts().restyle(button, "disabled");
    child("Image_target").setVisible(false);
    child("Image_unknown").setVisible(false);
    // Started after the scrolling, which stops the count of any match before.
    startScrolling();
    counter_ = everyOnClock(1, [showWaited, clock = ClockSeconds()] { showWaited(1 + clock.passed()); });
    proxy().battle->onSFight(CrossFightRequest{});
}

void CrossMainView::offerFights() {
    const int own = conf().Recharge->getVipLimit(cache().Player->getVip(), CROSS_BUY_MAX);
    const int top = topLimit(CROSS_BUY_MAX);
    const int left = data_->canBuyCount;
    // With nothing left to buy, a player who already has the top limit is just told so; others are
    // pointed to a higher VIP level.
    if (left <= 0 && own == top) return tell(tr("DEC_NEW_31"));
    if (left <= 0) return recommendVip(tr("DEC_NEW_32"));
    // Kept at 1 or more because it divides twice below.
    const int per = std::max(conf().Item->getExp(props::crossTicket), 1);
    // The purchases already made. With own 20, left 10 and per 5, (20 - 10) / 5 = 2 of 20 / 5 = 4
    // are used and the price asked is that of the third. The clamp gives 0 when left is larger
    // than own.
    const int cur = int(std::clamp<int64_t>((int64_t{own} - left) / per, 0, own));
    const int price = conf().buyprice->getPriceCross(cur + 1).value_or(conf().buyprice->getPriceMax());
    mgr()
        .ViewMgr->showTipsView(_viewname::ATHLETICS_ALERT)
        .setCrossData({own / per, cur, price,
                       [] { proxy().Radio->send101005(property_index::READND_CROSS_COUNT, 0); }});
}

// Two portraits take turns in the frame. At height 300 the first climbs for 0.3 seconds and the
// second for 0.6; after that both repeat a climb of 600 points in 0.6 seconds, so they stay half a
// round apart.
void CrossMainView::startScrolling() {
    stopScrolling();
    Node& frame = child("Frame_target");
    frame.settle();
    const float height = frame.size().height;
    const float middle = frame.size().width / 2;
    for (int layer = 0; layer < 2; ++layer) {
        Sprite& portrait = frame.adopt(makeNode<Sprite>());
        portrait.setImage(portraitOf(layer == 0 ? 1 : 2));
        portrait.setScale(scrollerScale);
        // Anchored at the top edge: at y 0 a portrait lies just below the frame, and at y height
        // its top meets the frame's top.
        portrait.setAnchor({0.5f, 1});
        // The first starts at the bottom edge, the second a frame below it.
        const float start = -float(layer) * height;
        portrait.setPosition({middle, start});
        const auto climb = [height, middle](float from) {
            return act::moveTo(double(height - from) / scrollSpeed, {middle, height});
        };
        portrait.run(act::sequence(
            {climb(start), act::moveTo(0, {middle, -height}),
             act::forever(act::sequence({climb(-height), act::moveTo(0, {middle, -height})}))}));
        scrollers_.emplace_back(portrait);
    }
}

// Ends the wait counter together with the portraits. The frame owns the portraits, so one may
// already be gone and the weak reference is checked first; clearing the list leaves a repeated
// call nothing to remove.
void CrossMainView::stopScrolling() {
    counter_.cancel();
    for (Weak<Node>& scroller : scrollers_) {
        if (Node* node = scroller.get()) node->removeFromParent();
    }
    scrollers_.clear();
}

void CrossMainView::serverCallBack(CrossFightReply&& reply) {
    stopScrolling();
    if (reply.status != status::ok) return;
    G_Loading(false);
    // Refers into reply, so it must not be used once reply has been moved into the timer's
    // function below.
    const CrossOpponent& rival = reply.tarInfo;
    child("Image_target").setVisible(true);
    sprite("Image_target").setImage(portraitOf(rival.sex));
    label("Text_target_name").setText(crossName(rival.sPre, rival.roleName));
    label("Text_target_power").setText(ladderPower(rival.power));
    const CrossTierRow* tier = conf().Cross->getDwItem(rival.roleDw);
    label("Text_target_tier").setText(tier ? tier->name : "");
    cache().Fight->curFightName = rival.roleName;
    cache().Fight->curFightPower = rival.power;
    // Held once, however often the timer's function is copied.
    after(battleDelay, [reply = std::make_shared<CrossFightReply>(std::move(reply))] {
        // Moves the reply out of its shared holder, so this function can run only once with a full
        // reply.
        playBattle(std::move(*reply), {.back = reopenLadder});
    });
}

void CrossTipsView::setData(Notice notice) {
    // Kept in the view because the tap handler needs it after this call has returned.
    notice_ = std::move(notice);
    label("Text_body").setText(notice_.richtext);
    sprite("Image_badge").setImage(tierBadge(notice_.dw));
    child("Touch").setVisible(false);
    after(2, [this] { child("Touch").setVisible(true); });
    onTap("Touch", [this] {
        // Runs before the view closes, since the callback is held by the view's own notice_. It
        // may be empty.
        if (notice_.sure) notice_.sure();
        closeSelfView();
    });
}

}  // namespace gb
