/*
 * Draws the player's profile from the caches and leads on to the pickers, recharge, guild,
 * settings and strategy views. The view keeps no copy of the data: updateUi reads it all again,
 * and the signals connected in init call it whenever the model has changed. A clock runs beside
 * that and redraws only the counters. Leaving through onCloseSelfView also settles whether the
 * horn ticker goes on showing its red bag.
 */
#include "features/profile/role_view.h"

#include "cache/fortune.h"
#include "cache/player.h"
#include "cache/tick.h"
#include "conf/head_code.h"
#include "conf/profile/honours.h"
#include "conf/role.h"
#include "engine/base/clock.h"
#include "features/chat/chatting_view.h"
#include "features/chat/horn_tips_view.h"
#include "features/common/screen.h"
#include "features/common/title_proxy.h"
#include "features/common/unlocks.h"
#include "features/guild/guild_proxy.h"
#include "features/navigation/navigation.h"
#include "features/player/radio_proxy.h"
#include "features/settings/settings_view.h"
#include "features/task/strategy_view.h"
#include "frame/pages.h"

namespace gb {
namespace {

// Both showCounters and showFullTimes walk this table, so a row added here needs the labels
// Text_count, Text_next and Text_full in the layout.
constexpr std::pair<const char*, Counter> counterRows[] = {{"Row_stamina", counters::stamina},
                                                           {"Row_adventure", counters::adventureTickets},
                                                           {"Row_arena", counters::arenaTries}};

/// The profile asks more power for each frame than the rest of the game does.
int frameOf(int64_t power) {
    // The steps must stay in ascending order for upper_bound. A power equal to a step already has
    // the next frame: 4,999 gives 1, 5,000 gives 2, and 150,000 or more gives 5.
    constexpr int64_t steps[] = {5'000, 15'000, 50'000, 150'000};
    return 1 + int(std::ranges::upper_bound(steps, power) - std::begin(steps));
}

int64_t property(int id) {
    return int64_t(cache().Player->getProperty(id));
}

}  // namespace

void RoleView::init() {
    bindButtons();
    updateUi();
    // Only the countdowns need a redraw each second. The time at which a counter is full stays the
    // same while its countdown falls with the clock, so updateUi is enough for that.
    everyOnClock(1, [this] { showCounters(); });
    cache().Player->vipChanged.connect(this, [this] { updateUi(); });
    // In the view's own name, so that while it hides under the settings it hears none of them and draws
    // what it missed when it comes back.
    RadioProxy& radio = *proxy().Radio;
    radio.propertiesStored.connect(this, [this](const PropertyMap&) { updateUi(); });
    radio.moneyStored.connect(this, [this](const Money&) { updateUi(); });
    radio.roleRead.connect(this, [this] { updateUi(); });
    proxy().Title->titleWorn.connect(this, [this] { updateUi(); });
    proxy().Title->portraitUsed.connect(this, [this] { updateUi(); });
    // Sent after roleRead is connected. The view has been drawn from the cache by now and is drawn
    // again when the record arrives.
    proxy().Radio->send101009();
    hideWhatIsUnderReview();
    if (auto* ticker = mgr().ViewMgr->get(_viewname::HORNTIPS)) ticker->setRedBagVisible(true);
}

void RoleView::bindButtons() {
    onTap("Button_head", [] { proxy().Title->reqHeadIcon(); });
    onTap("Button_title", [] { proxy().Title->reqTitle(); });
    onTap("Strip_title", [] { proxy().Title->reqTitle(); });
    onTap("Button_recharge", [this] {
        G_GoReCharge();
        // Goes through onCloseSelfView and not closeSelfView, so that the ticker's red bag is
        // dealt with as well.
        onCloseSelfView();
    });
    onTap("Button_guild", [this] {
        proxy().guild->sendGuilmsg();
        onCloseSelfView();
    });
    onTap("Button_settings", [this] { openSettings(); });
    onTap("Button_strategy", [this] { openGuideBook(); });
    onTap("Button_notices", showNotices);
}

void RoleView::hideWhatIsUnderReview() {
    // One call from init is enough, because updateUi never sets the visibility of these four
    // nodes; for the title strip it changes only whether it can be touched.
    child("Strip_title").setVisible(!globals().banshu);
    child("Row_guild").setVisible(!globals().banshu);
    child("Button_recharge").setVisible(!globals().banshu && globals().g_ios_state != 0);
    child("Row_vip").setVisible(globals().g_ios_state != 0);
}

void RoleView::updateUi() {
    const PlayerCache& player = *cache().Player;
    label("Text_level").setNumber(player.getLevel());
    label("Text_vip").setNumber(player.getVip());
    label("Text_power").setNumber(player.getPower());
    label("Text_name").setText(player.getName());
    sprite("Image_head").setImage(G_GetHeadIcon(player.getHead()));
    sprite("Image_frame").setImage(assetAt("btn.ROLE_FRAME", frameOf(player.getPower())));
    label("Text_diamonds").setNumber(cache().Fortune->getZs());
    label("Text_gold").setNumber(cache().Fortune->getJb());
    label("Text_badges").setNumber(cache().Fortune->getHz());
    showExperience();
    showTitleAndGuild();
    showCounters();
    showFullTimes();
}

void RoleView::showExperience() {
    const int exp = cache().Player->getRoleInfo().roleExp;
    const auto needed = conf().Role->getExp(cache().Player->getLevel());
    // A level without an entry in the table leaves the bar and its text as they were.
    if (!needed) return;
    child<ProgressBar>("Bar_exp").setPercent(exp >= *needed ? 100 : 100.0 * exp / *needed);
    label("Text_exp")
        .setText(exp >= *needed ? fmt::format("{}/???", exp) : fmt::format("{}/{}", exp, *needed));
}

void RoleView::showTitleAndGuild() {
    const PlayerCache& player = *cache().Player;
    const std::string emblem = conf().Title->getIcon(player.getRoleTitle());
    sprite("Image_title").setImage(emblem);
    sprite("Image_title").setVisible(!emblem.empty());
    // Without an emblem the strip ignores taps; Button_title still asks for the titles.
    child("Strip_title").setTouchable(!emblem.empty());

    const bool inGuild = player.getGuildId() != Id64{};
    label("Text_guild").setText(inGuild ? player.getguildName() : tr("ROLE_NO_GUILD"));
    child("Button_guild").setVisible(!inGuild);
}

void RoleView::showCounters() {
    for (const auto& [name, counter] : counterRows) {
        const int64_t countdown = property(counter.countdown);
        child(name)
            .child<Label>("Text_count")
            .setText(fmt::format("{}/{}", property(counter.count), property(counter.maximum)));
        // A countdown that equals the whole interval is shown as 0: with an interval of 300, a
        // countdown of 300 reads as 0 and one of 299 as 299.
        child(name)
            .child<Label>("Text_next")
            .setText(formatNumberToTimeString(countdown == property(counter.interval) ? 0 : countdown));
    }
}

void RoleView::showFullTimes() {
    for (const auto& [name, counter] : counterRows) {
        const int64_t period = property(counter.interval);
        const int64_t countdown = property(counter.countdown);
        const int64_t missing = property(counter.maximum) - property(counter.count);
        // The unit in progress takes what is left of its countdown, the other missing ones a whole
        // period each. At 7 of 10 with a period of 300 and a countdown of 120 that is 2 * 300 +
        // 120 = 720 seconds; a countdown of 0 counts as a whole period. A full counter has -1
        // whole periods, which brings the sum to 0 or less and selects the empty Date.
        const int64_t remaining = (missing - 1) * period + (countdown != 0 ? countdown : period);
        const Date full =
            remaining > 0 ? wallClock().toDate(wallClock().now() + std::min<int64_t>(remaining, INT32_MAX))
                          : Date{};
        child(name)
            .child<Label>("Text_full")
            .setText(fmt::format("{:02}:{:02}:{:02}", full.hour, full.minute, full.second));
    }
}

void RoleView::openSettings() {
    // Hidden and not closed, so that the profile can come back after the settings.
    mgr().ViewMgr->hideView(getPathName());
    mgr().ViewMgr->showView(_viewname::SETTINGS);
}

void RoleView::openGuideBook() {
    if (!requireLevel(res::kai::strategy)) return;
    mgr().ViewMgr->showView(_viewname::STRATEGY);
    closeSelfView();
}

void RoleView::onCloseSelfView() {
    auto* ticker = mgr().ViewMgr->get(_viewname::HORNTIPS);
    // init turned the red bag on; it is turned off again only if the chat is open at this moment.
    if (ticker && mgr().ViewMgr->get(_viewname::CHATTING)) ticker->setRedBagVisible(false);
    closeSelfView();
}

}  // namespace gb
