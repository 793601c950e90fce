/*
 * Exercises the bag and what opens from it: using props, the atlas, the warehouse, item sources,
 * stamina purchases and the reward pop-ups. A test usually gives itself items by command, opens
 * the bag, acts on a row found by the item's name, and then compares the pack cache with the toast
 * or window that followed. Newly created players are used where counts have to start from nothing,
 * the stocked one where a full bag is needed. Expected names, gains and limits are read from the
 * configuration tables, so changed table values do not break the tests as long as suitable rows
 * exist.
 */
#include "message/bag.h"
#include "cache/equipment.h"
#include "cache/equipment_stats.h"
#include "cache/fortune.h"
#include "cache/material.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "conf/assets.h"
#include "conf/format.h"
#include "conf/item.h"
#include "conf/props.h"
#include "engine/text/label.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "features/bag/change_name_view.h"
#include "features/bag/get_item_view.h"
#include "features/bag/map_view.h"
#include "features/bag/pack_house.h"
#include "features/bag/pack_view.h"
#include "features/bag/pro_message_view.h"
#include "features/campaign/chapter_view.h"
#include "features/city/main_scene.h"
#include "features/city/open_func_view.h"
#include "features/common/adv_get_item_view.h"
#include "features/common/guize_view.h"
#include "features/common/item_cell.h"
#include "features/equipment/strengthen_view.h"
#include "features/navigation/item_details.h"
#include "features/player/buy_tili_view.h"
#include "features/player/level_up_view.h"
#include "frame/dialogs/tips_view.h"
#include "support/journey.h"

namespace gb {
namespace {

constexpr int smallPotion = PRO_USE_TL[0];
constexpr int limitedFruit = 221011001;
// A key into the equipment cache, not an item id. The name and the stats are reached through the
// record that is looked up with it.
constexpr int firstCrown = 401001;

class BagJourney : public Journey {
protected:
    static std::string nameOf(int mId) { return conf().Item->getName(mId); }
    // Counts in the props pack only; cards, equipment and materials have packs of their own and
    // are not seen here.
    static int64_t held(int mId) { return cache().Pack->getItemAmountByMid(pack_type::PRO, mId); }

    // Finds the first table row of the wanted kind, so a test need not name an id. At least one
    // row has to match, since the result is dereferenced directly.
    static const ItemRow& firstItem(const std::function<bool(const ItemRow&)>& wanted) {
        return *std::ranges::find_if(conf().Item->getall(), wanted);
    }

    void give(int mId, int amount) { command(fmt::format("give {} {}", mId, amount)); }
    void openBag() {
        tap("MainView/Button_bag");
        view(_viewname::PACK);
    }
    // Acts on the row that bears the item's name. By default it presses the use button; with
    // "Cell" it opens the item's details instead.
    void use(int mId, std::string_view button = "Button_Using") {
        tapInRow("PackView/ListView", nameOf(mId), button);
    }
};

TEST_F(BagJourney, UsingAStaminaPropShrinksTheStackAndKeepsTheScrollOffset) {
    loginAs("veteran");
    openBag();
    const int64_t stack = held(PRO_USE_TL[2]);
    const int stamina = cache().Player->getTili();
    row("PackView/ListView", nameOf(PRO_USE_TL[2]));
    // Taken after the row has been brought into sight, so that it is the offset at which the use
    // happens. A list that reloaded from the top would change it.
    const float offset = node<TableView>("PackView/ListView").offset();

    use(PRO_USE_TL[2]);
    const int gain = conf().Item->getExp(PRO_USE_TL[2]);
    EXPECT_EQ(takeToast(), tr("PACK_USEFORTILI", gain));
    EXPECT_EQ(cache().Player->getTili(), stamina + gain);
    EXPECT_EQ(node<TableView>("PackView/ListView").offset(), offset);
    EXPECT_EQ(textInRow("PackView/ListView", nameOf(PRO_USE_TL[2]), "Text_corner"),
              std::to_string(stack - 1));

    for (const char* tab : {"Tab_2", "Tab_3", "Tab_4"}) {
        tap(fmt::format("PackView/{}", tab));
        run(2);
        look(fmt::format("PackView-{}", tab));
    }
}

// Rows are reused while scrolling. A row that showed a time left for one item must not keep that
// line when it is filled with another.
TEST_F(BagJourney, ARowScrolledOntoAnotherItemShowsNoTimeOfTheOneBefore) {
    loginAs("veteran");
    give(props::playerRenameCard, 1);
    openBag();
    // Whether the bag holds this prop with a time on it, either as seconds left or as seconds
    // elapsed.
    const auto timed = [](int mId) {
        for (const auto& [index, item] : cache().Pack->getTypePackInfo(pack_type::PRO)) {
            if (item->mId == mId && (item->propertys.contains(item_property::secondsLeft) ||
                                     item->propertys.contains(item_property::secondsElapsed)))
                return true;
        }
        return false;
    };
    const auto& list = node<TableView>("PackView/ListView");
    // The rows in sight, and how many of them show a time left.
    const auto rowsInSight = [&] {
        int rows = 0, timers = 0;
        // The list gives null for a row that is not in sight, so this picks out the built ones
        // from a generous range of indexes.
        for (size_t index = 0; index < 200; ++index) {
            const Node* shown = list.row(index);
            if (!shown) continue;
            ++rows;
            const auto& line = shown->child<Label>("Text_message");
            // The same label also serves for other messages. It counts as a timer only when it is
            // visible and begins with the text for time left.
            if (!line.visible() || !line.text().starts_with(tr("CONTEST_DEC1"))) continue;
            ++timers;
            // A row's tag is the id of the item that it shows now, which ties the visible line to
            // the right item.
            EXPECT_TRUE(timed(shown->tag())) << nameOf(shown->tag()) << " shows " << line.text();
        }
        return std::pair(rows, timers);
    };
    // There must be a timed row at the start, otherwise scrolling would have no old line to leave
    // behind and the test would prove nothing.
    EXPECT_GT(rowsInSight().second, 0) << "the bag opens on a timed prop";
    row("PackView/ListView", nameOf(PRO_USE_TL[2]));
    run(2);
    // The check inside the helper runs per row in sight, so a few rows must really have been there
    // for it to count.
    EXPECT_GT(rowsInSight().first, 3);
}

TEST_F(BagJourney, TheRedPacketButtonLeavesTheBagsButtonsFree) {
    loginAs("veteran");
    command("redbag");
    run(1);
    look("city-red-packet");
    openBag();
    run(1);
    const Node& packet = node("HornTipsView/Button_redbag");
    ASSERT_TRUE(packet.shown());
    look("bag-red-packet");
    const Rect covered = packet.worldBounds();
    std::vector<const Node*> controls{&view(_viewname::PACK)};
    // Visits the whole view level by level, with the vector as its queue. It goes by index because
    // children are appended during the loop, which could invalidate iterators.
    for (size_t next = 0; next < controls.size(); ++next) {
        const Node& control = *controls[next];
        for (const Node* child : control.children()) {
            // A hidden node is left out together with everything below it, as nothing in it can be
            // tapped.
            if (child->shown()) controls.push_back(child);
        }
        if (!dynamic_cast<const Button*>(&control)) continue;
        EXPECT_TRUE(covered.intersection(control.worldBounds()).empty()) << control.name();
    }
}

TEST_F(BagJourney, APieceStrengthenedFromTheBagShowsItsNewStatsThere) {
    loginAs("veteran");
    openBag();
    tap("PackView/Tab_2");
    const std::string crown = conf().Item->getName(*cache().Equipment->isKey(firstCrown));
    const std::string before = textInRow("PackView/ListView", crown, "Stats");
    tapInRow("PackView/ListView", crown, "Button_Using");
    view(_viewname::EQUIPMENT_QH);
    tap("Button_once");
    // The new level comes with the server's answer, so the test waits for the cached piece to
    // change before it closes the window.
    runUntil([] { return strengthenLevel(*cache().Equipment->isKey(firstCrown)) > 0; }, "the new level");
    tap("StrengthenView/Button_close");
    const ItemRecord& raised = *cache().Equipment->isKey(firstCrown);
    const std::string after = textInRow("PackView/ListView", crown, "Stats");
    EXPECT_NE(after, before);
    // Compared in the shortened form in which amounts are displayed, since the raw number need not
    // appear in the row.
    EXPECT_NE(after.find(G_transFormMoney(raised.propertys.get(property_index::ATK))), std::string::npos)
        << after;
}

TEST_F(BagJourney, NewItemsAreCountedAndChestsAndFragmentsShowWhatTheyGave) {
    loginAs("新人");
    // A chest is a row with more than one drop. A fragment's second argument is how many pieces
    // make one whole, and its first is the id of what they make.
    const ItemRow& chest = firstItem([](const ItemRow& row) { return row.drops.size() > 1; });
    const ItemRow& fragment = firstItem([](const ItemRow& row) { return row.sp_type > 0; });
    give(chest.id, 2);
    give(fragment.id, fragment.args->arg2);
    // The counter adds up amounts, not kinds: 2 chests and, say, 10 fragments make 12. Opening the
    // bag sets it back to 0.
    EXPECT_EQ(globals().NEW_ITEM_APCK_AMOUNT[pack_type::PRO], 2 + fragment.args->arg2);
    openBag();
    EXPECT_EQ(globals().NEW_ITEM_APCK_AMOUNT[pack_type::PRO], 0);

    use(chest.id);
    view(_viewname::PACKGETITEM);
    tap("GetItemView/Button_sure");
    EXPECT_EQ(held(chest.id), 1);

    use(fragment.id);
    view(_viewname::PACKGETITEM);
    EXPECT_TRUE(shows(nameOf(fragment.args->arg1)));
    // Exactly one full set was given, so a single use consumes the whole stack.
    EXPECT_EQ(held(fragment.id), 0);
}

TEST_F(BagJourney, ALimitedPropIsRefusedAtOrAboveItsLimit) {
    loginAs("新人");
    const int limit = conf().Item->getLimitNum(limitedFruit);
    give(limitedFruit, 3);
    const int slot = cache().Pack->getIteminfoByMid(pack_type::PRO, limitedFruit)->index;
    openBag();
    // Writes the use count straight into the item, first at the limit and then one above it. A
    // check for equality alone would let the second case through.
    for (const int used : {limit, limit + 1}) {
        command(fmt::format("item {} {} {}", slot, int(item_property::useCount), used));
        use(limitedFruit);
        EXPECT_EQ(takeToast(), tr("PACK_USELIMIT"));
        // A refused use must not cost anything: all three are still there.
        EXPECT_EQ(held(limitedFruit), 3);
    }
}

// The material list is loaded when its tab is first opened. Pushes that come later are changes to
// it: 5 more and 2 fewer must show as 3 more in the row, without a new load.
TEST_F(BagJourney, MaterialsLoadOnceAndFollowPushesAsChanges) {
    loginAs("veteran");
    const ItemRow& material = firstItem([](const ItemRow& row) { return row.type == pack_type::MATERIAL; });
    openBag();
    tap("PackView/Tab_5");
    const int amount = cache().Material->getAmount(material.id);
    ASSERT_GT(amount, 0);
    give(material.id, 5);
    command(fmt::format("take {} 2", material.id));
    EXPECT_EQ(textInRow("PackView/ListView", material.name, "Text_corner"), std::to_string(amount + 3));

    use(material.id, "Cell");
    view(_viewname::PRO_TIPS);
    EXPECT_TRUE(shows(material.jump_font.at(0)));
    // A tap beside the details window closes it, and the bag underneath is free again.
    tapAt({10, 300});
    EXPECT_FALSE(isOpen(_viewname::PRO_TIPS));

    tap("PackView/Button_atlas");
    view(_viewname::PACK_MAP);
    // The atlas opens on the same tab that was chosen in the bag.
    EXPECT_TRUE(node<Button>("mapView/Tab_5").highlighted());
    tap("mapView/Tab_2");
    look("mapView-cards");
}

TEST_F(BagJourney, AMaterialsOpenSourceLeadsToItsStageAndBackToTheBagOrTheAtlas) {
    loginAs("新人");
    // Progress is set in one session and takes part in the next login. With it the material's
    // first source is open, while the second still answers with the toast for a locked one.
    command("stage 200102");
    quit();
    loginAs("新人");
    const ItemRow& material = firstItem([](const ItemRow& row) { return row.type == pack_type::MATERIAL; });
    // Goes from the open details window to the stage and closes the chapter again. What lies under
    // it afterwards, the bag or the atlas, is for the caller to check.
    const auto visitFirstSource = [&](std::string_view shot) {
        tapText(material.jump_font.at(0));
        view(_viewname::COPY_CHAPTER);
        look(shot);
        tap("ChapterView/Button_close");
    };
    give(material.id, 1);
    openBag();
    tap("PackView/Tab_5");
    use(material.id, "Cell");
    look("ProMessageView-locked");
    tapText(material.jump_font.at(1));
    EXPECT_EQ(takeToast(), tr("FRUIT_DESC16"));
    visitFirstSource("ChapterView-from-bag");
    EXPECT_TRUE(node<Button>("PackView/Tab_5").highlighted());

    tap("PackView/Button_atlas");
    tapInRow("mapView/List", material.name, "Cell");
    visitFirstSource("ChapterView-from-atlas");
    EXPECT_TRUE(node<Button>("mapView/Tab_5").highlighted());
    tap("mapView/Button_close");
    look("PackView-returned");
}

// Goes through the table, opens the details of each prop that names a new destination, and taps
// that source. The bag must close and one of the known screens must open.
TEST_F(BagJourney, EverySourceThatAPropNamesLeadsToAScreen) {
    loginAs("veteran");
    std::set<std::string> visited;
    for (const ItemRow& prop : conf().Item->getall()) {
        // The type is part of the loop condition, so rows that are not props run through it zero
        // times.
        for (size_t i = 0; prop.type == pack_type::PRO && i < prop.formView.size(); ++i) {
            // The set remembers the destination's text, so a destination that many props share is
            // visited once.
            if (!visited.insert(prop.formView[i].at(1).text()).second) continue;
            openBag();
            G_openItem(prop.id);
            // The source rows stand in the order of the table's entries, so the same index picks
            // the matching row.
            tap(*node<ListView>("ProMessageView/Sources").content().children()[i]);
            EXPECT_FALSE(isOpen(_viewname::PACK));
            EXPECT_TRUE(find("ShopView") || find("AdventureView") || find("DayFubenView") ||
                        find("CopyView") || find("LuckyView"))
                << prop.name << ", source " << i;
            // The adventure's first visit insists on one hit.
            if (Node* boss = find("AdventureView/Panel_boss")) tap(*boss);
            // Back to the city, because the next round opens the bag from the button there.
            tap("MainTopLayerView/Tab_1");
        }
    }
}

TEST_F(BagJourney, ARechargeCardMultipliesOnlyTheNextPayment) {
    loginAs("veteran");
    give(props::tripleRechargeCard, 1);
    openBag();
    use(props::tripleRechargeCard);
    EXPECT_EQ(takeToast(), tr("DOUBLE_DEC22", 3));
    const int64_t diamonds = cache().Fortune->getZs();
    for (int payment = 0; payment < 2; ++payment) command("pay 1");
    // The first payment of 1 brings 30 diamonds, three times the usual 10, and the second brings
    // 10 again: the card is spent by one payment. If it applied to both, the gain would be 60.
    EXPECT_EQ(cache().Fortune->getZs(), diamonds + 30 + 10);
}

// Two uses are sent before either is answered; the first is refused and the second succeeds. The
// toast has to name the gain of the map, so each answer must be matched with its own request.
TEST_F(BagJourney, TwoQuickUsesAreEachToldWithTheirOwnProp) {
    loginAs("新人");
    const int map = PRO_USE_TM[0];
    give(smallPotion, 1);
    give(map, 1);
    openBag();
    command(fmt::format("fail {} {}", UseItemRequest::msgId, int(status::cannotUseItem)));
    // Holds the answers back, so that both requests are under way at the same time. Without it the
    // first would be settled before the second tap.
    command("stall");
    use(smallPotion);
    use(map);
    command("resume");
    EXPECT_EQ(takeToast(), tr("PACK_USELADV", conf().Item->getExp(map)));
    EXPECT_EQ(held(smallPotion), 1);
    EXPECT_EQ(held(map), 0);
}

TEST_F(BagJourney, TheWarehouseOpensByLevelButHasNoRoomWithoutAVipLevel) {
    loginAs("新人");
    give(smallPotion, 1);
    openBag();
    tap("PackView/Button_house");
    EXPECT_EQ(takeToast(), tr("SAVE_10", res::kai::house_vip));

    // Changes the level in the client's cache directly. That opens the window, but the VIP level
    // stays as it was, and so there is still no room to store anything.
    cache().Player->updateAllProperty({{property_index::LV, res::kai::house_lv}});
    tap("PackView/Button_house");
    tap("PackHouse/Button_store");
    tapInRow("PackHouseSave/List", nameOf(smallPotion), "Cell");
    EXPECT_EQ(takeToast(), tr("SAVE_7"));
}

// Moves 25 items into the warehouse and takes one back, checking the bag and the size text after
// each step. Pressing store with nothing selected only gives a toast.
TEST_F(BagJourney, TheWarehouseTakesItemsAndGivesThemBack) {
    loginAs("veteran");
    const size_t props = cache().Pack->getTypePackInfo(pack_type::PRO).size();
    openBag();
    tap("PackView/Button_house");
    tap("PackHouse/Button_store");
    tap("PackHouseSave/Button_store");
    EXPECT_EQ(takeToast(), tr("SAVE_11"));
    // More than one page of the server's.
    for (int row = 0; row < 5; ++row) tap("PackHouseSave/Button_row");
    look("PackHouseSave-selected");
    tap("PackHouseSave/Button_store");
    // Five presses of the row button select five items each, so 25 stacks leave the bag in one go.
    EXPECT_EQ(cache().Pack->getTypePackInfo(pack_type::PRO).size(), props - 25);

    tap("PackHouseSave/Button_close");
    run(1);
    EXPECT_TRUE(text("PackHouse/Text_size").starts_with("25/"));
    EXPECT_EQ(node<TableView>("PackHouse/List").count(), 25u);
    // The first press starts the choice of items to take, and the second, after one has been
    // picked, carries it out.
    tap("PackHouse/Button_take");
    tap(node<TableView>("PackHouse/List").row(1)->child("Cell"));
    look("PackHouse-taking");
    tap("PackHouse/Button_take");
    // One of the 25 has come back, so the bag is 24 short of its first size and the warehouse
    // holds 24.
    EXPECT_EQ(cache().Pack->getTypePackInfo(pack_type::PRO).size(), props - 24);
    EXPECT_TRUE(text("PackHouse/Text_size").starts_with("24/"));
    tap("PackHouse/Button_close");
    view(_viewname::PACK);
}

TEST_F(BagJourney, ARenameCardRenamesAndOneThatHasRunOutKeepsTheName) {
    loginAs("新人");
    give(props::playerRenameCard, 1);
    openBag();
    use(props::playerRenameCard);
    // A space inside the name is refused: the window stays open and the card is not used up.
    type("Changename/Edit_name", "a b");
    tap("Changename/Button_send");
    EXPECT_TRUE(isOpen(_viewname::CAHNGENAME));
    // A space in front and too many characters are put right instead of refused: the name that is
    // saved has no space and ends after four characters.
    type("Changename/Edit_name", " 云间旅人太长了");
    tap("Changename/Button_send");
    EXPECT_EQ(cache().Player->getName(), "云间旅人");
    EXPECT_EQ(held(props::playerRenameCard), 0);

    give(props::playerRenameCard, 1);
    // Moves the clock one second past the card's time limit. Using it then opens no window and
    // removes the card, and the name from the first card stays in the head bar and on the role
    // page.
    clock.advance(*conf().Item->getItemTimelimit(props::playerRenameCard) + 1);
    run(2);
    use(props::playerRenameCard);
    EXPECT_FALSE(isOpen(_viewname::CAHNGENAME));
    EXPECT_EQ(held(props::playerRenameCard), 0);
    tap("PackView/Button_close");
    EXPECT_EQ(text("HeadView/Text_name"), "云间旅人");
    tap("HeadView/Button_Figure");
    EXPECT_EQ(text("RoleView/Text_name"), "云间旅人");
}

TEST_F(BagJourney, StaminaComesFromAnItemThenFromDiamondsThenFromRecharge) {
    loginAs("新人");
    const int gain = conf().Item->getExp(smallPotion);
    // Sets stamina to 0 before each request, so that the amount afterwards is exactly what one
    // item or one purchase brought.
    const auto askForStamina = [&] {
        command(fmt::format("property {} 0", int(property_index::TILI)));
        tap("HeadView/Button_stamina");
        view(_viewname::ROLE_BUY_TILI);
    };
    give(smallPotion, 1);
    askForStamina();
    tap("BuyTiliView/Button_action");
    EXPECT_EQ(cache().Player->getTili(), gain);
    EXPECT_EQ(held(smallPotion), 0);

    // With the item gone and no diamonds, the purchase must lead to the notice about missing
    // diamonds, which is cancelled here.
    command("money 2 0");
    askForStamina();
    look("BuyTiliView-buy");
    tap("BuyTiliView/Button_action");
    EXPECT_TRUE(shows(tr("NO_ENOUGH_ZS")));
    tap("TestTipsView/Button_cancel");

    command("money 2 100000");
    // Buys until the window no longer offers a purchase. The request stands in both the start and
    // the step of the loop, so the window is already open whenever the condition looks for its buy
    // part.
    for (askForStamina(); find("BuyTiliView/Body_buy"); askForStamina()) {
        tap("BuyTiliView/Button_action");
        EXPECT_EQ(cache().Player->getTili(), gain);
    }
    EXPECT_LT(cache().Fortune->getZs(), 100000);
    // When the purchases are used up, the same button leads to recharging, even though diamonds
    // remain.
    EXPECT_EQ(text("BuyTiliView/Button_action"), tr("RECHARGE"));
}

// Two level rises in a row must share one pop-up. A single tap closes it and uncovers the window
// for newly opened functions; a second pop-up would still be there.
TEST_F(BagJourney, ALevelPushOpensOnePopUpThatClosesOnceTheNumberIsIn) {
    loginAs("新人");
    command("level 11");
    command("level 12");
    view(_viewname::LEVEL_UP);
    // Waits for the running number to reach its end, since a tap before that does not close the
    // pop-up.
    run(3);
    look("RoleLevelUpView");
    // A tap anywhere closes it, on its rows of what rose too.
    tapAt(node("RoleLevelUpView/Row_stamina").worldBounds().center());
    EXPECT_FALSE(isOpen(_viewname::LEVEL_UP));
    EXPECT_TRUE(isOpen(_viewname::OPEN_FUNC));
}

// Calls the pop-up four times with different options. An open one keeps its content when the new
// call says to wait, and otherwise takes over the new rewards. A fresh one starts with the default
// caption.
TEST_F(BagJourney, RewardsReplaceWhatAnOpenPopUpShowsUnlessTheyWaitForItToClose) {
    loginAs("veteran");
    showClaimedRewards({RewardEntry(smallPotion, 2)}, {.closeCaption = tr("HSUI_DESC1")});
    settle();
    EXPECT_EQ(text("GetItemView/Button_sure"), "收下");
    EXPECT_EQ(find("GetItemView/Button_again"), nullptr);
    const std::vector<RewardEntry> two{{limitedFruit, 1}, {smallPotion, 3}};
    showClaimedRewards(two, {.unlessOpen = true});
    // Still one cell: the two rewards of the second call were not put into the open window.
    EXPECT_EQ(node("GetItemView/Cells").children().size(), 1u);
    showClaimedRewards(two, {.drawAgain = true});
    settle();
    EXPECT_EQ(node("GetItemView/Cells").children().size(), 2u);
    // This call gave no caption, so the one from the first call remains while the window stays
    // open.
    EXPECT_EQ(text("GetItemView/Button_sure"), "收下");
    EXPECT_NE(find("GetItemView/Button_again"), nullptr);
    tap("GetItemView/Button_sure");
    EXPECT_FALSE(isOpen(_viewname::PACKGETITEM));
    // The same option as before, but with no window open the rewards are shown at once. The
    // caption and the missing second button prove that nothing was carried over from the closed
    // window.
    showClaimedRewards(two, {.unlessOpen = true});
    settle();
    EXPECT_EQ(text("GetItemView/Button_sure"), tr("PACK_DEC_07"));
    EXPECT_EQ(find("GetItemView/Button_again"), nullptr);
}

TEST_F(BagJourney, ARewardsNameKeepsItsAmountOnItsLineHoweverLongTheyAre) {
    constexpr int adventurersChest = 221023006, gold = 221051001, potion = 221011021, shard = 221085601;
    loginAs("veteran");
    const std::vector<RewardEntry> cases{
        {adventurersChest, 2}, {gold, 1000000}, {shard, 100000}, {potion, 5}};
    // In a full row, and in the narrower columns of three.
    for (size_t count : {size_t(3), cases.size()}) {
        // Takes the first three cases and then all four, because the width of a name's column
        // depends on how many rewards share the row.
        showClaimedRewards(std::vector(cases.begin(), cases.begin() + std::ptrdiff_t(count)));
        settle();
        look(fmt::format("GetItemView-names-{}", count));
        const auto& cells = node("GetItemView/Cells").children();
        ASSERT_EQ(cells.size(), count);
        for (size_t i = 0; i < count; ++i) {
            const auto& name = cells[i]->child<Label>("Cell/Text_caption");
            const std::string label = itemLabel(conf().Item->getName(cases[i].mId), cases[i].amount);
            SCOPED_TRACE(label);
            EXPECT_EQ(name.text(), label);
            // The text box may be as high as one line, with half a unit for rounding. At size 20
            // and line height 1.2 that is 24.5, which two lines would exceed.
            EXPECT_LE(name.textBox().size.height, name.style().size * name.style().lineHeight + 0.5f)
                << "one line";
            EXPECT_FALSE(name.overflows());
        }
        tap("GetItemView/Button_sure");
    }
}

TEST_F(BagJourney, ARewardsCellWritesItsAmountAfterItsNameOrInItsBadgeByItsKind) {
    constexpr int shard = 221085601;
    loginAs("veteran");
    // Takes the id of the first item in a pack of the given kind, which must not be empty.
    const auto firstHeld = [](int kind) { return cache().Pack->getTypePackInfo(kind).begin()->second->mId; };
    const int card = firstHeld(pack_type::SPRITE), piece = firstHeld(pack_type::EQUIPMENT);
    const auto named = [](int mId, std::string_view after = "") {
        return conf().Item->getName(mId) + std::string(after);
    };
    RewardEntry gene(shard, 5);
    // With these fields and an amount of 5 the label ends in "+2+3x5": first the stage, then the
    // step, then the count.
    gene.isGene = true;
    gene.jinjie = 2;
    gene.jinhua = 3;
    // One reward with the name line and the badge text that its cell should show; an empty corner
    // means no count in the badge.
    struct Case {
        RewardEntry entry;
        std::string label;
        std::string corner;
    };
    // Cards count in their badge and equipment in both, from 2 on; with the count in the name, neither has a
    // badge. A gene's refund names the stage and the step that it asked for.
    const std::vector<std::pair<bool, std::vector<Case>>> showings{
        {false,
         {{{shard, 100}, named(shard, "x100"), ""},
          {{card, 3}, named(card), "3"},
          {{card, 1}, named(card), ""},
          {{piece, 2}, named(piece, "x2"), "2"},
          {{piece, 1}, named(piece, "x1"), ""},
          {gene, named(shard, "+2+3x5"), ""}}},
        {true, {{{card, 3}, named(card, "x3"), ""}, {{piece, 2}, named(piece, "x2"), ""}}},
    };
    // Shows one group of cases at a time with its setting, then closes the window so that the next
    // group starts from a new one.
    for (const auto& [countInName, cases] : showings) {
        std::vector<RewardEntry> entries;
        for (const Case& shown : cases) entries.push_back(shown.entry);
        showClaimedRewards(entries, {.countInName = countInName});
        settle();
        look(fmt::format("GetItemView-amounts-{}", countInName));
        for (size_t i = 0; i < cases.size(); ++i) {
            // Cells are numbered from 1, the cases from 0.
            const auto& cell = node<ItemCell>(fmt::format("GetItemView/Cells/Reward_{}/Cell", i + 1));
            SCOPED_TRACE(cases[i].label);
            EXPECT_EQ(cell.child<Label>("Text_caption").text(), cases[i].label);
            EXPECT_EQ(cell.child<Label>("Text_corner").text(), cases[i].corner);
        }
        tap("GetItemView/Button_sure");
    }
}

TEST_F(BagJourney, EveryRulesTextFitsAndTheRewardPopUpHoldsTwelve) {
    loginAs("veteran");
    // Opens one rules text after another without closing the window, and looks for layout faults
    // in each.
    for (int id = 1; id <= 44; ++id) {
        showRules(id);
        expectNoFaults(*mgr().ViewMgr->get(_viewname::GUIZE));
    }
    showRules(2);
    settle();
    const Node& lines = node("GuizeView/Lines");
    // Every line has to keep the size of 24 and nearly the full width of the list, so a text that
    // fits only because it was shrunk would be noticed.
    for (const Node* line : lines.children()) {
        EXPECT_EQ(static_cast<const Label*>(line)->style().size, 24);
        EXPECT_NEAR(line->size().width, 0.96 * lines.size().width, 1);
    }
    tap("GuizeView/Button_close");

    std::vector<ItemRecord> items;
    for (const int kind : {pack_type::SPRITE, pack_type::EQUIPMENT, pack_type::PRO}) {
        for (const auto& [index, item] : cache().Pack->getTypePackInfo(kind)) {
            // Takes every sixth slot of the three packs, such as 0, 6 and 12, which gives a
            // mixture of kinds without showing the whole bag.
            if (index % 6 == 0) items.push_back(*item);
        }
    }
    // More than twelve are needed, or the limit of twelve cells further down would not be put to
    // the test.
    ASSERT_GT(items.size(), 12u);
    // A row that is not full stands on a narrower background.
    for (const size_t count : {1, 3, 4}) {
        SCOPED_TRACE(count);
        showClaimedRewards(std::vector<ItemRecord>(items.begin(), items.begin() + count));
        settle();
        // One and three rewards get the background of 540, while four make a full row and get 616.
        EXPECT_EQ(node("GetItemView/Background").size().width, count < 4 ? 540 : 616);
        look(fmt::format("GetItemView-{}", count));
        tap("GetItemView/Button_sure");
    }
    showClaimedRewards(items);
    settle();
    // The surplus is left out of the window: twelve cells at most, on the wide background.
    EXPECT_EQ(node("GetItemView/Cells").children().size(), 12u);
    EXPECT_EQ(node("GetItemView/Background").size().width, 616);
    look("GetItemView-full");
    tap("GetItemView/Button_sure");
    // Hands the full list to the other reward window as well, and lets it settle with more than
    // twelve items.
    mgr().ViewMgr->showView(_viewname::ADVGETITEM).setData(items);
    settle();
}

}  // namespace
}  // namespace gb
