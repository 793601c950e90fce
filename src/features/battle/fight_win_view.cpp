/*
 * Fills the victory screen from the reply of one battle and then plays its animation. setData
 * picks the fill overload by the reply's type, and the overload sets the rows and item cells of
 * its mode. The animation takes its grade from the fight report in the cache, not from the reply,
 * so both must belong to the same battle. Taps are accepted when the star clip ends, except in the
 * arena, where they wait until a card was picked, by tap or by timer, and the others have turned.
 */
#include "features/battle/fight_win_view.h"

#include "cache/camp.h"
#include "cache/copy.h"
#include "cache/cross.h"
#include "cache/dig.h"
#include "cache/player.h"
#include "conf/cross/cross.h"
#include "conf/dig/dig.h"
#include "conf/item.h"
#include "engine/anim/armature.h"
#include "features/battle/battle_effects.h"
#include "features/common/activity_parts.h"
#include "features/common/item_cell.h"
#include "features/common/reward_cells.h"
#include "features/common/screen.h"
#include "frame/effect_mgr.h"
#include "frame/sound_mgr.h"

namespace gb {
namespace {

enum CurrencyItem { goldItem = 221051001, diamondItem = 221051002, badgeItem = 221051003 };

constexpr size_t itemFrames = 4;
constexpr int cardCount = 3;
constexpr double autoPickSeconds = 4;
constexpr int cardEffectDepth = 200;
constexpr int mostStars = 3;
/// The grade of a battle that is only over, whoever won.
constexpr int ungraded = 4;
constexpr int raysClip = 4;

void showStreak(Label& line, std::string_view lead, int wins, Color color) {
    line.setVisible(true);
    line.setRuns({{tr(lead)}, {std::to_string(wins), color}, {tr("DEC_ERR_68")}});
}

// Turns the report's start value into 1 to 3 stars or ungraded. By default the sign is dropped, so
// -2 gives 2, while 0 and values beyond 4 either way give 1. For camp 2 a camp video is ungraded
// at 0 and gets full stars otherwise.
int gradeOf(FightType type, int start) {
    switch (type) {
        case FightType::guildDungeon:
        case FightType::contestVideo:
        case FightType::islandGuard:
        case FightType::crossVideo:
        case FightType::worldBoss:
        case FightType::crossFinalVideo:
        case FightType::worldVideo: return ungraded;
        case FightType::campVideo:
            if (cache().Camp->getSelfcamp() == 2) return start == 0 ? ungraded : mostStars;
            [[fallthrough]];
        default: return start != 0 && start >= -ungraded && start <= ungraded ? std::abs(start) : 1;
    }
}

std::string captionOf(int grade) {
    // Grades 1, 2 and 3 map to the asset entries 5, 3 and 4. Grade 4 must take the other branch,
    // or the index would run past the array.
    constexpr std::array entries{5, 3, 4};
    return grade == ungraded ? "font.FIGHR_OVER" : assetAt("font.FIGHT_DEC", entries[grade - 1]);
}

std::optional<int> ownRank(const std::vector<ArenaRank>& list) {
    const auto own = std::ranges::find(list, cache().Player->getRoleId(), &ArenaRank::uId);
    return own == list.end() ? std::nullopt : std::optional(own->uRank);
}

std::string rankText(std::optional<int> rank) {
    return rank ? std::to_string(*rank) : "--";
}

/// The three backs swell one after another.
Action pulseOf(int number) {
    // The two rests have the same sum for each card, so all loops last 5.8 seconds and stay in
    // step. Card 2 waits 2.1 seconds and is done at 3.7, just when card 3 begins.
    constexpr double rest = 0.5;
    constexpr double swell = 0.8;
    return act::forever(
        act::sequence({act::delay(rest + 2 * swell * (number - 1)), act::scaleTo(swell, 1.05f),
                       act::scaleTo(swell, 1), act::delay(rest + 2 * swell * (cardCount - number))}));
}

}  // namespace

void FightWinView::init() {
    ResultView::init();
    mgr().Sound->playFightSuccess();
}

void FightWinView::setData(const BattleReply& reply) {
    std::visit([this](const auto& modeReply) { fill(modeReply); }, reply);
    _playDh();
}

void FightWinView::showItems(std::span<const RewardInfo> items) {
    child("Items").setVisible(!items.empty());
    // first() must not be asked for more than the span holds, hence the smaller count; items past
    // the fourth are not shown.
    fillRewardCells(child<RewardRow>("Items"), items.first(std::min(items.size(), itemFrames)));
}

void FightWinView::fill(const StageFightReply& reply) {
    showAmount("Row_gold", reply.moneyJb);
    showAmount("Row_exp", reply.exp);
    if (reply.moneyZs > 0) showAmount("Row_diamonds", reply.moneyZs);
    showItems(reply.items);
}

void FightWinView::fill(const TowerFightReply& reply) {
    showAmount("Row_guts", reply.guts);
    showAmount("Row_stars", reply.thisStart);
    showItems(reply.items);
}

void FightWinView::fill(const GuildFightReply& reply) {
    // The damage arrives as ready text, so the row is opened with 0 and its value then
    // overwritten.
    showAmount("Row_damage", 0).child<Label>("Text_value").setText(reply.hitStr);
    showAmount("Row_contribution", reply.guildPoint);
}

void FightWinView::fill(const IslandGuardFightReply&) {
    constexpr size_t shownAwards = 3;
    const IslandGuardianRow* guardian =
        conf().Tong->getItemMsg(TongConf::firstStage + cache().Dig->getCurDaoId());
    if (!guardian) return child("Rewards").setVisible(false);
    std::vector<RewardInfo> awards;
    for (const WeightedReward& award : guardian->awards) {
        if (awards.size() == shownAwards) break;
        awards.push_back({.mId = award.id, .amount = award.amount});
    }
    showItems(awards);
    // The second award stands 5 further right, the third 10.
    auto& row = child<RewardRow>("Items");
    Flow flow = row.flow();
    flow.gap.x = 5;
    row.setFlow(flow);
}

void FightWinView::fill(const IslandRaidReply& reply) {
    // arg5 of the looted item decides the picture; anything other than badge or diamond gets gold.
    const int currency =
        column(conf().Item->getItemConf(reply.resType), &ItemRow::args).value_or(ItemArgs{}).arg5;
    const char* icon = currency == badgeItem     ? "image.BADGE"
                       : currency == diamondItem ? "image.ZS"
                                                 : "image.GOLD";
    showAmount("Row_loot", reply.gotCount).child<Sprite>("Image_icon").setImage(icon);
}

void FightWinView::fill(const CampVideoReply&) {
    const CampWinReward reward = cache().Camp->getWinReward();
    showAmount("Row_gold", reward.gold);
    showAmount("Row_badges", reward.badges);
    showStreak(label("Text_streak"), "DEC_ERR_67", reward.ownStreak, Color{18, 255, 0});
    if (reward.endedStreak > 0)
        showStreak(label("Text_ended"), "DEC_ERR_69", reward.endedStreak, Color{255, 0, 0});
}

void FightWinView::fill(const DungeonFightReply& reply) {
    if (reply.moneyZs > 0) showAmount("Row_diamonds", reply.moneyZs);
    showItems(reply.items);
}

void FightWinView::fill(const CrossFightReply& reply) {
    const CrossTierRow* tier = conf().Cross->getDwItem(cache().Cross->getKFdata().roleDw);
    const std::vector<int> lxwin_awards = tier ? tier->lxwin_awards : std::vector<int>{};
    // A streak longer than the list is cut to its length: with 5 awards, a streak of 8 looks up 5.
    // Without a tier or an entry there is no bonus.
    const int* award = entryAt(lxwin_awards, std::min<int64_t>(reply.lsWin, std::ssize(lxwin_awards)));
    const int bonus = award ? *award : 0;
    if (reply.shVal > 0) showAmount("Row_coins", reply.shVal);
    if (reply.dshu <= 0) return;
    // The streak text names the bonus separately, so it is taken out here: 30 with a bonus of 10
    // shows 20 in the row.
    showAmount("Row_points", int64_t{reply.dshu} - bonus);
    label("Text_streak").setVisible(bonus > 0);
    label("Text_streak")
        .setText(tr("RES_RES_44") + tr("RES_RES_45", reply.lsWin) + tr("RES_RES_46") + std::to_string(bonus));
}

void FightWinView::fill(const BossFightReply& reply) {
    showAmount("Row_damage", reply.hurt);
    label("Text_heading").setText(tr("RES_GG_62"));
    std::vector<RewardInfo> items{{.mId = goldItem, .amount = reply.gold}};
    if (!reply.itemList.empty()) items.push_back(reply.itemList.front());
    showItems(items);
}

void FightWinView::fill(const ArenaFightReply& reply) {
    showAmount("Row_badges", reply.money_hz);
    showAmount("Row_exp", reply.exp);
    child("Arena").setVisible(true);
    showRanks(reply);
    // Kept until the pick, which decides the card that each item lies under.
    jjcCards_ = reply.items;
    for (int number = 1; number <= cardCount; ++number) {
        Node& back = card(number).child("Back");
        back.onTap(bind([this, number] { _steps(number); }));
        back.run(pulseOf(number));
    }
    autoClickAction_ = after(autoPickSeconds, [this] { _steps(2); });
}

void FightWinView::showRanks(const ArenaFightReply& reply) {
    const std::optional<int> oldRank = ownRank(cache().Copy->getJJCData());
    const std::optional<int> newRank = ownRank(reply.arenaList);
    label("Text_oldRank").setText(rankText(oldRank));
    label("Text_newRank").setText(rankText(newRank));
    // A smaller number is the better rank: going from 8 to 5 updates the flag, while staying at 5
    // or having had no rank before does not.
    if (oldRank && newRank && *newRank < *oldRank) cache().Copy->updateJJCFlag(cache().Fight->curFightIndex);
}

Node& FightWinView::card(int number) const {
    return child(fmt::format("Card_{}", number));
}

void FightWinView::_steps(int picked) {
    // Tap and timer both lead here. Cancelling the timer and making all backs untouchable keeps a
    // second pick from following. The scale is reset because the pulse may be stopped in mid
    // swell.
    autoClickAction_.cancel();
    for (int number = 1; number <= cardCount; ++number) {
        Node& back = card(number).child("Back");
        back.stopAllActions();
        back.setScale(1);
        back.setTouchable(false);
    }
    label("Text_pick").setText(tr("FIGHT_PICKED"));
    // The faces get their items before any card turns, since the picked one starts at once.
    _setCardItems(picked);
    _rollCard(picked);
    mgr().effect->playOn(card(picked), battle_effect::cardTurn, 0, cardEffectDepth);
    after(1, [this, picked] {
        for (int number = 1; number <= cardCount; ++number) {
            if (number != picked) _rollCard(number);
        }
        acceptTaps();
    });
}

// Deals the items so that those with index 1 come first and the picked card gets the first. With
// card 2 picked the faces go 2, 1, 3; if B of A, B, C has index 1, the order becomes B, A, C, so
// card 2 shows B, card 1 A and card 3 C. With fewer items than cards the last faces stay unfilled.
void FightWinView::_setCardItems(int picked) {
    std::vector<int> faces{1, 2, 3};
    std::erase(faces, picked);
    faces.insert(faces.begin(), picked);
    std::ranges::stable_partition(jjcCards_, [](const ArenaCard& item) { return item.index == 1; });
    for (size_t i = 0; i < std::min(faces.size(), jjcCards_.size()); ++i) {
        card(faces[i]).child<ItemCell>("Item").setItem(jjcCards_[i].mId, jjcCards_[i].amount);
    }
    card(picked).child("Text_won").setVisible(true);
}

// The face waits exactly as long as the back takes to turn and hide, so the two are not seen
// together.
void FightWinView::_rollCard(int number) {
    constexpr double quarter = 0.2;
    card(number).child("Back").run(act::sequence({act::turn(quarter, 0, 90), act::hide()}));
    card(number).child("Face").run(
        act::sequence({act::delay(quarter), act::show(), act::turn(quarter, 270, 90)}));
}

void FightWinView::_playDh() {
    const FightType type = cache().Fight->getType();
    const int grade = gradeOf(type, cache().Fight->getFightReport().start);
    // The caption waits for the clip's own event and uses the uncut grade, so an ungraded battle
    // reads as over although it plays the clip for three stars.
    playClip(battle_effect::victory, 0, 100).onEvent({this, [this, grade](const std::string& event) {
                                                          if (event == "next_effect")
                                                              PlayWenzi(captionOf(grade), 0);
                                                      }});
    // Grade 4 is cut to 3, because clip 4 holds the rays that follow this one. In the arena _steps
    // accepts the taps instead, after the cards have turned.
    playClip(battle_effect::victory, std::min(grade, mostStars), 100).onComplete(bind([this, type] {
        if (type != FightType::arena) acceptTaps();
        playClip(battle_effect::victory, raysClip, 99);
    }));
}

}  // namespace gb
