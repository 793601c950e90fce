/*
 * Plays the guild's tech page, where a round of cups is shuffled, turned over one by one at a
 * rising price and then reset. Both tests reach the page by taps from the main view. They follow
 * the round through the page's labels, the diamond balance and the ISCUP preference, which is 1
 * once the cups are shuffled and 0 after a reset.
 */
#include "cache/fortune.h"
#include "cache/player.h"
#include "cache/preferences.h"
#include "features/bag/get_item_view.h"
#include "features/guild/guild_proxy.h"
#include "features/guild/guild_science.h"
#include "support/journey.h"

namespace gb {
namespace {

class GuildTech : public Journey {
protected:
    void enterAsFounder() {
        loginAs("veteran");
        // A veteran without a guild founds one.
        if (!cache().Player->getGuildId()) proxy().guild->sendCreate({.icon = 3, .guildName = "星杯之会"});
        settle();
        tap("MainView/Panel_gonghui");
        tap("GuildView/Building_tech");
        view(_viewname::GUILD_SCIENCE);
    }
};

TEST_F(GuildTech, APushOfPropertiesWhileTheCupsAreOpenReadsThemAgain) {
    enterAsFounder();
    // No toast may be waiting here, or the last check would pass without the page having asked
    // again.
    EXPECT_EQ(takeToast(), "");
    // The page asks again, and so meets the failure that lies in wait for its request.
    command(fmt::format("fail {} {}", GuildTechRequest::msgId, int(status::notEnoughGold)));
    // The pushed property makes the open page send its request, and the toast of the armed failure
    // is the proof.
    command(fmt::format("property {} 1", int(property_index::POWER)));
    EXPECT_NE(takeToast(), "");
}

TEST_F(GuildTech, TheCupsAreShuffledThenTheFirstIsFreeAndTheNextCostsDiamonds) {
    enterAsFounder();
    look("guild-tech-preview");
    EXPECT_EQ(text("GuildScience/Text_free"), "1");
    EXPECT_EQ(text("GuildScience/Text_resets"), "4/4");
    tap("GuildScience/Button_start");
    runUntil([] { return MyUserDefault::getIntegerForKey(user_default_keys::ISCUP) == 1; }, "the shuffle",
             10);
    settle();
    look("guild-tech-cups");
    EXPECT_EQ(text("GuildScience/Text_price"), "免费");

    const int64_t diamonds = cache().Fortune->getZs();
    tap("Cup_1/Button_cup");
    run(2);
    EXPECT_EQ(cache().Fortune->getZs(), diamonds);
    // The label gives the price of the next cup: 30 after the free one, then 45 once those 30 are
    // paid.
    EXPECT_EQ(text("GuildScience/Text_price"), "30");
    EXPECT_FALSE(find("Cup_1"));
    // The prize window may be open at this point, and it would lie over the next cup.
    if (isOpen(_viewname::PACKGETITEM)) mgr().ViewMgr->closeView(_viewname::PACKGETITEM);
    tap("Cup_2/Button_cup");
    run(2);
    EXPECT_EQ(diamonds - cache().Fortune->getZs(), 30);
    EXPECT_EQ(text("GuildScience/Text_price"), "45");
    if (isOpen(_viewname::PACKGETITEM)) mgr().ViewMgr->closeView(_viewname::PACKGETITEM);

    tap("GuildScience/Button_reset");
    settle();
    EXPECT_EQ(text("GuildScience/Text_resets"), "3/4");
    EXPECT_EQ(MyUserDefault::getIntegerForKey(user_default_keys::ISCUP), 0);
    EXPECT_TRUE(find("GuildScience/Button_start"));

    tap("GuildScience/Button_record");
    view(_viewname::GUILD_TEC_RECORD);
    look("guild-tech-record");
    // The record still lists round 1 after the reset.
    EXPECT_EQ(text("GuildTecRecord/List/Text_round"), tr("GUILD_DEC_55", 1));
}

}  // namespace
}  // namespace gb
