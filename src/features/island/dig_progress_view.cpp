/*
 * Shows a working island's progress, and holds the speed-up dialog and the rescue result as well.
 * `setData` copies the island into `data_`, and the drawing methods, the clock and the buttons
 * work from that copy. A later change in the cache therefore reaches this screen only through
 * another `setData`, or in part through `updateinfo` and `updateName`.
 */
#include "features/island/dig_progress_view.h"

#include <cmath>

#include "cache/dig.h"
#include "cache/fortune.h"
#include "conf/card.h"
#include "conf/dig/dig.h"
#include "conf/head_code.h"
#include "conf/item.h"
#include "conf/sys.h"
#include "features/common/item_cell.h"
#include "features/common/reward_pop_up.h"
#include "features/common/screen.h"
#include "features/island/dig_proxy.h"
#include "frame/effect_mgr.h"
#include "net/net_mgr.h"

namespace gb {
namespace {

constexpr int fireEffect = 404839, fireClip = 1;
constexpr int plusMark = 404808;
constexpr int dustEffect = 404841;
constexpr float cardDust = 1.5f;
constexpr int monsterClip = 1;
constexpr float monsterScale = 0.6f;
constexpr float headScale = 0.8f;
/// From this award state on the card stands still.
constexpr int cardAtRest = 3;
constexpr double legSeconds = 1.5;
constexpr std::array<Vec2, 4> cardPath{{{200, 30}, {250, -30}, {-200, 30}, {-250, -30}}};
// The card's path mirrored in x, so the two walk in opposite directions at the same pace. The
// steps of either path must add up to zero, or `wander` would carry its panel further off with
// every round.
constexpr std::array<Vec2, 4> monsterPath{{{-200, 30}, {-250, -30}, {200, 30}, {250, -30}}};
constexpr int verdictEffect = 404840;

int monsterEffect(int state) {
    switch (state) {
        case 11: return 404844;
        case 12: return 404842;
        case 13: return 404845;
        default: return 404843;
    }
}

/// The percent of `dig_help_add` at that place: 1 and 2 the rescuer's and the island's after a win, 3 and 4
/// after a loss.
int helpPercent(int place) {
    return conf().Sys->getValue("dig_help_add").at(place).whole();
}

/// Hundredths of a percent as the figures show them: 550 is "5.5%".
std::string hundredths(double amount) {
    // The `g` format drops zeros at the end, so 500 gives "5%" and not "5.00%".
    return fmt::format("{:.14g}%", amount / 100);
}

/// The legs are steps from where the last one ended; together they come back to the start.
Action wander(std::span<const Vec2> path) {
    std::vector<Action> legs;
    for (const Vec2 step : path) legs.push_back(act::moveBy(legSeconds, step));
    return act::forever(act::sequence(std::move(legs)));
}

/// Where a walk along the path starts so that it keeps to the middle of the field.
Vec2 walkStart(float middle, float y, std::span<const Vec2> path) {
    // The running sum of x finds how far the path reaches to either side. The card's goes 200,
    // 450, 250, 0, a range of 0 to 450, so with a middle of 300 it starts at 75 and turns at 525.
    // The monster's range is -450 to 0, and it starts at 525.
    float x = 0, least = 0, most = 0;
    for (const Vec2 step : path) {
        x += step.x;
        least = std::min(least, x);
        most = std::max(most, x);
    }
    return {middle - (least + most) / 2, y};
}

}  // namespace

void DigProgressView::init() {
    label("Text_1_1").setText(tr("DIG_DEC52"));
    label("Text_1_0_0_2").setText(tr("DIG_DEC53"));
    label("Text_1_0_0").setText(tr("DIG_DEC54"));
    label("Text_1_0_0_0").setText(tr("DIG_DEC55"));
    label("Text_1_0_0_2_0").setText(tr("DIG_DEC56"));
    button("Button_get").setTitle(tr("DIG_DEC20"));
    label("Text_1").setText(tr("DEC_ERR_21"));
    label("Text_1_2_0").setText("");

    Node& card = child("Panel_3");
    // The monster's panel is a mirrored copy of the card's, taken before `setData` fills or moves
    // the card. It has the same children, which `showMonster` relies on when it looks for `Actor`
    // and `Dust`.
    Owned<> copy = card.clone();
    copy->setName("Panel_monster");
    copy->setScale(-1, 1);
    child("Panel_field").adopt(std::move(copy));

    onTap("Button_get", [this] { collect(); });
    onTap("Button_help", [this] { help(); });
    onTap("Button_guard", [this] { askForGuard(); });
    everySecondOnClock([this] { countDown(); });
}

void showResource(ItemCell& cell, int mId, int64_t amount) {
    cell.setItem(mId, amount);
    if (amount <= 0) cell.setCaption(itemLabel(cell.itemName(), 0));
}

int DigProgressView::resource() const {
    return conf().Item->getArg1(data_.mId).value_or(ItemArgs{}).arg5;
}

int DigProgressView::baseYield() const {
    return conf().Item->getArg1(data_.mId).value_or(ItemArgs{}).arg1;
}

void DigProgressView::showYield(int64_t amount) {
    showResource(child<ItemCell>("Cell_reward"), resource(), amount);
}

void DigProgressView::setData(bool own, const IslandRecord& island, Id64 owner) {
    own_ = own;
    data_ = island;
    owner_ = owner;
    const bool attacked = island_state::isAttacked(island.state);

    child("Button_help").setVisible(true);
    child("Button_get").setVisible(own);
    // The fire is started only if `fire_` holds none, so repeated calls during an attack do not
    // stack effects.
    if (attacked && !fire_) fire_ = mgr().effect->playOn(child("Panel_field/Fire"), fireEffect, fireClip, -1);
    if (Node* fire = fire_.get(); fire && !attacked) fire->removeFromParent();
    if (attacked) showMonster();
    child("Button_help").setVisible(attacked);
    sprite("Button_help/Image_help").setImage(own ? "icon.DIG_JIUYUAN_ASK" : "icon.DIG_JIUYUAN");
    label("Button_help/Text_help_caption").setText(tr(own ? "DIG_ASK_BUTTON" : "DIG_HELP_BUTTON"));
    showGuard();
    if (island.loseCount > 0) label("Text_1_2_0").setText(tr("DIG_DEC75", island.loseCount));

    const bool waiting = island.awardState == 0;
    button("Button_get").setTitle(tr(waiting ? "DIG_DEC21" : "DIG_DEC20"));
    sprite("Image_title").setImage(waiting ? "font.DIG_XIA_JIE" : "font.DIG_LEIJI");
    label("Text_base").setNumber(baseYield());
    label("Text_card").setText(hundredths(island.cardAdd));
    label("Text_help").setText(hundredths(island.helpAdd));
    showYield(island.awardJb);

    showCard();
    showEvents();
    countDown();
}

// The owner sees the guard button with a plus while there is no guard; a visitor sees the guard
// parts only when there is one. `updateName` calls this again, and the `plusMark_` handle keeps
// the plus from being added twice.
void DigProgressView::showGuard() {
    Node& head = child("Button_guard/Image_head");
    const bool guarded = !data_.cheerName.empty();
    head.setVisible(guarded);
    if (guarded) {
        sprite("Button_guard/Image_head").setImage(G_GetHeadIcon(data_.roleIcon));
        head.setScale(headScale);
        sprite("Image_3").setImage(G_GetRoleFrameByPower(data_.score));
        label("Text_1").setText(data_.cheerName);
        if (Node* plus = plusMark_.get()) plus->removeFromParent();
    } else {
        label("Text_1").setText(tr("DEC_ERR_21"));
        if (!plusMark_) plusMark_ = mgr().effect->playOn(child("Button_guard"), plusMark);
    }
    const bool shown = guarded || own_;
    for (const char* part : {"Text_1", "Button_guard", "Image_3"}) child(part).setVisible(shown);
}

void DigProgressView::showCard() {
    Node& area = child("Panel_3");
    // The earlier walk has to stop first: `wander` never ends, and a second one would add its
    // steps to it.
    area.stopAllActions();
    const int model = conf().Card->getModel(data_.styleId).value_or(data_.styleId);
    area.child<Sprite>("Image_card").setImage(fmt::format("res/cards/{}.png", model));
    Node& dust = area.child("Dust");
    dust.removeAllChildren();
    // The field's width is read right after, so the layout is settled first.
    child("Panel_field").settle();
    const float middle = child("Panel_field").size().width / 2;
    if (data_.awardState >= cardAtRest) return area.setPosition({middle, area.position().y});
    area.setPosition(walkStart(middle, area.position().y, cardPath));
    mgr().effect->playOn(dust, dustEffect).setScale(cardDust);
    area.run(wander(cardPath));
}

void DigProgressView::showMonster() {
    Node& area = child("Panel_monster");
    area.stopAllActions();
    area.child("Image_card").setVisible(false);
    Node& actor = area.child("Actor");
    Node& dust = area.child("Dust");
    actor.removeAllChildren();
    dust.removeAllChildren();
    // The monsters are drawn large; at this size the widest keeps to the screen all along its walk.
    mgr().effect->playOn(actor, monsterEffect(data_.state), monsterClip).setScale(monsterScale);
    mgr().effect->playOn(dust, dustEffect);
    // Kept so that `updateinfo` can stop the walk and clear the figure when the rescue is over.
    monster_ = area;
    area.setPosition(walkStart(child("Panel_field").size().width / 2, area.position().y, monsterPath));
    area.run(wander(monsterPath));
}

void DigProgressView::showEvents() {
    auto& list = child<ListView>("List_events");
    list.clear();
    for (const std::string& entry : data_.genEvents) {
        const std::optional<std::string> line = conf().Dig->eventLine(entry);
        if (!line) continue;
        // The time is the text between the first two '#'. From "7#12:30#4" it is "12:30", and the
        // first five characters of the finished line are cut off, since the time has its own
        // label. An entry without '#' has an empty time and keeps its whole line. `std::min` keeps
        // `substr` from throwing on a line shorter than the time.
        const size_t timeStart = entry.find('#');
        const size_t timeEnd = entry.find('#', timeStart + 1);
        const std::string time =
            timeStart == std::string::npos ? "" : entry.substr(timeStart + 1, timeEnd - timeStart - 1);
        Node& row = list.appendRow();
        row.child<Label>("Text_time").setText(time);
        row.child<Label>("Text_message").setText(line->substr(std::min(time.size(), line->size())));
    }
    list.settle();
    list.scrollToPercent(100);
}

// A figure is shown and then lowered, so 3 is seen as 3, 2, 1 and then clears with its caption.
// `setData` calls this once itself, so the figures do not wait for the first tick.
void DigProgressView::countDown() {
    const auto step = [this](int32_t& seconds, std::string_view figure, std::string_view caption) {
        if (seconds != 0) {
            label(figure).setText(formatNumberToTimeString(seconds));
            seconds = std::max(seconds - 1, 0);
            return;
        }
        label(figure).setText("");
        label(caption).setText("");
    };
    step(data_.nextAwardTime, "Text_next", "Text_1_1");
    step(data_.totalLastTime, "Text_total", "Text_1_0_0_2_0");
}

// One button both speeds up and collects. The speed-up is asked for only with no award yet and
// time still to run; `countDown` lowers that time in `data_`, so once it reaches 0 the button
// collects even if `awardState` is still 0.
void DigProgressView::collect() {
    if (data_.awardState == 0 && data_.nextAwardTime > 0) return proxy().Dig->sendJiasuMsg(data_.daoId);
    proxy().Dig->sendGet(data_.daoId);
}

// For the owner the button goes as soon as the request is sent, so it cannot be tapped again until
// `setData` shows it. A visitor must pass `isRunKuang` first.
void DigProgressView::help() {
    if (own_) {
        proxy().Dig->send120011(data_.daoId);
        child("Button_help").setVisible(false);
        return;
    }
    if (!cache().Dig->isRunKuang()) return G_TipsOfstr(tr("DIG_DEC4"));
    proxy().Dig->sendHelp({.roleId = owner_, .daoId = data_.daoId});
}

void DigProgressView::askForGuard() {
    if (!data_.cheerName.empty() || !own_) return;
    proxy().Dig->sendfriend({.flag = IslandFriendsAsk::guardCandidates, .daoId = data_.daoId});
}

void DigProgressView::updateinfo(int state) {
    if (Node* monster = monster_.get()) {
        monster->stopAllActions();
        monster->child("Actor").removeAllChildren();
        monster->child("Dust").removeAllChildren();
    }
    if (Node* fire = fire_.get()) fire->removeFromParent();
    child("Button_help").setVisible(false);
    const int percent = helpPercent(state == 1 ? 2 : 4);
    // Percent and hundredths meet here: with `helpAdd` 550 and 5 percent the label shows 550 +
    // 500, or "10.5%". On a base of 250 the yield grows by 12.5, rounded to 13. Neither sum is
    // stored in `data_`, so a second call does not add up.
    label("Text_help").setText(hundredths(data_.helpAdd + percent * 100));
    const double base = double(baseYield());
    showYield(data_.awardJb + int64_t(std::floor(base * percent / 100 + 0.5)));
}

void DigProgressView::updateName(const IslandFriend& guard) {
    data_.cheerName = guard.roleName;
    data_.score = guard.score;
    data_.roleIcon = guard.roleIcon;
    showGuard();
}

void DigProgressView::getCallBack() {
    showClaimedRewards({RewardEntry(resource(), data_.awardJb)}, {.unlessOpen = true});
}

void Dig_JiaSuview::init() {
    button("Button_Using").setTitle(tr("DIG_DEC34"));
    button("Button_2_0_20").setTitle(tr("DIG_DEC35"));
    for (const char* text : {"Text_1", "Text_1_0"}) label(text).setText(tr("DIG_DEC36"));
    label("Text_1_0_0").setText(tr("DIG_DEC37"));
    onTap("Button_Using", [this] { onCloseSelfView(); });
    onTap("Button_2_0_20", [this] { confirm(); });
}

// Keeps the price for `confirm`, which needs its cost and island. If the cache has no record of
// the island, the resource is 0.
void Dig_JiaSuview::setData(const SpeedUpPriceReply& price) {
    price_ = price;
    const IslandRecord* island = cache().Dig->getOneMsg(price.daoId);
    const int resource = island ? conf().Item->getArg1(island->mId).value_or(ItemArgs{}).arg5 : 0;
    showResource(child<ItemCell>("Cell_reward"), resource, price.awardMoney);
    label("Text_1_0").setText(tr("DIG_DEC22"));
    label("Text_price").setText(tr("DIG_DEC23", price.speedMoney, price.speedCount));
}

void Dig_JiaSuview::confirm() {
    // With too few diamonds the dialog stays open and nothing is sent; exactly enough passes.
    if (cache().Fortune->getZs() < price_.speedMoney) return G_TipsForNoEnough(money_type::diamonds);
    proxy().Dig->sendJiasu(price_.daoId);
    onCloseSelfView();
}

void Dig_HelpOver::init() {
    onTap("Panel_1", [this] { onCloseSelfView(); });
}

void Dig_HelpOver::setData(int state) {
    const bool won = state == 1;
    label("Text_1").setText(fmt::format("+{}%", helpPercent(won ? 2 : 4)));
    label("Text_1_0").setText(fmt::format("+{}%", helpPercent(won ? 1 : 3)));
    Node& marks = child("Panel_1/Figures/Marks");
    marks.removeAllChildren();
    // Both arms hold two clips because the conditional needs the same array type on either side.
    for (const int clip : won ? std::array{1, 0} : std::array{3, 2})
        mgr().effect->playOn(marks, verdictEffect, clip);
}

}  // namespace gb
