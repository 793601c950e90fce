/*
 * Feeds cards into a science core until a star is full, claims the boxes this earns, and goes on
 * to the next star. The fixture's constructor prepares the account before each test, and the tests
 * then move through the pages by taps. Gains are checked as differences in power, diamonds and
 * cards held. The last test asks the configuration tables directly when a star opens and which
 * cards it accepts.
 */
#include "cache/fortune.h"
#include "cache/pack.h"
#include "cache/player.h"
#include "conf/science/science_core.h"
#include "features/bag/get_item_view.h"
#include "features/science/devour_view.h"
#include "features/science/science_core_view.h"
#include "support/journey.h"

namespace gb {
namespace {

constexpr int grub = 231001001;

class Science : public Journey {
protected:
    // The second login starts the client afresh on the state the commands left. Level 40 matters:
    // with 39 the second star stays shut even when the first is full, as the last test shows.
    Science() {
        loginAs("boffin");
        command("level 40");
        command("science 1");
        command(fmt::format("give {}", grub));
        command("give 231005001");
        loginAs("boffin");
    }

    // The paths name no screen or slot, so repeated calls fill one free slot after another until
    // no Button_feed is left.
    void feed() {
        tap("Button_feed");
        tap("Button_choose");
    }

    void closeRewards() { view(_viewname::PACKGETITEM).closeSelfView(); }
    static int64_t held(int mId) { return cache().Pack->getItemAmountByMid(pack_type::SPRITE, mId); }
};

TEST_F(Science, TheLastCardOfAStarIsFedAndItsBoxesOpenTheNextStar) {
    tap("Tab_2");
    tap("Button_2_0");
    // This fits 14 of the 15 cards that make a full star: 93.3, shown without its fraction.
    EXPECT_EQ(text("Text_progress"), "93%");
    tap("Stars/#3");
    look("science-locked");
    tap("Stars/#1");
    tap("Panel_core");
    tap("DevourView/Button_box");
    const Node& rewards = node("DevourRewardView/Rewards");
    ASSERT_EQ(rewards.children().size(), 2u);
    for (const int third : {1, 2}) {
        const Rect seat = rewards.children()[third - 1]->worldBounds();
        EXPECT_NEAR(seat.center().x, rewards.worldBounds().left() + rewards.size().width * third / 3, 1)
            << third;
    }
    look("science-card-box");
    tap("Button_claim");
    EXPECT_EQ(takeToast(), tr("RES_GG_25"));
    tap("DevourRewardView/Button_close");

    const int64_t power = cache().Player->getPower();
    feed();
    EXPECT_EQ(held(grub), 0);
    EXPECT_EQ(cache().Player->getPower(), power + 21);
    tap("Button_out");
    tap("Button_sure");
    closeRewards();
    EXPECT_EQ(held(grub), 1);
    EXPECT_EQ(cache().Player->getPower(), power);

    feed();
    // Read before both claims, so the sum further down covers the card's box and the star's box
    // together, 20 and 500.
    const int64_t diamonds = cache().Fortune->getZs();
    tap("DevourView/Button_box");
    tap("Button_claim");
    tap("Button_sure");
    closeRewards();
    EXPECT_FALSE(find("Button_out"));
    tap("DevourView/Button_close");
    EXPECT_EQ(text("Text_progress"), "0%") << "the second star is open, and selected";

    tap("Stars/#1");
    tap("Button_box");
    tap("Button_claim");
    closeRewards();
    EXPECT_EQ(cache().Fortune->getZs(), diamonds + 20 + 500);
    tap("Panel_core");
    feed();
    EXPECT_TRUE(find("Slots/#2/Button_feed"));
    look("science-four-slots");
}

TEST_F(Science, FourSlotsTakeOneCopyOfEachStageAndTheChooserHandsTheBarsBack) {
    loginAs("veteran");
    command("science 1");
    tap("Tab_2");
    tap("Button_2_0");
    tap("Panel_core");
    feed();
    tap("DevourView/Button_box");
    tap("Button_claim");
    tap("Button_sure");
    closeRewards();
    tap("DevourView/Button_close");

    tap("Panel_core");
    for (int slot = 1; slot <= 4; ++slot) feed();
    EXPECT_EQ(text("Bonuses/#102/Text_sum"), "+3200");
    EXPECT_FALSE(find("Button_feed"));
    EXPECT_TRUE(find("DevourView/Glow"));
    EXPECT_FALSE(find("MainTopLayerView") || find("HeadView"));

    tap("List/#231005002");
    // Going back to the chooser must bring the bars back, as the next tap needs one of them.
    tap("Button_feed");
    tap("MainTopLayerView/Tab_1");
    EXPECT_TRUE(find("MainTopLayerView") && find("HeadView")) << "leaving by a tab keeps them";
}

TEST_F(Science, AStarOpensWithTheOneBeforeItAndALevel) {
    const ScienceCoreConf& core = *conf().ScienceCore;
    EXPECT_EQ(core.highestOpenStar({}, 100), 1);
    // A full star is not enough without the level, nor the level without the full star: 39 keeps
    // the second shut, and 84 the third.
    EXPECT_EQ(core.highestOpenStar({{1, 15}}, 39), 1);
    EXPECT_EQ(core.highestOpenStar({{1, 15}, {2, 15}}, 84), 2);
    EXPECT_EQ(core.highestOpenStar({{1, 15}, {2, 15}, {3, 15}, {4, 15}}, 100), 4);

    const ScienceCardRow& whale = *core.getInfo(231005001);
    EXPECT_TRUE(whale.accepts({.mId = whale.id, .propertys = {{307, 1}}}, 2));
    // A single one of these properties at 2 is enough to have the card refused, while 307 at 1
    // passed above.
    for (const int spoiler : {304, 307, 308, 310, 317, 318})
        EXPECT_FALSE(whale.accepts({.mId = whale.id, .propertys = {{spoiler, 2}}}, 1)) << spoiler;
}

}  // namespace
}  // namespace gb
