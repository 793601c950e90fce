/*
 * Plays through the rune pages: runes are put on from the formation page, replaced, taken off, and
 * fed to one another for levels. Labels and toasts are checked next to the client's cache, so a
 * page and the data behind it must agree. openRunePage() has to come before wear(), which taps a
 * frame of the formation page. The last test calls the experience and gold functions directly
 * before it opens a page.
 */
#include "cache/rune.h"
#include "cache/fortune.h"
#include "cache/player.h"
#include "cache/rune_stats.h"
#include "conf/text.h"
#include "engine/ui/scroll_view.h"
#include "features/navigation/item_details.h"
#include "features/rune/rune_lv_view.h"
#include "features/rune/rune_msg_view.h"
#include "features/rune/rune_parts.h"
#include "support/journey.h"

namespace gb {
namespace {

using namespace _viewname;

constexpr int sproutAttack = 400011001;
constexpr int firstSlot = wearIndex(slot_range::wornRunes, 1, 1);

class RuneJourney : public Journey {
protected:
    void openRunePage() {
        tap("MainTopLayerView/Tab_2");
        tap("FormationView/Button_f");
    }

    // The frame has to be empty: tapping one that holds a rune opens RuneMsgView instead of the
    // list.
    void wear(int slot, std::string_view name) {
        tap(fmt::format("FormationView/Image_1_{}", slot));
        tapInRow("RuneListView/List", name, "Button_wear");
    }
};

TEST_F(RuneJourney, RunesAreWornReplacedAndTakenOff) {
    loginAs("veteran");
    const size_t inBag = cache().Rune->getPackinfo().size();
    const int64_t power = cache().Player->getPower();
    openRunePage();
    wear(1, "萌芽攻击");
    wear(2, "疾风攻击");
    // Slot 2 refuses this rune while slot 1 holds another attack rune; further down it goes on in
    // slot 1 as the replacement.
    EXPECT_EQ(takeToast(), tr("DEC_NEW_34"));
    wear(2, "萌芽生命");
    EXPECT_GT(cache().Player->getPower(), power);
    tap("FormationView/Button_y");
    EXPECT_EQ(text("Total_102/Text_value"), "+40");
    tap("RuneProView/Button_close");

    tap("FormationView/Image_1_2");
    // With two runes worn, the step on from slot 2 wraps round to slot 1.
    tap("RuneMsgView/Button_next");
    EXPECT_EQ(text("Header/Text_name"), "萌芽攻击");
    tap("RuneMsgView/Button_change");
    tapInRow("RuneListView/List", "疾风攻击", "Button_wear");
    EXPECT_EQ(wornRune(firstSlot)->mId, 400012001);

    for (const char* frame : {"Image_1_1", "Image_1_2"}) {
        tap(frame);
        tap("RuneMsgView/Button_off");
    }
    EXPECT_TRUE(cache().Rune->getUseinfo().empty());
    EXPECT_EQ(cache().Rune->getPackinfo().size(), inBag);
    EXPECT_EQ(cache().Player->getPower(), power);
    // Three runes came back to the bag: the one replaced and the two taken off.
    EXPECT_EQ(globals().NEW_ITEM_APCK_AMOUNT[pack_type::RUNE], 3);
}

TEST_F(RuneJourney, FeedingReachesThePreviewedLevelForTheGoldShown) {
    loginAs("veteran");
    openRunePage();
    wear(1, "萌芽攻击");
    tap("FormationView/Image_1_1");
    tap("RuneMsgView/Button_level");
    tap("RunelvView/Button_auto");
    EXPECT_EQ(text("RunelvView/Text_total"), "840");

    tap("Target/Cell");
    tapInRow("RuneDevourListView/List", "远古攻击", "Check");
    EXPECT_EQ(takeToast(), tr("DEC_NEW_23"));
    auto& list = node<TableView>("RuneDevourListView/List");
    list.setOffset(0);
    // These taps leave two runes chosen, as the bag count at the end shows.
    for (size_t row = 0; row < 3; ++row) tap(list.row(row)->child("Check"));
    tap("RuneDevourListView/Button_sure");
    EXPECT_EQ(text("RunelvView/Text_gold"), "1444");
    EXPECT_EQ(node<Label>("RunelvView/Text_levels").text(), "+1");
    run(0.4);
    look("rune-preview");

    const int64_t gold = cache().Fortune->getJb();
    const size_t inBag = cache().Rune->getPackinfo().size();
    tap("RunelvView/Button_feed");
    node("Target/Digits");
    run(0.4);
    look("rune-level-gained");
    EXPECT_EQ(text("RunelvView/Text_experience"), "109/230");
    EXPECT_EQ(wornRune(firstSlot)->propertys.get(property_index::ATK), 63);
    EXPECT_EQ(cache().Fortune->getJb(), gold - 1444);
    EXPECT_EQ(cache().Rune->getPackinfo().size(), inBag - 2);
}

TEST_F(RuneJourney, ABetterRuneIsFedOnlyAfterAQuestionAndTheTopLevelTakesNoMore) {
    loginAs("veteran");
    openRunePage();
    wear(1, "萌芽攻击");
    // One level below the highest, so a single feeding reaches 20 and the next try is refused.
    command(fmt::format("item {} {} 19", firstSlot, int(item_property::runeLevel)));
    tap("FormationView/Image_1_1");
    tap("RuneMsgView/Button_level");
    tap("Target/Cell");
    tapInRow("RuneDevourListView/List", "远古攻击", "Check");
    tap("RuneDevourListView/Button_sure");
    tap("RunelvView/Button_auto");
    EXPECT_EQ(takeToast(), tr("DEC_NEW_38"));

    tap("RunelvView/Button_feed");
    EXPECT_TRUE(shows(tr("DUI_DEC_67")));
    tapText(tr("SURE"));
    tap("RunelvView/Button_auto");
    EXPECT_EQ(takeToast(), tr("DEC_NEW_22"));
    EXPECT_EQ(text("RunelvView/Text_level"), "20");
}

TEST_F(RuneJourney, ExperienceBuysLevelsUpToTheHighest) {
    loginAs("novice");
    const ItemRecord rune{.mId = sproutAttack,
                          .propertys = {{item_property::runeLevel, 1}, {runeExperience, 100}}};
    EXPECT_EQ(G_ExpofRune(rune), 495);
    // The 100 already gained counts: 129 more makes 229 and stays on level 1, 130 makes 230 and
    // reaches level 2. 4830 is a total, so the rune's own 495 is taken off it first. A million
    // stops at the top, 20.
    for (const auto& [extra, level] : {std::pair{129, 1}, {130, 2}, {4830 - 495, 18}, {1'000'000, 20}})
        EXPECT_EQ(G_CanUptolv(rune, extra), level);
    EXPECT_EQ(goldToFeed(795), 3418);

    G_openItem(400062001);
    view(RUNE_MSG);
    look("rune-display");
    EXPECT_FALSE(find("RuneMsgView/Button_level"));
}

}  // namespace
}  // namespace gb
