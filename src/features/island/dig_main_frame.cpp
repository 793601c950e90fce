/*
 * Draws a player's island map and turns taps on it into requests. `setData` takes one of the
 * cache's two records, clears the slots and fills them from it, and `slots_` keeps the state a
 * later tap reads. A tap goes to `rob` or `visit` by the mode, and these check what is allowed
 * before anything is sent. The clock redraws the timers from the record that `shown` fetches, so
 * nothing counts down before the first `setData`.
 */
#include "features/island/dig_main_frame.h"

#include <charconv>

#include "cache/dig.h"
#include "cache/fight.h"
#include "cache/player.h"
#include "cache/preferences.h"
#include "conf/item.h"
#include "conf/sys.h"
#include "features/battle/battle_gateway.h"
#include "features/common/hub.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/contest/contest_proxy.h"
#include "features/island/dig_one_frame.h"
#include "features/island/dig_proxy.h"
#include "features/island/dig_search_view.h"
#include "features/island/island_guide.h"
#include "frame/effect_mgr.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

namespace effect {
constexpr int fight = 404802, plus = 404808, fire = 404839, passing = 404827;
}

/// The grey copy of island n is this entry of the island picture list.
constexpr std::array greyPictures{1, 2, 5, 7, 6, 3};
constexpr int guideLevel = 32;
constexpr double guideDelay = 0.2;
constexpr Color ownerColor{255, 0, 0};

int monsterOf(int state) {
    switch (state) {
        case 11: return 404844;
        case 12: return 404842;
        case 13: return 404845;
        default: return 404843;
    }
}

std::string_view currencyIcon(int crystal) {
    const std::optional<ItemArgs> args = conf().Item->getArg1(crystal);
    switch (args ? args->arg5 : 0) {
        case 221051003: return "image.BADGE";
        case 221051002: return "image.ZS";
        default: return "image.GOLD";
    }
}

/// Moves a node by what takes it from the shift it has to `shift`.
void shiftTo(Node& node, Vec2& current, Vec2 shift) {
    // `moveBy` is relative, so the step is the difference from the shift already held in
    // `current`. Going from {0, 0} to {-30, 0} moves by -30, a repeated call moves by nothing, and
    // going back moves by +30.
    node.run(act::moveBy(0, shift - current));
    current = shift;
}

bool hasGuard(const IslandRecord& island) {
    return !island.cheerName.empty();
}

bool isOwnRole(Id64 roleId) {
    return roleId.key() == cache().Player->getRoleId().key();
}

/// "2#name" carries the owner's sex before the name.
void takeSexFromName(IslandsRecord& record) {
    // Only a name with exactly one '#' is split: "2#Ann" sets the sex to 2 and leaves "Ann". The
    // record itself is changed, so a second `setData` with it finds no mark and leaves the fight
    // cache alone. Text before the mark that is no number gives 0.
    const size_t mark = record.roleName.find('#');
    if (mark == std::string::npos || record.roleName.find('#', mark + 1) != std::string::npos) return;
    int sex = 0;
    const std::string_view before = std::string_view(record.roleName).substr(0, mark);
    std::from_chars(before.data(), before.data() + before.size(), sex);
    cache().Fight->curFightSex = sex;
    record.roleName = record.roleName.substr(mark + 1);
}

}  // namespace

// The buttons are wired once and read the mode when tapped, since two of them change their meaning
// with it. `setMode` runs here on the default members, so the view looks like the player's own map
// until `setData` comes.
void DigMainFrame::init() {
    lightHubTab();
    for (int daoId = 1; daoId <= islandCount; ++daoId) {
        slot(daoId).child(fmt::format("Island_{}", daoId)).onTap({this, [this, daoId] { tapSlot(daoId); }});
        resetSlot(daoId);
    }
    child("Island_1_dock").onTap({this, [this] { tapSlot(1); }});
    onTap("Button_friend", [this] {
        if (isRobMode()) return backToOwnMap();
        proxy().Dig->sendfriend({.flag = IslandFriendsAsk::visitable});
    });
    onTap("Button_return", [this] { backToOwnMap(); });
    onTap("Button_rob", [] { proxy().Dig->sendDigMainMsg({anyRole, "", IslandsAsk::randomTarget}); });
    onTap("Button_next", [] { proxy().Dig->sendDigMainMsg({anyRole, "", IslandsAsk::randomTarget}); });
    onTap("Button_search", [] { mgr().ViewMgr->showView(_viewname::DIG_SEARCH).setData(); });
    onTap("Button_compare", [this] {
        if (isRobMode()) return compare();
        proxy().Dig->sendEnemy();
    });
    setMode();
    startGuide();
    everySecondOnClock([this] { everySecond(); });
}

IslandsRecord* DigMainFrame::shown() const {
    if (!hasRecord_) return nullptr;
    DigCache& islands = *cache().Dig;
    return ownRecord_ ? &islands.getMainData() : &islands.getOtherMsg();
}

Node& DigMainFrame::slot(int daoId) const {
    return child(fmt::format("Slot_{}", daoId));
}

Node& DigMainFrame::markers(int daoId) const {
    return slot(daoId).child("Markers");
}

Node* DigMainFrame::info(int daoId) const {
    Node& place = slot(daoId).child("Info");
    return place.children().empty() ? nullptr : place.children().front();
}

void DigMainFrame::setData(IslandsRecord& record, std::optional<IslandsAsk> type) {
    // The address decides which cache record is followed, so the argument must be the cache's own
    // object; a copy would be taken for the other player's record. `own_` is told separately, by
    // the role id.
    ownRecord_ = &record == &cache().Dig->getMainData();
    hasRecord_ = true;
    child("Header").setOpacity(255);
    own_ = isOwnRole(record.roleId);
    auto& owner = label("Text_owner");
    owner.setTextColor(own_ ? COLOR_TEXT[3] : ownerColor);
    // The mode and the limits must stand before the islands are drawn: `initItem` chooses between
    // timer and yield by the mode, and `isExhausted` reads `islandRobMax_`.
    mode_ = type.value_or(IslandsAsk::view);
    setMode();
    const SysConf& settings = *conf().Sys;
    robMax_ = settings.getValue("player_day_qd_max").whole();
    guardMax_ = settings.getValue("player_day_confirm_max").whole();
    islandRobMax_ = settings.getValue("dao_qd_max").wholes();
    // All slots go back to locked first, because `initItem` touches only the islands in the list
    // and the last map's islands would stay in the others.
    for (int daoId = 1; daoId <= islandCount; ++daoId) resetSlot(daoId);
    takeSexFromName(record);

    int highest = 1;
    for (const IslandRecord& island : record.wkList) {
        initItem(island);
        highest = std::max(highest, int(island.daoId));
    }
    markNextIslands(highest);
    owner.setText(tr("DIG_DEC8", record.roleName));
    robsShown_ = record.qdCount;
    const int64_t robsLeft = int64_t(robMax_) - record.qdCount;
    showCounts(record.helpCount, robsLeft, int64_t(guardMax_) - record.cheerCount);
    setRedPoint(record.helpCount, robsLeft);
    everySecond();
}

void DigMainFrame::setMode() {
    const bool rob = isRobMode();
    const bool viewOwn = !rob && own_;
    child("Button_rob").setVisible(!rob);
    child("Button_next").setVisible(rob);
    child("Button_search").setVisible(rob);
    child("Button_return").setVisible(!rob && !own_);
    Node& compare = child("Button_compare");
    compare.setVisible(rob || (viewOwn && cache().Dig->isBqd()));
    compare.child<Sprite>("Image_icon").setImage(rob ? "btn.DIG_COMPARE" : "btn.DIG_FUCHOU");
    compare.child<Label>("Text_caption").setText(tr(rob ? "DIG_BTN_COMPARE" : "DIG_BTN_FUCHOU"));
    Node& friends = child("Button_friend");
    friends.child<Sprite>("Image_icon").setImage(rob ? "btn.DIG_BACK" : "btn.DIG_FEIEND");
    friends.child<Label>("Text_caption").setText(tr(rob ? "DIG_BTN_BACK" : "DIG_BTN_FRIEND"));
    // The counts line stands a little to the left while the map is only visited, and the revenge button
    // above the rob button.
    constexpr Vec2 countsInView{-30, 0}, revengeAboveRob{0, 104};
    shiftTo(child("Image_counts"), countsShift_, rob ? Vec2{} : countsInView);
    shiftTo(compare, compareShift_, rob ? Vec2{} : revengeAboveRob);
}

void DigMainFrame::resetSlot(int daoId) {
    Node& place = slot(daoId);
    auto& grey = place.child<Sprite>("Image_grey");
    // Island numbers start at 1 and the array at 0: island 3 reads `greyPictures[2]`, which is
    // entry 5.
    grey.setImage(assetAt("image.DIG_ISLAND", greyPictures[daoId - 1]));
    grey.setGrey(true);
    grey.setVisible(true);
    place.child("Image_island").setVisible(false);
    place.child("Image_lock").setVisible(true);
    place.child("Image_name").setVisible(true);
    place.child("Image_name").setGrey(true);
    markers(daoId).removeAllChildren();
    place.child("Info").removeAllChildren();
    slots_[daoId - 1].reset();
}

// Can be called again for a single island, since it empties the markers and the panel before
// filling them; otherwise effects and panels would stack. A number outside 1 to `islandCount` is
// dropped, as it would index past `slots_`.
void DigMainFrame::initItem(const IslandRecord& island) {
    if (island.daoId < 1 || island.daoId > islandCount) return;
    const int daoId = island.daoId;
    Node& place = slot(daoId);
    markers(daoId).removeAllChildren();
    place.child("Info").removeAllChildren();
    place.child("Image_grey").setVisible(false);
    place.child("Image_island").setVisible(true);
    place.child("Image_lock").setVisible(false);
    place.child("Image_name").setGrey(false);
    slots_[daoId - 1] = island;

    Node& panel = place.child("Info").adopt(layout().make("InfoPanel"));
    if (island.mId != 0) {
        panel.child<Stars>("Stars").setCount(conf().Item->getItemQuality(island.mId).value_or(0));
        panel.child<Sprite>("Image_currency").setImage(currencyIcon(island.mId));
    } else {
        panel.child("Image_currency").setVisible(false);
    }
    if (island_state::isAttacked(island.state)) {
        mgr().effect->playOn(markers(daoId), effect::fire);
        // The figure is drawn for the progress screen; on the map it stands small beside the island.
        constexpr float monsterScale = 0.4f;
        Armature& monster = mgr().effect->playOn(markers(daoId), monsterOf(island.state), 1);
        monster.setScale(monsterScale);
        monster.setPosition(monster.position() + Vec2{80, 20});
    }
    const bool idle = island.state == island_state::idle;
    place.child("Image_name").setVisible(idle);
    // An idle island hides its panel but keeps it, so `showTimer` still finds a label to write to.
    panel.setVisible(!idle);
    if (idle && own_ && !isRobMode()) mgr().effect->playOn(markers(daoId), effect::plus);
    auto& guard = panel.child<Label>("Text_guard");
    guard.setVisible(hasGuard(island));
    if (hasGuard(island)) guard.setText(tr("DIG_DEC60", island.cheerName));
    if (isRobMode()) {
        panel.child<Label>("Text_time")
            .setText(isExhausted(island) ? tr("DEC_ERR_03") : tr("DIG_DEC61", island.atkAward));
    } else {
        showTimer(island);
    }
}

// `islandRobMax_` is a list by island, so island 1 is held against entry 0. An island without an
// entry has no limit and is never exhausted.
bool DigMainFrame::isExhausted(const IslandRecord& island) const {
    const size_t index = size_t(island.daoId - 1);
    return index < islandRobMax_.size() && island.bqdCount == islandRobMax_[index];
}

// Opens the island after the highest one and puts a marker in its slot. With a highest island of
// 3, island 4 becomes `nextToUnlock` and island 5 `locked`; with 5, island 6 is next and has none
// after it; with 6 nothing is left to open.
void DigMainFrame::markNextIslands(int highest) {
    if (highest == 1) {
        Node& first = slot(1);
        first.child("Image_grey").setVisible(false);
        first.child("Image_island").setVisible(true);
        first.child("Image_lock").setVisible(false);
        first.child("Image_name").setGrey(false);
    }
    if (highest >= islandCount) return;
    const int next = highest + 1;
    Node& place = slot(next);
    place.child("Image_grey").setVisible(false);
    place.child("Image_island").setVisible(true);
    place.child("Image_lock").setVisible(false);
    place.child("Image_name").setGrey(false);
    slots_[next - 1] = IslandRecord{.daoId = next, .state = island_state::nextToUnlock};
    if (own_ && !isRobMode()) mgr().effect->playOn(markers(next), effect::fight);
    if (next < islandCount) slots_[next] = IslandRecord{.daoId = next + 1, .state = island_state::locked};
}

void DigMainFrame::updateCount() {
    const DigCache& islands = *cache().Dig;
    const int64_t robsLeft = int64_t(robMax_) - islands.getQdCount();
    showCounts(islands.getHelpCount(), robsLeft, int64_t(guardMax_) - islands.getCheerCount());
    setRedPoint(islands.getHelpCount(), robsLeft);
}

// With 5 robs allowed and 7 counted, `robsLeft` arrives as -2 and is shown as 0.
void DigMainFrame::showCounts(int64_t helps, int64_t robsLeft, int64_t guardsLeft) {
    // The server's counts of the day may pass the day's most; nothing is left then, rather than less.
    label("Text_counts")
        .setText(tr("DIG_DEC11", helps, std::max<int64_t>(robsLeft, 0), std::max<int64_t>(guardsLeft, 0)));
}

void DigMainFrame::setRedPoint(int64_t helps, int64_t robsLeft) {
    const GUIButton friends(child("Button_friend")), rob(child("Button_rob")),
        compare(child("Button_compare"));
    friends.setNumber(0);
    compare.setNumber(0);
    if (own_) {
        friends.setNumber(helps);
        if (cache().Player->getDigFuchou() > 0 && robsLeft > 0) compare.setNumber(robsLeft);
    }
    rob.setNumber(robsLeft);
}

void DigMainFrame::everySecond() {
    IslandsRecord* record = shown();
    if (!record || isRobMode()) return;
    for (IslandRecord& island : record->wkList) {
        // Counted down in the cache's record itself, so a later redraw from that record goes on
        // from there. On the player's own map the number is only read here.
        if (!own_) island.lastTime = island.lastTime > 0 ? island.lastTime - 1 : 0;
        showTimer(island);
    }
}

// For another player's island only `lastTime` matters. On the own map an award outranks the time:
// with `awardState` 1 and 90 seconds left the label shows DIG_DEC9. With no time left, `mId`
// decides between DIG_DEC9 and DIG_DEC19.
void DigMainFrame::showTimer(const IslandRecord& island) {
    if (island.daoId < 1 || island.daoId > islandCount) return;
    Node* panel = info(island.daoId);
    if (!panel) return;
    std::string text;
    if (!own_) {
        text = island.lastTime == 0 ? tr("DIG_DEC9") : formatNumberToTimeString(island.lastTime);
    } else if (island.awardState > 0) {
        text = tr("DIG_DEC9");
    } else if (island.lastTime == 0) {
        text = tr(island.mId != 0 ? "DIG_DEC9" : "DIG_DEC19");
    } else {
        text = formatNumberToTimeString(island.lastTime);
    }
    panel->child<Label>("Text_time").setText(text);
}

void DigMainFrame::callByid(int daoId) {
    if (daoId >= 1 && daoId <= islandCount) tapSlot(daoId);
}

// An empty slot counts as locked for a visit and as null for a rob, so both paths can answer it
// with a message.
void DigMainFrame::tapSlot(int daoId) {
    const SlotData& data = slots_[daoId - 1];
    if (isRobMode()) return rob(daoId, data ? &*data : nullptr);
    if (Node* guide = guide_.get()) guide->removeFromParent();
    visit(daoId, data ? data->state : island_state::locked);
}

// Refuses with a message at the first check that fails; otherwise it leaves the opponent's name
// and power in the fight cache and sends the raid. A guard stands in for the owner there, though
// the request still names the owner's role.
void DigMainFrame::rob(int daoId, const IslandRecord* island) {
    IslandsRecord* record = shown();
    if (!island || !record) return G_TipsOfstr(tr("DIG_DEC65"));
    const DigCache& islands = *cache().Dig;
    // The player's own count is preferred; without the own record, the count `setData` took from
    // the shown record is used.
    const int robsDone = islands.hasMainData() ? islands.getQdCount() : robsShown_;
    if (robsDone >= robMax_) return G_TipsOfstr(tr("DIG_DEC64"));
    if (island->atkAward <= 0) return G_TipsOfstr(tr("DIG_DEC69"));
    if (isExhausted(*island)) return G_TipsOfstr(tr("DIG_DEC65"));
    FightCache& fight = *cache().Fight;
    const bool guarded = hasGuard(*island);
    fight.curFightName = guarded ? island->cheerName : record->roleName;
    fight.curFightPower = guarded ? island->cheerScore : record->score;
    proxy().battle->onSFight(IslandRaidRequest{.tarId = record->roleId, .daoId = daoId});
}

// On the own map the next island's frame opens at once from a local marker, while other unlocked
// islands are asked for through the proxy. On another's map only an attacked island gets that far.
void DigMainFrame::visit(int daoId, int state) {
    IslandsRecord* record = shown();
    if (own_) {
        if (state == island_state::locked) return G_TipsOfstr(tr("DIG_DEC1"));
        if (state == island_state::nextToUnlock) {
            return mgr()
                .ViewMgr->showView(_viewname::DIG_INNER_MAIN)
                .setData({.daoId = daoId, .state = island_state::nextToUnlock}, true);
        }
    } else if (!island_state::isAttacked(state)) {
        return G_TipsOfstr(tr("DIG_DEC2"));
    }
    // Without a record `own_` still has its starting value, so the visit is to the player's own
    // island; the guide can come here before `setData` has run.
    const Id64 owner = record ? record->roleId : cache().Player->getRoleId();
    proxy().Dig->sendOneMsg({owner, daoId});
}

void DigMainFrame::compare() {
    IslandsRecord* record = shown();
    if (!record) return;
    if (isOwnRole(record->roleId)) return G_TipsOfstr(tr("CONTEST_DEC27"));
    proxy().Contest->sendCompare(cache().Player->getRoleId(), record->roleId);
    mgr().NetMgr->wait(replyTo(CompareRequest::msgId));
}

// The opponent is read when the reply arrives, from the record then shown, and a reply with no
// record is dropped.
void DigMainFrame::comPareCalllBack(const CompareReply& reply) {
    if (IslandsRecord* record = shown()) openComparison(reply, record->roleId);
}

void DigMainFrame::backToOwnMap() {
    playActionCallBack();
    proxy().Dig->sendDigMainMsg({.roleId = cache().Player->getRoleId()});
}

void DigMainFrame::playActionCallBack() {
    mgr().effect->playOn(child("Passing"), effect::passing);
}

// The stored text "false" means the guide is done with. A player above level 32 gets it stored
// without seeing the guide; for the others this method only reads the key.
void DigMainFrame::startGuide() {
    const std::string seen = MyUserDefault::getStringForKey(user_default_keys::DIG_FRIST);
    if (seen == "false") return;
    if (cache().Player->getLevel() > guideLevel) {
        return MyUserDefault::setStringForKey(user_default_keys::DIG_FRIST, "false");
    }
    after(guideDelay, [this] {
        guide_ = showIslandGuide(slot(1).child("Island_1"), {this, [this] {
                                                                 guide_ = nullptr;
                                                                 visit(1, island_state::idle);
                                                             }});
    });
}

void DigMainFrame::onCloseSelfView() {
    if (Node* guide = guide_.get()) guide->removeFromParent();
    returnToHub();
}

}  // namespace gb
