/*
 * Supplies the controls and calculations that the dungeon's chapter map and stage screen have in
 * common. A page binds the shared buttons and the clock through `initShared`, then fills its
 * header through `showHp` and `updateFBCount`, which fetch the cached record on each call instead
 * of keeping a pointer. Without a record the bar stays as it is and the count shows 0. A purchase
 * goes from the add button through `offerFights`, where the page's own `isReview` has its say, to
 * `buyFight`, which the stage screen also calls directly.
 */
#include "features/guild/guild_dungeon_page.h"

#include "cache/guild.h"
#include "cache/player.h"
#include "conf/buy_price.h"
#include "conf/guild/guild.h"
#include "engine/base/clock.h"
#include "features/common/athletics_alert.h"
#include "features/common/guize_view.h"
#include "features/common/screen.h"
#include "features/guild/guild_proxy.h"
#include "features/guild/guild_reward_view.h"
#include "features/guild/guild_two_rank.h"
#include "features/guild/guild_view.h"
#include "features/guild/guild_zhanji_view.h"
#include "features/navigation/navigation.h"
#include "message/guild.h"

namespace gb {
namespace {

constexpr int rulesId = 8;
/// From this VIP level on there is no higher level to offer more purchases.
constexpr int topVip = 17;
constexpr int dayLength = 24 * 3600;
constexpr int rankingTab = 2;

}  // namespace

namespace guild_dungeon {

GuildDungeonRecord* record() {
    return cache().Guild->editGuildFbInfo();
}

int currentChapter(const GuildDungeonRecord& record) {
    return guild_fb::chapterOfStage(record.fbId) % guild_fb::chapterBase;
}

int fullHp(const GuildDungeonRecord& record) {
    return record.maxHp > 0 ? record.maxHp : 100;
}

// Multiplies in 64 bits, so that large hit points cannot overflow: 370 of 1000 gives 37%, 999 of
// 1000 gives 99%.
std::string hpText(const GuildDungeonRecord& record) {
    return fmt::format("{}%", int64_t{record.currHp} * 100 / fullHp(record));
}

Node& holdAt(Node& area, Owned<> piece, Vec2 place) {
    Node& holder = area.add<Node>();
    // The size has to be read before the piece is moved into the holder below.
    holder.setSize(piece->size());
    holder.setAnchor({0.5f, 0.5f});
    holder.setPosition(place);
    holder.adopt(std::move(piece));
    return holder;
}

void showRowOnBottomEdge(TableView& list, size_t index) {
    list.settle();
    const float rowHeight = list.count() < 2 ? 0 : list.offsetOf(1) - list.offsetOf(0);
    // Takes every row to be as high as the first. In a list 500 high with rows of 120, ceil(4.17)
    // = 5 keeps indexes 0 to 4 at the top, while index 5 gets the offset 600 + 120 - 500 = 220.
    if (rowHeight <= 0 || index < size_t(std::ceil(list.size().height / rowHeight))) return list.setOffset(0);
    list.setOffset(list.offsetOf(index) + rowHeight - list.size().height);
}

int64_t secondsToReset(int64_t serverTime) {
    const Date now = wallClock().toDate(serverTime);
    // Counts the running second in, so the result goes from 86400 at 00:00:00 down to 1 at
    // 23:59:59.
    return (23 - now.hour) * 3600 + (59 - now.minute) * 60 + 60 - now.second;
}

void buyFight(bool reviewMode, std::string_view noneLeftText) {
    const GuildDungeonRecord* fights = record();
    if (!fights) return;
    if (fights->canBuyCount > 0) {
        // Purchase n of the day; a day's allowance below what is left counts as that.
        const int most = std::max(fights->maxBuyCount, fights->canBuyCount);
        // With 5 purchases a day and 3 left, 5 - 3 + 1 makes this the third, and the price is
        // looked up for that one.
        const int ordinal = int(std::min<int64_t>(int64_t{most} - fights->canBuyCount + 1, INT32_MAX));
        mgr()
            .ViewMgr->showView(_viewname::ATHLETICS_ALERT)
            .setGuildFBData({.max = most,
                             .cur = fights->canBuyCount,
                             .yb = conf().buyprice->getGuildFBPrice(ordinal),
                             .buy = [] { proxy().guild->sendBuyFight(); }});
        return;
    }
    // No purchase is left from here on. Only a player below the top VIP level and outside review
    // mode is pointed to a higher level; the others get a plain tip.
    if (cache().Player->getVip() >= topVip) return G_TipsOfstr(tr(noneLeftText));
    if (reviewMode) return G_TipsOfstr(tr("TIPS_BUYOVER"));
    recommendVip(tr("TIPS_BUYOVER"), true);
}

}  // namespace guild_dungeon

void GuildDungeonPage::initShared() {
    onTap("Button_rules", [] { showRules(rulesId); });
    onTap("Button_reward", [] { mgr().ViewMgr->showView(_viewname::GUILD_FB_REWARD); });
    onTap("Button_rank", [] {
        // A ranking that is already open keeps the tab it is on.
        if (mgr().ViewMgr->get(_viewname::GUILD_TWO_RABK)) return;
        mgr().ViewMgr->showView(_viewname::GUILD_TWO_RABK).pageviewChange(rankingTab);
    });
    onTap("Button_log", [] { mgr().ViewMgr->showView(_viewname::GUILD_ZHANJI); });
    onTap("Button_add", [this] { offerFights(); });
    label("Text_reset").setText("");
    everyOnClock(1, [this] { countDown(); });
    setRedPoint();
}

void GuildDungeonPage::countDown() {
    const int64_t left = guild_dungeon::secondsToReset(cache().Player->getSeverTime());
    label("Text_reset")
        .setText(tr("RES_RES_50") + formatNumberToTimeString(std::min<int64_t>(left, dayLength)));
}

void GuildDungeonPage::showHp(ProgressBar& bar, Label& text) const {
    const GuildDungeonRecord* fights = guild_dungeon::record();
    if (!fights) return;
    bar.setPercent(std::clamp(fights->currHp, 0, 100));
    text.setText(guild_dungeon::hpText(*fights));
}

void GuildDungeonPage::updateFBCount() {
    const GuildDungeonRecord* fights = guild_dungeon::record();
    label("Text_fights").setText(tr("GUILD_DEC_10") + std::to_string(fights ? fights->fbCount : 0));
}

void GuildDungeonPage::setRedPoint() {
    child("Button_reward/RedDot").setVisible(cache().Player->getGongHTongGJLNumber() > 0);
}

void GuildDungeonPage::offerFights() const {
    guild_dungeon::buyFight(isReview(), "GUILD_DEC_11");
}

void GuildDungeonPage::onCloseSelfView() {
    G_MainGuild();
}

}  // namespace gb
