/*
 * Runs the egg page: shows the hammers left, the recharge steps and the possible prizes, and plays
 * a strike from tap to reward. A tap stores the number of blows and starts the hammer clip;
 * partway through, the whole egg is swapped for the cracked one. The request is sent only at the
 * clip's end, after the idle scene is restored. The reply comes back through LimitedPagesProxy to
 * hitEggSucc, which updates the count and shows the prizes. The effect nodes are found again by
 * name in the egg panel, so the names used to play and to remove them must agree.
 */
#include "features/limited/hit_egg_view.h"

#include "conf/activity/active_var.h"
#include "conf/activity/ranking.h"
#include "features/common/activity_parts.h"
#include "features/common/guize_view.h"
#include "features/common/item_cell.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/limited/limited_pages_proxy.h"
#include "features/navigation/navigation.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

constexpr int eggEffect = 404857;
constexpr int rulesEntry = 13;
/// Where the egg stands in its panel, as a share of the height from the bottom, and the hammer beside it.
constexpr float eggHeight = 0.42f;
constexpr float hammerX = 50, hammerY = 100;

namespace clip {
// Clip numbers within eggEffect, passed as playIndex.
constexpr int idleHammer = 0;
constexpr int strikingHammer = 1;
constexpr int wholeEgg = 2;
constexpr int crackedEgg = 3;
}  // namespace clip

/// The item ids of the prizes that the egg may hold.
std::vector<int> prizeIds() {
    // Each entry is itself a list whose first element is the item id. Empty entries are skipped,
    // and a missing value gives no ids, which leaves the prize strip empty.
    std::vector<int> ids;
    const ConfValue* prizes = conf().ActiveVar->getValueByName("zadan");
    if (!prizes) return ids;
    for (const ConfValue& entry : prizes->list())
        if (!entry.list().empty()) ids.push_back(int(entry.list().front().whole()));
    return ids;
}

}  // namespace

std::string moneyUnits(int64_t diamonds) {
    return tenths(diamonds);
}

void HitEggView::init() {
    label("Image_3/Text_2").setText(tr("RICH_RANK_DESC18", 0));
    child("Panel_head/Button_3").onTap(bind([] {
        mgr().ViewMgr->showView(_viewname::GUIZE).showByName(rulesEntry);
    }));
    child("Button_7_0").onTap(bind([this] { hitEggCallback(1); }));
    child("Button_7").onTap(bind([this] { hitEggCallback(10); }));
    child("Image_3/Button_1").onTap(bind([] { G_GoReCharge(); }));
    playNormalEff();
    // The zero written above stands until the reply to this request brings the real count.
    proxy().LimitedPages->reqHitEgginfo();
}

// Can run again for a later reply, so both lists are cleared before they are filled; otherwise the
// rows would double.
void HitEggView::setData(const HitEggInfoReply& reply) {
    zdCount_ = reply.zdCount;
    label("Image_3/Text_2").setText(tr("RICH_RANK_DESC18", zdCount_));
    if (auto* hub = limitedHub()) hub->updateData("", tr("RICH_RANK_DESC5", moneyUnits(reply.sumMoneyZs)));
    countdown_.start(
        *this, reply.lastTime,
        {.show = showOnHub(G_getLimitTimeStr), .ended = [] { showEndedOnHub(); }, .atZero = AtZero::stay});
    auto& steps = child<ListView>("ListView_7");
    steps.clear();
    for (const HitEggRow* row : conf().HitEgg->getMoneyData()) {
        Node& step = steps.appendRow();
        step.setName(fmt::format("Step_{}", row->id));
        step.child<Label>("Text_5").setText(fmt::format("x{}", row->hammer));
        step.child<Label>("Text_4").setText(tr("RICH_RANK_DESC17", row->money));
        // A step shows its mark only when the reply has an entry for its id with a value above
        // zero; a missing entry counts as not reached.
        const auto reached = reply.awards.find(row->id);
        step.child("Image_8").setVisible(reached != reply.awards.end() && reached->second > 0);
    }
    auto& prizes = child<ListView>("Image_2/ListView_1");
    prizes.clear();
    for (const int mId : prizeIds()) {
        // Its tap opens the item's tips.
        prizes.appendRow().child<ItemCell>("Button_19").setItem(mId);
    }
}

// The count starts at 0, so a tap before the first state reply gets the tip and plays nothing. The
// blows are kept in a member because the request leaves later, from the clip's end callback.
void HitEggView::hitEggCallback(int blows) {
    if (zdCount_ <= 0) return G_TipsOfstr(tr("RICH_RANK_DESC31"));
    blows_ = blows;
    HitEff();
}

// Offsets are measured from the egg's spot: half the panel's width and 0.42 of its height. In a
// panel of 400 by 500 the egg stands at 200, 210, and the idle hammer, offset by 50 and 100, at
// 250, 310.
void HitEggView::play(int clip, float dx, float dy, int depth, const char* name) {
    Node& egg = child("Panel_egg");
    egg.settle();
    mgr().effect->playEffect({.id = eggEffect,
                              .playIndex = clip,
                              .addTo = egg,
                              .x = egg.size().width / 2 + dx,
                              .y = egg.size().height * eggHeight + dy,
                              .depth = depth,
                              .addName = name,
                              .retain = true});
}

// Does nothing when no node has the name, which lets playNormalEff run from init, before any clip
// has been played.
void HitEggView::remove(const char* name) {
    if (Node* node = child("Panel_egg").find(name)) node->removeFromParent();
}

void HitEggView::enableStrikes(bool enabled) {
    for (const char* name : {"Button_7_0", "Button_7"}) child<Button>(name).setEnabled(enabled);
}

// Restores the resting scene, both at first and after a strike. A whole egg already in place is
// kept, while the idle hammer is added without a check: it relies on HitEff having removed the
// previous one.
void HitEggView::playNormalEff() {
    remove("hammer_strike");
    remove("egg_cracked");
    enableStrikes(true);
    if (!child("Panel_egg").find("egg_whole")) play(clip::wholeEgg, 0, 0, 10, "egg_whole");
    play(clip::idleHammer, hammerX, hammerY, 20, "hammer_idle");
}

void HitEggView::HitEff() {
    remove("hammer_idle");
    // Both buttons stay off while the clip runs, so a second tap can't start another strike or
    // change blows_ before it is sent. playNormalEff turns them on again.
    enableStrikes(false);
    Node& egg = child("Panel_egg");
    mgr().effect->playEffect({.id = eggEffect,
                              .playIndex = clip::strikingHammer,
                              .addTo = egg,
                              .x = egg.size().width / 2 + 50,
                              .y = 200,
                              .depth = 1000,
                              .addName = "hammer_strike",
                              .retain = true,
                              .triggerFun = {this,
                                             [this](const std::string&) {
                                                 remove("egg_whole");
                                                 // Keeps a second cracked egg from being stacked on
                                                 // the first if the clip triggers more than once.
                                                 if (!child("Panel_egg").find("egg_cracked"))
                                                     play(clip::crackedEgg, 0, 0, 10, "egg_cracked");
                                             }},
                              .endCallFunc = {this, [this] {
                                                  remove("hammer_strike");
                                                  playNormalEff();
                                                  proxy().LimitedPages->reqHitEgg(blows_);
                                              }}});
}

// Pairs the prizes with the bj values by position and stops at the shorter list; prizes beyond it
// keep the bj they were built with.
void HitEggView::hitEggSucc(const HitEggReply& reply) {
    label("Image_3/Text_2").setText(tr("RICH_RANK_DESC18", reply.zdCount));
    std::vector<RewardEntry> prizes(reply.awards.begin(), reply.awards.end());
    for (size_t i = 0; i < prizes.size() && i < reply.bjs.size(); ++i) prizes[i].bj = reply.bjs[i];
    // Must run while zdCount_ still holds the old count, because the difference is the number of
    // hammers used: 12 before and 2 in the reply lower the counter by 10. Hence the assignment
    // comes last.
    stepDownCounter(&PlayerCache::getRichRankNumber, &PlayerCache::_setRichRankNumber,
                    int64_t{zdCount_} - reply.zdCount);
    showClaimedRewards(prizes, {.closeCaption = tr("HSUI_DESC12")});
    zdCount_ = reply.zdCount;
}

}  // namespace gb
