/*
 * Plays through the equipment screens by tapping named nodes, then compares what the page shows
 * with the client's cache and the dev server's role. The fixture's helpers build on one another:
 * the lineup opens first, the details of a worn piece from there, and the forge from the details.
 * Commands set money, levels, lottery results and held-back replies, so the order of commands and
 * taps decides what a test proves. Results that play as an animation are waited for with runUntil
 * instead of being read right after the tap.
 */
#include "cache/equipment.h"
#include "cache/equipment_stats.h"
#include "cache/fortune.h"
#include "cache/pack.h"
#include "conf/assets.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "features/bag/get_item_view.h"
#include "features/card/tui_view.h"
#include "features/city/head_view.h"
#include "features/equipment/equipment_list_view.h"
#include "features/equipment/equipment_message_view.h"
#include "features/equipment/strengthen_view.h"
#include "features/formation/formation_view.h"
#include "features/navigation/item_details.h"
#include "features/player/level_up_view.h"
#include "support/journey.h"

namespace gb {
namespace {

// A worn slot's index joins seat and part: 401001 is seat 1, part 1, and the 403002 used below is
// seat 3, part 2.
constexpr int firstCrown = 401001;

class EquipmentJourney : public Journey {
protected:
    EquipmentJourney() { loginAs("veteran"); }

    // Returns a copy, so a value kept by a test stays as it was, while a fresh call reads the
    // present state. The slot must be occupied, since isKey yields a false value for an empty one.
    static ItemRecord worn(int index = firstCrown) { return *cache().Equipment->isKey(index); }

    void openLineup() {
        tap("MainTopLayerView/Tab_2");
        view(_viewname::FORMATION);
    }

    void openDetails() {
        openLineup();
        tap("Equipment_1");
        view(_viewname::EQUIPMENT_MESSAGE);
    }

    // The button decides which page the forge opens on, Button_strengthen or Button_refine. The
    // piece is the one in firstCrown either way.
    void openForge(std::string_view button) {
        openDetails();
        tap(button);
        view(_viewname::EQUIPMENT_QH);
    }

    // Reads the strengthening panel, so it suits tests that stay on that page; the refining panel
    // has a level text of its own.
    std::string levelShown() { return text("Panel_strengthen/Current/Text_level"); }
};

TEST_F(EquipmentJourney, AnEmptyFrameTakesAPieceAndTheOneKeyButtonFillsTheRest) {
    openLineup();
    tap("Head_3");
    tap("Equipment_2");
    view(_viewname::EQUIPMENT);
    // Searched before the tap, so that wearing the piece cannot change the answer. The list's
    // first row must offer the piece the search puts first.
    const int best = G_autoSearchEquipment(2).front()->mId;
    tap(node<TableView>("EquitmentListView/List").row(0)->child("Button_wear"));
    EXPECT_EQ(worn(403002).mId, best);
    tap("Button_y");
    EXPECT_EQ(wornEquipment()[3].size(), partCount);
    look("lineup-equipped");
}

TEST_F(EquipmentJourney, BrowsingLightsTheSuitAndAPieceComesOverFromAnotherSeat) {
    openDetails();
    // Left from the first seat's crown wraps round to the last worn piece. Three taps pass the
    // second seat's armour and claw and stop at its crown, slot 402001, which is the piece changed
    // below.
    tap("EquipmentMessageView/Button_left");
    EXPECT_EQ(text("EquipmentMessageView/Text_name"), "熔火护甲");
    tap("EquipmentMessageView/Button_left");
    const std::vector<Node*>& bonuses = node("Bonuses").children();
    ASSERT_EQ(bonuses.size(), 2);
    EXPECT_EQ(bonuses[0]->color(), bonuses[1]->color()) << "one claw lights nothing";
    const Color unlit = bonuses[0]->color();
    tap("EquipmentMessageView/Button_left");
    // The bonuses are looked up again, as the tap may have rebuilt them; the unlit colour was
    // copied beforehand for this comparison.
    EXPECT_NE(node("Bonuses").children()[0]->color(), unlit) << "crown and armour are a suit";

    const int powerBefore = role().lineup()[0]->propertys.get(property_index::POWER);
    const int crown = worn().mId;
    const int replaced = worn(402001).mId;
    // The count covers the bag and leaves out worn pieces, so it must rise by one when the
    // replaced crown comes off.
    const int spares = role().count(replaced);
    tap("Button_change");
    view(_viewname::EQUIPMENT);
    EXPECT_EQ(find("EquitmentListView/Image_worn"), nullptr);
    // The list opens without worn pieces. After this tap it includes them, and the first seat's
    // crown stands in row 0.
    tap("CheckBox_spares");
    look("equipment-list-with-worn");
    tap(node<TableView>("EquitmentListView/List").row(0)->child("Button_wear"));
    EXPECT_EQ(worn(402001).mId, crown);
    // The crown is moved and not copied: its old slot is left empty, which also lowers the power
    // of the first card.
    EXPECT_FALSE(cache().Equipment->isKey(firstCrown));
    EXPECT_EQ(cache().Pack->getItemAmountByMid(pack_type::EQUIPMENT, replaced), spares + 1);
    EXPECT_LT(role().lineup()[0]->propertys.get(property_index::POWER), powerBefore);
    EXPECT_FALSE(isOpen(_viewname::EQUIPMENT_MESSAGE));
}

TEST_F(EquipmentJourney, StrengtheningStopsAtThePlayersLevel) {
    command("level 12");
    mgr().ViewMgr->closeView(_viewname::LEVEL_UP);
    openForge("Button_strengthen");
    const int64_t gold = cache().Fortune->getJb();
    tap("Button_once");
    look("strengthen-step");
    runUntil([&] { return levelShown() != "0"; }, "the new level");
    // Compared with the record and not with a fixed "1", because a step can give more than one
    // level. The price of 75 is the same either way.
    EXPECT_EQ(levelShown(), std::to_string(strengthenLevel(worn())));
    EXPECT_EQ(text("FormationView/Equipment_1/Text_level"), tr("LINEUP_LEVEL", strengthenLevel(worn())))
        << "the lineup under the forge shows the new level";
    EXPECT_EQ(cache().Fortune->getJb(), gold - 75);

    tap("Button_auto");
    tap("Button_once");
    EXPECT_EQ(takeToast(), "") << "presses are ignored while the steps play";
    // The automatic run ends at 12 because the player's level was set to 12 above; one more press
    // then brings a toast instead of a step.
    runUntil([&] { return levelShown() == "12"; }, "the cap");
    tap("Button_once");
    EXPECT_EQ(takeToast(), tr("EQUIPMENT_MAXLV"));
    tap("StrengthenView/Tab_2");
    EXPECT_EQ(takeToast(), tr("LV20OPEN"));
    EXPECT_NE(find("Panel_strengthen"), nullptr);
}

TEST_F(EquipmentJourney, ACriticalStepSaysSoAndGivesTheLevelsItShows) {
    openForge("Button_strengthen");
    ASSERT_EQ(levelShown(), "0");
    EXPECT_EQ(text("Panel_strengthen/Next/Text_level"), "1") << "the preview is one plain step";
    // Fixes the result of the next step at two levels. It comes after the preview check and before
    // the tap that uses it.
    command("lottery strengthen 2");
    tap("Button_once");
    runUntil([&] { return find("Show/Image_gain"); }, "the step's sign");
    EXPECT_EQ(node<Sprite>("Show/Image_gain").image(), &images().get(assetAt("font.EQUIPQH", 2)));
    look("strengthen-critical");
    // The three waits follow the order of the animation: the sign, then the summary, then the new
    // level in the panel.
    runUntil([&] { return find("Show/Level/Text_gain"); }, "the summary");
    EXPECT_EQ(text("Show/Level/Text_gain"), "+2");
    runUntil([&] { return levelShown() != "0"; }, "the new level");
    EXPECT_EQ(levelShown(), "2");
    EXPECT_EQ(strengthenLevel(worn()), 2);
}

TEST_F(EquipmentJourney, BrowsingCutsAnAutomaticStrengtheningShort) {
    openForge("Button_strengthen");
    tap("Button_auto");
    tap("StrengthenView/Button_right");
    EXPECT_EQ(levelShown(), "0");
    // The whole result was stored when the reply came, so leaving in the middle of the animation
    // loses nothing: the crown is at 100 on return.
    tap("StrengthenView/Button_left");
    EXPECT_EQ(levelShown(), "100");

    tap("StrengthenView/Button_right");
    // One less than the 75 that the crown's first step costs in the test of the player's level.
    command("money 1 74");
    tap("Button_once");
    EXPECT_EQ(takeToast(), tr("NO_ENOUGH_JB"));
}

TEST_F(EquipmentJourney, AnEarlierReplyNeverOverwritesALaterOne) {
    openForge("Button_strengthen");
    tap("Button_once");
    // Leaves exactly the price of one more step, worked out from the record as it is after the
    // first tap. The automatic run must spend it all, which the zero below confirms.
    command(fmt::format("money 1 {}", strengthenPrice(worn())));
    tap("Button_auto");
    run(3);
    EXPECT_EQ(cache().Fortune->getJb(), 0);
    EXPECT_EQ(levelShown(), std::to_string(strengthenLevel(worn())));
}

TEST_F(EquipmentJourney, AReplyForAPieceSwipedAwayIsStoredAndLocksNothing) {
    openForge("Button_strengthen");
    // Holds back the reply to this request until "resume", so the swipe happens while the answer
    // is still due.
    command("stall 108002");
    tap("Button_auto");
    const Vec2 centre = node("StrengthenView/Swipe").worldBounds().center();
    drag(centre, centre + Vec2{80, 0});
    command("resume");
    // The late reply belongs to the crown, so it must not play on the second piece now shown. The
    // next tap proves that the buttons still work.
    EXPECT_TRUE(node("StrengthenView/Show").children().empty());
    tap("Button_once");
    EXPECT_GT(strengthenLevel(worn(firstCrown + 1)), 0);
    drag(centre, centre - Vec2{80, 0});
    EXPECT_EQ(levelShown(), "100");
}

TEST_F(EquipmentJourney, RefiningConsumesASpareAndRebirthGivesEverythingBack) {
    const int crown = worn().mId;
    // Clears the bag of equipment and grants two crowns, so the counts below are exact: two
    // refinings use up both, and the rebirth returns both.
    edit([crown](dev::Role& role) {
        for (const ItemRecord* item : role.items(slot_range::bag)) {
            if (itemRowOf(item->mId).type == pack_type::EQUIPMENT) role.remove(item->index);
        }
        role.grant(crown, 2);
    });
    // Read before any strengthening, so the last check proves that the rebirth refunds the gold of
    // the automatic run too.
    const int64_t gold = cache().Fortune->getJb();
    openForge("Button_strengthen");
    tap("Button_auto");
    tap("StrengthenView/Tab_2");
    tap("Button_material");
    view(_viewname::SELECT_EQUIPMENT);
    auto& list = node<TableView>("EquitmentJhListView/List");
    EXPECT_FALSE(list.row(0)->child<Button>("Button_choose").bright()) << "it is chosen already";
    tap(list.row(1)->child("Button_choose"));
    for (const char* rank : {"1", "2"}) {
        look("refine");
        tap("StrengthenView/Button_refine");
        runUntil([&] { return text("Panel_refine/Current/Text_level") == rank; }, "the refined piece");
    }
    EXPECT_EQ(role().count(crown), 0);
    tap("StrengthenView/Button_refine");
    EXPECT_EQ(takeToast(), tr("PROMOTE_NOCARD"));

    tap("StrengthenView/Button_rebirth");
    view(_viewname::TUIVIEW);
    tap("TuiView/Button_all");
    tapText(tr("SURE"));
    view(_viewname::PACKGETITEM).closeSelfView();
    tap("TuiView/Button_close");
    EXPECT_TRUE(isOpen(_viewname::HEAD)) << "or the lineup shows through above the forge";
    EXPECT_EQ(text("Panel_refine/Current/Text_level"), "0");
    EXPECT_EQ(find("StrengthenView/Button_rebirth"), nullptr);
    EXPECT_EQ(role().count(crown), 2);
    EXPECT_EQ(cache().Fortune->getJb(), gold);
}

TEST_F(EquipmentJourney, AFullyRefinedPieceShowsItsEndAndAnItemAsSuchHasNoButtons) {
    command("item 401001 311 5");
    openForge("Button_refine");
    look("refine-finished");
    EXPECT_EQ(find("StrengthenView/Button_refine"), nullptr);
    EXPECT_EQ(text("End/Text_level"), "5");

    // Opens the details by item id and not by worn slot, so there is no owned piece to strengthen
    // and no button for it.
    G_openItem(112023001);
    view(_viewname::EQUIPMENT_MESSAGE);
    look("equipment-as-such");
    EXPECT_EQ(find("Button_strengthen"), nullptr);
    EXPECT_TRUE(shows(tr("EQUIPMENT_LOWER3JL")));
}

}  // namespace
}  // namespace gb
