/*
 * Shows the adventure's boss and plays the attacks on it. A tap on the boss sends an attack with
 * one or more tickets; the proxy refreshes the cache and calls sendcallback(), which turns the
 * hits into a timed sequence ending in endAttack(). While it plays, playing_ blocks another attack
 * and hitPoints_ counts down on its own; setData() then brings the view back in line with the
 * cache.
 */
#include "features/adventure/adventure_view.h"

#include <cmath>

#include "cache/adventure.h"
#include "cache/fortune.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "cache/preferences.h"
#include "conf/adventure/adventure.h"
#include "conf/buy_price.h"
#include "conf/guide/guide.h"
#include "conf/item.h"
#include "engine/base/clock.h"
#include "features/adventure/adventure_proxy.h"
#include "features/adventure/hit_show.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/common/taunts.h"
#include "features/common/today_box.h"
#include "features/guide/spotlight.h"
#include "features/navigation/navigation.h"
#include "features/player/buy_tili_view.h"
#include "features/player/radio_proxy.h"
#include "frame/bands.h"
#include "frame/dialogs/noenought_view.h"
#include "frame/effect_mgr.h"
#include "frame/pages.h"
#include "frame/scene_mgr.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

constexpr double burstSpeed = 8;

// Either is enough: level 50 without VIP, or VIP 3 at a lower level.
bool mayBurst() {
    constexpr int level = 50, vip = 3;
    return cache().Player->getLevel() >= level || cache().Player->getVip() >= vip;
}

// Carries the account, so that accounts on one device keep separate days.
std::string burstDayKey() {
    return g_var().debug_accountId + user_default_keys::GAME_ADVENTTURE_DAY;
}

void refuseBurst() {
    const bool reduced = globals().g_ios_state == 0;
    if (reduced && globals().banshu) return G_TipsOfstr(tr("ADVENTURE_VIP3"));
    ask(reduced ? tr("ADVENTURE_VIP4") : tr("ADVENTURE_VIP3"), {&mgr(), [] { G_GoReCharge(); }});
}

void findTickets() {
    if (globals().g_ios_state == 0) return;
    // The first kind in the list that the player holds opens its use window; only when none is
    // held does the request below go out.
    for (const int mId : PRO_USE_TM) {
        if (const ItemPtr held = cache().Pack->getIteminfoByMid(pack_type::PRO, mId))
            return mgr().ViewMgr->showView(_viewname::ROLE_BUY_TILI).setUseMessage(*held);
    }
    proxy().Radio->send101006(property_index::ADVENT_COUNT);
}

// The price of the next purchase: after 3 purchases it looks up the 4th. An ordinal without a
// price takes the table's maximum.
int ticketPrice() {
    return conf()
        .buyprice->getPriceADV(int(cache().Player->getDoneBuy()) + 1)
        .value_or(conf().buyprice->getPriceMax());
}

void buyTickets() {
    mgr().ViewMgr->closeView(_viewname::NOENOUGHTVIEW);
    if (cache().Player->getAdventBuy() <= 0)
        return globals().banshu ? G_TipsOfstr(tr("TIPS_BUYOVER")) : recommendVip(tr("TIPS_BUYOVER"));
    if (G_BuyAnything(money_type::diamonds, ticketPrice()))
        proxy().Radio->send101005(property_index::ADVENT_COUNT, conf().Item->getExp(PRO_USE_TM[0]));
}

}  // namespace

void AdventureView::init() {
    proxy().adventure->sendMessage112001();
    settle();
    show_ = &layout().add<HitShow>(child("Image_boss"), child("Panel_boss"), child("Image_scene"),
                                   child("Bar_loot"));
    onTap("Panel_boss", [this] { onBossTapped(); });
    initBurstBox();
    child("Image_vip").setVisible(!globals().banshu);
    label("Text_burst").setText(globals().g_ios_state == 0 ? tr("ADVENTURE_DEC7") : tr("ADVENTURE_DEC6"));
    setData();
    // Has to follow setData(), which picks the boss whose lines are spoken.
    speak(&AdventureRow::normal);
    // Once a second, because the countdown changes without a message from the server.
    everyOnClock(1, [this] { showTickets(); });
    after(0.1, [this] {
        constexpr int fireflies = 404838;
        show_->startBob();
        mgr().effect->playOn(child("Image_scene"), fireflies);
    });
    after(0.2, [this] { showFirstVisitHint(); });
}

void AdventureView::initBurstBox() {
    burstConfirmed_ = mayBurst() || toldToday(burstDayKey());
    if (mayBurst()) MyUserDefault::setIntegerForKey(burstDayKey(), wallClock().now());
    auto& box = child<CheckBox>("CheckBox_burst");
    box.setSelected(burstConfirmed_);
    box.onChange({this, [this](bool selected) { onBurstChanged(selected); }});
}

void AdventureView::onBurstChanged(bool selected) {
    if (!mayBurst()) {
        // Undoes the tick that the tap has just made, before telling why.
        child<CheckBox>("CheckBox_burst").setSelected(false);
        return refuseBurst();
    }
    if (!selected || burstConfirmed_) return;
    askWithTodayBox(*this, {.key = burstDayKey(), .text = tr("ADVDEC1"), .sure = [this](bool forToday) {
                                // Confirmed without the day's box, the question comes back the
                                // next time the box is ticked.
                                burstConfirmed_ = forToday;
                            }});
}

void AdventureView::showFirstVisitHint() {
    if (MyUserDefault::getStringForKey(user_default_keys::FIRST_ADV) == "false") return;
    // Static because the spotlight is given a pointer to it and outlasts this call.
    static const GuideRow tapTheBoss{.controls = {"AdventureView/Panel_boss"}};
    auto& hint = overScene(Band::guide).add<Spotlight>();
    hint.aimAt(&tapTheBoss);
    hint_ = hint;
}

void AdventureView::dismissHint() {
    if (hint_) hint_->removeFromParent();
}

void AdventureView::setData() {
    // The boss may have no row. Everything below copes with that: no picture, an empty name and a
    // maximum of 0.
    boss_ = conf().Adventure->getBoss(cache().Adventure->getbossId());
    const auto picture = boss_ ? PathMgr::getItemImagePath(std::to_string(boss_->src)) : std::nullopt;
    sprite("Image_boss").setImage(picture.value_or(""));
    label("Text_name").setText(columnOrEmpty(boss_, &AdventureRow::boosname));
    showHitPoints(cache().Adventure->getBossCurrHP());
    showTickets();
}

void AdventureView::showHitPoints(int hitPoints) {
    // Never below zero, since the last hit may do more damage than is left: 3 points less a hit of
    // 5 shows 0.
    hitPoints_ = std::max(hitPoints, 0);
    const int maxHp = boss_ ? boss_->maxHp : 0;
    label("Text_hp").setText(fmt::format("{}/{}", hitPoints_, maxHp));
    child<ProgressBar>("Bar_hp").setShare(hitPoints_, maxHp);
}

void AdventureView::showTickets() {
    const PlayerCache& player = *cache().Player;
    // Minutes and seconds: 125 s shows as 02:05.
    label("Text_countdown")
        .setText(fmt::format("{:02}:{:02}", player.getAdventTime() / 60, player.getAdventTime() % 60));
    label("Text_tickets")
        .setText(fmt::format("{}/{}", player.getAdventCount(), player.getAdventMaxCount().value_or(0)));
}

void AdventureView::speak(Lines lines) {
    constexpr double pause = 2;
    playTaunts(child("Taunt"), columnOrEmpty(boss_, lines), columnOrEmpty(boss_, &AdventureRow::normal),
               pause);
}

void AdventureView::onBossTapped() {
    // Marks the first visit as done, so that showFirstVisitHint() stays quiet from now on.
    if (MyUserDefault::getStringForKey(user_default_keys::FIRST_ADV).empty())
        MyUserDefault::setStringForKey(user_default_keys::FIRST_ADV, "false");
    dismissHint();
    const int tickets = cache().Player->getAdventCount();
    // The order of the checks counts: without tickets the tap leads to getting some, even while an
    // attack plays. With tickets, a playing attack swallows the tap, and an outstanding request
    // gets only a feint instead of a second request.
    if (tickets <= 0) return findTickets();
    if (playing_) return;
    if (mgr().NetMgr->isWaiting()) return show_->feint();
    show_->startBob();
    // A burst asks for no more tickets than the boss has hit points: with 12 points and 30 tickets
    // it sends 12.
    proxy().adventure->sendMessage112002(bursts() ? std::min(cache().Adventure->getBossCurrHP(), tickets)
                                                  : 1);
}

void AdventureView::sendcallback(const AdventureAttackReply& attack, bool bossChanged) {
    playing_ = true;
    mgr().Sound->playTanxian();
    show_->restPicture();
    speak(&AdventureRow::hurt);
    const double speed = bursts() ? burstSpeed : 1;
    // Splits the total evenly over the hits, rounded to the nearest whole. 10 over 4 hits shows 3
    // each, so the shown parts may not add up to the total. It is called only inside the loop, so
    // an empty list never divides by zero.
    const auto share = [hits = double(attack.isCrits.size())](int whole) {
        return int(std::floor(whole / hits + 0.5));
    };
    std::vector<Action> steps;
    for (const auto& [number, multiplier] : attack.isCrits) {
        // A pause before each hit but the first: 1 s normally, 0.125 s at burst speed.
        if (!steps.empty()) steps.push_back(act::delay(1 / speed));
        steps.push_back(act::call(bind([this, speed, damage = std::max(multiplier, 0),
                                        exp = share(attack.exp), gold = share(attack.money_jb)] {
            // Counts down from the number on show, because the cache was already refreshed before
            // the hits play.
            showHitPoints(hitPoints_ - damage);
            show_->hit(damage, speed);
            show_->dropLoot(exp, gold);
        })));
    }
    // The reply is copied, as the sequence ends long after this call has returned. With no hits
    // this is the only step, so playing_ is still cleared.
    steps.push_back(act::call(bind([this, attack, bossChanged] { endAttack(attack, bossChanged); })));
    run(act::sequence(std::move(steps)));
}

void AdventureView::endAttack(const AdventureAttackReply& attack, bool bossChanged) {
    playing_ = false;
    show_->startBob();
    if (!bossChanged) return setData();
    // The dying line comes before setData(), which would replace boss_ with the next boss. The new
    // boss and then the rewards appear only when the defeat has played.
    speak(&AdventureRow::die);
    show_->defeat(bind([this, items = attack.items] {
        setData();
        if (!items.empty()) showClaimedRewards(items);
    }));
}

void AdventureView::SeverCallbackCountOver(int count) {
    if (count <= 0) return recommendVip(tr("TIPS_BUYOVER"));
    // The price shown here is worked out again in buyTickets() when the player confirms.
    mgr()
        .ViewMgr->showView(_viewname::NOENOUGHTVIEW)
        .setData(
            {.sure = {this, [](bool) { buyTickets(); }}, .cancel = Callback<>{}, .amount = ticketPrice()});
}

void AdventureView::onCloseSelfView() {
    pages()->changePageView(1);
}

void AdventureView::onCloseHandler() {
    // The hint hangs over the scene and not in this view, so it would stay on screen after
    // closing.
    dismissHint();
    BaseView::onCloseHandler();
}

}  // namespace gb
