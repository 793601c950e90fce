/*
 * Shows the daily dungeons as tiles and pages that share one index into rows_, and the levels of
 * one dungeon in a second view. setData rebuilds everything from the cached server state and
 * schedules a turn to the first open dungeon; the turning of the page then leads to select, which
 * marks the tile and draws the tries. A challenge opens the level list while tries remain, or else
 * offers to buy one. A one-second tick carries the server's time forward and asks for fresh state
 * when the day changes.
 */
#include "features/dungeon/day_fuben_view.h"

#include "cache/day_fuben.h"
#include "cache/player.h"
#include "conf/buy_price.h"
#include "conf/dungeon/day_fuben.h"
#include "conf/shop/recharge.h"
#include "engine/base/clock.h"
#include "features/battle/battle_gateway.h"
#include "features/common/athletics_alert.h"
#include "features/common/guize_view.h"
#include "features/common/hub.h"
#include "features/common/item_cell.h"
#include "features/common/screen.h"
#include "features/common/taunts.h"
#include "features/dungeon/day_fuben_proxy.h"
#include "features/navigation/navigation.h"

namespace gb {
namespace {

std::string openDays(const DungeonRow& row) {
    std::string days;
    for (const int day : row.open_time) days += (days.empty() ? "" : "、") + trAt("DEC_NEW_28", day);
    return days;
}

// With a limit of 2, 1 bought try and 3 plays, 0 are left. The limit is widened first, so the sum
// is made in 64 bits.
int64_t triesLeft(const DungeonRow& row, const OpenDungeon& open) {
    return int64_t{row.comm_limit} + open.vipBuyCount - open.playCount;
}

// The top limit is tested before the player's own VIP limit, so someone who has reached the top is
// not advised to raise their VIP level.
void offerTry(const DungeonRow& row, int bought) {
    if (globals().g_ios_state == 0) return;
    if (bought >= conf().Recharge->getTopLimit(row.viptq_id)) return tell(tr("DEC_NEW_31"));
    const int limit = conf().Recharge->getVipLimit(cache().Player->getVip(), row.viptq_id);
    if (bought >= limit) return recommendVip(tr("DEC_NEW_32"));
    // Prices go by the number of the coming purchase: with 2 bought, the third is looked up.
    const int price = conf().buyprice->getPriceDayFuben(bought + 1).value_or(0);
    // The id is copied into the callback, which runs after this function has returned.
    mgr()
        .ViewMgr->showTipsView(_viewname::ATHLETICS_ALERT)
        .setDayFBData({limit, bought, price, [id = row.id] { proxy().DayFuben->send121002(id); }});
}

}  // namespace

void DayFubenView::init() {
    lightHubTab();
    rows_ = conf().DayFuben->getListAll();
    constexpr int rules = 15;
    onTap("Button_rules", [] { showRules(rules); });
    onTap("Button_challenge", [this] { challenge(); });
    child<PageView>("Pages").onPageTurn({this, [this](size_t page) { select(page); }});
    everySecondOnClock([this] { tick(); });
}

// The selection is reset along with the tiles, because select ignores a page that is already
// selected and would leave the new tiles unmarked.
void DayFubenView::setData() {
    const DungeonStateReply& state = cache().DayFuben->getData();
    serverTime_ = state.time;
    askedForNewDay_ = false;
    selected_.reset();
    child("Tiles").removeAllChildren();
    child<PageView>("Pages").clear();
    for (size_t page = 0; page < rows_.size(); ++page) addDungeon(page);
    for (const OpenDungeon& open : state.openFuben) {
        const auto row = std::ranges::find(rows_, open.fbType, &DungeonRow::id);
        // The cached list decides which open dungeon comes first. Row index 2 is passed on as page
        // 3, since warCallBack counts from 1.
        if (row != rows_.end()) return warCallBack(int(row - rows_.begin()) + 1);
    }
}

void DayFubenView::addDungeon(size_t page) {
    const DungeonRow& row = *rows_[page];
    const bool open = cache().DayFuben->findOpen(row.id);
    Node& tile = child("Tiles").adopt(layout().make("Tile"));
    tile.setTag(row.id);
    tile.child<Sprite>("Image_icon")
        .setImage(fmt::format("res/views/ui_res/icon/{}.png", open ? row.icon1 : row.icon));
    tile.child<Label>("Text_name").setText(row.name);
    // The lock is for a closed dungeon without opening days; a closed one that has them lists the
    // days instead.
    tile.child("Image_lock").setVisible(!open && row.open_time.empty());
    if (!open && !row.open_time.empty())
        tile.child<Label>("Text_days").setText(tr("DEC_NEW_27", openDays(row)));
    tile.onTap(bind([this, page] { child<PageView>("Pages").scrollToPage(page); }));
    tile.setTouchable(open);

    Node& lair = child<PageView>("Pages").appendRow();
    lair.child<Sprite>("Image_lair").setImage(fmt::format("res/views/ui_res/bg/lair_{}.png", row.id));
    lair.child<Sprite>("Image_boss").setImage(fmt::format("res/cards/{}.png", row.boss_id));
}

// A later call replaces a turn still waiting. After a battle the turn to the kept page thus
// overrides the one setData has just scheduled.
void DayFubenView::warCallBack(int page) {
    turn_.cancel();
    turn_ = after(0.2, [this, page] { child<PageView>("Pages").scrollToPage(page - 1); });
}

void DayFubenView::select(size_t page) {
    if (selected_ == page || page >= rows_.size()) return;
    const auto mark = [this](size_t index, bool selected) {
        Node& tile = *child("Tiles").children()[index];
        tile.child("Mark").setVisible(selected);
        tile.setTouchable(!selected);
    };
    if (selected_) mark(*selected_, false);
    mark(page, true);
    // This must be set before updateUi, which reads it. The page is kept counted from 1, the form
    // warCallBack takes.
    selected_ = page;
    cache().DayFuben->keepPage(int(page) + 1);
    constexpr double pause = 3;
    playTaunts(child("Taunt"), rows_[page]->speak, rows_[page]->speak, pause);
    updateUi();
}

void DayFubenView::updateUi() {
    if (!selected_) return;
    const DungeonRow& row = *rows_[*selected_];
    const OpenDungeon* open = cache().DayFuben->findOpen(row.id);
    child("Panel_tries").setVisible(open);
    label("Text_closed").setText(open ? "" : tr("DEC_NEW_36", openDays(row)));
    if (open) label("Text_tries").setText(fmt::format("{}:{}", tr("DEC_NEW_25"), triesLeft(row, *open)));
}

void DayFubenView::challenge() {
    const OpenDungeon* open = selected_ ? cache().DayFuben->findOpen(rows_[*selected_]->id) : nullptr;
    if (!open) return;
    const DungeonRow& row = *rows_[*selected_];
    if (triesLeft(row, *open) <= 0) return offerTry(row, open->vipBuyCount);
    mgr().ViewMgr->showView(_viewname::FUBEN_DAY_REWARD).setData(*open, row);
}

// The step from 23:59:59 to 00:00:00 changes the day and sends one request. The flag is raised
// only at such a change, and it blocks further requests until setData clears it.
void DayFubenView::tick() {
    const int day = wallClock().toDate(serverTime_).day;
    if (wallClock().toDate(++serverTime_).day == day || std::exchange(askedForNewDay_, true)) return;
    proxy().DayFuben->send121001();
}

void DayFubenView::onCloseSelfView() {
    G_mainView();
    returnToHub();
}

void DayFubenChooseView::setData(const OpenDungeon& open, const DungeonRow& row) {
    label("Text_title").setText(row.name);
    auto& list = child<ListView>("List");
    list.clear();
    // Levels count from 1 and the difficulty array from 0. If open.difficulty is 3, levels 1 to 3
    // get the fight button and the later ones the locked panel.
    for (int level = 1; level <= std::ssize(row.difficulty); ++level) {
        const int sId = row.difficulty[level - 1];
        const int64_t* condition = entryAt(row.condition, level);
        Node& item = list.appendRow();
        item.setTag(sId);
        item.child<Sprite>("Image_level").setImage(assetAt("font.DAYFUBEN", level));
        item.child<RewardRow>("Rewards").setRewards(
            columnOrEmpty(conf().DayFuben->getRewad(sId), &DungeonStageRow::awards));
        item.child("Button_fight").setVisible(level <= open.difficulty);
        item.child("Button_fight").onTap(bind([sId] { proxy().battle->onSFight(DungeonFightRequest{sId}); }));
        item.child("Panel_locked").setVisible(level > open.difficulty);
        item.child<Label>("Text_requires").setText(tr("DEC_NEW_29") + ":");
        item.child<Label>("Text_condition").setNumber(condition ? *condition : 0);
    }
}

}  // namespace gb
