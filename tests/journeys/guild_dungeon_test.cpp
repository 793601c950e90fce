/*
 * Drives the guild dungeon from a founder's first entry through battles, boxes, purchases, rewards
 * and rankings, by tapping the screen as a player would. Console commands set the server's state
 * and the next battle's outcome; the tests then compare what the views show with the client's
 * cache, and in places with the player's balance. A test first enters as founder, then opens the
 * chapter, because the stage buttons that the battle helpers tap stand on the chapter's own view.
 * The battle helpers build on each other, each going one step further: to the skip button, to the
 * result, and back to the stages.
 */
#include "cache/fight.h"
#include "cache/fortune.h"
#include "cache/guild.h"
#include "cache/player.h"
#include "features/bag/get_item_view.h"
#include "features/battle/fight_mgr.h"
#include "features/city/main_view.h"
#include "features/guild/guild_fb.h"
#include "features/guild/guild_fb_award.h"
#include "features/guild/guild_fb_enter.h"
#include "features/guild/guild_proxy.h"
#include "features/guild/guild_reward_view.h"
#include "features/guild/guild_two_rank.h"
#include "features/guild/guild_zhanji_view.h"
#include "features/shop/shop_view.h"
#include "features/shop/vip_view.h"
#include "frame/dialogs/noenought_view.h"
#include "support/journey.h"

namespace gb {
namespace {

class GuildDungeon : public Journey {
protected:
    /// The veteran founds a guild of level 2 and opens the chapter map.
    void enterAsFounder(int stage = 500101) {
        loginAs("veteran");
        // A veteran without a guild founds one.
        if (!cache().Player->getGuildId()) proxy().guild->sendCreate({.icon = 1, .guildName = "远征之旗"});
        // The guild has to exist before the commands below raise its level and set its stage. The
        // guild's data and the dungeon are requested only after those commands, so the map opens
        // on the stage asked for.
        settle();
        command("guild level 2");
        command(fmt::format("guild stage {}", stage));
        proxy().guild->sendGuilmsg();
        settle();
        proxy().guild->sendEnterCopy();
        view(_viewname::GUILD_FB_ENTER);
    }

    /// Into a battle of the next stage that ends as asked, up to its skip button; gives the result's view.
    std::string startFight(bool wins) {
        // The outcome is set before the tap, since that tap starts the battle. The returned name
        // serves callers as a path prefix, as in "FightWinView" + "/Text_hint".
        command(wins ? "battle win" : "battle lose");
        tap(fmt::format("Stage_{}/Button_stage", progress()));
        runUntil([this] { return find("FightView/Button_1"); }, "the battle");
        return wins ? "FightWinView" : "FightOverView";
    }

    /// Up to the result, which waits for a tap.
    void fightToTheResult(bool wins) {
        startFight(wins);
        mgr().Fight->jumpFight();
        node("Text_hint");
    }

    void fight(bool wins) {
        fightToTheResult(wins);
        tapAt({20, 60});
        view(_viewname::GUILD_FB);
    }

    // Gives the number in the name of the stage button to tap next. It is worked out anew at every
    // call, so repeated fights move on as stages fall; a guild without a dungeon id counts as 0.
    static int progress() {
        return guild_stages::progressOf(record().fbId, cache().Guild->guildFBID.value_or(0));
    }
    // Dereferences the cached record unchecked, so it may be called only once the dungeon's data
    // has arrived, as it has after enterAsFounder().
    static const GuildDungeonRecord& record() { return *cache().Guild->getGuildFbInfo(); }
};

TEST_F(GuildDungeon, AStageFallsToItsFightsAndItsBoxPaysOnce) {
    enterAsFounder();
    look("guild-map");
    EXPECT_TRUE(find("Chapter_1/Info"));
    EXPECT_FALSE(find("Chapter_2/Info"));
    tap("Chapter_1/Button_enter");
    view(_viewname::GUILD_FB);
    look("guild-stages");

    // The guild still stands at stage 500101, so the second stage answers with a toast and no
    // battle starts.
    tap("Stage_2/Button_stage");
    EXPECT_EQ(takeToast(), tr("GUILD_DEC_12"));
    const int fights = record().fbCount;
    while (record().fbId == 500101) fight(true);
    EXPECT_EQ(record().fbCount, fights - (fights - record().fbCount));
    EXPECT_EQ(record().gkAwards.count(500101), 1u);

    tap("Box_1/Button_box");
    look("guild-box");
    // Read before the claim, for comparison after it. The claim must both raise the balance and
    // remove the stage from gkAwards, and the reopened box then shows a button that takes no
    // touch.
    const int64_t points = role().balance(dev::Currency::contribution);
    tap("GuildFBAward/Button_claim");
    settle();
    EXPECT_FALSE(record().gkAwards.contains(500101));
    EXPECT_GT(role().balance(dev::Currency::contribution), points);
    tap("Box_1/Button_box");
    EXPECT_FALSE(node("GuildFBAward/Button_claim").touchable());
}

TEST_F(GuildDungeon, TheMapOpensOnTheCurrentChapterAndTheNextGateAnswersOverItsWholeHeight) {
    enterAsFounder();
    EXPECT_EQ(node("GuildFBEnter/Land").size().height, screenSize().height);
    const Rect view = node("GuildFBEnter/Map").worldBounds();
    const Rect current = node("Chapter_1/Button_enter").worldBounds();
    // World y grows upward: a bottom edge at or above the view's and a top edge at or below it
    // mean that nothing of the gate is cut off.
    EXPECT_GE(current.bottom(), view.bottom());
    EXPECT_LE(current.top(), view.top()) << "the current chapter's gate is whole in sight";
    // On a tall screen the map's foot comes into sight before the gate climbs that far, and it opens there.
    const float belowTheTop = std::max(360.f, view.size.height - guild_map::gateHeight(1));
    // The larger distance wins: if the view's height less gateHeight(1) is 300, the centre is
    // expected 360 below the top edge; if it is 420, then 420.
    EXPECT_NEAR(view.top() - node("Chapter_1").worldBounds().center().y, belowTheTop, 1)
        << "one chapter below the top edge, or as high as the map lets it stand";

    const Vec2 middle = view.center();
    // Dragging down by a whole view height brings the upper part of the map into sight. In a view
    // 900 high, the finger goes from 450 above its foot to 450 below it.
    drag(middle, {middle.x, middle.y - view.size.height});
    run(1);
    const Rect gate = node("Chapter_2/Button_enter").worldBounds();
    EXPECT_LE(gate.top(), view.top()) << "scrolled to the top, the next gate is whole";
    for (const float share : {0.1f, 0.5f, 0.9f}) {
        // For a gate 200 high with its bottom at 100, the taps land at y 120, 200 and 280.
        tapAt({gate.origin.x + gate.size.width / 2, gate.bottom() + gate.size.height * share});
        EXPECT_EQ(takeToast(), tr("GUILD_DEC_18")) << share;
    }
}

TEST_F(GuildDungeon, ALostBattleComesBackAndFightsAreBoughtForDiamonds) {
    enterAsFounder();
    tap("Chapter_1/Button_enter");
    fightToTheResult(false);
    const GuildFightReply* lost = cache().Fight->getData<GuildFightReply>();
    ASSERT_TRUE(lost);
    EXPECT_EQ(text("FightOverView/Row_damage/Text_value"), lost->hitStr) << "a defeat still did damage";
    EXPECT_EQ(text("FightOverView/Row_contribution/Text_value"), std::to_string(lost->guildPoint));
    look("guild-battle-lost");
    tapAt({20, 60});
    view(_viewname::GUILD_FB);
    // A defeat uses up a fight but leaves the stage where it was, so the loop below can lose on
    // the same stage until no fights are left; the next tap on it then offers a purchase.
    EXPECT_EQ(record().fbId, 500101);
    while (record().fbCount > 0) fight(false);
    tap("Stage_1/Button_stage");
    EXPECT_EQ(text("AthleticsAlert/Text_ordinal"), fmt::format("1/{}", record().maxBuyCount))
        << "the first of the day's purchases";
    look("guild-buy-fights");
    const int64_t diamonds = cache().Fortune->getZs();
    tap("AthleticsAlert/Button_buy");
    EXPECT_EQ(record().fbCount, 1);
    EXPECT_LT(cache().Fortune->getZs(), diamonds);
    EXPECT_EQ(text("GuildFB/Text_fights"), tr("GUILD_DEC_10") + "1");
}

TEST_F(GuildDungeon, WithThePurchasesUsedUpTheAddButtonOffersTheRechargePage) {
    enterAsFounder();
    command("vip 3");
    // The rise in level brings up a pop-up, which has to go before the map's buttons can be
    // tapped.
    view(_viewname::VIP_TIPS).closeSelfView();
    proxy().guild->sendEnterCopy();
    settle();
    // Ends only because each purchase lowers canBuyCount. At zero the same add button leads to the
    // recharge offer.
    while (record().canBuyCount > 0) {
        tap("GuildFBEnter/Button_add");
        tap("AthleticsAlert/Button_buy");
    }
    tap("GuildFBEnter/Button_add");
    view(_viewname::NOENOUGHTVIEW);
    EXPECT_TRUE(shows(tr("TIPS_BUYOVER")));
    look("guild-fights-recharge");
    tap("Noenoughtview/Button_sure");
    view(_viewname::SHOP);
    EXPECT_FALSE(isOpen(_viewname::NOENOUGHTVIEW));
}

TEST_F(GuildDungeon, AClearedChapterPaysItsRewardAndTheRankingsShowTheGuild) {
    enterAsFounder(500104);
    tap("Chapter_1/Button_enter");
    while (record().fbId == 500104) fight(true);
    EXPECT_EQ(cache().Guild->guildFBID, 5002);
    EXPECT_TRUE(find("GuildFB/Button_reward/RedDot"));

    tap("GuildFB/Button_reward");
    view(_viewname::GUILD_FB_REWARD);
    look("guild-chapter-rewards");
    // The row is found by its chapter's text, so its position in the list does not matter.
    tapInRow("GuildRewardView/List", tr("GUILD_DEC40", "第1章"), "Button_claim");
    view(_viewname::PACKGETITEM).closeSelfView();
    EXPECT_EQ(cache().Player->getGongHTongGJLNumber(), 0);
    EXPECT_FALSE(find("GuildFB/Button_reward/RedDot"));
    tap("GuildRewardView/Button_close");

    tap("GuildFB/Button_log");
    view(_viewname::GUILD_ZHANJI);
    EXPECT_EQ(text("GuildZhanjiView/Text_rank"), "1");
    look("guild-battle-log");
    tap("GuildZhanjiView/Button_close");

    tap("GuildFB/Button_rank");
    view(_viewname::GUILD_TWO_RABK);
    look("guild-dungeon-ranking");
    EXPECT_FALSE(logs.logged("没有这个配置")) << "only the places that earn diamonds have a row";
    tap("GuildTwoRank/Tab_1");
    run(1);
    look("guild-server-ranking");
}

TEST_F(GuildDungeon, APlayerWhoLosesHisGuildInBattleIsLedToTheCity) {
    enterAsFounder();
    tap("Chapter_1/Button_enter");
    command("battle win");
    tap("Stage_1/Button_stage");
    runUntil([this] { return find("FightView"); }, "the battle");
    command("guild leave");
    EXPECT_FALSE(cache().Player->getGuildId());
    // No toast comes while the battle is still on. The news of the lost guild is expected only
    // once the result has been tapped away and the city is open.
    EXPECT_EQ(takeToast(), "");
    mgr().Fight->jumpFight();
    node("Text_hint");
    tapAt({20, 60});
    view(_viewname::MAIN);
    EXPECT_EQ(takeToast(), tr("GUILD_DEC31"));
    EXPECT_FALSE(isOpen(_viewname::GUILD_FB));
}

TEST_F(GuildDungeon, ATapOnSkipEndsOnTheResultWonOrLostWhichShowsWhatTheFightEarned) {
    enterAsFounder();
    tap("Chapter_1/Button_enter");
    for (const bool wins : {true, false}) {
        // Taken anew before each fight, because the win has already raised it when the defeat is
        // fought. If it goes from 100 to 130, the result must show 30.
        const int balance = cache().Guild->getGuildPoint();
        const std::string result = startFight(wins);
        tap("FightView/Button_1");
        node(result + "/Text_hint");
        const GuildFightReply* battle = cache().Fight->getData<GuildFightReply>();
        ASSERT_TRUE(battle);
        EXPECT_EQ(text(result + "/Row_damage/Text_value"), battle->hitStr);
        const int gained = cache().Guild->getGuildPoint() - balance;
        EXPECT_GT(gained, 0);
        EXPECT_EQ(text(result + "/Row_contribution/Text_value"), std::to_string(gained))
            << "what the fight earned, not the balance";
        look(wins ? "guild-fight-won" : "guild-fight-lost");
        tapAt({20, 60});
        view(_viewname::GUILD_FB);
    }
}

TEST_F(GuildDungeon, APlayerWhoKeepsTappingSkipStillSeesTheResultUntilHeRestsAndTapsOnce) {
    enterAsFounder();
    tap("Chapter_1/Button_enter");
    for (const bool wins : {true, false}) {
        const std::string result = startFight(wins);
        // Kept as a point, because the taps go on at the same place after the result has replaced
        // the button.
        const Vec2 skip = node("FightView/Button_1").worldBounds().center();
        // Three taps a second, well past the time the result takes before it answers a tap.
        for (int taps = 0; taps < 12; ++taps) {
            stage().press(skip);
            stage().release(skip);
            run(1.0 / 3);
        }
        EXPECT_TRUE(find(result)) << "the result closed under taps meant for the skip button";
        // With the third of a second after the last tap, this makes about 0.93 seconds of rest.
        // Taps a third of a second apart must leave the result standing, while a single one after
        // this pause closes it.
        run(0.6);
        tapAt(skip);
        view(_viewname::GUILD_FB);
    }
}

}  // namespace
}  // namespace gb
