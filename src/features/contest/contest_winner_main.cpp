/*
 * Shows the reigning champion from the cached record and turns taps into requests to the server.
 * init leaves the page in its vacant state, and setData fills it once the cache holds a champion.
 * Likes and comparisons run in two halves: the tap sends a request, and updateinfo or
 * comPareCalllBack takes up the reply. setData also stores the reward it shows, which updateinfo
 * later names in its toast.
 */
#include "features/contest/contest_winner_main.h"

#include <algorithm>

#include "cache/contest.h"
#include "cache/player.h"
#include "conf/contest/lwds.h"
#include "conf/head_code.h"
#include "engine/scene/placement.h"
#include "engine/ui/controls.h"
#include "features/common/screen.h"
#include "features/contest/contest_proxy.h"
#include "features/contest/contest_shop_view.h"
#include "features/contest/contest_winner_set.h"
#include "features/navigation/navigation.h"
#include "frame/effect_mgr.h"
#include "frame/pages.h"
#include "frame/sound_mgr.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

constexpr int crownEffect = 404837;
constexpr int standingClip = 0;
constexpr int callingClip = 1;
constexpr int cheerClip = 2;
constexpr int goldBurst = 404818;
constexpr int hammerSparks = 404804;
constexpr float sparksAbove = 20;
/// The free payout, which a type of 0 stands for.
constexpr int freePayout = 1;
constexpr int female = 2;
/// The female figure stands this far left of the male one's place.
constexpr float femaleShift = -15;

/// Today's payout type, 1 to 3.
int payoutOf(const ChampionReply& champion) {
    // A zanType of 0 becomes 1, so the page shows the text CONTEST_DEC_1 and the reward of row 1;
    // other values pass through unchanged.
    return champion.zanType == 0 ? freePayout : champion.zanType;
}

// Tells the player as well as answering: on true the toast is already up, so callers just return.
bool noChampion() {
    if (!cache().Contest->getIswinnernull()) return false;
    G_TipsOfstr(tr("CONTEST_DEC42"));
    return true;
}

}  // namespace

void Contest_WinnerMain::init() {
    child("Button_rank").setVisible(globals().g_ios_state != 0);
    for (const char* value : {"Text_name", "Text_count", "Text_reward"}) label(value).setText("");
    label("Text_type").setText(tr("CONTEST_TEXT18"));
    // These stay hidden until setData finds a champion, otherwise a vacant stand would show an
    // empty name plate and reward.
    for (const char* shownWithChampion :
         {"Image_namebg", "Figure/Image_role", "Image_star", "Text_rewardLead", "Reward"})
        child(shownWithChampion).setVisible(false);
    child("Blocker").setVisible(false);
    onTap("Button_like", [this] { like(); });
    onTap("Figure", [this] { compare(); });
    // The shop asks for its goods itself.
    onTap("Button_shop", [] { mgr().ViewMgr->showView(_viewname::CONTEST_SHOP); });
    onTap("Button_set", [] { mgr().ViewMgr->showView(_viewname::CONTEST_WIN_SET).setData(); });
    onTap("Button_rank", [] {
        if (!noChampion()) proxy().Contest->sendrank();
    });
    setRedPoint();
    proxy().Contest->sendSetMsg();
    after(0.01, [this] {
        mgr().effect->playOn(child("Effect"), crownEffect, standingClip);
        mgr().effect->playOn(child("Panel_zhaocai"), crownEffect, callingClip, 2);
    });
}

void Contest_WinnerMain::onCloseSelfView() {
    G_mainView();
}

void Contest_WinnerMain::setData() {
    child("Image_namebg").setVisible(false);
    if (cache().Contest->getIswinnernull()) return;
    const ChampionReply& champion = cache().Contest->getWinnerMsg();
    // Any sex other than 2 gets the male figure, image 1, at offset 0.
    const bool girl = G_Split_Back(champion.roleIcon).sex == female;
    Sprite& figure = sprite("Figure/Image_role");
    figure.setImage(fmt::format("icon.CONTEST_WIN_ROLE.{}", girl ? 2 : 1));
    figure.setVisible(true);
    Node& stand = child("Figure");
    if (const Placement* placed = stand.placement()) {
        // The placement is read-only here, so a copy is changed and set. The offset is assigned,
        // not added, so repeated calls do not push the stand further left.
        Placement shifted = *placed;
        shifted.x.offset = girl ? femaleShift : 0;
        stand.setPlacement(std::make_shared<Placement>(shifted));
    }
    for (const char* shownWithChampion : {"Image_namebg", "Image_star", "Text_rewardLead", "Reward"})
        child(shownWithChampion).setVisible(true);
    child("Text_vacant").setVisible(false);
    label("Text_name").setText(champion.roleName);
    label("Text_count").setText(tr("CONTEST_DEC37", champion.zanCount));
    const int type = payoutOf(champion);
    label("Text_type").setText(tr(fmt::format("CONTEST_DEC_{}", type)));
    // A type without a row in the table shows a reward of 0.
    const LwdsWinnerRow* row = conf().Contest->getItemByIndex(type);
    shownReward_ = row ? row->zan_jb : 0;
    label("Text_reward").setText(std::to_string(shownReward_));
    showLikeButton(champion.isZan == 1);
}

void Contest_WinnerMain::showLikeButton(bool liked) {
    Button& button = child<Button>("Button_like");
    button.setEnabled(!liked);
    sprite("Button_like/Image_like").setImage(fmt::format("font.DIANZHAN.{}", liked ? 2 : 1));
}

// Only sends the request; the button and the count change when the reply reaches updateinfo.
void Contest_WinnerMain::like() {
    if (noChampion()) return;
    proxy().Contest->sendDianzhan();
}

void Contest_WinnerMain::updateinfo(const LikeReply& reply) {
    mgr().Sound->playViewZhaoCai();
    Node& call = child("Panel_zhaocai");
    mgr().effect->playOn(call, goldBurst, 0, 1);
    // The sparks are placed by the panel's size, so settle comes before the size is read. A panel
    // of 200 by 100 puts them at x 100, y 50 + 20 = 70.
    call.settle();
    mgr().effect->playEffect({.id = hammerSparks,
                              .addTo = call,
                              .x = call.size().width / 2,
                              .y = call.size().height / 2 + sparksAbove,
                              .depth = 4});
    // The page takes no touches while it cheers.
    child("Blocker").setVisible(true);
    // Copied now because the toast appears only when the cheer ends, and a setData in between may
    // overwrite shownReward_.
    const int reward = shownReward_;
    // The end of this clip lifts the blocker again; without that callback the page would stay
    // closed to touches.
    mgr().effect->playOn(child("Effect"), crownEffect, cheerClip, 2, bind([this, reward] {
                             child("Blocker").setVisible(false);
                             G_TipsOfstr(tr("CONTEST_DEC35", reward));
                         }));
    // Button and count follow the reply at once, beneath the running cheer.
    showLikeButton(reply.isZan == 1);
    label("Text_count").setText(tr("CONTEST_DEC37", reply.zanCount));
}

void Contest_WinnerMain::setRedPoint() {
    child("Button_set/RedDot").setVisible(cache().Player->getWangSetNumber() > 0);
}

// A champion who taps his own figure gets a toast and no request goes out.
void Contest_WinnerMain::compare() {
    if (noChampion()) return;
    const Id64 own = cache().Player->getRoleId();
    const Id64 champion = cache().Contest->getWinnerMsg().roleId;
    if (champion == own) return G_TipsOfstr(tr("CONTEST_DEC27"));
    proxy().Contest->sendCompare(own, champion);
    mgr().NetMgr->wait(replyTo(CompareRequest::msgId));
}

void Contest_WinnerMain::comPareCalllBack(const CompareReply& reply) {
    // The champion's id is read from the cache again here, as compare keeps nothing between
    // request and reply.
    openComparison(reply, cache().Contest->getWinnerMsg().roleId);
}

}  // namespace gb
