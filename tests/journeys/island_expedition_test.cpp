/*
 * Plays island expeditions through the interface, from sending a card out to collecting, rescuing
 * and guarding. The fixture logs in, opens the map and picks an island, whose page shows the
 * dispatch screen while the island is idle and the progress screen while it is out. State is
 * prepared in two ways: edit changes the server's role directly, and command sets expeditions, the
 * clock or a rescue's outcome. Where a screen is already open when that happens, the test waits
 * for the client to catch up before it goes on. The last two tests leave expeditions aside: one
 * hands the friend list made-up rows, the other checks the symbol rule alone.
 */
#include "cache/dig.h"
#include "cache/fortune.h"
#include "cache/pack.h"
#include "cache/preferences.h"
#include "conf/activity/active.h"
#include "conf/card.h"
#include "conf/dig/dig.h"
#include "conf/item.h"
#include "conf/registry.h"
#include "devserver/bots.h"
#include "devserver/island.h"
#include "devserver/social.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "features/bag/get_item_view.h"
#include "features/city/fuben_view.h"
#include "features/guild/guild_search_view.h"
#include "features/guild/guild_view.h"
#include "features/island/dig_friend.h"
#include "features/island/dig_main_frame.h"
#include "features/island/dig_one_frame.h"
#include "features/island/dig_progress_view.h"
#include "features/island/dig_set_view.h"
#include "frame/dialogs/noenought_view.h"
#include "frame/dialogs/tips_view.h"
#include "support/journey.h"

namespace gb {
namespace {

constexpr int goldItem = 221051001;
/// Slot 3 of the gold crystals, and slot 4 of the diamond ones.
constexpr int boughtCrystal = 221015052, guildCrystal = 221015058;
/// The first bot takes up every guard post; the second bot's island burns.
constexpr size_t guardBot = 0, burningBot = 1;

// Tests that need nothing prepared before the map opens call enterAs. The others call loginAs, set
// the role up and then enter, so that the map opens on the prepared state.
class Expedition : public Journey {
protected:
    void enterAs(const std::string& name, bool guided = false) {
        loginAs(name);
        enter(guided);
    }

    void enter(bool guided = false) {
        // "false" marks the island guide as already shown. Without it the guide would start and
        // its finger would come between the test and the buttons it taps.
        if (!guided) MyUserDefault::setStringForKey(user_default_keys::DIG_FRIST, "false");
        tap("MainTopLayerView/Tab_5");
        tap(fmt::format("Tile_{}", int(hub_mode::islands)));
        view(_viewname::DIG_MIAN);
    }

    // Stops at the island's page without asking what it holds. The caller names the screen it
    // expects there: DIG_SET for an idle island, DIG_PROGRESS for one that is out or burning.
    void openIsland(int daoId) {
        tap(fmt::format("DigMainFrame/Island_{}", daoId));
        view(_viewname::DIG_INNER_MAIN);
    }

    void takeAll(int mId) {
        edit([mId](dev::Role& role) {
            // With none held the count is 0 and spend is not called, so the helper also works for
            // a role that never had the item.
            if (const int held = role.count(mId)) role.spend(mId, held);
        });
    }

    /// The veteran's bots as friends, with their ids and names.
    void befriendBots() {
        // The names are gathered in the order of dev::bots(), so guardBot and burningBot index
        // botNames as they index the bots. Two of the bots become friends, but the names of the
        // whole list are kept.
        edit([this](dev::Role& role) {
            for (const size_t bot : {guardBot, burningBot}) dev::befriend(role, dev::bots()[bot]);
            for (const dev::Role& bot : dev::bots()) botNames.push_back(bot.profile().name);
        });
    }

    void attackOwnIsland(int state = island_state::firstAttacked) {
        // Changes the state and nothing else. The test that uses it sends island 1 out first and
        // opens the map afterwards, so that the attack is there when the island is first shown.
        edit([state](dev::Role& role) { dev::islandOf(role, 1).state = state; });
    }

    // Empty until befriendBots has run; indexing it earlier would read past its end.
    std::vector<std::string> botNames;
};

TEST_F(Expedition, AMissingGoldCrystalIsBoughtAndTheExpeditionStartsWithIt) {
    enterAs("veteran");
    // The map is open by now, but the dispatch screen is not, so it finds no crystal of this kind
    // in stock and has to offer the purchase.
    takeAll(boughtCrystal);
    openIsland(1);
    auto& dispatch = view(_viewname::DIG_SET);
    look("dispatch");
    EXPECT_EQ(text("DigSetView/Text_bonus"), "--") << "until a card is chosen";
    EXPECT_EQ(text("DigSetView/Text_base"), "--") << "until a crystal is chosen";

    // Card and crystal are both missing here, and the toast speaks of the crystal: it is checked
    // before the card. The same button gives the card's toast further down, once a crystal is
    // chosen.
    tap("DigSetView/Button_2");
    EXPECT_EQ(takeToast(), tr("DIG_DEC13"));
    tap("DigSetView/btn_01");
    auto& crystals = view(_viewname::DIG_CHOOSE);
    look("crystals-gold");
    EXPECT_EQ(text("DigOneJingView/Slot_1/Text_down"), tr("DIG_DEC17")) << "slot 1 shows no stock";
    // With no stock left, this slot shows its price and the price icon instead of an amount.
    EXPECT_EQ(text("DigOneJingView/Slot_3/Text_down"),
              std::to_string(*conf().Item->getBuyPrice(boughtCrystal)));
    EXPECT_TRUE(find("DigOneJingView/Slot_3/Image_price"));
    (void)crystals;
    // Choosing an unstocked crystal costs nothing yet. The purchase is offered when the expedition
    // is started, which is why the balance is read only shortly before that.
    tap("DigOneJingView/Slot_3/Button_slot");
    EXPECT_FALSE(isOpen(_viewname::DIG_CHOOSE));
    const int base = conf().Item->getArg1(boughtCrystal)->arg1;
    EXPECT_EQ(text("DigSetView/Text_base"), std::to_string(base));
    // The second argument of preview is the bonus in percent. Until a card is chosen it is 5; the
    // same caption is checked again below with the chosen card's own bonus.
    EXPECT_EQ(text("DigSetView/Cell_reward/Text_caption"),
              fmt::format("{}x{}", conf().Item->getName(goldItem), expedition::preview(base, 5)))
        << "the base bonus before a card";
    EXPECT_FALSE(find("DigSetView/btn_01"));

    tap("DigSetView/Button_2");
    EXPECT_EQ(takeToast(), tr("DIG_DEC12"));
    tap("DigSetView/Image_4");
    auto& cards = view(_viewname::DIG_SET_CARD);
    look("cards");
    ASSERT_FALSE(cards.cards().empty());
    // The rows count from 1 and the vector from 0, so Card_1 below is this front entry. The
    // pointer is kept because the card is compared again on the progress screen.
    const ItemPtr strongest = cards.cards().front();
    tap("DigOneCardView/Card_1/Button_Using_33");
    const double bonus = expedition::cardBonus(strongest->propertys.get(property_index::POWER));
    EXPECT_EQ(text("DigSetView/Text_bonus"), fmt::format("{:.2f}%", bonus));
    EXPECT_EQ(text("DigSetView/Cell_reward/Text_caption"),
              fmt::format("{}x{}", conf().Item->getName(goldItem), expedition::preview(base, bonus)));
    look("dispatch-ready");
    (void)dispatch;

    const int buyType = *conf().Item->getBuyType(boughtCrystal);
    // Read before the start button is tapped, since confirming the tip both buys the crystal and
    // sends the card. The currency comes from the item's own buy type, so the test holds whichever
    // one the configuration names.
    const int64_t balance = cache().Fortune->getMoneyByType(buyType);
    tap("DigSetView/Button_2");
    view(_viewname::TIPS);
    look("crystal-purchase");
    EXPECT_TRUE(shows(conf().Item->getName(boughtCrystal)));
    tap("TestTipsView/Button_sure");
    auto& progress = view(_viewname::DIG_PROGRESS);
    // The difference has to be exactly one price, which also shows that a single crystal was
    // bought.
    EXPECT_EQ(cache().Fortune->getMoneyByType(buyType), balance - *conf().Item->getBuyPrice(boughtCrystal));
    EXPECT_EQ(cache().Pack->getItemAmountByMid(pack_type::PRO, boughtCrystal), 0) << "bought and spent";
    // On an island record cardId is the card that was sent, while mId is the crystal, as the
    // guided test further down checks.
    EXPECT_EQ(progress.island().cardId, strongest->mId);
    EXPECT_TRUE(cache().Dig->isMid(strongest->mId));
    // The two screens format the same bonus differently: 12.5 would read "12.50%" on the dispatch
    // screen and "12.5%" here, where trailing zeros are dropped.
    EXPECT_EQ(text("DigProgressView/Text_card"), fmt::format("{:.14g}%", bonus))
        << "the bonus that the dispatch screen showed";
    look("progress");
}

TEST_F(Expedition, AMissingDiamondCrystalLeadsToTheGuild) {
    enterAs("veteran");
    takeAll(guildCrystal);
    openIsland(1);
    view(_viewname::DIG_SET);
    tap("DigSetView/btn_02");
    view(_viewname::DIG_CHOOSE);
    // Unlike the gold slot, this one keeps showing its stock, here 0, and offers no price: the
    // diamond crystal is not sold on the spot.
    EXPECT_EQ(text("DigOneJingView/Slot_4/Text_down"), tr("DIG_DEC18", 0));
    tap("DigOneJingView/Slot_4/Button_slot");
    view(_viewname::TIPS);
    look("crystal-guild");
    tap("TestTipsView/Button_sure");
    // Both island dialogs have to close by themselves on the way to the guild; a leftover one
    // would lie over the guild's screen.
    runUntil([&] { return !isOpen(_viewname::DIG_CHOOSE) && !isOpen(_viewname::DIG_SET); }, "the guild");
    // Which of the two guild screens opens is left free, so the test does not depend on the
    // account's guild.
    runUntil([&] { return isOpen(_viewname::GUILD_VIEW) || isOpen(_viewname::GUILD_LIST); },
             "the guild's screen");
}

TEST_F(Expedition, TheGuideLeadsThroughCardDiamondsCrystalAndStartOnce) {
    loginAs("veteran");
    // Emptied before the first visit, so that the count of 1 below can come from nothing but that
    // visit.
    takeAll(expedition::guidedCrystal);
    enter(true);
    // The map has run its own part of the guide; the dispatch screen's part follows on the island.
    MyUserDefault::setStringForKey(user_default_keys::DIG_FRIST, "");
    EXPECT_EQ(cache().Pack->getItemAmountByMid(pack_type::PRO, expedition::guidedCrystal), 1)
        << "the first visit brings the crystal that the guide sends out";
    openIsland(1);
    auto& dispatch = view(_viewname::DIG_SET);
    EXPECT_TRUE(dispatch.guiding());
    // The flag is written as soon as the dispatch screen starts to guide, not after the last step.
    // A guide broken off halfway therefore does not start again.
    EXPECT_EQ(MyUserDefault::getStringForKey(user_default_keys::DIG_FRIST), "false");
    // The strings merely label the wait when it fails. The steps share one node name, so the loop
    // follows the finger wherever it points and proves the order by where it ends.
    for (const char* step : {"card slot", "use", "diamonds", "slot 5", "start"}) {
        runUntil([&] { return find("IslandGuide/Guide_target") != nullptr; }, step);
        tap("IslandGuide/Guide_target");
        // As the name is the same for the next step, a target still on screen would satisfy the
        // next wait at once. The pause lets the tapped one give way.
        run(0.3);
    }
    auto& progress = view(_viewname::DIG_PROGRESS);
    EXPECT_EQ(progress.island().mId, expedition::guidedCrystal);
    EXPECT_EQ(cache().Pack->getItemAmountByMid(pack_type::PRO, expedition::guidedCrystal), 0);
}

TEST_F(Expedition, ARunningIslandSpeedsUpCollectsAndTellsWhenNoSpeedUpIsLeft) {
    loginAs("veteran");
    command("expedition 1");
    // Ten minutes in, the first step is not finished, so Button_get offers the speed-up. The same
    // button collects once a step has been paid, and its caption tells which of the two a tap will
    // do.
    command("clock +600");
    enter();
    openIsland(1);
    auto& progress = view(_viewname::DIG_PROGRESS);
    look("progress-running");
    EXPECT_EQ(text("DigProgressView/Button_get"), tr("DIG_DEC21"));
    EXPECT_FALSE(text("DigProgressView/Text_next").empty());
    EXPECT_FALSE(find("DigProgressView/Button_help")) << "not attacked";
    ASSERT_FALSE(progress.island().genEvents.empty());
    EXPECT_TRUE(find("DigProgressView/List_events/Event"));

    tap("DigProgressView/Button_get");
    auto& price = view(_viewname::DIG_JIASU_SECOND);
    look("speed-up");
    (void)price;
    // Taken after the price dialog has opened and before its button is tapped, so the fall in
    // diamonds belongs to this one speed-up.
    const int64_t diamonds = cache().Fortune->getZs();
    tap("Dig_JiaSuview/Button_2_0_20");
    auto& sped = view(_viewname::DIG_PROGRESS);
    // The view is fetched afresh on each poll, as the reply may replace the record or the screen
    // that an earlier reference pointed to.
    runUntil([&] { return view(_viewname::DIG_PROGRESS).island().awardState > 0; }, "the step paid");
    EXPECT_LT(cache().Fortune->getZs(), diamonds);
    EXPECT_EQ(text("DigProgressView/Button_get"), tr("DIG_DEC20"));
    // Read before collecting, because awardState goes back to 0 afterwards and the sum is needed
    // to check the gold.
    const int waiting = view(_viewname::DIG_PROGRESS).island().awardJb;
    ASSERT_GT(waiting, 0);
    (void)sped;

    const int64_t gold = cache().Fortune->getJb();
    tap("DigProgressView/Button_get");
    view(_viewname::PACKGETITEM);
    look("collected");
    EXPECT_EQ(cache().Fortune->getJb(), gold + waiting);
    tap("GetItemView/Button_sure");

    // Far more speed-ups than a day allows, set while the screen is open. The next request is then
    // turned down without waiting for a limit to be reached.
    edit([](dev::Role& role) { role.today<dev::IslandDay>().speedUps = 99; });
    // While a reward is still waiting, Button_get would collect again instead of asking for a
    // speed-up.
    runUntil([&] { return view(_viewname::DIG_PROGRESS).island().awardState == 0; }, "the next step");
    tap("DigProgressView/Button_get");
    view(_viewname::NOENOUGHTVIEW);
    look("no-speed-up");
    EXPECT_TRUE(shows(tr("DIG_DEC30"))) << "a higher VIP level has more";
}

TEST_F(Expedition, TheLogNamesTheCardSentAsItHasGrown) {
    loginAs("veteran");
    int mId = 0;
    PropertyMap grown;
    edit([&](dev::Role& role) {
        ItemRecord& card = *role.lineup().front();
        // One stage below the highest, so that a next stage exists for the log to name. If the
        // highest were 5, the card would be sent at stage 4 and the form below looked up at stage
        // 5.
        card.propertys[item_property::stage] = conf().Item->getCardMaxjie(card.mId) - 1;
        card.propertys[item_property::evolutionSteps] = 10;
        mId = card.mId;
        // A copy, since the names are worked out after the edit has ended and the role's card is
        // out of reach.
        grown = card.propertys;
    });
    const std::string sent = conf().Item->getName(mId, &grown);
    const std::string form =
        conf().Card->getName(conf().Item->getCardId(mId, grown.get(item_property::stage) + 1).value_or(0));
    // If both names were equal, the second log check would pass even for a log that ignores the
    // card's growth.
    ASSERT_NE(form, conf().Item->getName(mId)) << "the card has a later form to be named by";
    command("expedition 1");
    // 3700 seconds is 100 past the hour, by which time the log holds two entries: the departure
    // and one event on the island.
    command("clock +3700");
    enter();
    openIsland(1);
    auto& progress = view(_viewname::DIG_PROGRESS);
    look("progress-log");
    std::vector<std::string> lines;
    for (const std::string& entry : progress.island().genEvents)
        lines.push_back(*conf().Dig->eventLine(entry));
    ASSERT_EQ(lines.size(), 2u);
    // The two lines name the card differently: the departure uses the name made from its
    // properties, the event the name of the form one stage on. The search is for a part, as a line
    // may hold more text.
    EXPECT_NE(lines[0].find(sent + "已经出发"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(form + "在岛上四处游荡"), std::string::npos) << lines[1];
}

TEST_F(Expedition, AFriendsBurningIslandIsRescuedInTheSymbolGame) {
    loginAs("veteran");
    befriendBots();
    enter();
    tap("DigMainFrame/Button_friend");
    // Row 1 is the burning bot, because friends in need are listed first; the names are compared
    // on the second visit.
    tap("DigFriend/Row_1/Button_2_1");
    runUntil([&] { return !isOpen(_viewname::DIG_FRIEND); }, "the friend's islands");
    openIsland(1);
    tap("DigProgressView/Button_help");
    EXPECT_EQ(takeToast(), tr("DIG_DEC4")) << "a rescue needs an own island out";
    EXPECT_FALSE(isOpen(_viewname::DIG_HELPVIEW));
    tap("DigOneFrame/Panel_3/Button_10");
    command("expedition 1");
    tap("DigMainFrame/Button_return");
    // The expedition was started on the server by command. Waiting on the cache makes sure that
    // the client knows of it before the refused rescue is tried again.
    runUntil([&] { return cache().Dig->isRunKuang(); }, "the own islands, one out");
    tap("DigMainFrame/Button_friend");
    auto& friends = view(_viewname::DIG_FRIEND);
    look("island-friends");
    ASSERT_EQ(friends.friends().size(), 2u);
    EXPECT_EQ(friends.friends().front().roleName, botNames[burningBot]) << "the one that needs help first";
    EXPECT_TRUE(find("DigFriend/Row_1/Image_9"));
    tap("DigFriend/Row_1/Button_2_1");
    runUntil([&] { return !isOpen(_viewname::DIG_FRIEND); }, "the friend's islands");
    openIsland(1);
    auto& progress = view(_viewname::DIG_PROGRESS);
    look("friend-burning");
    EXPECT_FALSE(node("DigMainFrame/Island_1/Markers").children().empty()) << "the island burns on the map";
    EXPECT_FALSE(find("DigProgressView/Button_get")) << "only the owner collects";
    EXPECT_TRUE(node<Sprite>("DigProgressView/Button_help/Image_help").shows("icon.DIG_JIUYUAN"));
    (void)progress;

    // Fixes the outcome before the game opens. How many rounds it takes is still open, since a
    // round can end in a draw.
    command("rescue win");
    tap("DigProgressView/Button_help");
    view(_viewname::DIG_HELPVIEW);
    look("rescue-game");
    EXPECT_EQ(text("DigHelpView/Text_monster"), tr("DIG_DEC_BOSS12"));
    // Twenty rounds are an upper limit, not the expected number. If the game is still running
    // after them, the view call below the loop fails the test.
    for (int game = 0; game < 20 && !isOpen(_viewname::DIG_HELPOVER); ++game) {
        tap("DigHelpView/Panel_down/move_down_2/Symbol_2");
        // The blocker covers the symbols during the reveal, and a tap then would be lost. The last
        // round may open the result instead of lifting it, so either ends the wait.
        runUntil([&] { return !find("DigHelpView/Blocker") || isOpen(_viewname::DIG_HELPOVER); },
                 "the reveal", 10);
    }
    view(_viewname::DIG_HELPOVER);
    look("rescue-won");
    EXPECT_EQ(text("Dig_HelpOver/Text_1"), "+10%");
    EXPECT_EQ(text("Dig_HelpOver/Text_1_0"), "+10%");
    tap("Dig_HelpOver/Panel_1");
    EXPECT_FALSE(find("DigProgressView/Button_help")) << "the monster has gone";
    // The friend's island is kept apart from the own ones in the cache, and the pointer can be
    // null, hence the assertion before it is read.
    const IslandRecord* island = cache().Dig->getOtherOnsMsg();
    ASSERT_TRUE(island);
    EXPECT_EQ(island->state, island_state::rescued);
    tap("DigOneFrame/Panel_3/Button_10");
    EXPECT_TRUE(node("DigMainFrame/Island_1/Markers").children().empty()) << "the fire is out on the map";
}

TEST_F(Expedition, AnAttackedIslandCallsForHelpAndAFriendComesToGuardIt) {
    loginAs("veteran");
    befriendBots();
    command("expedition 1");
    // Follows the expedition command, as the attack is written onto the island that the command
    // sent out.
    attackOwnIsland();
    enter();
    openIsland(1);
    view(_viewname::DIG_PROGRESS);
    // The same button serves both sides: on an own island it calls for help, on a friend's it
    // starts the rescue, and its icon differs accordingly.
    EXPECT_TRUE(node<Sprite>("DigProgressView/Button_help/Image_help").shows("icon.DIG_JIUYUAN_ASK"));
    tap("DigProgressView/Button_help");
    EXPECT_FALSE(find("DigProgressView/Button_help")) << "hidden at once";
    runUntil([&] { return !takeToast().empty(); }, "the call for help");

    tap("DigProgressView/Button_guard");
    auto& candidates = view(_viewname::DIG_FRIEND);
    look("guard-candidates");
    EXPECT_EQ(candidates.mode(), DigFriend::Mode::guards);
    const std::string guard = botNames[guardBot];
    // The row is found by name because the order of the candidates is not part of this test.
    tapInRow("DigFriend/List", guard, "Button_2_1");
    runUntil([&] { return takeToast() == tr("DEC_ERR_05"); }, "the invitation");
    EXPECT_EQ(textInRow("DigFriend/List", guard, "Button_2_1"), tr("DIG_DEC77"));
    tap("DigFriend/Image_24/Button_4");

    // Opening the list again is what brings the guard: its reply marks the friend as guarding, and
    // the first one so marked is taken onto the island behind the list.
    tap("DigProgressView/Button_guard");
    runUntil([&] { return text("DigProgressView/Text_1") == guard; }, "the guard on the island");
    tap("DigFriend/Image_24/Button_4");
    look("guarded");
    EXPECT_EQ(cache().Dig->getOneMsg(1)->cheerName, guard);
    tap("DigOneFrame/Panel_3/Button_10");
    EXPECT_EQ(text("DigMainFrame/Island_1/Info/Text_guard"), tr("DIG_DEC60", guard)) << "and on the map";
}

TEST_F(Expedition, AnInvitedRowStaysDisabledThoughItWasOutOfSightWhenTheInvitationWasAccepted) {
    enterAs("veteran");
    std::vector<IslandFriend> candidates;
    // Twelve friends are more than the list shows at once, which leaves the last one without a row
    // object.
    for (int number = 1; number <= 12; ++number)
        candidates.push_back({.roleName = fmt::format("岛友{}", number), .level = 50, .lastTime = number});
    auto& list = mgr().ViewMgr->showView(_viewname::DIG_FRIEND);
    list.setData3(candidates, 1);
    settle();
    EXPECT_EQ(text("DigFriend/Row_1/Text_2_0_0"), tr("MAILVIEW_MSG_NOLONG"));
    auto& table = node<TableView>("DigFriend/List");
    ASSERT_EQ(table.row(11), nullptr) << "the last row is out of sight";
    // The index counts from 0 and the node names from 1, so entry 11 is Row_12. With no row to
    // change, the invitation has to be kept in the data, from which the row is filled when it
    // scrolls into sight.
    list.updateDataByidx(11);
    EXPECT_EQ(list.friends()[11].hasInvite, 1);
    table.scrollToPercent(100);
    settle();
    EXPECT_EQ(text("DigFriend/Row_12/Button_2_1"), tr("DIG_DEC77"));
    look("guard-list-scrolled");
}

TEST(RescueGame, TheMonsterAnswersByTheOutcomeAndDrawsOneTimeInFive) {
    // Rolls up to 19 show the chosen symbol again; from 20 on the outcome decides. A win shows the
    // symbol before the chosen one and a loss the one after, going round at the ends: a won 1
    // shows 3, a lost 3 shows 1.
    const struct {
        int chosen;
        bool won;
        int roll;
        int shown;
    } cases[] = {
        {1, true, 19, 1},  {2, false, 1, 2},                      // a draw, whatever the outcome
        {1, true, 20, 3},  {2, true, 50, 1},  {3, true, 100, 2},  // the chosen symbol beats the monster's
        {1, false, 20, 2}, {2, false, 50, 3}, {3, false, 99, 1},  // the monster's beats it
    };
    // A failure prints the chosen symbol and the roll run together, so 1 with roll 19 reads 119.
    for (const auto& c : cases)
        EXPECT_EQ(DigHelpView::answer(c.chosen, c.won, c.roll), c.shown) << c.chosen << c.roll;
}

}  // namespace
}  // namespace gb
