/*
 * Shows a resource point in two views. DWorldMBView draws the point's figures and the price of
 * spying, then sends the spy request or opens the march view. DWorldMsgView shows collecting and
 * power in more detail and acts on the point directly: it abandons the player's own or marches on
 * another's. Both keep the point they were given in setData, and their buttons work from that
 * copy. The helpers above them turn raw speeds, amounts and currency types into what is shown.
 */
#include "features/big_world/point_view.h"

#include "cache/big_world.h"
#include "cache/fortune.h"
#include "conf/big_world/big_world.h"
#include "features/big_world/big_world_proxy.h"
#include "features/big_world/march_view.h"
#include "features/big_world/world_map_view.h"
#include "features/common/screen.h"

namespace gb {
namespace {

/// Speeds are shown per half hour.
constexpr int64_t shownSeconds = 1800;
// Equals the number of Cost_ nodes that showSpyCost looks up, so raising it needs another node in
// the layout.
constexpr int spyChoicesShown = 2;

int64_t perHalfHour(int64_t speed) {
    // Multiplies before dividing to keep precision, and the division drops the remainder: a speed
    // of 100 shows 18, and a speed of 5 shows 0.
    return speed * shownSeconds / 10000;
}

int64_t robbed(int64_t collected, int coefficient) {
    // The coefficient argument is the key of a setting that holds a percentage. Adding 99 rounds
    // up: at 30 percent, 101 collected gives 3129 / 100 = 31, while 100 gives exactly 30 and 0
    // stays 0.
    return (collected * conf().BigWorld->setting(coefficient).whole() + 99) / 100;
}

int64_t balanceOf(int moneyType) {
    const FortuneCache& money = *cache().Fortune;
    // The cases must match those of spyIcon, or a price would show one currency's icon beside
    // another's balance. An unlisted type falls to the same default in both.
    switch (moneyType) {
        case world_money::gold: return money.getJb();
        case world_money::diamonds: return money.getZs();
        case world_money::badges: return money.getHz();
        default: return money.getLd();
    }
}

std::string_view spyIcon(int moneyType) {
    switch (moneyType) {
        case world_money::gold: return "image.GOLD";
        case world_money::diamonds: return "image.ZS";
        case world_money::badges: return "image.BADGE";
        default: return "image.LD";
    }
}

/// The currency that a point yields, read from its name.
std::string currencyWord(std::string_view pointName) {
    for (const char* key : {"MONEY_JB", "MONEY_ZS"}) {
        // Compares translated words, so it works only while a point's name contains the currency's
        // word in the current language. The first match wins, and a name with neither word falls
        // through to the last currency.
        if (pointName.find(tr(key)) != std::string_view::npos) return tr(key);
    }
    return tr("MONEY_HZ");
}

}  // namespace

void DWorldMBView::init() {
    map_ = mgr().ViewMgr->get(_viewname::DWORLD_MAIN);
    showSpyCost();
    onTap("Button_spy", [this] {
        proxy().BigWorld->send_128006({.x = reply_.result.x, .y = reply_.result.y});
        closeSelfView();
    });
    onTap("Button_go", [this] { go(); });
}

void DWorldMBView::showSpyCost() {
    const ConfValue& cost = conf().BigWorld->setting(world_setting::spyCost);
    // A setting that is not a list means no choices, which hides both cost nodes. Entries beyond
    // the second are not shown.
    const int choices = cost.isList() ? std::min(cost.size(), spyChoicesShown) : 0;
    for (int choice = 1; choice <= spyChoicesShown; ++choice) {
        Node& shown = child(fmt::format("Cost_{}", choice));
        shown.setVisible(choice <= choices);
        if (choice > choices) continue;
        // Each entry is a pair of currency type and amount, counted from 1.
        const int type = cost.at(choice).at(1).whole();
        const int amount = cost.at(choice).at(2).whole();
        const int64_t balance = balanceOf(type);
        shown.child<Sprite>("Image_money").setImage(spyIcon(type));
        shown.child<Label>("Text_amount").setText(fmt::format("{}/", amount));
        Label& held = shown.child<Label>("Text_balance");
        held.setText(G_transFormMoney(balance));
        // The balance changes colour only when it is below the price; an exact match counts as
        // enough.
        held.setTextColor(balance < amount ? COLOR[6] : COLOR[1]);
    }
    label("Text_or").setText(fmt::format(" {}", tr("HORN_TEXT2")));
    // The joining word makes sense only between two prices, so it is hidden for one or none.
    child("Text_or").setVisible(choices > 1);
}

void DWorldMBView::setData(const CellInfoReply& reply) {
    reply_ = reply;
    const WorldPoint& point = reply.result;
    const bigworldmapConf& tables = *conf().BigWorld;
    const int64_t id = resourceId(point.modelId, point.resLev);
    sprite("Image_point").setImage(tables.getSrc(point.modelId));
    label("Text_name").setText(tables.getName(id));
    label("Text_position").setText(fmt::format("{},{}", point.x, point.y));
    // An empty robName means that nobody holds the point, and a fixed text stands in for the name.
    label("Text_occupier").setText(point.robName.empty() ? tr("RES_BIG_33") : point.robName);
    label("Text_left").setNumber(point.leftNum);
    label("Text_sjy_left").setNumber(tables.dataSourceLeft(point.leftNum, id));
    label("Text_speed").setText(fmt::format("{}({})", perHalfHour(point.collectSpeed), tr("RES_BIG_80")));
    label("Text_sjy_speed").setText(fmt::format("{}({})", perHalfHour(point.sjySpeed), tr("RES_BIG_80")));
    label("Text_rob").setNumber(robbed(point.collectedNum, world_setting::robCoef));
    label("Text_sjy_rob").setNumber(robbed(point.collectSjy, world_setting::robSjyCoef));
}

void DWorldMBView::go() {
    const Cell cell{reply_.result.x, reply_.result.y};
    // When the map already answers for this cell, the tap ends here and this view stays open.
    // Without a map the march view is still shown, but its setData closes it again.
    if (map_ && map_->getFly(cell)) return;
    mgr().ViewMgr->showView(_viewname::DWORLD_SELF_TOWAR).setData(reply_.result);
    closeSelfView();
}

void DWorldMsgView::init() {
    onTap("Button_act", [this] { act(); });
}

void DWorldMsgView::setData(int me, const WorldPoint& point) {
    me_ = me;
    point_ = point;
    const bigworldmapConf& tables = *conf().BigWorld;
    const int64_t id = resourceId(point.modelId, point.resLev);
    const std::string name(tables.getName(id));
    sprite("Image_point").setImage(tables.getSrc(point.modelId));
    label("Text_name").setText(name);
    label("Text_left").setNumber(point.leftNum);
    label("Text_sjy_left").setNumber(tables.dataSourceLeft(point.leftNum, id));
    label("Text_position").setText(fmt::format("{},{}", point.x, point.y));

    // The sled's bonus to collecting, when it has one.
    const VehicleRow* sled = tables.getPlan(cache().BigWorld->getSledId());
    // Both speed labels are built alike, and the sled's percentage is shown beside the speed, not
    // multiplied into it.
    for (const auto& [path, speed] :
         {std::pair{"Text_speed", point.collectSpeed}, {"Text_sjy_speed", point.sjySpeed}}) {
        std::vector<TextRun> runs{{fmt::format("{}/{}", perHalfHour(speed), tr("RES_BIG_80"))}};
        if (sled && sled->collect_percent) {
            runs.push_back({fmt::format("({}{}", sled->name, tr("RES_BIG_137")), colors::white});
            runs.push_back({fmt::format("{}%", *sled->collect_percent), COLOR[2]});
            runs.push_back({")", colors::white});
        }
        label(path).setRuns(std::move(runs));
    }
    label("Text_collected")
        .setText(fmt::format("{}{} {}{}", point.collectedNum, currencyWord(name), point.collectSjy,
                             tr("MONEY_SJY")));

    const bool held = !point.robName.empty();
    label("Text_occupier").setText(held ? point.robName : tr("RES_BIG_33"));
    // A held point shows its holder's power, and a free one the configured power for its model and
    // level. The suffix below is added only for a holder with a positive weekCoef.
    std::string power = std::to_string(held ? int64_t(point.power) : int64_t(tables.getPower(id)));
    if (held && point.weekCoef > 0) power += tr("RES_BIG_107", point.weekCoef);
    label("Text_power").setText(power);
    label("Text_guild").setText(point.robGuild.empty() ? tr("GUILD_DEC58") : point.robGuild);

    const bool mate = point.sameGuild == 1;
    Button& action = button("Button_act");
    action.setTitle(tr(me == 1 ? "RES_BIG_81" : "RES_BIG_38"));
    // The button abandons the player's own point, so it stays enabled there whatever sameGuild
    // says. On another's point, a holder from the same guild disables it.
    action.setEnabled(me == 1 || !mate);
    action.setBright(me == 1 || !mate);
    child("Text_mate").setVisible(mate);
}

void DWorldMsgView::act() {
    // The question is answered later, and setData may have replaced point_ by then. The copy makes
    // sure that the point abandoned is the one the player was asked about.
    const WorldPoint point = point_;
    if (me_ == 1) {
        return ask(tr("RES_BIG_82"), bind([this, point] {
                       proxy().BigWorld->send_128005(
                           {.gridX = point.x, .gridY = point.y, .opType = abandonCollection});
                       closeSelfView();
                   }));
    }
    proxy().BigWorld->send_128004(
        {.gridX = point.x, .gridY = point.y, .opType = marchOut, .eventId = newMarchId});
    closeSelfView();
}

}  // namespace gb
