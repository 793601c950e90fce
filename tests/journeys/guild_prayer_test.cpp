/*
 * Walks a logged-in client through the guild's prayer page, the guide's jumps into guild pages and
 * the guild shop, checking what the screen shows against the cached data and the configuration
 * tables. Every test begins with enterAsFounder, since the pages need an account in a guild and
 * the shop test counts on that guild's level of 1. The prayer and shop tests then send the page's
 * request before they open its view. States that play would reach slowly or by chance are set on
 * the dev server, either by editing the role or by pushing a reply.
 */
#include "cache/fortune.h"
#include "cache/guild.h"
#include "cache/player.h"
#include "conf/guild/guild.h"
#include "conf/item.h"
#include "devserver/guild.h"
#include "features/guild/guild_fb_enter.h"
#include "features/guild/guild_proxy.h"
#include "features/guild/guild_qifu.h"
#include "features/guild/guild_shop_view.h"
#include "features/navigation/navigation.h"
#include "features/shop/shop_buy_view.h"
#include "support/journey.h"

namespace gb {
namespace {

class GuildPrayer : public Journey {
protected:
    /// The veteran's guild, at level 1, with its hall open.
    void enterAsFounder() {
        loginAs("veteran");
        // A veteran without a guild founds one.
        if (!cache().Player->getGuildId()) proxy().guild->sendCreate({.icon = 2, .guildName = "晨光之誓"});
        // A founding under way has to be answered first, because the level command acts on the
        // guild.
        settle();
        command("guild level 1");
        proxy().guild->sendGuilmsg();
        settle();
    }

    // Dereferences the cached record without a null check, so use it only after sendQifumsg has
    // been answered.
    static const GuildPrayerRecord& record() { return *cache().Guild->getQFmsg(); }
};

TEST_F(GuildPrayer, APrayerPaysOnceAndAnOpenedChestIsClaimedOnce) {
    enterAsFounder();
    proxy().guild->sendQifumsg();
    view(_viewname::GUIILD_QIFU);
    look("guild-prayer");
    const int64_t gold = cache().Fortune->getJb();
    tap("GuildQifu/Kind_1");
    tap("TestTipsView/Button_sure");
    settle();
    EXPECT_EQ(record().isQf, 1);
    // The price comes from the configuration row, so the test still holds when the cost is
    // retuned.
    EXPECT_EQ(gold - cache().Fortune->getJb(), conf().guild->getQifuitem(1)->cost);
    EXPECT_TRUE(find("Kind_1/Image_done"));
    run(3);
    EXPECT_NE(takeToast().find(tr("GUILD_DEC36", 1)), std::string::npos);
    // One prayer uses up the choice: the kinds not prayed stop taking taps.
    EXPECT_FALSE(node("GuildQifu/Kind_2").touchable());

    // The edit changes only the server's side, so the request is sent again to bring the client
    // the new progress. At 40 the second chest can be claimed and the third can't.
    edit([](dev::Role& role) { dev::guilds::of(role).prayerProgress = 40; });
    proxy().guild->sendQifumsg();
    settle();
    tap("Chest_3/Button_chest");
    EXPECT_FALSE(node("GuildGetitem/Button_claim").touchable());
    tap("GuildGetitem/Button_close");
    tap("Chest_2/Button_chest");
    look("guild-prayer-chest");
    tap("GuildGetitem/Button_claim");
    settle();
    EXPECT_FALSE(isOpen(_viewname::GUIILD_REWARAD));
    tap("Chest_2/Button_chest");
    EXPECT_EQ(text("GuildGetitem/Button_claim"), tr("MAILVIEW_GET_OVER"));
}

TEST_F(GuildPrayer, TheKindsNotChosenGreyAndAMultipliedPrayerSaysWhy) {
    enterAsFounder();
    proxy().guild->sendQifumsg();
    view(_viewname::GUIILD_QIFU);
    for (const char* kind : {"GuildQifu/Kind_1", "GuildQifu/Kind_2", "GuildQifu/Kind_3"})
        EXPECT_FALSE(node(kind).grey()) << kind;
    tap("GuildQifu/Kind_2");
    tap("TestTipsView/Button_sure");
    settle();
    run(3);
    // Drops the ordinary prayer's toast. Left in place, it would end the wait below before the
    // multiplied one appears.
    takeToast();
    EXPECT_FALSE(node("GuildQifu/Kind_2").grey()) << "the kind prayed shows its mark";
    EXPECT_TRUE(node("GuildQifu/Kind_1").grey() && node("GuildQifu/Kind_3").grey());

    const GonghuiQifuRow& kind = *conf().guild->getQifuitem(2);
    edit([](dev::Role& role) {
        dev::Guild& guild = dev::guilds::of(role);
        // Pushes a reply with a multiplier of 2 instead of praying until chance gives one, and
        // reuses the record the client already holds.
        role.push(
            GuildPrayReply{.record = record(), .isCrit = 2, .base = dev::guilds::baseFields(guild, role)});
    });
    run(0.5);
    look("guild-prayer-crit");
    std::string toast;
    // Reading the toast also takes it away, so the condition keeps the text it tested.
    runUntil([this, &toast] { return !(toast = takeToast()).empty(); }, "the toast");
    run(0.5);
    look("guild-prayer-crit-toast");
    // Only experience and contribution are doubled: an add_exp of 50 would have to read 100, while
    // add_jingdu appears as configured.
    for (const std::string& part : {tr("GUILD_DEC36", kind.add_jingdu), tr("GUILD_DEC37", kind.add_exp * 2),
                                    tr("GUILD_DEC38", kind.add_gongxian * 2), tr("GUILD_QIFU_CRIT", 2)})
        EXPECT_NE(toast.find(part), std::string::npos) << part;
}

TEST_F(GuildPrayer, TheGuideBooksJumpsLeadToThePrayerAndTheDungeon) {
    enterAsFounder();
    G_GoToView({.view = "MAIN", .steps = {{.key = "GUIILD_QIFU"}}});
    view(_viewname::GUIILD_QIFU);
    G_GoToView({.view = "MAIN", .steps = {{.key = "GUILD_FB"}}});
    view(_viewname::GUILD_FB_ENTER);
}

TEST_F(GuildPrayer, TheShopSellsForContributionUpToItsStock) {
    enterAsFounder();
    command("money 4 5000");
    proxy().guild->sendShopMsg();
    view(_viewname::GUILD_SHOP);
    look("guild-shop");
    EXPECT_EQ(text("GuildShopView/Text_balance"), "5000");
    const std::string name = conf().Item->getName(221023006);
    tapInRow("GuildShopView/List", name, "Button_buy");
    tap("ShopBuyView/Button_more");
    EXPECT_EQ(text("ShopBuyView/Text_count"), "2");
    // Two pieces cost 800, so one costs 400. The purchase leaves 5000 - 800 = 4200 and a stock of
    // 8 out of 10.
    EXPECT_EQ(text("ShopBuyView/Text_total"), "800");
    tap("ShopBuyView/Button_buy");
    settle();
    EXPECT_EQ(takeToast(), tr("BUY_SUCCESS"));
    EXPECT_FALSE(isOpen(_viewname::SHOP_BUY));
    EXPECT_EQ(text("GuildShopView/Text_balance"), "4200");
    EXPECT_EQ(textInRow("GuildShopView/List", name, "Text_count"), "8");

    tap("GuildShopView/Tab_2");
    look("guild-shop-fragments");
    tap("GuildShopView/Tab_1");
    const std::string locked = conf().Item->getName(221015057);
    EXPECT_EQ(textInRow("GuildShopView/List", locked, "Text_status"), tr("GUILD_DEC32", 2));
}

}  // namespace
}  // namespace gb
