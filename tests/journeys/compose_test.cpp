/*
 * Drives the compose page through its three tabs: merging five equal goods into a better one,
 * taking a star off an item, and casting crystals. Each test grants exactly the goods it needs and
 * opens the page, then fills the slots with the automatic buttons or from the candidate list.
 * Results are read from the slots, from the server's role and from the cached balances, so a
 * refusal can be told from a success by what was spent.
 */
#include "cache/equipment_stats.h"
#include "cache/fortune.h"
#include "engine/ui/scroll_view.h"
#include "features/bag/get_item_view.h"
#include "features/common/item_cell.h"
#include "features/compose/compose_view.h"
#include "features/compose/compse_choose_view.h"
#include "features/shop/vip_view.h"
#include "frame/dialogs/tips_view.h"
#include "support/journey.h"

namespace gb {
namespace {

constexpr int greenCard = 231002001;
constexpr int orangeCard = 231005002;
constexpr int redCrown = 112016001;
constexpr int crystal = 221015050;

class ComposeJourney : public Journey {
protected:
    // The goods are granted before the page opens, so that it finds them in the bag. The million
    // in gold is the base from which the tests subtract the cost.
    void openWith(std::initializer_list<Reward> goods) {
        loginAs("smith");
        command("money 1 1000000");
        edit([&](dev::Role& role) { role.grant(goods); });
        tap("MainView/Panel_hecheng");
        view(_viewname::COMPOSE);
    }

    int itemIn(std::string_view cell) { return node<ItemCell>(cell).itemId(); }
    // The list must be open and the row scrolled into sight, because the row is dereferenced
    // unchecked. Rows count from 0.
    Button& choice(size_t row) {
        view(_viewname::COMPOSELIST);
        return node<TableView>("CompseChooseView/List").row(row)->child<Button>("Button_choose");
    }

    // What differs between raising a piece of equipment and raising a card, so that both tests can
    // share one sequence of steps.
    struct Raised {
        int mId;
        /// The property that raises one of five, so that the auto button finds no group.
        int property;
        const char* autoButton;
        const char* noGroup;
        /// The candidate list's tab, where the one that it opens at is not the raised one's.
        const char* listTab;
        const char* rebirthCaption;
    };

    /// The raised one is offered its rebirth from the candidate list; once reborn, it completes the group.
    void rebornFromTheList(const Raised& raised) {
        openWith({{raised.mId, 5}});
        // One of the five is set to 3, which leaves four untouched ones, one short of a group, and
        // the automatic button has to say so.
        edit([&](dev::Role& role) { role.items(slot_range::bag).back()->propertys[raised.property] = 3; });
        tap("ComposeView/Tab_2");
        tap("ComposeView/Tab_1");
        tap(raised.autoButton);
        EXPECT_EQ(takeToast(), tr(raised.noGroup));
        tap("Slot_1");
        if (raised.listTab) tap(raised.listTab);
        // Far enough to reach the end of the list: the raised one is the last of five, at row 4.
        node<TableView>("CompseChooseView/List").setOffset(1000);
        tap(choice(4));
        tapText(tr(raised.rebirthCaption));
        tap("TuiView/Button_all");
        tapText(tr("SURE"));
        mgr().ViewMgr->closeView(_viewname::PACKGETITEM);
        tap("TuiView/Button_close");
        // The same button that found no group now fills the fifth slot, since the rebirth has made
        // all five alike again.
        tap(raised.autoButton);
        EXPECT_EQ(itemIn("Slot_5"), raised.mId);
    }
};

TEST_F(ComposeJourney, OneCardByHandAndFourByTheButtonMakeABetterOne) {
    openWith({{greenCard, 5}, {orangeCard, 5}});
    tap("Button_equipment");
    EXPECT_EQ(takeToast(), tr("COMPOSE_DEC1"));
    tap("Slot_2");
    tap(choice(0));
    tap("Button_compose");
    EXPECT_EQ(takeToast(), tr("COMPOSE_DEC3"));
    // The first press fills up the group begun by hand with a green card. Further presses step
    // through the groups: green, then orange, then green again.
    for (const int expected : {greenCard, greenCard, orangeCard, greenCard}) {
        tap("Button_cards");
        EXPECT_EQ(itemIn("Slot_5"), expected);
    }
    look("compose-filled");
    tap("Button_compose");
    view(_viewname::PACKGETITEM);
    EXPECT_EQ(itemQualityOf(itemIn("Cell_middle")), 3);
    EXPECT_EQ(role().count(greenCard), 0);
    // One merge costs 500 gold, and all five green cards are gone, the one placed by hand
    // included.
    EXPECT_EQ(cache().Fortune->getJb(), 1'000'000 - 500);
}

TEST_F(ComposeJourney, PreciousCardsAreAskedAboutAndARefusalKeepsTheSlots) {
    openWith({{orangeCard, 5}});
    tap("Button_cards");
    // The gold is taken away after the slots are filled, so the merge fails for its price alone.
    // The question comes first and the refusal after it; slots and cards stay as they were.
    command("money 1 0");
    tap("Button_compose");
    EXPECT_TRUE(shows(tr("COMPOSE_DEC6")));
    tapText(tr("SURE"));
    EXPECT_EQ(takeToast(), tr("NO_ENOUGH_JB"));
    EXPECT_EQ(itemIn("Slot_5"), orangeCard);
    EXPECT_EQ(role().count(orangeCard), 5);
}

TEST_F(ComposeJourney, StarDownNeedsAVipAndAnUntouchedItem) {
    openWith({{redCrown, 2}});
    edit([](dev::Role& role) {
        role.items(slot_range::bag).back()->propertys[item_property::strengthenLevel] = 3;
        // Exactly the cost of one star down. A failed attempt that charged anything would leave
        // the second one unpayable.
        role.setBalance(dev::Currency::diamonds, 25);
    });
    tap("ComposeView/Tab_2");
    tap("Cell_middle");
    tap("CompseChooseView/Tab_2");
    // Row 1 is the raised crown. It brings up a question instead of going into the slot, and
    // cancelling leads back to the list.
    tap(choice(1));
    EXPECT_TRUE(shows(tr("COMPOSE_EQUIP_DEC2")));
    tapText(tr("CANCEL"));
    tap(choice(0));
    EXPECT_EQ(text("Text_cost"), "25");
    look("star-down");

    tap("Button_compose");
    EXPECT_TRUE(shows(tr("DEC_ERR_29")));
    tapText(tr("CANCEL"));
    command("vip 2");
    view(_viewname::VIP_TIPS).closeSelfView();
    // Makes the next attempt end in an error. The one after it succeeds with the same 25 diamonds
    // and brings the balance to 0.
    command("fail 108006 21030007");
    tap("Button_compose");
    tapText(tr("SURE"));
    EXPECT_EQ(takeToast(), tr("DEC_ERR_83"));
    tap("Button_compose");
    tapText(tr("SURE"));
    view(_viewname::PACKGETITEM);
    EXPECT_EQ(role().count(221023010), 5);
    EXPECT_EQ(role().count(redCrown), 1);
    EXPECT_EQ(cache().Fortune->getZs(), 0);
}

TEST_F(ComposeJourney, ARaisedPieceIsRebornFromTheListAndThenCompletesItsGroup) {
    rebornFromTheList({redCrown, item_property::strengthenLevel, "Button_equipment", "COMPOSE_DEC1",
                       "CompseChooseView/Tab_2", "COMPOSE_EQUIP_SURE"});
}

TEST_F(ComposeJourney, ARaisedCardIsRebornFromTheListAndThenCompletesItsGroup) {
    // The candidate list already opens at the cards, so no tab is named for it.
    rebornFromTheList(
        {greenCard, property_index::LV, "Button_cards", "COMPOSE_DEC2", nullptr, "COMPOSE_CARD_SURE"});
}

TEST_F(ComposeJourney, CastingTakesThreeCrystalsOfOneGrade) {
    openWith({{crystal, 5}});
    tap("ComposeView/Tab_3");
    tap("Button_cards");
    look("casting");
    tap("Button_compose");
    view(_viewname::PACKGETITEM).closeSelfView();
    // Three of the five crystals become one of the next id for 1000 gold, which leaves two, too
    // few for the button to fill the slots again.
    EXPECT_EQ(role().count(crystal + 1), 1);
    EXPECT_EQ(cache().Fortune->getJb(), 1'000'000 - 1000);

    tap("Button_cards");
    EXPECT_EQ(takeToast(), tr("COMPOSE_DEC20"));
    for (const char* slot : {"Slot_1", "Slot_3"}) {
        tap(slot);
        tap(choice(0));
    }
    tap("Slot_5");
    // Both remaining crystals are placed, and what the list still offers cannot be chosen for the
    // third slot.
    EXPECT_FALSE(choice(0).bright());
    tap("CompseChooseView/Button_close");
    tap("Button_compose");
    EXPECT_EQ(takeToast(), tr("PROMOTE_NOCARD"));
}

}  // namespace
}  // namespace gb
