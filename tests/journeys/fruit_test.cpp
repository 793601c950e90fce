/*
 * Plays the fruit screens as a logged-in player: composing a fruit, following a material to its
 * source and back, and selling from the bag. Console commands stock the role, taps do the work,
 * and the checks hold the screen against the cache, whose values are read before the deciding tap
 * and compared after it.
 */
#include "cache/fortune.h"
#include "cache/material.h"
#include "cache/player.h"
#include "engine/ui/scroll_view.h"
#include "features/campaign/chapter_view.h"
#include "features/fruit/fruit_page_view.h"
#include "support/journey.h"

namespace gb {
namespace {

class Fruit : public Journey {
protected:
    void openTree() {
        tap("Tab_2");
        tap("FormationView/Button_2");
        view(_viewname::FRUIT_COMPOSE_PAGE);
    }
};

TEST_F(Fruit, ComposingSpendsTheRecipeAndOpensTheNextHole) {
    loginAs("farmer");
    command("give 710101001 2");
    openTree();
    tap("#100010201");
    // The second hole is shut until the first fruit is composed; at the end of the test the same
    // button can be touched.
    EXPECT_FALSE(node("Button_compose").touchable());
    tap("FruitComposeView/Button_close");
    tap("#100010101");
    tap("Button_compose");
    EXPECT_EQ(takeToast(), tr("FRUIT_DESC14"));

    // With both materials in stock, money alone is missing: 2148 is one short of the 2149 charged
    // below.
    command("give 710101002 3");
    command("money 1 2148");
    tap("Button_compose");
    EXPECT_EQ(takeToast(), tr("FRUIT_DESC15"));

    command("money 1 2149");
    const int64_t gold = cache().Fortune->getJb(), power = cache().Player->getPower();
    tap("Button_compose");
    EXPECT_EQ(cache().Fortune->getJb(), gold - 2149);
    EXPECT_EQ(cache().Material->getAmount(710101002), 1);
    EXPECT_EQ(cache().Player->getPower(), power + 78);
    EXPECT_EQ(text("Text_bonus"), "78");
    run(2);
    look("fruit-first");
    tap("#100010201");
    EXPECT_TRUE(node("Button_compose").touchable());
}

TEST_F(Fruit, TheWayBackFromAMaterialRestoresPageScrollAndRecipe) {
    loginAs("veteran");
    openTree();
    tap("FruitPageView/Tab_2");
    node<TableView>("FruitPageView/List").setOffset(620);
    tap("#100020702");
    // Read back after the tap, since the position to return to is the one the recipe was opened
    // from.
    const float offset = node<TableView>("FruitPageView/List").offset();
    look("fruit-recipe");

    tap(*node("FruitComposeView/Materials").children().front());
    tap(*node<ListView>("ProMessageView/Sources").content().children().front());
    view(_viewname::COPY_CHAPTER);
    look("fruit-source");
    EXPECT_FALSE(isOpen(_viewname::FRUIT_COMPOSE_PAGE));
    tapAt({20, 200});  // dismisses the finger that points at the stage
    tap("ChapterView/Button_close");
    view(_viewname::FRUIT_COMPOSE);
    EXPECT_TRUE(shows("七阶生命果实"));
    EXPECT_EQ(node<TableView>("FruitPageView/List").offset(), offset);
}

TEST_F(Fruit, AMaterialIsSoldFromTheBag) {
    loginAs("farmer");
    command("give 710101001 5");
    tap("Button_bag");
    tapText("材料");
    tapText("出售");
    tap("Button_more10");
    // Ten more is capped at the 5 owned; one less sells 4, which leaves 1 and pays 4 * 300 = 1200.
    EXPECT_EQ(text("Text_count"), "5");
    tap("Button_less");
    const int64_t gold = cache().Fortune->getJb();
    tap("Button_sell");
    EXPECT_EQ(cache().Material->getAmount(710101001), 1);
    EXPECT_EQ(cache().Fortune->getJb(), gold + 4 * 300);
    EXPECT_FALSE(isOpen(_viewname::FRUIT_COMPOSE_SELL));
}

}  // namespace
}  // namespace gb
