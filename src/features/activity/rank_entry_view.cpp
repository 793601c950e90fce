/*
 * Builds the hub from the configured activities that inLimitedHub() accepts: chooseRows() picks
 * them, addEntry() makes their icons and openScreen() maps an id to the view placed in the hub.
 * Hosted screens write back into the title bar through the updateData() and updateTitleData()
 * overrides. ActivityTimeView is one such screen; it lists the notices and puts their period into
 * the bar. openScreen() resets the bar before hosting, so that a screen's own texts survive.
 */
#include "features/activity/rank_entry_view.h"

#include "cache/player.h"
#include "conf/activity/activity_ids.h"
#include "engine/base/clock.h"
#include "features/activity/active_proxy.h"
#include "features/activity/juexing_award_view.h"
#include "features/activity/login_award_view.h"
#include "features/activity/lucky_bags_view.h"
#include "features/activity/month_card_view.h"
#include "features/activity/year_celebrate_view.h"
#include "features/common/screen.h"
#include "features/daily_welfare/act2_sign_view.h"
#include "features/event_shops/exchange_view.h"
#include "features/limited/consume_gift_view.h"
#include "features/limited/hit_egg_view.h"
#include "features/limited/limited_tier_view.h"
#include "features/limited/palace_view.h"
#include "features/limited/update_gift_view.h"
#include "features/lottery_wheels/act2_lucky_view.h"
#include "features/lottery_wheels/active_new_red.h"
#include "features/lottery_wheels/cornucopia_proxy.h"
#include "features/lottery_wheels/cornucopia_view.h"
#include "features/lottery_wheels/lottery_wheels_proxy.h"
#include "features/lucky_star/lucky_star_view.h"
#include "features/monopoly/active_monopoly_view.h"
#include "features/monopoly/monopoly_proxy.h"
#include "features/navigation/navigation.h"
#include "features/ranking/rich_rank_view.h"
#include "features/recharge/every_day_single_view.h"
#include "features/recharge/recharge_proxies.h"
#include "features/recharge/unlock_gift_views.h"
#include "features/ticket_lottery/award_rank_view.h"
#include "features/ticket_lottery/lucky_lottery_proxy.h"

namespace gb {
namespace {

constexpr const char* entryUp = "res/views/ui_res/icon/icon_rich_up.png";
constexpr const char* entryDown = "res/views/ui_res/icon/icon_rich_down.png";

/// The entries whose screens are opened by key alone; the second value says whether the diamond text
/// is emptied first.
struct LimitedScreen {
    int id;
    AnyViewName name;
    bool clearsDiamonds;
};
// Holds the ids that need nothing beyond hosting a view. An id whose screen also needs a request,
// an argument or a refresh has its own case in openScreen(), which is tried first.
constexpr LimitedScreen screens[] = {
    {3001, _viewname::RICHRANK, false},         {3002, _viewname::HITEGG, false},
    {3003, _viewname::PALACE, false},           {3004, _viewname::ACT2CHARGECOUNT, false},
    {3005, _viewname::ACT2CHARGESINGLE, false}, {3006, _viewname::ACT2SIGN, false},
    {3007, _viewname::ACT2LUCKY, false},        {1032, _viewname::LUCKY_STAR_VIEW, true},
    {1042, _viewname::UPDATEGIFT, true},        {1049, _viewname::LUCKY_STAR_VIEW2, true},
    {3016, _viewname::JUEXINAWARD, true},       {3017, _viewname::ACTIVE_EVERY_SINGLE, true},
    {3018, _viewname::ACTIVE_YEAR_CELEB, true}, {3019, _viewname::ACTIVE_LOGIN, true},
    {3020, _viewname::ACTIVE_EXHANGE, true},
};

bool inLimitedHub(const ActiveRow& row) {
    const auto running = [](int state) { return state >= 1 && state <= 3; };
    // These two lie inside the 3000 to 4999 range below, so they have to be decided first;
    // otherwise they would be listed whatever their state. States 1 to 3 list them, 0 or 4 leaves
    // them out.
    if (row.id == 3009) return running(cache().Player->get100_limite());
    if (row.id == 3010) return running(cache().Player->get100_limite_3010());
    // Four activities with ids outside the range belong to this hub too.
    return (row.id >= 3000 && row.id <= 4999) || row.id == 1032 || row.id == 1042 || row.id == 1044 ||
           row.id == 1049;
}

}  // namespace

void RichRankEntryView::init() {
    label("Text_title").setText(tr("RICH_RANK_DESC2"));
}

// Returns copies in the order of the table, which makes that order the order of the candidates for
// the hub.
std::vector<ActiveRow> RichRankEntryView::chooseRows() const {
    std::vector<ActiveRow> rows;
    for (const ActiveRow* row : conf().active->getallactive())
        if (inLimitedHub(*row)) rows.push_back(*row);
    return rows;
}

void RichRankEntryView::setSwitch(const ActivitySwitchReply& reply, bool jump) {
    // addEntry() appends to this list, so old icons have to go before fill() runs or they would
    // appear twice.
    child<ListView>("List").clear();
    fill(reply);
    isJump = jump;
    // An entry is opened automatically just when nothing is open yet and the caller has not asked
    // for a jump to a particular one.
    if (!openview && !isJump) openFirst();
}

Node* RichRankEntryView::addEntry(const ActiveRow& row) {
    Node& entry = child<ListView>("List").appendRow();
    entry.setName(fmt::format("Entry_{}", row.id));
    // icon_src takes precedence when the row has one; otherwise the picture is named by src.
    entry.child<Sprite>("Image_icon")
        .setImage(fmt::format("res/itemicon/{}.png", row.icon_src.value_or(row.src)));
    entry.child<Label>("Text_name").setText(row.name);
    return &entry;
}

void RichRankEntryView::showSelection(const Entry& chosen) {
    for (const Entry& entry : entries_) {
        Node* node = entry.node.get();
        if (!node) continue;
        // The cast is unchecked, so the row template of the list has to be a button.
        auto& button = static_cast<Button&>(*node);
        // The chosen entry is disabled to keep a second tap from opening its screen again;
        // setBright(true) then keeps it from looking greyed out.
        button.setEnabled(entry.id != chosen.id);
        button.setBright(true);
        node->child<Sprite>("Image_frame").setImage(entry.id == chosen.id ? entryDown : entryUp);
    }
}

void RichRankEntryView::openScreen(int id) {
    // Clears away the title of the previous screen. It must precede host(), since a hosted screen
    // may set its own title at once.
    label("Text_title").setText(tr("RICH_RANK_DESC2"));
    // Going to 3001 through 3008 leaves the old diamond text standing until the new screen writes
    // its own; other ids, such as 3011, start with an empty one.
    const bool keepsDiamonds = id >= 3001 && id <= 3008;
    if (!keepsDiamonds) label("Text_diamonds").setText("");
    switch (id) {
        case 3008: host(_viewname::ACT2MONTHCARD); return;
        case activity_id::notices: host(_viewname::ACTIVITYTIME).setData(); return;
        case 3009:
        case 3010:
            // Both ids share one view, so the id is passed to the view as well as to the request
            // to tell them apart.
            host(_viewname::ACTIVE100_1).send_116151(id);
            proxy().rechargeOffers->send_116151(id);
            return;
        case 3011:
            proxy().LuckyLottery->sendMessage();
            host(_viewname::AWARDRANK);
            return;
        case 3012:
            proxy().Active->send_116155();
            host(_viewname::ACTIVENEWABAG);
            return;
        case 3014:
            proxy().lotteryWheels->send_116161();
            host(_viewname::ACTIVENEWARED);
            return;
        case 3015:
            host(_viewname::ACTIVITYCORNUCOPIA);
            proxy().Cornucopia->send_116162();
            return;
        case 4001: host(_viewname::CONSUMEGIFT).hideTitle(); return;
        case 3023: host(nameOf(Screen::guessingAwards)); return;
        case 1044:
            host(_viewname::ACT_MONOPOLY_VIEW);
            G_refreshMonoView();
            return;
    }
    // An id found neither in the switch nor in the table hosts nothing, though the title has been
    // reset by then.
    const auto screen = std::ranges::find(screens, id, &LimitedScreen::id);
    if (screen != std::end(screens)) host(screen->name);
}

// A request for an activity missing from the hub normally falls back to the first entry. The
// everySingle activity instead has its flag cleared in the player cache, then the player is told
// that it has closed and is taken back to the main view.
void RichRankEntryView::notListed(int id) {
    if (id != activity_id::everySingle) return openFirst();
    cache().Player->setEverySingleOff(0);
    G_TipsOfstr("该活动已关闭");
    G_mainView();
}

void RichRankEntryView::updateData(std::string_view time, std::optional<std::string_view> diamonds) {
    label("Text_time").setText(time);
    // No value leaves the diamonds as they are, while an empty string clears them; MonthCardPage
    // passes "" for that.
    if (diamonds) label("Text_diamonds").setText(*diamonds);
}

void RichRankEntryView::updateTitleData(std::optional<std::string_view> title) {
    if (title) label("Text_title").setText(*title);
}

void RichRankEntryView::setShowTitleFont() {
    label("Text_title").setText(tr("SHOW_STRING"));
}

void RichRankEntryView::setClosebtn(bool shown) {
    child("Button_close").setVisible(shown);
}

void RichRankEntryView::onCloseSelfView() {
    G_mainView();
}

std::string noticePeriod(const ActiveRow& row) {
    const int64_t start = row.startTime.value_or(0);
    // endDay is a number of days after the start, so 7 adds 604800 seconds. Widening before the
    // multiplication matters for large values: 25000 * 86400 is 2,160,000,000, more than a signed
    // 32-bit integer holds. A missing endDay makes the period end where it starts.
    const int64_t end = start + int64_t(row.endDay.value_or(0)) * 86400;
    const Date from = wallClock().toDate(start);
    const Date to = wallClock().toDate(end);
    return tr("ACT2_LIMIT_DESC5", from.month, from.day, 0, to.month, to.day, 0);
}

void ActivityTimeView::setData() {
    auto& list = child<ListView>("List");
    // Without this a second call would add the notices again below the first ones.
    list.clear();
    for (const ActiveLimitRow* notice : conf().active->getConfLimitAcitive()) {
        Node& row = list.appendRow();
        row.setName(fmt::format("Notice_{}", notice->id));
        row.child<Label>("Text_title").setText(notice->title);
        row.child<Label>("Text_time").setText(tr("ACT2_LIMIT_DESC1") + notice->time);
        row.child<Label>("Text_content").setText(tr("ACT2_LIMIT_DESC2") + notice->content1);
        row.child<Label>("Text_content2").setText(notice->content2);
    }
    label("Text_heading").setText(tr("ACT2_LIMIT_DESC3"));
    LimitedTitleBar* hub = limitedHub();
    const ActiveRow* period = conf().active->getConfItem(activity_id::notices);
    // The notices are already listed here; just the period and title are skipped when there is no
    // hub or no row for the notices.
    if (!hub || !period) return;
    hub->updateData(noticePeriod(*period), "");
    hub->updateTitleData(tr("ACT2_LIMIT_DESC4"));
}

}  // namespace gb
