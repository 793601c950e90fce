/*
 * Fills the defeat screen from the reply of the mode that was played, and leads on from it.
 * setData picks the matching fill by the reply's type, then starts the animation, whose caption
 * must finish before taps are accepted. The shortcuts load the main scene, while a retry closes
 * this view and leaves its failure handler behind.
 */
#include "features/battle/fight_over_view.h"

#include "engine/anim/armature.h"
#include "features/battle/battle_effects.h"
#include "features/battle/battle_gateway.h"
#include "features/common/screen.h"
#include "features/draw/lucky_view.h"
#include "frame/pages.h"
#include "frame/scene_mgr.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

enum Tab { cityTab = 1, lineupTab = 2 };

constexpr int drawPage = 3;
constexpr float captionHeight = 100;

// Start codes -2 and -3 have captions of their own, 1 and 2; any other value gets caption 7.
std::string captionOf(int start) {
    return assetAt("font.FIGHT_DEC", start == -2 ? 1 : start == -3 ? 2 : 7);
}

void onTsBtnClickHandler(bool toDraw) {
    const auto open = [toDraw] {
        // The tab is changed first, and the draw view is then opened on top of it.
        pages()->changePageView(toDraw ? cityTab : lineupTab);
        if (toDraw) pages()->changeView(drawPage, _viewname::LUCKYDRAW);
    };
    mgr().SceneMgr->LoadingScene(_scenename::MAIN, {.completeCallFun = {&mgr(), open}});
}

/// The finished battle has no other way out.
void leaveAfterFailedRetry(std::optional<int> code) {
    // The way out is taken even without a status; only the tip depends on there being one.
    takeExitRoute(false);
    if (!code) return;
    // The tip belongs on the scene that is coming.
    scheduler().after(
        0.1, {&mgr(),
              [code] { code == status::bagFull ? G_TipsOfstr(tr("NO_ENOUGH_PACK")) : G_TipsError(*code); }});
}

}  // namespace

void FightOverView::init() {
    ResultView::init();
    onTap("Button_compare", [] {
        if (const auto& compare = proxy().battle->exit().compare) compare();
    });
    onTap("Button_again", [this] { onAgainBtnClick(); });
    onTap("Shortcut_1", [] { onTsBtnClickHandler(true); });
    onTap("Shortcut_2", [] { onTsBtnClickHandler(false); });
    onTap("Shortcut_3", [] { onTsBtnClickHandler(false); });
    child("Shortcut_1").setVisible(!globals().banshu);
    mgr().Sound->playFightFailture();
}

void FightOverView::setData(const BattleReply& reply) {
    std::visit([this](const auto& modeReply) { fill(modeReply); }, reply);
    _playDh();
}

void FightOverView::fill(const StageFightReply& reply) {
    showAmount("Row_gold", reply.moneyJb);
    showAmount("Row_exp", reply.exp);
}

void FightOverView::fill(const ArenaFightReply& reply) {
    showAmount("Row_badges", reply.money_hz);
    showAmount("Row_exp", reply.exp);
    child("Arena").setVisible(true);
}

void FightOverView::fill(const TowerFightReply& reply) {
    showAmount("Row_guts", reply.guts);
    showAmount("Row_stars", 0);
}

void FightOverView::fill(const CrossFightReply& reply) {
    // Points may be negative and are hidden only at 0, whereas coins need a positive amount.
    if (reply.dshu != 0) showAmount("Row_points", reply.dshu);
    if (reply.shVal > 0) showAmount("Row_coins", reply.shVal);
}

void FightOverView::fill(const GuildFightReply& reply) {
    // The damage arrives as text, so the row is shown with a placeholder 0 that the text then
    // replaces.
    showAmount("Row_damage", 0).child<Label>("Text_value").setText(reply.hitStr);
    showAmount("Row_contribution", reply.guildPoint);
}

void FightOverView::_playDh() {
    playClip(battle_effect::defeat, 1, 100, {-4, captionHeight});
    playClip(battle_effect::defeat, 0, 101, {-4, 0})
        .onEvent({this, [this](const std::string& event) {
                      // The caption waits for this event of the clip, and taps are accepted only
                      // when the caption calls back.
                      if (event != "a1") return;
                      PlayWenzi(captionOf(cache().Fight->getFightReport().start), captionHeight,
                                bind([this] { acceptTaps(); }));
                  }});
}

void FightOverView::onAgainBtnClick() {
    const auto* reply = cache().Fight->getData<ArenaFightReply>();
    // Only an arena reply with attempts left goes further: a count of 1 passes, 0 gets the tip.
    if (!reply || reply->jjcCount <= 0) return G_TipsOfstr(tr("COPY_TIPS2"));
    const auto& again = proxy().battle->exit().again;
    // Clearing the flag while testing it lets a quick second tap send no second request.
    if (!again || !std::exchange(isCanClick_, false)) return;
    // The failure handler belongs to the scene, because this view closes before the answer can
    // come.
    again({mgr().SceneMgr->getNowShowScene(), leaveAfterFailedRetry});
    closeSelfView();
}

}  // namespace gb
