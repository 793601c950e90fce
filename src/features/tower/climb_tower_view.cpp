/*
 * Shows the climb and starts its fights and sweeps. The climb lives in the copy cache, not in the
 * view: rTowerInfo() replaces the whole record, while the other reply methods change single fields
 * and then redraw. A fight leaves through the battle gateway, and its result returns through
 * updateTower(), which reads the fight cache. Dialogs opened from here read the same record, so it
 * has to be updated before they are shown or refreshed.
 */
#include "features/tower/climb_tower_view.h"

#include "cache/copy.h"
#include "cache/fight.h"
#include "cache/player.h"
#include "cache/preferences.h"
#include "conf/campaign/copy.h"
#include "features/battle/battle_gateway.h"
#include "features/common/guize_view.h"
#include "features/common/hub.h"
#include "features/common/screen.h"
#include "features/navigation/navigation.h"
#include "features/tower/award_dialogs.h"
#include "features/tower/sweep_dialogs.h"
#include "features/tower/tower_dialogs.h"
#include "features/tower/tower_proxy.h"
#include "features/tower/tower_rank_view.h"

namespace gb {
namespace {

constexpr int rulesId = 2;
constexpr int skipLevel = 60;
constexpr int skipVip = 3;
constexpr Color noLives{255, 0, 0};
constexpr Color someLives{255, 165, 0};

TowerReply& climb() {
    // Returns the cached record by reference, so a write through it is seen by the tower's dialogs
    // too.
    return cache().Copy->towerData;
}

/// On the cleared tower, the top floor's.
int shownPosition() {
    return tower::position(cache().Copy->towerStarLvl(),
                           std::min(getTowerGq(climb().currPass), tower::topFloor));
}

std::string powerText(int power) {
    // Tens of thousands with one decimal, cut down to the thousand below and never rounded up.
    const int thousands = power / 1000;
    return power < 10'000 ? tr("CLIMB_DESC3", power) : tr("CLIMB_DESC4", numberText(thousands / 10.0));
}

void setStars(int stars) {
    // The best result only rises here: with a best of 40, 45 stars make it 45 and 30 stars leave
    // it alone.
    climb().start = stars;
    climb().maxStart = std::max(climb().maxStart, stars);
}

}  // namespace

std::string towerDifficultyName(int difficulty) {
    constexpr std::array hardWords{"CLIMB_DESC37", "CLIMB_DESC38", "CLIMB_DESC39", "CLIMB_DESC40",
                                   "RES_RES_36"};
    // The clamp keeps the index inside the array: difficulty 0 takes the first word, and one above
    // the range takes the last allowed.
    return tr("CLIMB_DESC1", tr(hardWords[std::clamp(difficulty, 1, tower::difficulties) - 1]));
}

void ClimbTowerView::init() {
    lightHubTab();
    for (int opponent = 1; opponent <= tower::opponents; ++opponent)
        onTap(fmt::format("Opponent_{}/Button_fight", opponent), [this, opponent] { fight(opponent); });
    onTap("Button_rules", [] { showRules(rulesId); });
    onTap("Button_ranking", [] { mgr().ViewMgr->showView(_viewname::TOWER_AWARD); });
    onTap("Button_courage", [] { mgr().ViewMgr->showView(_viewname::TOWER_YQ); });
    onTap("Button_sweep", [this] { sweepTapped(); });
    onTap("Button_reset", [] {
        // With no resets left and g_ios_state at 0, the tap does nothing.
        if (climb().restCount > 0 || globals().g_ios_state != 0) offerTowerReset();
    });
    // Restored before the handler is attached, so this cannot run skipChanged() and its level
    // check.
    skipBox().setSelected(MyUserDefault::getIntegerForKey(user_default_keys::CLIMB_TOWER_JUMP_FIGHT) == 1);
    skipBox().onChange({this, [this](bool ticked) { skipChanged(ticked); }});
}

void ClimbTowerView::rTowerInfo(const TowerReply& record) {
    // updateTower() passes the cached record itself, so the source and the target may be the same
    // object.
    climb() = record;
    showFigures();
    showOpponents();
    // Sweep and reset share one condition, so exactly one of the two buttons is visible.
    const bool isOver = record.lastCount == 0 || cache().Copy->towerIsCleared();
    child("Button_sweep").setVisible(!isOver);
    child("Button_reset").setVisible(isOver);
    // Comes after showFigures(), because the difficulty notice copies its text from the label
    // filled there.
    showNotices();
}

void ClimbTowerView::showFigures() {
    const TowerReply& record = climb();
    label("Text_difficulty").setText(towerDifficultyName(cache().Copy->towerStarLvl()));
    label("Text_floor").setText(tr("CLIMB_DESC2", getTowerGq(shownPosition())));
    label("Text_best").setNumber(record.maxStart);
    label("Text_stars").setNumber(record.start);
    label("Text_courage").setNumber(record.guts);
    label("Text_attack").setText(fmt::format("{}%", record.atk));
    label("Text_hp").setText(fmt::format("{}%", record.hp));
    label("Text_lives").setNumber(record.lastCount);
    label("Text_lives").setTextColor(record.lastCount <= 0 ? noLives : someLives);
}

void ClimbTowerView::showOpponents() {
    for (int opponent = 1; opponent <= tower::opponents; ++opponent) {
        // The position plus 1 to 3 is the stage id of an opponent. A stage without a row leaves
        // its panel unchanged.
        const TowerStageRow* row = conf().Copy->getTowerInfo(shownPosition() + opponent);
        if (!row) continue;
        Node& panel = child(fmt::format("Opponent_{}", opponent));
        panel.child<Label>("Text_power").setText(powerText(row->power));
        panel.child<Sprite>("Image_head").setImage(fmt::format("res/head/{}.png", row->icon));
        if (opponent == tower::opponents)
            sprite("Image_guardian").setImage(fmt::format("res/cards/{}.png", row->icon));
    }
}

void ClimbTowerView::showNotices() {
    const bool isFirstVisit = MyUserDefault::getIntegerForKey(user_default_keys::FIRST_TOWER) == 0;
    // The exchange has to stand on the left of the "or": on the right, a first visit would skip
    // it, and the flag would stay set and repeat the notice next time.
    if (std::exchange(cache().Copy->resetFlag, false) || isFirstVisit)
        mgr().ViewMgr->showView(_viewname::TOWER_HARD_ALERT).setData(label("Text_difficulty").text());
    if (isFirstVisit) MyUserDefault::setIntegerForKey(user_default_keys::FIRST_TOWER, 1);
    if (climb().startAward != noStarAward)
        mgr().ViewMgr->showView(_viewname::TOWER_AWARD_ALERT).setData(climb().startAward);
}

void ClimbTowerView::fight(int opponent) {
    if (cache().Copy->towerIsCleared()) return G_TipsOfstr(tr("CLIMB_TIPS3"));
    if (climb().lastCount <= 0) return G_TipsOfstr(tr("CLIMB_TIPS4", 0));
    // The proxy's fight handler takes this flag to choose between applying the result at once and
    // playing the battle.
    cache().Fight->jumpFight = skipBox().selected();
    proxy().battle->onSFight(TowerFightRequest{shownPosition() + opponent});
}

void ClimbTowerView::updateTower(bool won) {
    const auto* battle = cache().Fight->getData<TowerFightReply>();
    // Without a tower result in the fight cache there is nothing to apply, and the record stays as
    // it is.
    if (!battle) return;
    climb().lastCount = battle->lastCount;
    climb().guts = battle->totalGuts;
    // The win counts as 1 and a loss as 0: after floor 7, a win moves the climb to floor 8 and a
    // loss keeps it on 7. The difficulty comes from the stage that was fought.
    climb().currPass = tower::position(tower::difficultyOf(battle->fId), getTowerGq(battle->fId) + won);
    climb().startAward = battle->startAward;
    setStars(battle->totalStart);

    // On a tower not yet cleared, the courage dialog follows every loss; isPushInspire suppresses
    // it only after a win.
    if (cache().Copy->towerIsCleared()) {
        mgr().ViewMgr->showView(_viewname::TOWER_PASS_VIEW);
    } else if (!won || !cache().Copy->isPushInspire) {
        mgr().ViewMgr->showView(_viewname::TOWER_YQ);
    }
    // Redraws everything from the fields changed above, and also offers the star award just
    // stored.
    rTowerInfo(climb());
    if (!won && skipBox().selected()) G_TipsOfstr(tr("CLIMB_DESC54"));
}

void ClimbTowerView::rTowerYq(const CourageReply& reply) {
    // The comparison needs the old values, so it precedes the assignments. Attack going from 10 to
    // 15 reports 5, and health is reported only if attack did not rise. Subtracting in 64 bits
    // avoids overflow.
    if (reply.atk > climb().atk) {
        G_TipsOfstr(tr("CLIMB_TIPS5", int64_t{reply.atk} - climb().atk));
    } else if (reply.hp > climb().hp) {
        G_TipsOfstr(tr("CLIMB_TIPS6", int64_t{reply.hp} - climb().hp));
    }
    climb().atk = reply.atk;
    climb().hp = reply.hp;
    climb().guts = reply.gust;
    showFigures();
    // The open dialog reads the courage from the cache, so it is refreshed after the new amount is
    // stored.
    if (auto* dialog = mgr().ViewMgr->get(_viewname::TOWER_YQ)) dialog->updateYQ();
}

void ClimbTowerView::skipChanged(bool ticked) {
    // Either the level or the VIP rank is enough. The tick is stored as 1 or 0, and init() looks
    // for 1.
    if (cache().Player->getLevel() >= skipLevel || cache().Player->getVip() >= skipVip)
        return MyUserDefault::setIntegerForKey(user_default_keys::CLIMB_TOWER_JUMP_FIGHT, ticked);
    skipBox().setSelected(false);
    const bool isReduced = globals().g_ios_state == 0;
    if (isReduced && globals().banshu) return G_TipsOfstr(tr("CLIMB_DESC52"));
    ask(isReduced ? tr("CLIMB_DESC53") : tr("CLIMB_DESC52"), bind([] { G_GoReCharge(); }));
}

void ClimbTowerView::sweepTapped() {
    const TowerReply& record = climb();
    const int step = record.currPass % 10;
    // Dividing by 10 drops the step within a floor. With a sweep limit of 53 and a shown position
    // of 60, 5 is below 6, so the sweep is refused at step 0 or 3; steps 1 and 2 pass this test.
    if (record.maxSaodanId / 10 < shownPosition() / 10 && (step == 0 || step == 3))
        return G_TipsOfstr(tr("CLIMB_TIPS1"));
    // The player needs at least the power of the floor's last opponent. A missing row also refuses
    // the sweep.
    const TowerStageRow* hardest = conf().Copy->getTowerInfo(shownPosition() + tower::opponents);
    if (!hardest || cache().Player->getPower() < hardest->power) return G_TipsOfstr(tr("CLIMB_TIPS2"));
    mgr()
        .ViewMgr->showView(_viewname::SWEEP_TIPS_VIEW)
        .setData(record.maxSaodanId, record.currPass, record.start);
}

void ClimbTowerView::OpenBox(const TowerSweepReply& reply) {
    climb().currPass = reply.currPass;
    climb().guts = reply.totalGuts;
    showFigures();
    // Only the position and courage are patched from the sweep; the requested record brings the
    // remaining fields, stars included.
    proxy().tower->askInfo();
    mgr().ViewMgr->showView(_viewname::SWEEQ_AWARD_VIEW).setData(reply, getTowerGq(climb().maxSaodanId));
}

void ClimbTowerView::rTowerWipeUpdata(const FloorSweepReply& reply) {
    // Goes through setStars() so that the best result keeps up with the swept floors.
    setStars(reply.totalStart);
    climb().guts = reply.totalGuts;
    showFigures();
}

void ClimbTowerView::onCloseSelfView() {
    returnToHub();
}

}  // namespace gb
