/*
 * Lists players for three purposes in one row layout, and plays the symbol game of an island
 * rescue. The list's setData variants keep their entries and go through show, after which fillRow
 * chooses the filling by mode; the row buttons send requests through the island proxy. In the game
 * the reply already holds the result: two belts run until a symbol is tapped, then stop on it, and
 * the upper one reveals a symbol that fits. A draw starts the belts again; otherwise the result
 * dialog opens.
 */
#include "features/island/dig_friend.h"

#include <algorithm>

#include "cache/dig.h"
#include "cache/player.h"
#include "conf/head_code.h"
#include "conf/item.h"
#include "conf/shop/recharge.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/stage.h"
#include "engine/ui/scroll_view.h"
#include "features/common/player_head.h"
#include "features/common/screen.h"
#include "features/island/dig_progress_view.h"
#include "features/island/dig_proxy.h"

namespace gb {
namespace {

constexpr int hour = 3600;
constexpr int goldItem = 221051001, diamondItem = 221051002;
constexpr int guarding = 2;
/// The share of the screen that the rows may take before they scroll.
constexpr float listShare = 0.68f;

/// What every row shows: the head, the level, the name and when the player was last seen.
template <class Entry>
void fillPerson(Node& row, const Entry& entry, bool showOnline) {
    showDivisionHead(row.child("Image_4"), entry.roleIcon);
    row.child<Label>("Image_4_0_0/Text_1").setText(fmt::format("Lv.{}", entry.level));
    row.child<Label>("Image_7/Text_2").setText(entry.roleName);
    row.child<Label>("Text_2_0_0").setText(islandLastOnline(entry.lastTime, showOnline));
    row.child<Button>("Button_2_1").setTitle(tr("DIG_DEC73"));
}

/// A VIP plate for a level that the VIP table knows; hidden for any other.
void showVip(Sprite& badge, int vip, bool shown) {
    // A level without a plate stays hidden, and no picture is looked up for it.
    badge.setVisible(shown && vip > 0 && conf().Recharge->getLevel(vip));
    if (badge.visible()) badge.setImage(assetAt("icon.VIP", vip));
}

void showVipBadge(Node& row, int headCode) {
    showVip(row.child<Sprite>("Image_4/Image_vip"), G_Split_Back(headCode).vip, vipPlatesShown());
}

std::string resourcePicture(int crystal) {
    const int currency = conf().Item->getArg1(crystal).value_or(ItemArgs{}).arg5;
    return currency == goldItem ? "image.GOLD" : currency == diamondItem ? "image.ZS" : "image.BADGE";
}

}  // namespace

std::string islandLastOnline(int seconds, bool showOnline) {
    // The limits are exclusive and the division drops the rest: 7300 seconds give 2 hours, exactly
    // 3600 still takes the NOLONG text, and exactly one day reads as 24 hours. Zero or less counts
    // as online, which the enemies' rows leave blank.
    if (seconds > secondsADay) return tr("MAILVIEW_MSG_Day", seconds / secondsADay);
    if (seconds > hour) return tr("MAILVIEW_MSG", seconds / hour);
    if (seconds > 0) return tr("MAILVIEW_MSG_NOLONG");
    return showOnline ? tr("GUILD_DEC_ONLINE_1") : "";
}

void DigFriend::init() {
    onTap("Image_24/Button_4", [this] { onCloseSelfView(); });
}

void DigFriend::setData(std::vector<IslandFriend> list) {
    friends_ = std::move(list);
    std::ranges::stable_sort(friends_, std::greater{}, &IslandFriend::helpCount);
    show(Mode::friends);
}

void DigFriend::setData2(std::vector<IslandEnemy> list) {
    enemies_ = std::move(list);
    show(Mode::enemies);
}

void DigFriend::setData3(std::vector<IslandFriend> list, std::optional<int> daoId) {
    friends_ = std::move(list);
    // Without an id the island of the last call stays, and invitations go out for that one.
    daoId_ = daoId.value_or(daoId_);
    // Shortest absence first, then highest score, then highest level: lastTime 0 with score 500
    // comes before lastTime 0 with 300, and both before lastTime 60 with 900.
    std::ranges::stable_sort(friends_, [](const IslandFriend& a, const IslandFriend& b) {
        return std::tuple(a.lastTime, -int64_t(a.score), -a.level) <
               std::tuple(b.lastTime, -int64_t(b.score), -b.level);
    });
    show(Mode::guards);
}

void DigFriend::show(Mode mode) {
    mode_ = mode;
    Sprite& title = sprite("Image_26");
    title.setImage(mode == Mode::enemies  ? "font.FUCHOU"
                   : mode == Mode::guards ? "font.FRIEND"
                                          : "font.DIG_FRIEND_TITLE");
    const size_t count = mode == Mode::enemies ? enemies_.size() : friends_.size();
    TableView& list = child<TableView>("Panel_8/List");
    // The rows are set before the height is taken from their offsets; the lower bound keeps room
    // for one row when the list is empty.
    list.show(count, {this, [this](Node& row, size_t i) { fillRow(row, i); }});
    // The dialog is as tall as its rows, up to the share of the screen that it may take.
    list.setHeight(std::clamp(list.offsetOf(count), list.offsetOf(1), screenSize().height * listShare));
}

void DigFriend::fillRow(Node& row, size_t index) {
    row.setName(fmt::format("Row_{}", index + 1));
    switch (mode_) {
        case Mode::friends: return fillFriend(row, friends_[index]);
        case Mode::enemies: return fillEnemy(row, enemies_[index]);
        case Mode::guards: return fillGuard(row, friends_[index], index);
    }
}

void DigFriend::fillFriend(Node& row, const IslandFriend& entry) {
    fillPerson(row, entry, true);
    // The three modes share one row layout, so each fill also sets the parts that the other modes
    // use.
    row.child("Panel_3").setVisible(false);
    row.child("Panel_4").setVisible(false);
    row.child("Text_2_0").setVisible(true);
    row.child<Label>("Text_2_0").setText(tr("DIG_DEC24", entry.helpCount));
    row.child("Image_4/Image_9").setVisible(entry.helpCount > 0);
    showVipBadge(row, entry.roleIcon);
    // The id is copied into the handler, as entry refers into a list that the next setData
    // replaces.
    row.child("Button_2_1").onTap({this, [id = entry.roleId] {
                                       proxy().Dig->sendDigMainMsg({.roleId = id});
                                   }});
}

void DigFriend::fillEnemy(Node& row, const IslandEnemy& entry) {
    fillPerson(row, entry, false);
    row.child("Text_2_0").setVisible(false);
    row.child("Image_4/Image_9").setVisible(false);
    row.child("Panel_4").setVisible(false);
    row.child("Panel_3").setVisible(true);
    showVipBadge(row, entry.roleIcon);
    row.child<Label>("Panel_3/Row_count/Text_4_1").setText(tr("DEC_ERR_11", entry.txDaoCount));
    row.child<Label>("Panel_3/Row_taken/Text_4").setText(tr("DIG_DEC71"));
    row.child<Sprite>("Panel_3/Row_taken/Image_1").setImage(resourcePicture(entry.qdDaoType));
    row.child<Label>("Panel_3/Row_taken/Text_4_0").setText(tr("DIG_DEC72", entry.qdResCount));
    row.child<Label>("Panel_3/Row_count/Text_4_0_0").setText(G_FormatPower(entry.score));
    row.child("Button_2_1").onTap({this, [id = entry.roleId, name = entry.roleName] {
                                       proxy().Dig->sendDigMainMsg({.roleId = id,
                                                                    .roleName = name,
                                                                    .type = IslandsAsk::chosenTarget});
                                   }});
}

void DigFriend::fillGuard(Node& row, const IslandFriend& entry, size_t index) {
    fillPerson(row, entry, true);
    row.child("Text_2_0").setVisible(false);
    row.child("Image_4/Image_9").setVisible(false);
    row.child("Image_4/Image_vip").setVisible(false);
    row.child("Panel_3").setVisible(false);
    row.child("Panel_4").setVisible(true);
    row.child<Label>("Panel_4/Text_8").setText(G_FormatPower(entry.score));
    row.child<Label>("Panel_4/Text_8_0")
        .setText(entry.guildName.empty() ? tr("GUILD_DEC58") : entry.guildName);
    showVip(row.child<Sprite>("Panel_4/Image_6_1"), entry.vipLevel, globals().g_ios_state != 0);
    Button& invite = row.child<Button>("Button_2_1");
    invite.onTap({this, [this, id = entry.roleId, index] {
                      proxy().Dig->sendYaoqing({.roleId = id, .daoId = daoId_}, int(index));
                  }});
    // Puts the button back into its open state before hasInvite is looked at; a row that update3
    // disabled for one player would otherwise stay so when filled for another.
    layouts().restyle(invite, "primary compact");
    invite.setBright(true);
    invite.setEnabled(true);
    invite.setTitle(tr("DIG_DEC74"));
    if (entry.hasInvite > 0) update3(row);
}

void DigFriend::update3(Node& row) {
    Button& invite = row.child<Button>("Button_2_1");
    layouts().restyle(invite, "disabled compact");
    invite.setEnabled(false);
    invite.setTitle(tr("DIG_DEC77"));
}

void DigFriend::updateDataByidx(int row) {
    // The number indexes friends_ as setData3 sorted it. The friends mode uses the same list, so
    // the mode is tested too, and a number outside the list is ignored.
    if (mode_ != Mode::guards || row < 0 || size_t(row) >= friends_.size()) return;
    // Kept in the entry as well as on the button, so a later fill of the row still shows the
    // invitation as sent.
    friends_[size_t(row)].hasInvite = std::max(friends_[size_t(row)].hasInvite, 1);
    if (Node* shown = child<TableView>("Panel_8/List").row(size_t(row))) update3(*shown);
}

namespace {

constexpr float beltSpeed = 90;
constexpr float revealSpeed = 1000;
constexpr double flipSeconds = 0.5;
constexpr double endDelay = 1;
constexpr int symbols = 3;
// Rolls go from 1 to 100 and 1 to 19 are below it, which makes 19 draws in 100.
constexpr int drawBelow = 20;
constexpr int backPicture = 4;

std::string symbolPicture(int symbol) {
    return fmt::format("res/views/ui_res/icon/icon_dig_{}.png", symbol);
}

Node& panelOf(Node& area, std::string_view prefix, int number) {
    return area.child(fmt::format("{}{}", prefix, number));
}

/// The panel that follows `number` on its belt.
int behind(int number) {
    return number == 1 ? symbols : number - 1;
}

}  // namespace

int DigHelpView::answer(int chosen, bool won, int roll) {
    // A draw repeats the chosen symbol. Otherwise a win shows the symbol before it and a loss the
    // one after it, round the circle of three: chosen 1 gives 3 when won and 2 when lost.
    if (roll < drawBelow) return chosen;
    if (won) return chosen == 1 ? symbols : chosen - 1;
    return chosen == symbols ? 1 : chosen + 1;
}

void DigHelpView::setData(const IslandRescueReply& reply) {
    reply_ = reply;
    const IslandRecord* island = cache().Dig->getOtherOnsMsg();
    monsterState_ = island ? island->state : island_state::firstAttacked;
    // The picture and the text are looked up by an attacked state, so any other state falls back
    // to firstAttacked.
    if (!island_state::isAttacked(monsterState_)) monsterState_ = island_state::firstAttacked;
    sprite("Image_monster").setImage(assetAt("image.DIG_BOOS", monsterState_));
    label("Text_monster").setText(tr(fmt::format("DIG_DEC_BOSS{}", monsterState_)));
    sprite("Image_role").setImage(cache().Player->getRoleSex() == 2 ? "image.ROLE_GRILS" : "image.ROLE_BOY");
    start();
}

void DigHelpView::start() {
    // A draw comes back here with the blocker of the last choice still up; left there, it would
    // keep taps from the belts. The panels are built anew, which also covers the upper symbols
    // again.
    if (Node* blocker = blocker_.get()) blocker->removeFromParent();
    for (const auto& [area, prefix, upper] :
         {std::tuple{"Panel_up", "move_up_", true}, std::tuple{"Panel_down", "move_down_", false}}) {
        Node& belt = child(area);
        belt.removeAllChildren();
        buildRow(belt, prefix, upper);
        runBelt(belt, prefix, upper);
    }
}

void DigHelpView::buildRow(Node& area, std::string_view prefix, bool upper) {
    area.settle();
    const Size size = area.size();
    for (int number = 1; number <= symbols; ++number) {
        Node& panel = area.add();
        panel.setName(fmt::format("{}{}", prefix, number));
        panel.setSize(size);
        panel.setAnchor({0, 0});
        // Upper: 3 at -w, 2 at 0, 1 at w. Lower: 1 at -w, 2 at 0, 3 at w.
        const int place = upper ? symbols - number : number - 1;
        panel.setPosition({(float(place) - 1) * size.width, 0});
        for (int symbol = 1; symbol <= symbols; ++symbol) {
            // The upper belt shows the same back picture on its marks until the reveal; the lower
            // one shows its symbols and alone takes taps.
            Sprite& mark = panel.add<Sprite>(symbolPicture(upper ? backPicture : symbol));
            mark.setName(fmt::format("Symbol_{}", symbol));
            mark.setTag(symbol);
            // Middles of three equal parts: with a width of 600 the marks stand at 100, 300 and
            // 500.
            mark.setPosition({size.width * float(2 * symbol - 1) / 6, size.height / 2});
            if (!upper) mark.onTap({this, [this, symbol, number] { choose(symbol, number); }});
        }
    }
}

void DigHelpView::runBelt(Node& area, std::string_view prefix, bool upper) {
    // Panel 1 stands at the end of either belt from the start, so its first step is the jump
    // behind panel 3.
    for (int number = 1; number <= symbols; ++number) moveOn(area, std::string(prefix), number, upper);
}

void DigHelpView::moveOn(Node& area, const std::string& prefix, int number, bool upper) {
    const float width = area.size().width;
    const float end = upper ? width : -width;
    Node& panel = panelOf(area, prefix, number);
    // A panel at the end jumps one width behind the last one, which keeps the belt closed: on an
    // upper belt of width w, panel 1 goes from w to -2w while panel 3 is at -w. The half unit of
    // tolerance takes up rounding.
    if (std::abs(panel.position().x - end) < 0.5f) {
        const Node& ahead = panelOf(area, prefix, behind(number));
        panel.setPosition({ahead.position().x + (upper ? -width : width), 0});
    }
    // Time follows distance, so the panels share one speed: from -2w to w with w = 300 takes 900 /
    // 90 = 10 seconds.
    const double seconds = std::abs(end - panel.position().x) / beltSpeed;
    panel.run(act::sequence(
        {act::moveTo(seconds, {end, 0}),
         act::call({this, [this, &area, prefix, number, upper] { moveOn(area, prefix, number, upper); }})}));
}

void DigHelpView::choose(int symbol, int panel) {
    Node& blocker = add();
    blocker.setName("Blocker");
    blocker.setSize(size());
    // Covers the whole view above the belts, so no second symbol can be chosen while the first is
    // revealed.
    blocker.setTouchable(true);
    blocker.setZOrder(1);
    blocker_ = blocker;
    reveal(symbol, panel);
}

void DigHelpView::reveal(int symbol, int panel) {
    Node& up = child("Panel_up");
    Node& down = child("Panel_down");
    const float width = up.size().width;
    // The chosen panel in the middle, and the other two on either side of it.
    const int left = panel == 1 ? 2 : panel == 2 ? 3 : 1;
    const int right = panel == 1 ? 3 : panel == 2 ? 1 : 2;
    // Puts the chosen mark in the middle of the area: with a width of 600, symbol 1 stands at 100
    // in its panel and the panel goes to 200, so the mark ends at 300.
    const float target = width / 3 * float(2 - symbol);
    // Upper panels run 3, 2, 1 from the left and lower ones 1, 2, 3, so the neighbours swap sides
    // between the belts.
    for (const auto& [area, prefix, before, after] :
         {std::tuple{&up, "move_up_", left, right}, std::tuple{&down, "move_down_", right, left}}) {
        Node& chosen = panelOf(*area, prefix, panel);
        // The moves stop before the position is read; a running one would carry its panel on
        // towards the end of the belt.
        for (int number = 1; number <= symbols; ++number) panelOf(*area, prefix, number).stopAllActions();
        const float at = chosen.position().x;
        panelOf(*area, prefix, before).setPosition({at - width, 0});
        panelOf(*area, prefix, after).setPosition({at + width, 0});
        const double seconds = std::abs(target - at) / revealSpeed;
        for (int number = 1; number <= symbols; ++number)
            panelOf(*area, prefix, number).run(act::moveBy(seconds, {target - at, 0}));
        if (area != &up) continue;
        // The reply has fixed the result already; the roll decides only whether a draw is shown
        // first.
        const int shown = answer(symbol, reply_.state == 1, rng().between(1, 100));
        Node& mark = chosen.child(fmt::format("Symbol_{}", symbol));
        // Waits until the belt has slid into place, turns the mark, and swaps in the picture once
        // the turn is over. finish follows after endDelay.
        mark.run(act::sequence({act::delay(seconds), act::call({this, [&mark] { mark.setScale(1, -1); }}),
                                act::turn(flipSeconds, 0, 360),
                                act::call({this,
                                           [&mark, shown] {
                                               mark.setScale(1, 1);
                                               static_cast<Sprite&>(mark).setImage(symbolPicture(shown));
                                           }}),
                                act::delay(endDelay),
                                act::call({this, [this, symbol, shown] { finish(symbol, shown); }})}));
    }
}

void DigHelpView::finish(int chosen, int shown) {
    if (chosen == shown) {
        G_TipsOfstr(tr("DIG_DEC42"));
        // reply_ stays the same, so the next choice leads to the same result unless a new roll
        // draws again.
        return start();
    }
    // Copied out first, since reply_ belongs to the view that is about to close.
    const int state = reply_.state;
    closeSelfView();
    mgr().ViewMgr->showView(_viewname::DIG_HELPOVER).setData(state);
}

}  // namespace gb
