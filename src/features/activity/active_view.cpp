/*
 * Fills the main hub's list, puts badges on its entries and opens the screen of the chosen one.
 * setSwitch clears the list and lets the base class pick rows through chooseRows and build entries
 * through addEntry, then sets the badges. A tap comes back from the base as showSelection followed
 * by openScreen. Badges are derived from the player cache alone, so the signal connected in init
 * is enough to bring them up to date without rebuilding the list.
 */
#include "features/activity/active_view.h"

#include "cache/red_points.h"
#include "features/activity/eat_chicken_view.h"
#include "features/activity/every_day_gift_view.h"
#include "features/activity/expansion_view.h"
#include "features/activity/gift_pack_code_view.h"
#include "features/activity/invitation_view.h"
#include "features/activity/level_gift_view.h"
#include "features/activity/month_card_view.h"
#include "features/activity/old_play_view.h"
#include "features/activity/touzi_view.h"
#include "features/activity/zhaocai_view.h"
#include "features/common/screen.h"
#include "features/daily_welfare/daily_diamonds_view.h"
#include "features/event_shops/crystal_shop_view.h"
#include "features/event_shops/ji_fen_shop.h"
#include "features/event_shops/vip_shop_view.h"
#include "features/hatch/hatch_proxy.h"
#include "features/hatch/hatch_views.h"
#include "features/limited/consume_gift_view.h"
#include "features/limited/palace_view.h"
#include "features/limited/update_gift_view.h"
#include "features/lucky_star/lucky_star_view.h"
#include "features/ranking/guild_cmp_rank_view.h"
#include "features/ranking/rank_level_view.h"
#include "features/ranking/rich_rank_view.h"
#include "features/recharge/come_back_view.h"
#include "features/recharge/first_recharge_views.h"
#include "features/recharge/recharge_tier_views.h"
#include "features/recharge/unlock_gift_views.h"
#include "features/shop/shop_proxy.h"
#include "frame/bone_load_mgr.h"
#include "frame/effect_mgr.h"

namespace gb {
namespace {

using namespace property_index;

constexpr int selectionEffect = 404835;
// The getMonth value at which 1013 is left out of the hub and gets no badge. inMainHub and
// activityBadge both test it, so the two stay in step.
constexpr int monthCardsDone = 3;

/// The entries of the main hub that open a screen and ask nothing more.
constexpr HostedScreen screens[] = {
    {1002, _viewname::EATCHICKEN},      {1004, _viewname::GIFTPACKCODE},
    {1005, _viewname::CHARGEPERDAY},    {1006, _viewname::CRAZYFEEDBACK},
    {1007, _viewname::CHARGECOUNT},     {1008, _viewname::COMEBACK},
    {1009, _viewname::INVITATEFRIEND},  {1010, _viewname::CMPRANK},
    {1011, _viewname::OPENACTPALACE},   {1012, _viewname::OPENACTPRAISE},
    {1014, _viewname::ACTIVEVIPSHOP},   {1018, _viewname::ACTIVE100},
    {1019, _viewname::ACTIVETIANZS},    {1023, _viewname::FIRST_VIEW_R},
    {1024, _viewname::ACTIVE_TOUZI},    {1031, _viewname::ACTIVE_EXPANSION},
    {1032, _viewname::LUCKY_STAR_VIEW}, {1040, _viewname::CRYSTALSHOPVIEW},
    {1042, _viewname::UPDATEGIFT},      {4001, _viewname::CONSUMEGIFT},
};

// The ids named in the switch are decided by player state or a global, whatever their actType
// says; the rest need actType 1 or 4. For example, row 1018 with get100 at 4 is left out even if
// its actType is 1. The test runs when rows are chosen, so a later change of state shows at the
// next fill.
bool inMainHub(const ActiveRow& row) {
    const PlayerCache& player = *cache().Player;
    switch (row.id) {
        case 1013: return player.getMonth() != monthCardsDone;
        case 1016:
        case 1017: return false;
        case 1018: return player.get100() >= 1 && player.get100() <= 3;
        case 1014: return globals().g_ios_state != 0;
        default: return row.actType == 1 || row.actType == 4;
    }
}

}  // namespace

// An empty result and 0 differ for the caller: setRedPoint writes 0 to the entry, which clears a
// spent badge, but leaves the entry untouched when the result is empty.
std::optional<int> activityBadge(int id) {
    constexpr int rewardReady = 2;
    const PlayerCache& player = *cache().Player;
    const auto count = [&](Id counter) { return dotBelowZero(int(player.getProperty(counter))); };
    switch (id) {
        case 1001: return count(REAND_ZHAOCAI);
        case 1002: return count(REAND_CHIJI);
        case 1003: return count(REAND_DENGJIJL);
        case 1005: return count(REAND_MEIRICHONGZHI);
        case 1006: return count(REAND_DANCHONG);
        case 1007: return count(REAND_LEICHONG);
        case 1012: return count(OPEN_ACT_PRAISE);
        case 1013:
            if (player.getMonth() == monthCardsDone) return std::nullopt;
            return player.getMonth();
        case 1015: return count(READND_TTHL_REDP);
        // inMainHub lists 1018 for get100 from 1 to 3, but only 2 earns the badge; 1 and 3 give 0.
        case 1018: return player.get100() == rewardReady ? 1 : 0;
        case 1020: return player.getHatchRed();
        case 1022: return count(OLDPLAYER);
        case 1023: return player.getFirst40303() == 1 ? 1 : 0;
        case 1024: return count(TOUZHI_DAY);
        case 1029: return count(RANK_LEVEL);
        case 1030: return count(RANK_POWER);
        case 1031: return count(EXPANSION);
        // The size of the count is not shown: 1 and 20 both give the same dot.
        case 1032: return player.getLuckyStar() > 0 ? plainDot : 0;
        case 1040: return count(ACT_CRYSTAL);
        case 4001: return count(READND_XFHL_REDP);
        default: return std::nullopt;
    }
}

void ActiveView::init() {
    // Loads the effect that showSelection plays on the chosen entry, a little after the hub opens
    // rather than during its setup.
    after(0.1, [] { mgr().BoneLoad->preload(selectionEffect); });
    cache().Player->activityRedPointsChanged.connect(this, [this] { setRedPoint(); });
}

// Returns copies, because fill writes the server's switches into on_off and the shared table must
// keep its own values. Whether a row is open is not tested here; initListView does that once the
// switches are applied.
std::vector<ActiveRow> ActiveView::chooseRows() const {
    std::vector<ActiveRow> rows;
    for (const ActiveRow* row : conf().active->getallactive())
        if (inMainHub(*row)) rows.push_back(*row);
    return rows;
}

// The order matters. addEntry appends, so rows left in the list would stay above the new ones
// without the clear, and setRedPoint walks the entries that fill has just built. No entry is
// opened here; that takes a tap or nextStep.
void ActiveView::setSwitch(const ActivitySwitchReply& reply) {
    child<ListView>("List").clear();
    fill(reply);
    setRedPoint();
}

Node* ActiveView::addEntry(const ActiveRow& row) {
    // Null tells initListView to record no entry. A row with lv 30 is skipped at level 29 and
    // listed at 30, once the hub is filled again.
    if (row.lv > cache().Player->getLevel()) return nullptr;
    Node& entry = child<ListView>("List").appendRow();
    entry.setName(fmt::format("Entry_{}", row.id));
    entry.child<Label>("Text_name").setText(row.name);
    entry.child<Sprite>("Image_icon").setImage(fmt::format("res/itemicon/{}.png", row.src));
    entry.child<Sprite>("Image_frame").setImage(assetAt("btn.FRAME", row.color));
    return &entry;
}

// Resets every entry first, the chosen one included, and only then marks the choice. This way the
// previous entry answers taps again and its effect is gone before the new one plays, without the
// hub having to remember which entry was chosen last.
void ActiveView::showSelection(const Entry& chosen) {
    for (const Entry& entry : entries_) {
        Node* node = entry.node.get();
        if (!node) continue;
        auto& button = static_cast<Button&>(*node);
        button.setEnabled(true);
        // The index points into data, not entries_, since closed or unlisted rows leave gaps. With
        // three rows of which the second is closed, the second entry has index 2.
        node->child<Sprite>("Image_frame").setImage(assetAt("btn.FRAME", data[entry.index].color));
        if (Node* effect = node->find("effofname")) effect->removeFromParent();
    }
    Node* node = chosen.node.get();
    if (!node) return;
    // Chosen, it no longer answers, yet it stays bright.
    static_cast<Button&>(*node).setEnabled(false);
    static_cast<Button&>(*node).setBright(true);
    node->child<Sprite>("Image_frame").setImage("btn.SELECT_BTN");
    // The name is the one the loop above looks for when it removes the effect at the next
    // selection.
    mgr().effect->playOn(node->child("Image_frame"), selectionEffect).setName("effofname");
}

void ActiveView::setRedPoint() {
    for (const Entry& entry : entries_) {
        Node* node = entry.node.get();
        const std::optional<int> badge = activityBadge(entry.id);
        if (node && badge) GUIButton(*node, {15, 15}).setNumber(*badge);
    }
}

// The switch is tried first and the screens table after it, so an id in both would follow the
// switch. An id in neither opens nothing, although imgzhaocai has by then marked the entry and
// closed the previous screen.
void ActiveView::openScreen(int id) {
    switch (id) {
        case 1001: host(_viewname::ACTIVITYZHAOCAI); return;
        case 1003: host(_viewname::LEVELBIGIFT); return;
        case 1013: host(_viewname::ACTIVEMONTH); return;
        case 1015: host(_viewname::EVERYDAYGIFT); return;
        case 1020:
            proxy().Hatch->send_116164();
            host(_viewname::ACTIVITYHATCH);
            return;
        case 1021:
            proxy().shop->send_105007();
            host(_viewname::ACTIVE_INTEGRAL);
            return;
        case 1022:
            proxy().OldPlay->send_116167();
            host(_viewname::OLDPLAY);
            return;
        case 1029:
        // Both ids share one screen, and the index picks its side: 0 for 1029, 1 for 1030.
        case 1030: host(_viewname::ACTIVE_LEVEL).setIdx(id == 1029 ? 0 : 1); return;
    }
    const auto screen = std::ranges::find(screens, id, &HostedScreen::id);
    if (screen != std::end(screens)) host(screen->name);
}

}  // namespace gb
