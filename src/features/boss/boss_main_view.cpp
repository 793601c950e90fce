/*
 * Shows the world boss's fight as the cached record describes it. A full record from the server
 * passes through BossProxy into the cache and then to setData, which picks the figure's clip,
 * queues the notes of recent attacks and starts the count to the next poll anew. Between records a
 * tick each second redraws the clocks and controls through updateUi, which reads nothing but the
 * cache. The notes run on a timer of their own, which lives only while some are waiting.
 */
#include "features/boss/boss_main_view.h"

#include "cache/boss.h"
#include "cache/player.h"
#include "conf/sys.h"
#include "engine/base/random.h"
#include "engine/scene/placement.h"
#include "features/battle/battle_gateway.h"
#include "features/boss/boss_dialogs.h"
#include "features/boss/boss_proxy.h"
#include "features/common/guize_view.h"
#include "features/common/hub.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "frame/effect_mgr.h"
#include "frame/loading.h"

namespace gb {
namespace {

// Every fifth second without a new record asks the server again.
constexpr int pollSeconds = 5;

// Zero health alone is no kill: while the group index is 0 there is no boss that could have
// fallen.
bool isKilled(const BossStateReply& boss) {
    return boss.bossGroupIndex > 0 && boss.curHpPercent <= 0;
}

// Either condition is enough: VIP 2, or the level set in the configuration.
bool mayAttackAutomatically() {
    constexpr int vip = 2;
    return cache().Player->getVip() >= vip ||
           cache().Player->getLevel() >= conf().Sys->getValue("level_worldboss_auto").whole();
}

}  // namespace

void BossMainView::init() {
    constexpr int rules = 21, bossEffect = 404861;
    lightHubTab();
    // setData uses this pointer unchecked, so init has to run before it.
    figure_ = &mgr().effect->playOn(child("Figure"), bossEffect);
    onTap("Button_rules", [] { showRules(rules); });
    onTap("Button_rank", [] { proxy().Boss->send_126003(); });
    onTap("Button_inspire", [] { mgr().ViewMgr->showView(_viewname::BOSS_GUWU); });
    onTap("Button_fight", [] { proxy().battle->onSFight(BossFightRequest{}); });
    child<CheckBox>("CheckBox_auto").onChange({this, [this](bool selected) { checkBoxCallback(selected); }});
    everySecondOnClock([this] { changeTimes(); });
}

void BossMainView::setData() {
    const auto& boss = cache().Boss->getData();
    if (!boss) return;
    // The call of changeTimes below already counts one second, so the next poll goes out on the
    // fourth tick after a record.
    secondsSinceRecord_ = 0;
    // A clip that the figure lacks would end at once, and take the figure with it.
    const bool hasClip = boss->bossGroupIndex > 0 && boss->bossGroupIndex <= figure_->clipCount();
    // Groups count from 1 and clips from 0: group 3 plays clip 2. The clip is started only when it
    // differs, or each poll's answer would begin the animation again.
    if (hasClip && figure_->clip() != boss->bossGroupIndex - 1) figure_->play(boss->bossGroupIndex - 1);
    // The first attack shows after one second, the second after two, and so on. A boss without
    // health gets no notes.
    for (size_t index = 0; boss->curHpPercent > 0 && index < boss->recentFightList.size(); ++index)
        playWenzi(boss->recentFightList[index], int(index + 1));
    changeTimes();
}

void BossMainView::changeTimes() {
    // The polling second skips the redraw, since the answer brings its own through setData.
    if (++secondsSinceRecord_ % pollSeconds == 0) return proxy().Boss->send_126005(BossProxy::Purpose::poll);
    updateUi();
}

// Also called by the proxy when only the tick or the bonus has changed; it leaves the poll count
// and the notes alone.
void BossMainView::updateUi() {
    const auto& boss = cache().Boss->getData();
    if (!boss) return;
    setBossHp(*boss);
    showPhase(*boss);
    showControls(*boss);
    label("Text_inspire").setText(fmt::format("{}%", boss->inspirePercent));
}

void BossMainView::setBossHp(const BossStateReply& boss) {
    constexpr double lowHp = 10;
    // Before the first group the bar is full whatever the record's health says. Otherwise health
    // is scaled by a hundredth of fullBossHp, so a quarter of it gives 25.
    const double percent = boss.bossGroupIndex < 1 ? 100 : boss.curHpPercent / (fullBossHp / 100.0);
    auto& bar = child<ProgressBar>("Bar_hp");
    bar.setFill(percent <= lowHp ? "ui.bar_red" : "ui.bar_green");
    bar.setPercent(percent);
    label("Text_hp").setText(numberText(percent) + "%");
}

void BossMainView::showPhase(const BossStateReply& boss) {
    const bool killed = isKilled(boss);
    const bool waiting = !killed && boss.remainTime > 0;
    // The three flags leave four pictures. Waiting hides the figure even if a group is already
    // set; a killed boss stands there in grey; a living one stands in colour; and with no wait and
    // group 0 the still image remains.
    const bool stands = !waiting && boss.bossGroupIndex > 0;
    child("Figure").setVisible(stands);
    child("Figure").setGrey(killed);
    child("Image_boss").setVisible(!stands);
    child("Image_killed").setVisible(killed);
    label("Text_about").setText(killed ? tr("RES_GG_73") : waiting ? tr("RES_GG_40") : tr("RES_GG_45"));
    label("Text_start").setText(waiting ? formatNumberToTimeString(boss.remainTime) : "");
    child("Panel_end").setVisible(!waiting && boss.startToEndTime > 0);
    label("Text_end").setText(formatNumberToTimeString(boss.startToEndTime));
}

void BossMainView::showControls(const BossStateReply& boss) {
    const bool open = !isKilled(boss) && boss.remainTime <= 0;
    const bool reviving = !isKilled(boss) && boss.rebornTime > 0;
    // Fighting by hand needs an open fight, no revival running and automatic fighting off. The
    // tick box needs only the open fight, so it can be changed during a revival.
    button("Button_fight").setEnabled(open && !reviving && boss.isAutoBattle <= 0);
    auto& box = child<CheckBox>("CheckBox_auto");
    box.setSelected(boss.isAutoBattle == 1);
    box.setTouchable(open);
    box.setGrey(!open);
    // While a revival runs under the loading view the text stays as it was; once the revival is
    // over it is cleared in any case.
    if (!reviving || !mgr().ViewMgr->get(_viewname::LOADING_VIEW))
        label("Text_revive").setText(reviving ? tr("RES_GG_46", boss.rebornTime) : "");
}

void BossMainView::playWenzi(const BossAttack& attack, int seconds) {
    // The key is a point on the running count, not a delay: at second 7, a note due in 3 is filed
    // under 10. Notes of a later record thus mix in order with those still waiting.
    dueNotes_.emplace(noteSeconds_ + seconds, attack);
    // One timer serves the whole queue; a second one would advance noteSeconds_ twice as fast.
    if (!noteTimer_.active()) noteTimer_ = after(1, [this] { showDueNotes(); });
}

void BossMainView::showDueNotes() {
    ++noteSeconds_;
    // The map is sorted by second, so the earliest note is in front and the loop can stop at the
    // first that is not yet due.
    while (!dueNotes_.empty() && dueNotes_.begin()->first <= noteSeconds_) {
        showNote(dueNotes_.begin()->second);
        // Erased only after showing, as showNote reads the attack through a reference into the
        // map.
        dueNotes_.erase(dueNotes_.begin());
    }
    // With nothing left the timer is not set again, and noteSeconds_ stands still until playWenzi
    // starts it.
    if (!dueNotes_.empty()) noteTimer_ = after(1, [this] { showDueNotes(); });
}

void BossMainView::showNote(const BossAttack& attack) {
    constexpr Color gold{255, 192, 0};
    Node& note = child("Notes").adopt(layout().make("Note"));
    note.child<Label>("Text_note")
        .setRuns({{attack.playerName, gold},
                  {tr("RES_GG_71")},
                  {std::to_string(attack.damage), gold},
                  {tr("RES_GG_72")}});
    // From the middle of the screen, y up, the bubble's bottom left corner goes from 300 left and down to 50
    // right and up: it stays on the screen and rises over the boss, below the clocks.
    Placement place = note.placement() ? *note.placement() : Placement{};
    place.x.low = Length{float(rng().between(-300, 50))};
    place.y.low = Length{float(rng().between(-300, 50))};
    // The place was copied, so the placement the note was made with stays unchanged.
    note.setPlacement(std::make_shared<Placement>(place));
    note.setVisible(true);
    // The note removes itself after its rise, or the bubbles would pile up under Notes.
    note.run(act::sequence({act::moveBy(1.5, {0, 100}), act::removeSelf()}));
}

void BossMainView::checkBoxCallback(bool selected) {
    if (mayAttackAutomatically()) return proxy().Boss->send_126002(selected);
    // Nothing is sent in this case, so no answer would take the tick back.
    child<CheckBox>("CheckBox_auto").setSelected(false);
    constexpr Color red{255, 80, 80};
    ask({{tr("RES_GG_64")}, {tr("DEC_ERR_80"), red}}, bind([this] {
            closeSelfView();
            G_GoReCharge();
        }));
}

void BossMainView::onCloseSelfView() {
    returnToHub();
}

}  // namespace gb
