/*
 * Runs a ticker for broadcasts and a draggable button that offers waiting red packets. Ticker
 * lines wait in two queues; startShowing puts one on show, and finishShowing removes it and starts
 * the next until both are empty. The button offers the front packet of redBagData_, and
 * showNextRedBag removes a packet and moves on to the next. The waiting packets pass through the
 * red-packet cache when the view leaves and is built again, and the button's place is kept in the
 * preferences.
 */
#include "features/chat/horn_tips_view.h"

#include <charconv>

#include "cache/player.h"
#include "cache/preferences.h"
#include "cache/redbag.h"
#include "features/chat/chatting_proxy.h"
#include "features/common/message_item.h"
#include "features/common/screen.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr int broadcastEffect = 404834;
constexpr Color nameColor{255, 0, 0};
constexpr float tickerWidth = 640;
constexpr float tickerHeight = 60;
constexpr double growTime = 1;
constexpr double fadeTime = 0.5;
constexpr double showTime = 3;
// A press is counted in steps of 0.8 seconds: from the first step on it is a drag, before that a
// tap.
constexpr double pressStep = 0.8;
constexpr int pressSteps = 2;

std::string preferenceKey(const char* key) {
    // The account is part of the key, so accounts on one device keep separate settings.
    return g_var().debug_accountId + "_" + key;
}

bool sameKey(const std::shared_ptr<RedPacket>& packet, Id64 hbId) {
    return packet->hbId == hbId;
}

/// "x_y", split at the first underscore; nothing when it is absent or no place.
std::optional<Vec2> savedHome() {
    // "320_95" is cut at position 3 and gives x 320 and y 95. Without a usable value the button
    // keeps its place from the layout.
    const std::string saved = MyUserDefault::getStringForKey(preferenceKey(user_default_keys::REDBAG_POS));
    const size_t cut = saved.find('_');
    if (cut == std::string::npos) return std::nullopt;
    float x = 0;
    float y = 0;
    const auto first = std::from_chars(saved.data(), saved.data() + cut, x);
    const auto second = std::from_chars(saved.data() + cut + 1, saved.data() + saved.size(), y);
    if (first.ec != std::errc() || second.ec != std::errc()) return std::nullopt;
    return Vec2{x, y};
}

/// Where the middle of the button may be dragged.
Rect draggableArea(const Node& button) {
    // A quarter of the button may leave the screen on each side: at 100 wide on a screen of 640,
    // the middle may go from 25 to 615.
    const Size margin = button.size() * 0.25f;
    return {{margin.width, margin.height},
            {screenSize().width - 2 * margin.width, screenSize().height - 2 * margin.height}};
}

}  // namespace

void HornTipsView::init() {
    Node& ticker = child("Panel_ticker");
    ticker.setAnchor({0, 1});
    ticker.setScale(0, 1);
    ticker.setOpacity(0);

    Node& button = child("Button_redbag");
    // The layout's position is the fallback and has to be read before a saved one replaces it.
    home_ = button.position();
    if (const auto saved = savedHome()) placeHome(*saved);
    button.onTouch({this, [this](const Touch& touch) { onButtonTouch(touch); }});
    if (cache().Player->getLevel() >= res::kai::showMainRedBag) redBagData_ = cache().Redbag->getShowData();
    everyOnClock(1, [this] { dailyReset(); });
}

void HornTipsView::placeHome(Vec2 position) {
    Node& button = child("Button_redbag");
    // Detaches the button from the layout's placement, so that the position set here stands.
    button.setPlacement(nullptr);
    button.setPosition(position);
    home_ = position;
}

void HornTipsView::onEnter() {
    BaseView::onEnter();
    if (cache().Player->getLevel() >= res::kai::showMainRedBag && !redBagData_.empty()) showRedBag();
}

void HornTipsView::onExit() {
    // The player cache may already be gone when the view leaves, and then nothing is saved.
    if (cache().Player && cache().Player->getLevel() >= res::kai::showMainRedBag)
        cache().Redbag->saveShowData(redBagData_);
    BaseView::onExit();
}

// The ticker.

void HornTipsView::setData(TickerLine line) {
    if (line.cType == chat_type::playerHorn) {
        // Of the waiting lines the oldest goes; the one on show stays until its time is up.
        const size_t first = isRun_ ? 1 : 0;
        // While a line is on show it sits at index 0, so the erasure starts at index 1, and the
        // size check makes sure that there is a line to erase.
        if (data_.size() > maxHornCount && data_.size() > first) data_.erase(data_.begin() + long(first));
        data_.push_back(std::move(line));
    } else {
        sysData_.push_back(std::move(line));
    }
    if (!isRun_) startShowing();
}

void HornTipsView::startShowing() {
    if (data_.empty() && sysData_.empty()) return;
    isRun_ = true;
    // A system line goes ahead of the waiting player lines: with A and B waiting and S from the
    // system, the queue becomes S, A, B. The line on show is thus at the front of data_, where
    // finishShowing removes it.
    if (!sysData_.empty()) {
        data_.push_front(std::move(sysData_.front()));
        sysData_.pop_front();
    }
    buildLine(data_.front());

    Node& ticker = child("Panel_ticker");
    ticker.stopAllActions();
    // The bar grows for 1 second before its text and horn appear, then stays for 3, so a line
    // takes about 4 seconds.
    ticker.run(act::sequence({act::parallel({act::scaleTo(growTime, 1, 1), act::fadeIn(fadeTime)}),
                              act::call({this,
                                         [this] {
                                             child("Panel_line").setVisible(true);
                                             child("Image_horn").setVisible(true);
                                             mgr().effect->playEffect({.id = broadcastEffect,
                                                                       .addTo = child("Panel_root"),
                                                                       .x = size().width / 2,
                                                                       .y = size().height / 2 + 20,
                                                                       .scale = 0.8f});
                                         }}),
                              act::delay(showTime), act::call({this, [this] { finishShowing(); }})}));
}

void HornTipsView::buildLine(const TickerLine& line) {
    constexpr float maxWidth = 700;
    constexpr float least = 10;
    Node& holder = child("Panel_line");
    holder.removeAllChildren();
    holder.setVisible(false);
    // The name is a segment of its own, so that nothing that a player writes can colour it.
    std::vector<MessageSegment> segments{{.text = line.roleName + "：", .color = nameColor}};
    std::ranges::move(MessageItem::encodeStr2Table(line.contentStr), std::back_inserter(segments));
    MessageItem& item = holder.add<MessageItem>();
    item.setName("Line");
    item.init(segments, maxWidth, least, least);
    item.setAnchor({0, 0.5f});
    item.setPosition({0, tickerHeight / 2});
}

void HornTipsView::finishShowing() {
    child("Panel_line").removeAllChildren();
    // Cleared before startShowing, which sets it again if a line is waiting; otherwise the next
    // setData finds the ticker idle and starts it.
    isRun_ = false;
    if (!data_.empty()) data_.pop_front();
    Node& ticker = child("Panel_ticker");
    ticker.setScale(0, 1);
    ticker.setOpacity(0);
    ticker.setSize({tickerWidth, tickerHeight});
    child("Image_horn").setVisible(false);
    startShowing();
}

// The red-packet button.

bool HornTipsView::redBagsWanted() const {
    return cache().Player->getLevel() >= res::kai::showMainRedBag && cache().Player->getShowRedbag();
}

void HornTipsView::addRedbagData(const std::shared_ptr<RedPacket>& packet) {
    // When red packets are not wanted, the waiting ones are forgotten too, not just the new one.
    if (!redBagsWanted()) return redBagData_.clear();
    if (redBagData_.size() >= maxRedbagCount) {
        // The search skips the front packet, which is the one on offer. Age goes by index and not
        // by position, because the player's own packets are put in at the front.
        const auto oldest = std::ranges::min_element(redBagData_.begin() + 1, redBagData_.end(), {},
                                                     [](const auto& waiting) { return waiting->index; });
        redBagData_.erase(oldest);
    }
    // Clears all marks, so that the front packet alone carries isShow afterwards.
    for (const auto& waiting : redBagData_) waiting->isShow = false;
    if (packet->line.roleId == cache().Player->getRoleId()) {
        redBagData_.insert(redBagData_.begin(), packet);
        return showRedBag();
    }
    redBagData_.push_back(packet);
    redBagData_.front()->isShow = true;
    // With other packets waiting, the button already offers the front one, and the new packet
    // waits its turn.
    if (redBagData_.size() == 1) showRedBag();
}

void HornTipsView::showRedBag() {
    if (!isShowRedbag_ || !redBagsWanted() || redBagData_.empty()) return;
    Button& button = child<Button>("Button_redbag");
    // Ends the endless pulse of the packet shown before, which would otherwise run against the new
    // entrance.
    button.stopAllActions();
    button.setScale(0);
    button.setOpacity(0);
    button.setPosition({screenSize().width / 2, 0});
    button.run(act::sequence(
        {act::parallel({act::scaleTo(0.2, 1.3f), act::moveTo(0.2, home_), act::fadeIn(0.2)}),
         act::scaleTo(0.1, 1), act::forever(act::sequence({act::scaleTo(1, 0.9f), act::scaleTo(1, 1)}))}));
    // A tap grabs this id, even if another packet has moved to the front by then.
    offered_ = redBagData_.front()->hbId;
    redBagData_.front()->isShow = true;
    button.setVisible(true);
    button.setEnabled(true);
}

void HornTipsView::showNextRedBag(Id64 hbId) {
    child("Button_redbag").setVisible(false);
    const auto found =
        std::ranges::find_if(redBagData_, [&](const auto& packet) { return sameKey(packet, hbId); });
    // The id need not be in the list; the next packet is offered either way. The mark is cleared
    // before the erasure, since others may hold the same packet.
    if (found != redBagData_.end()) {
        (*found)->isShow = false;
        redBagData_.erase(found);
    }
    showRedBag();
}

void HornTipsView::setRedBagVisible(bool flag) {
    isShowRedbag_ = flag;
    if (!flag) child("Button_redbag").setVisible(false);
    // After hiding, this call returns at its first check; when allowed again, it brings back the
    // front packet.
    showRedBag();
}

void HornTipsView::onButtonTouch(const Touch& touch) {
    Node& button = child("Button_redbag");
    switch (touch.phase) {
        case Touch::Phase::began:
            timer_ = 0;
            pressTimer_ = every(pressStep, [this] {
                // Stops counting at 2 steps; the handlers just ask for at least one.
                if (++timer_ >= pressSteps) pressTimer_.cancel();
            });
            return;
        case Touch::Phase::moved:
            // Positions outside the area are ignored, so the button waits at its last allowed
            // place.
            if (timer_ >= 1 && draggableArea(button).contains(touch.position)) {
                button.stopAllActions();
                button.setScale(1);
                button.setPosition(touch.position);
            }
            return;
        case Touch::Phase::ended:
        case Touch::Phase::cancelled: {
            pressTimer_.cancel();
            const int counted = std::exchange(timer_, 0);
            // A hold of 0.8 seconds or more saves the place and does not grab, even if the finger
            // never moved. A shorter press grabs on release, but not when the touch was cancelled.
            if (counted >= 1) {
                home_ = button.position();
                MyUserDefault::setStringForKey(preferenceKey(user_default_keys::REDBAG_POS),
                                               fmt::format("{:.0f}_{:.0f}", home_.x, home_.y));
            } else if (touch.phase == Touch::Phase::ended) {
                proxy().Chat->grabAsked(offered_);
            }
            return;
        }
    }
}

void HornTipsView::dailyReset() {
    PlayerCache& player = *cache().Player;
    if (player.getShowRedbag()) return;
    // A mark of an earlier day no longer hides anything, however late this tick comes.
    const std::string key = preferenceKey(user_default_keys::REDBAG_SHOW);
    // Hands the stored mark to the player cache again, which then tells whether it still hides the
    // packets. If not, the mark is emptied in the cache and in the preferences, and later ticks
    // return at once.
    player.setShowRedBag(MyUserDefault::getStringForKey(key));
    if (!player.getShowRedbag()) return;
    player.setShowRedBag("");
    MyUserDefault::setStringForKey(key, "");
    showRedBag();
}

}  // namespace gb
