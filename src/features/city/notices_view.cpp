/*
 * Shows the notice board and, when it closes, starts the guide, reports the role and decides on
 * two pop-ups. Each pop-up checks the player's level and a record in the preferences, so that it
 * keeps to its limit for the day. The records are written when a pop-up is shown, not when the
 * player closes it.
 */
#include "features/city/notices_view.h"

#include "cache/player.h"
#include "cache/preferences.h"
#include "conf/city/gonggao.h"
#include "engine/base/clock.h"
#include "features/city/main_scene.h"
#include "features/city/main_view.h"
#include "features/common/screen.h"
#include "features/guide/guide_mgr.h"
#include "features/login/login_proxy.h"
#include "features/login/sdk_bridge.h"
#include "features/profile/role_view.h"
#include "features/recharge/first_recharge_views.h"

namespace gb {
namespace {

/// How often the pop-up has come on the day of the server time `times`.
struct PopUpCount {
    std::optional<int64_t> times;
    std::optional<int> count;
};
BOOST_DESCRIBE_STRUCT(PopUpCount, (), (times, count))

void setFirstRachange() {
    constexpr int fromLevel = 12;
    constexpr int finalStage = 2;
    const PlayerCache& player = *cache().Player;
    const int64_t now = wallClock().now();
    // On day 2 at level 12 with a first level of 1 it is due, unless it has already come today; on
    // day 4 it no longer is.
    const bool due =
        (player.getCreateDay() == 2 || player.getCreateDay() == 3) && player.getLevel() >= fromLevel &&
        player.getFirstLevel() < finalStage &&
        !wallClock().sameDay(MyUserDefault::getIntegerForKey(user_default_keys::CREATE_DAY), now);
    ViewMgr& views = *mgr().ViewMgr;
    // This also closes the pop-up on a second run the same day, since the time saved below makes
    // `due` false.
    if (!due) return views.closeView(_viewname::FIRST_TOP_R);
    if (views.get(_viewname::FIRST_TOP_R)) return;
    views.showView(_viewname::FIRST_TOP_R);
    MyUserDefault::setIntegerForKey(user_default_keys::CREATE_DAY, now);
}

void set_DAY_6() {
    constexpr int fromLevel = 13;
    constexpr int mostADay = 6;
    if (cache().Player->getLevel() < fromLevel) return;
    const int64_t now = cache().Player->getSeverTime();
    PopUpCount shown;
    // The order matters: the fields are read only after the text has parsed and both are known to
    // be present.
    const bool goesOn = json::read(MyUserDefault::getStringForKey(user_default_keys::IS_6COUT), shown) &&
                        shown.times && shown.count && wallClock().sameDay(*shown.times, now);
    // A failed read may have filled one field, so both are set anew.
    if (!goesOn) shown = {now, 0};
    // A stored count of 5 becomes 6 and the pop-up still comes; at 6 it stops until the server
    // time reaches another day.
    if (*shown.count >= mostADay) return;
    ++*shown.count;
    MyUserDefault::setStringForKey(user_default_keys::IS_6COUT, json::write(shown));
    mgr().ViewMgr->showView(_viewname::JUST_6);
}

}  // namespace

void NoticesView::init() {
    proxy().Login->setLoginBool(false);
    onTap("btn_in", [this] { onCloseSelfView(); });
}

void NoticesView::setData() {
    auto& list = child<ListView>("ListView_2");
    // Without this, a second call would add every notice again below the first ones.
    list.clear();
    for (const NoticeRow* notice : conf().Gonggao->getAllItem()) {
        std::string period = notice->timeStr;
        // The table writes times with "=", so "10=00" is shown as "10:00". The change is made on a
        // copy, as the row is constant.
        std::ranges::replace(period, '=', ':');
        Node& row = list.appendRow();
        row.child<Label>("Text_title").setText(notice->title);
        row.child<Label>("Text_period").setText(period);
        row.child<Label>("Text_body").setText(notice->contentStr);
    }
}

// Replaces the plain closing, so leaving by the button runs the guide and the pop-ups first and
// closes the board last.
void NoticesView::onCloseSelfView() {
    mgr().Guide->startGuide();
    mgr().sdk->extendInfoSubmit(RoleReport::entered);
    setFirstRachange();
    set_DAY_6();
    closeSelfView();
}

void Just_LiuPoView::init() {
    onTap("Button_1", [this] { closeSelfView(); });
}

}  // namespace gb
