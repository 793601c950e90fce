/*
 * Wires the buttons and buildings of the city to their features and keeps their badges, visibility
 * and countdown up to date. Taps open a page through the main scene, show a view over the city, or
 * send a request through a proxy. `init` binds everything, draws the first state and then listens
 * to the player cache, whose signals lead back into the same refresh methods. A clock callback
 * each second refreshes what changes with time alone. The refresh methods read the caches again on
 * every call, so they can be repeated, except that the new-server event's daily dot is used up
 * when it is drawn.
 */
#include "features/city/main_view.h"

#include "cache/lucky_draw.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "cache/preferences.h"
#include "cache/red_points.h"
#include "conf/activity/active.h"
#include "conf/activity/activity_ids.h"
#include "conf/props.h"
#include "engine/base/clock.h"
#include "features/activity/invitation_view.h"
#include "features/activity/start_server_view.h"
#include "features/bag/pack_view.h"
#include "features/chat/horn_view.h"
#include "features/city/fuben_view.h"
#include "features/city/main_scene.h"
#include "features/city/open_func_view.h"
#include "features/common/screen.h"
#include "features/common/unlocks.h"
#include "features/compose/compose_view.h"
#include "features/contest/contest_proxy.h"
#include "features/double_eleven/active_11_main_view.h"
#include "features/draw/lucky_view.h"
#include "features/friend/friend_view.h"
#include "features/guessing/cash_time.h"
#include "features/guide/guide_mgr.h"
#include "features/guild/guild_proxy.h"
#include "features/mail/mail_view.h"
#include "features/navigation/navigation.h"
#include "features/recharge/recharge_proxies.h"
#include "features/shop/shop_view.h"
#include "features/shop/sign_in_proxy.h"
#include "features/task/achievement_view.h"
#include "features/task/task_view.h"
#include "frame/effect_mgr.h"
#include "frame/sound_mgr.h"
#include "message/draw.h"

namespace gb {
namespace {

constexpr int birdsEffect = 404814;
constexpr int skyEffect = 404815;
constexpr int townsfolkEffect = 404824;

/// A creature that stands in the city, or walks to the left and back.
struct Stroller {
    Vec2 place;
    // Length of one leg to the left; 0 makes the figure stand still.
    float walk = 0;
};
/// By pose, measured from the middle of the plaza. Two stand behind the fountain; the walkers keep to the
/// front of its basin, so that none crosses the crystal.
constexpr Stroller strollers[] = {{{-74, 96}}, {{76, 92}}, {{60, -14}, 120}, {{102, -46}, 205}};

// One round goes `distance` to the left and the same back, so the figure does not drift however
// long it runs. Each leg lasts 0.7 seconds whatever its length, so the walker with 205 is faster
// than the one with 120.
Action strollOf(Node& figure, float distance) {
    const auto leg = [&figure](float way) {
        // The figure is drawn facing left; a negative x scale mirrors it for the way back.
        const Callback<> face{&figure, [&figure, way] { figure.setScale(way < 0 ? 1 : -1, 1); }};
        return act::sequence({act::call(face), act::moveBy(0.7, {way, 0}), act::delay(0.5)});
    };
    return act::forever(act::sequence({leg(-distance), leg(distance)}));
}

/// Opens a page that no tab owns. Null when it did not open.
BaseView* openPage(const AnyViewName& name, int page = 0) {
    G_setMaintopinit();
    return mainScene()->changeView(page, name.path);
}

/// As `openPage`, with the page's voice.
void openWithCue(const AnyViewName& name, void (SoundMgr::*cue)(), int page = 0) {
    // The voice is kept for a page that did open; a refused one stays silent.
    if (openPage(name, page)) std::invoke(cue, *mgr().Sound);
}

void openAchievements() {
    // The tabs let go first, so that no tab stays lit over the toast of a level not reached yet.
    G_setMaintopinit();
    if (!requireLevel(res::kai::achi)) return;
    openWithCue(_viewname::ACHIEVEMENTVIEW, &SoundMgr::playViewChengjiu);
    // Asked for again because `openWithCue` does not hand the page back, and it may not have
    // opened.
    AchievementView* page = mgr().ViewMgr->get(_viewname::ACHIEVEMENTVIEW);
    if (page && cache().Player->getCJnumber() > 0) page->pageClick();
}

void openBag() {
    // Stops before the guide step below, so a refused tap does not continue the guide.
    if (!G_CheckData()) return;
    openPage(_viewname::PACK);
    mgr().Guide->continueGuide__({1035});
}

void openFriends() {
    if (globals().stop) return tellNotOpen();
    openWithCue(_viewname::FRIEND, &SoundMgr::playViewHY);
}

void openHorn() {
    if (!requireLevel(res::kai::horn)) return;
    mgr().ViewMgr->showView(_viewname::HORN);
}

// Opens no page itself: it lets go of the tabs and sends the guild request.
void openGuild() {
    constexpr int guildLevel = 1;
    if (cache().Player->getLevel() < guildLevel) return G_TipsOfstr(tr("GUILD_DEC42", guildLevel));
    G_setMaintopinit();
    proxy().guild->sendGuilmsg();
}

void enterModeFromCity(hub_mode::Id mode) {
    const HubRow* row = conf().active->getFuben(mode);
    // A mode without a row in the table has no level to reach and is entered directly.
    if (row && !requireLevel(row->lv)) return;
    // Only the camp battle switches to the hub page first; the other modes are entered from where
    // the player is.
    if (mode == hub_mode::campBattle) mainScene()->changePageView(MainScene::hubPage);
    enterHubMode(mode);
}

// The tickets in the bag, plus one when `getlastTime` is 0: three tickets and a time of 0 give 4.
int drawsWaiting() {
    return int(cache().Pack->getItemAmountByMid(pack_type::PRO, drawTicket)) +
           (cache().Lucky->getlastTime() == 0);
}

// A count of 1 is drawn as a plain dot, larger counts as their number, and a negative count as 0.
int dotForOne(int count) {
    return count == 1 ? plainDot : std::max(count, 0);
}

/// True once a day.
bool takeDailyDot() {
    const int64_t now = wallClock().now();
    if (wallClock().sameDay(MyUserDefault::getIntegerForKey(user_default_keys::NEWBIE_OPEN), now))
        return false;
    MyUserDefault::setIntegerForKey(user_default_keys::NEWBIE_OPEN, now);
    return true;
}

}  // namespace

void MainView::init() {
    bindSideButtons();
    bindBuildings();
    bindEventButtons();
    playAmbience();
    setRedPoint();
    hidbtn();
    // Follows `setRedPoint`, which draws the event's number only when it is above 0; this call
    // decides the daily dot.
    setfirstStartServer();
    // The countdown and the cash window move with the clock, so both are worked out every second
    // and not only on a signal.
    everyOnClock(1, [this] {
        changeTimes();
        setHaoLi();
    });
    cache().Player->mainRedPointsChanged.connect(this, [this] { setRedPoint(); });
    // Pushed properties can change which buttons are allowed as well as their badges, hence both
    // calls.
    cache().Player->propertiesPushed.connect(this, [this] {
        setRedPoint();
        hidbtn();
    });
    cache().Player->giftEventsChanged.connect(this, [this] { setHaoLi(); });
    cache().Player->newbieEventSeen.connect(this, [this] { setfirstStartServer(); });
}

void MainView::onEnter() {
    // The inviter's code typed at role creation, until the server has settled it.
    const std::string& code = cache().Player->getCode();
    if (!code.empty()) proxy().Invatate->invitate(code);
}

void MainView::bindSideButtons() {
    constexpr int vipGoodsPage = 3;
    onTap("Button_recharge", [] {
        G_GoReCharge();
        // The call above gives no result, so the voice depends on whether the shop is now
        // registered.
        if (mgr().ViewMgr->get(_viewname::SHOP)) mgr().Sound->playViewCZ();
    });
    onTap("Button_vip", [] {
        openWithCue(_viewname::SHOP, &SoundMgr::playViewVip, vipGoodsPage);
        mgr().Guide->continueGuide__({1016, 1030});
    });
    onTap("Button_signin", [] {
        // Sends the request only; no page is opened here.
        proxy().signIn->reqSignInfo();
        mgr().Sound->playViewDL();
    });
    onTap("Button_task", [] { openWithCue(_viewname::TASK, &SoundMgr::playViewRW); });
    onTap("Button_achievement", openAchievements);
    onTap("Button_activity", [] { openPage(_viewname::DOUBLE); });
    onTap("Button_bag", openBag);
    onTap("Button_friend", openFriends);
    onTap("Button_horn", openHorn);
}

void MainView::bindBuildings() {
    onTap("Panel_youxiang", [] { openPage(_viewname::MAILVIEW); });
    onTap("Panel_choujiang", [] {
        openWithCue(_viewname::LUCKYDRAW, &SoundMgr::playViewXQJ);
        mgr().Guide->continueGuide__({1005});
    });
    onTap("Panel_hecheng", [] { openWithCue(_viewname::COMPOSE, &SoundMgr::playViewHC); });
    onTap("Panel_gonghui", openGuild);
    onTap("Panel_xunshou", [] {
        G_setMaintopinit();
        proxy().Contest->sendWinnerMsg();
    });
    onTap("Panel_shangdian", [] { openPage(_viewname::SHOP, 1); });
}

void MainView::bindEventButtons() {
    // `setTool` closes the view again when the timed item is no longer in the bag.
    onTap("img_em", [] { mgr().ViewMgr->showView(_viewname::OPEN_FUNC).setTool(); });
    onTap("img_camp", [] { enterModeFromCity(hub_mode::campBattle); });
    onTap("boss", [] { enterModeFromCity(hub_mode::worldBoss); });
    onTap("img_cf", [] { proxy().rechargeOffers->send_111006(); });
    onTap("haoLiBtn", [] { openLimitedActivity(); });
    onTap("Every", openEverySingle);
    onTap("startServer1", [] { mgr().ViewMgr->showView(_viewname::STARTSERVERVIEW); });
}

void MainView::playAmbience() {
    mgr().effect->playOn(child("Panel_4"), birdsEffect);
    mgr().effect->playOn(child("Panel_sky"), skyEffect);
    after(1, [this] {
        // The index in `strollers` is also the pose that is played, so reordering the table gives
        // the figures other poses.
        for (int pose = 0; pose < std::ssize(strollers); ++pose) {
            const auto [place, walk] = strollers[pose];
            // The stroll starts when loading completes, since there is no figure to move before
            // that. `walk` is copied into the callback because the loop's own variable is gone by
            // then.
            const auto start = [walk = walk](Armature& figure) {
                if (walk > 0) figure.run(strollOf(figure, walk));
            };
            mgr().effect->playEffect({.id = townsfolkEffect,
                                      .playIndex = pose,
                                      .addTo = child("Panel_5"),
                                      .x = place.x,
                                      .y = place.y,
                                      .depth = 5,
                                      .loadComplete = {this, start}});
        }
    });
}

void MainView::hidbtn() {
    // On win32 the stop flag hides nothing here. `openFriends` checks the flag itself.
    const bool stopped = globals().stop && g_var().platform != "win32";
    child("Button_vip").setVisible(globals().g_ios_state != 0);
    child("Button_activity").setVisible(cache().Player->get11OpenFunc() > 0 && !stopped);
    child("Button_friend").setVisible(!stopped && !globals().banshu);
    for (const char* entry :
         {"Panel_choujiang", "Panel_xunshou", "Panel_gonghui", "Button_recharge", "Button_achievement"})
        child(entry).setVisible(!globals().banshu);
}

void MainView::setBadge(std::string_view entry, int number) const {
    GUIButton(child(entry)).setNumber(dotBelowZero(number));
}

void MainView::setBuildingBadge(std::string_view building, int number) const {
    // The badge sits on the building's "Sign" node, not on the touch panel.
    GUIButton(child(building).child("Sign"), {0, 2}).setNumber(dotBelowZero(number));
}

void MainView::setRedPoint() {
    const PlayerCache& player = *cache().Player;
    setBadge("Button_bag", red_point::bag());
    setBadge("Button_recharge", dotIf(player.getFirst40303() == 1));
    setBadge("Button_vip", player.getVIPLBnumber());
    setBadge("Button_signin", player.getQDnumber());
    // Two sources share the task badge, so it shows their sum: 2 and 3 give 5.
    setBadge("Button_task", player.getRWnumber() + player.getGetTaskHy());
    setBadge("Button_achievement", player.getCJnumber());
    setBadge("Button_activity", player.get11Redpoint());
    setBadge("Button_friend", player.getHaoYNumber());

    // Mail shows a dot without its number, unlike the draws below, which show how many are
    // waiting.
    setBuildingBadge("Panel_youxiang", dotIf(player.getYJnumber() > 0));
    setBuildingBadge("Panel_choujiang", drawsWaiting());
    setBuildingBadge("Panel_gonghui", red_point::guild());
    setBuildingBadge("Panel_xunshou", dotIf(player.getWangNumber() > 0 || player.getWangSetNumber() > 0));
    setBuildingBadge("Panel_hecheng", dotIf(G_IsCompose()));
    setEventButtons();
}

void MainView::setEventButtons() {
    constexpr int firstChargeOver = 999;
    const PlayerCache& player = *cache().Player;
    const bool complete = globals().g_ios_state != 0;
    child("img_em").setVisible(complete && timedItem());
    // Fills in the caption at once, so that a button which has just appeared does not wait for the
    // next second.
    changeTimes();
    child("img_camp").setVisible(complete && player.getCamp() >= 1);
    child("boss").setVisible(complete && player.getBoss() >= 1);
    setHaoLi();

    // 999 hides the button. Below that, 1 gives a plain dot and larger numbers are shown as they
    // are.
    child("img_cf").setVisible(player.getFirstRed() != firstChargeOver);
    setBadge("img_cf", dotForOne(player.getFirstRed()));
    if (player.getEverySingleOff() >= 1) child("Every").setVisible(true);
    setBadge("Every", dotForOne(player.getEverySingle()));
    child("startServer1").setVisible(player.getNewBieOpen() >= 1);
    // Skipped at 0 so that a refresh does not wipe the daily dot drawn by `setfirstStartServer`.
    if (player.getNewbieRed() > 0) setBadge("startServer1", player.getNewbieRed());
}

void MainView::setHaoLi() {
    child("haoLiBtn").setVisible(globals().g_ios_state != 0 && cache().Player->getRichRank() >= 1);
    setBadge("haoLiBtn", red_point::giftEvents(inCashWindow()));
}

void MainView::setfirstStartServer() {
    const bool running = cache().Player->getNewBieOpen() >= 1;
    child("startServer1").setVisible(running);
    if (!running) return;
    const int waiting = cache().Player->getNewbieRed();
    // With nothing waiting, the first call sets `NewBieFlag` and may take the day's dot; the next
    // call finds the flag set and clears the dot, which is how `newbieEventSeen` removes it. With
    // 3 waiting, the number 3 is shown and neither the flag nor the stored day is touched.
    setBadge("startServer1",
             waiting > 0 ? waiting : dotIf(!std::exchange(NewBieFlag, true) && takeDailyDot()));
}

void MainView::changeTimes() {
    const ItemPtr item = timedItem();
    if (!item) return;
    // Held at 0 because more seconds may have passed than the item needs; the caption then reads
    // as ready to collect.
    const int left = std::max(props::timedEggSeconds - item->propertys.get(item_property::secondsElapsed), 0);
    label("img_em/Text_caption").setText(left > 0 ? formatNumberToTimeString(left) : tr("MAILVIEW_GET"));
}

}  // namespace gb
