/*
 * Shows a field boss with its health, the list of bosses on the map, and the rewards with the
 * damage ranking. The boss view draws from the record in the world cache and polls for a newer
 * one; the proxy stores the reply and calls setData again. The ranks view builds its rows from the
 * table in init and has names filled in later, matching them by row name.
 */
#include "features/big_world/boss_views.h"

#include <cmath>

#include "cache/big_world.h"
#include "conf/big_world/big_world.h"
#include "conf/item_record.h"
#include "features/big_world/big_world_proxy.h"
#include "features/big_world/march_view.h"
#include "features/big_world/world_map_view.h"
#include "features/common/guize_view.h"
#include "features/common/screen.h"

namespace gb {
namespace {

constexpr int pollSeconds = 5;
/// At this share or below the bar turns red.
constexpr int lowHealth = 10;
constexpr int bossRules = 26;
constexpr int badgeItemId = 221051003;

const char* const folder = "res/views/ui_res/bg/";

std::string treasureWord(const FieldBossRow& row) {
    // Only the first icon counts. An empty list gives kind 0, and a kind that is neither gold nor
    // diamonds gets the third word.
    const int kind = row.icon.empty() ? 0 : row.icon.front();
    return tr(kind == world_money::gold       ? "MONEY_JB"
              : kind == world_money::diamonds ? "MONEY_ZS"
                                              : "MONEY_HZ");
}

std::string rewardIcon(int item) {
    switch (item) {
        case goldItemId: return "image.GOLD";
        case diamondItemId: return "image.ZS";
        case badgeItemId: return "image.BADGE";
        default: return "image.DSJ_BOSS";
    }
}

DWorldMainView* mapScreen() {
    return mgr().ViewMgr->get(_viewname::DWORLD_MAIN);
}

}  // namespace

double healthPercent(int64_t current, int64_t maximum) {
    if (maximum <= 0) return 0;
    // Scaling by 1000 before rounding keeps one decimal: 1 of 3 gives 333.3, then 333, then 33.3.
    // A current value above the maximum is not capped.
    return std::round(double(current) / double(maximum) * 1000) / 10;
}

std::string damageShare(int64_t hurt, int64_t maximum) {
    const double share = maximum > 0 ? double(hurt) / double(maximum) * 100 : 0;
    if (share < 1) return "<1";
    // Rounds down, unlike the health: 379 of 1000 gives "37". The cap turns 1500 of 1000 into
    // "100".
    return std::to_string(std::min<int64_t>(int64_t(std::floor(share)), 100));
}

// The boss.

void DWorldBossView::init() {
    onTap("Button_rules", [] { showRules(bossRules); });
    onTap("Button_reward", [] {
        // The view must be open before the reply arrives, as the proxy fills it only if it finds
        // it.
        mgr().ViewMgr->showView(_viewname::DWORLDREWARD);
        proxy().BigWorld->send_128018({.gridId = cache().BigWorld->getBossValue().gridId});
    });
    onTap("Button_attack", [this] { attack(); });
    everySecondOnClock([this] { tick(); });
}

void DWorldBossView::setData() {
    // Each refresh restarts the count, so the next poll comes five ticks after the last reply was
    // shown.
    seconds_ = 0;
    shown_ = true;
    BigWorldcache& world = *cache().BigWorld;
    // A copy, so that the correction below can be made and then stored.
    FieldBossReply boss = world.getBossValue();
    const bool killed = boss.die == 1 || boss.curHp <= 0;
    // The death flag may come with health left, or the health may be below zero. Both are stored
    // as 0, so that later readers of the cache see a dead boss.
    if (killed && boss.curHp != 0) {
        boss.curHp = 0;
        world.setBossValue(boss);
    }
    const FieldBossRow* row = conf().BigWorld->bossOrFallback(world.getBossId());
    label("Text_name").setText(row ? row->name : "");
    Sprite& image = sprite("Image_boss");
    if (row) image.setImage(std::string(folder) + row->src + ".png");
    image.setGrey(killed);
    child("Image_killed").setVisible(killed);

    const double share = healthPercent(killed ? 0 : boss.curHp, boss.maxHp);
    // The choice rests on the whole percent: 10.4 rounds to 10 and shows the low bar, 10.5 rounds
    // to 11 and does not. A killed boss has share 0 and so gets the low bar.
    const bool low = int(std::floor(share + 0.5)) <= lowHealth;
    child("Bar_hp").setVisible(!low);
    child("Bar_low").setVisible(low);
    // Only the visible bar is updated; the hidden one keeps its old value until a refresh switches
    // to it and sets it.
    child<ProgressBar>(low ? "Bar_low" : "Bar_hp").setPercent(float(share));
    label(low ? "Bar_low/Text_hp" : "Bar_hp/Text_hp").setText(fmt::format("{:.1f}%", share));
}

void DWorldBossView::tick() {
    // Until setData has run there is no boss to ask for, and the count stands still. If a reply
    // fails to come, the count goes on and the next request leaves at 10.
    if (!shown_ || ++seconds_ % pollSeconds != 0) return;
    proxy().BigWorld->send_128017({.gridId = cache().BigWorld->getBossValue().gridId});
}

void DWorldBossView::attack() {
    const FieldBossReply& boss = cache().BigWorld->getBossValue();
    // When the open map's getFly is true, the boss's cell goes to the map; otherwise, also without
    // a map, the march dialog opens.
    if (DWorldMainView* map = mapScreen(); map && map->getFly()) {
        map->getFlyGrid(boss.gridId);
        return;
    }
    mgr().ViewMgr->showView(_viewname::DWORLD_SELF_TOWAR).setData2(boss);
}

// The list of bosses.

void DWorldBossTasks::init() {
    // The list as it is now; it does not follow later polls.
    bosses_ = cache().BigWorld->getBossList();
    // Rows are drawn by index from the member copy, which therefore has to keep its size and order
    // while the table is shown.
    child<TableView>("List").show(
        bosses_.size(), {this, [this](Node& line, size_t index) { showRow(line, bosses_[index]); }});
}

void DWorldBossTasks::showRow(Node& line, const WorldBossEntry& entry) {
    // The boss's table row depends on both model and level. If none is found, the name stays empty
    // and the picture is left as the layout has it.
    const FieldBossRow* row = conf().BigWorld->bossOrFallback(bossId(entry.bossModel, entry.resLev));
    Sprite& image = line.child<Sprite>("Image_boss");
    if (row) image.setImage(std::string(folder) + row->src + ".png");
    image.setGrey(entry.die == 1);
    line.child("Image_killed").setVisible(entry.die == 1);
    line.child<Label>("Text_name").setText(row ? row->name : "");
    line.child<Label>("Text_treasure")
        .setText(
            fmt::format("{}{}({},{})", tr("RES_BIG_125"), row ? treasureWord(*row) : "", entry.x, entry.y));
    // The entry is captured by value, so the button does not depend on the row's reference later.
    line.child("Button_view").onTap({this, [this, entry] {
                                         if (DWorldMainView* map = mapScreen())
                                             map->gotoTask(entry.gridId, Cell{entry.x, entry.y});
                                         closeSelfView();
                                     }});
}

// The damage ranks.

void DWorldReward::init() {
    const FieldBossRow* row = conf().BigWorld->bossOrFallback(cache().BigWorld->getBossId());
    label("Text_my_hurt").setText(tr("RES_BIG_111"));
    label("Text_my_rank").setText(tr("RES_BIG_112"));
    if (!row) return;
    // The row names set here and below are the keys by which setData finds the lines to fill in.
    Node& kill = addRow(tr("RES_BIG_118"), row->atk_awards, true);
    kill.setName("Row_kill");
    // Ranks count from 1 and the rewards from 0, so Rank_1 shows rank_awards[0].
    for (size_t rank = 1; rank <= row->rank_awards.size(); ++rank)
        addRow(trAt("RES_BIG_115", int(rank)), row->rank_awards[rank - 1], true)
            .setName(fmt::format("Rank_{}", rank));
    addRow(tr("RES_BIG_122"), row->join_awards, false).setName("Row_join");
}

Node& DWorldReward::addRow(std::string_view heading, const std::vector<Reward>& rewards, bool named) {
    Node& line = child<ListView>("List").appendRow();
    line.child<Label>("Text_heading").setText(heading);
    Node& icons = line.child("Rewards");
    for (const Reward& reward : rewards) {
        Node& pair = icons.adopt(layout().make("Reward"));
        pair.child<Sprite>("Image_reward").setImage(rewardIcon(reward.id));
        pair.child<Label>("Text_amount").setText(G_transFormMoney(reward.amount));
    }
    // A named row starts with a placeholder until the ranking brings a player; the row for taking
    // part has no such text and hides the label.
    line.child<Label>("Text_who").setText(named ? tr("RES_BIG_117") : "");
    line.child("Text_who").setVisible(named);
    return line;
}

void DWorldReward::setData(const BossRanksReply& reply) {
    const int64_t maximum = cache().BigWorld->getMaxHp();
    for (size_t rank = 1; rank <= reply.rankList.size(); ++rank) {
        Node* line = child("List").find(fmt::format("Rank_{}", rank));
        // The rank rows are numbered without gaps, so the first one missing ends the loop: with 5
        // rows and 10 ranks, 5 are filled.
        if (!line) break;
        const BossDamage& damage = reply.rankList[rank - 1];
        Label& who = line->child<Label>("Text_who");
        who.setText(fmt::format("{} {}{}({}%) {}", damage.roleName, tr("RES_BIG_119"),
                                G_transFormMoney(damage.hurt), damageShare(damage.hurt, maximum),
                                damage.guidName));
        who.setTextColor(COLOR[2]);
    }
    const double share = maximum > 0 ? double(reply.myHurt) / double(maximum) * 100 : 0;
    label("Text_my_hurt")
        .setText(fmt::format("{}{}{}", tr("RES_BIG_111"), reply.myHurt, share < 1 ? "(<1%)" : ""));
    label("Text_my_rank")
        .setText(fmt::format("{}{}", tr("RES_BIG_112"),
                             reply.myRank > 0 ? std::to_string(reply.myRank) : tr("GUILD_DEC49")));
    // Without a killer's name the row keeps its placeholder and colour.
    if (!reply.atkName.empty()) {
        Label& killer = child("Row_kill").child<Label>("Text_who");
        killer.setText(fmt::format("{} {}", reply.atkName, reply.atkGuild));
        killer.setTextColor(COLOR[2]);
    }
}

}  // namespace gb
