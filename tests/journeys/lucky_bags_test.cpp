/*
 * Drives the lucky bags page through its screens: a fixture built on Journey opens the page from
 * the city, taps bags and reads the outcome back from named nodes, and the tests compare prices,
 * marks and balances. A bag counts as open, and a prize as given, when its node has an Image_2
 * child. Commands sent after login fix the next draw, the balance, the clock or the activity's
 * end, while the last test hands replies straight to the view. Order matters in the sums: the
 * balance is read before the first bag, and the won diamonds before a new pool removes the marks.
 */
#include "cache/player.h"
#include "conf/text.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "features/activity/lucky_bags_view.h"
#include "features/activity/rank_entry_view.h"
#include "features/bag/get_item_view.h"
#include "features/city/main_view.h"
#include "features/common/item_cell.h"
#include "frame/dialogs/tips_view.h"
#include "support/journey.h"

namespace gb {
namespace {

using namespace property_index;

class LuckyBags : public Journey {
protected:
    void openBags() {
        // Tab_1 is tapped just when the button is not in the tree, so the helper also works from a
        // place where the city's buttons are not shown.
        if (!find("MainView/haoLiBtn")) tap("MainTopLayerView/Tab_1");
        tap("MainView/haoLiBtn");
        view(_viewname::RANKENTY);
        tap("RichRankEntryView/Entry_3012");
        view(_viewname::ACTIVENEWABAG);
    }
    /// Opens a bag, and closes the reward pop-up that it brings.
    void openBag(int bag) {
        tap(fmt::format("Button_bag_{}", bag));
        // A free opening goes straight to the reward, while a paid one asks first, so the dialog
        // is answered just when it is there. After login the first three openings take the short
        // way and the later ones the long way.
        if (isOpen(_viewname::TIPS)) tap("TestTipsView/Button_sure");
        view(_viewname::PACKGETITEM);
        tap("GetItemView/Button_sure");
    }
    std::string price() { return node<DigitLabel>("ActiveNewBag/AtlasLabel_1").text(); }
    bool bagOpened(int bag) { return find(fmt::format("Button_bag_{}/Image_2", bag)) != nullptr; }
    int markedPrizes() {
        int marked = 0;
        // There are as many prize cells as bags, so bagCount bounds both, and both are numbered
        // from 1.
        for (int cell = 1; cell <= ActiveNewBag::bagCount; ++cell)
            marked += find(fmt::format("Panel_9_{}/Image_2", cell)) != nullptr;
        return marked;
    }
    int64_t diamonds() { return role().balance(dev::Currency::diamonds); }
    /// The diamonds among the marked prizes: what the bags opened from this pool gave.
    int64_t wonDiamonds() {
        constexpr int diamondsItem = 221051002;
        int64_t won = 0;
        for (int cell = 1; cell <= ActiveNewBag::bagCount; ++cell) {
            const std::string prize = fmt::format("Panel_9_{}", cell);
            // The mark is tested first, so the item of an unmarked cell is not looked up at all.
            if (!find(prize + "/Image_2") || node<ItemCell>(prize + "/Button_17").itemId() != diamondsItem)
                continue;
            const std::string caption = text(prize + "/Button_17/Text_caption");
            // The amount follows the last x of the caption: in "x50" rfind gives 0 and the rest is
            // "50". With no x, npos + 1 wraps to 0 and the whole caption is read. std::stoll
            // throws when no digits follow, so a changed caption ends the test instead of counting
            // as zero.
            won += std::stoll(caption.substr(caption.rfind('x') + 1));
        }
        return won;
    }
};

TEST_F(LuckyBags, ThreeFreeBagsThenAPaidOneAndARefreshThatClosesThemAll) {
    loginAs("veteran");
    openBags();
    look("lucky-bags");
    EXPECT_EQ(price(), "3") << "three free openings";
    EXPECT_FALSE(find("ActiveNewBag/Image_24_1_0") != nullptr);
    EXPECT_FALSE(text("RichRankEntryView/Text_time").empty()) << "the hub's title counts down";
    const int work = int(cache().Player->getRichRankNumber());

    // Fixes the draw of bag 1 at prize 2, so that its cell can be named below. The prizes of bags
    // 4 and 6 are checked by the number of marks alone.
    command("lottery bag 2");
    const int64_t before = diamonds();
    openBag(1);
    EXPECT_TRUE(bagOpened(1));
    EXPECT_TRUE(find("Panel_9_2/Image_2") != nullptr) << "the prize that the bag gave is marked";
    openBag(4);
    openBag(6);
    // A prize may itself be diamonds, so the balance alone does not tell the cost. Had the three
    // bags given 30, before - diamonds() would be -30, and adding the 30 won leaves 0.
    EXPECT_EQ(before - diamonds() + wonDiamonds(), 0) << "the free ones cost nothing";
    EXPECT_EQ(markedPrizes(), 3);
    EXPECT_EQ(cache().Player->getRichRankNumber(), work - 3);
    EXPECT_TRUE(find("ActiveNewBag/Image_24_1_0") != nullptr)
        << "the diamond shows once the free ones are used";
    EXPECT_EQ(price(), "50");
    look("lucky-bags-paid");

    tap("Button_bag_1");
    EXPECT_FALSE(isOpen(_viewname::TIPS)) << "an open bag takes no tap";
    tap("Button_bag_3");
    view(_viewname::TIPS);
    look("lucky-bags-price");
    tap("TestTipsView/Button_sure");
    view(_viewname::PACKGETITEM);
    look("lucky-bags-prize");
    tap("GetItemView/Button_sure");
    // Read while the marks still stand: the refresh below clears them, and wonDiamonds() would
    // then give 0 although the balance still holds the prizes.
    const int64_t won = wonDiamonds();
    EXPECT_EQ(before - diamonds() + won, 50);
    EXPECT_EQ(price(), "100");
    EXPECT_EQ(markedPrizes(), 4);

    EXPECT_EQ(text("ActiveNewBag/Text_7_0_12"), "5");
    EXPECT_EQ(text("ActiveNewBag/Text_7_0_12_0"), "20");
    tap("ActiveNewBag/Button_bag_2_0");
    view(_viewname::TIPS);
    tap("TestTipsView/Button_sure");
    settle();
    // 50 for the bag and 20 for the refresh, both measured from the balance read before the first
    // bag.
    EXPECT_EQ(before - diamonds() + won, 70);
    EXPECT_EQ(text("ActiveNewBag/Text_7_0_12"), "4");
    EXPECT_EQ(text("ActiveNewBag/Text_7_0_12_0"), "40");
    EXPECT_EQ(markedPrizes(), 0);
    for (int bag = 1; bag <= ActiveNewBag::bagCount; ++bag) EXPECT_FALSE(bagOpened(bag)) << bag;
    EXPECT_EQ(price(), "50") << "a new pool starts the prices again";
}

TEST_F(LuckyBags, TheSixthBagBringsANewPoolAndARefusedOpeningKeepsTheBagsAsTheyWere) {
    loginAs("veteran");
    openBags();
    for (int bag = 1; bag <= 5; ++bag) openBag(bag);
    // Has to be checked before bag 6, because the last opening replaces the pool and takes the
    // marks with it.
    EXPECT_EQ(markedPrizes(), 5);
    openBag(6);
    EXPECT_EQ(markedPrizes(), 0);
    for (int bag = 1; bag <= ActiveNewBag::bagCount; ++bag) EXPECT_FALSE(bagOpened(bag)) << bag;

    // Sets the balance to 10, below the 50 of a first paid opening, so confirming the dialog must
    // bring no reward and leave the bag shut.
    command("money 2 10");
    tap("Button_bag_2");
    tap("TestTipsView/Button_sure");
    settle();
    EXPECT_FALSE(isOpen(_viewname::PACKGETITEM));
    EXPECT_FALSE(bagOpened(2)) << "too few diamonds";
}

TEST_F(LuckyBags, TheRenewalAsksAgainAndTheLastRefreshIsRefusedAtOnce) {
    loginAs("veteran");
    openBags();
    openBag(1);
    ASSERT_EQ(markedPrizes(), 1);
    // A second before midnight the countdown runs out and the new day's pool arrives.
    constexpr int64_t day = 86400;
    // Rounds down to the local day, adds one day and goes back to UTC. With now = 100000 and an
    // offset of 28800, 128800 / 86400 is 1, so the result is 86400 + 86400 - 28800 = 144000.
    const int64_t midnight = (clock.now() + utcOffset) / day * day + day - utcOffset;
    // The three seconds left are enough to leave the page and return while the old pool is still
    // on it; run(5) then passes midnight.
    command(fmt::format("clock {}", midnight - 3));
    tap("RichRankEntryView/Entry_3001");
    tap("RichRankEntryView/Entry_3012");
    view(_viewname::ACTIVENEWABAG);
    EXPECT_TRUE(bagOpened(1));
    run(5);
    EXPECT_FALSE(bagOpened(1));
    EXPECT_EQ(price(), "3");

    for (int refresh = 0; refresh < 5; ++refresh) {
        tap("ActiveNewBag/Button_bag_2_0");
        tap("TestTipsView/Button_sure");
        settle();
    }
    EXPECT_EQ(text("ActiveNewBag/Text_7_0_12"), "0");
    EXPECT_EQ(text("ActiveNewBag/Text_7_0_12_0"), "100");
    tap("ActiveNewBag/Button_bag_2_0");
    EXPECT_EQ(takeToast(), tr("ACT_DEC_8"));
    EXPECT_FALSE(isOpen(_viewname::TIPS));
}

TEST_F(LuckyBags, TheBagsGoBackToTheCityWhenTheActivityEnds) {
    loginAs("veteran");
    command("activity 3012 open 20");
    openBags();
    EXPECT_FALSE(text("RichRankEntryView/Text_time").empty());
    // Two seconds more than the 20 given to the activity, so its end has passed when the views are
    // checked.
    run(22);
    EXPECT_FALSE(isOpen(_viewname::ACTIVENEWABAG));
    EXPECT_FALSE(isOpen(_viewname::RANKENTY));
    EXPECT_TRUE(isOpen(_viewname::MAIN));
}

TEST_F(LuckyBags, AnOpenedBagMarksTheFirstUnmarkedPrizeOfItsLibraryAndANewPoolClosesEveryBag) {
    loginAs("veteran");
    openBags();
    auto& bags = view(_viewname::ACTIVENEWABAG);
    constexpr int gold = 221051001;
    // Prizes 2 and 3 share library 4; keys that are no bag number are left alone.
    const std::vector<LuckyBagPrize> pool{{gold, 100, 1}, {gold, 200, 4}, {gold, 300, 4},
                                          {gold, 400, 2}, {gold, 500, 3}, {gold, 600, 5}};
    // Each pair is a bag and the library it drew from. Bag 3 drew from library 4 and is open; bag
    // 5 has library 0 and stays closed; 0 and 7 lie outside bags 1 to 6. Four paid openings are
    // behind, so the price is that of the fifth.
    bags.setData({.gotStatus = {{0, 1}, {3, 4}, {7, 2}, {5, 0}},
                  .freeLotteryTimes = 3,
                  .costLottryTimes = 4,
                  .luckyBags = pool,
                  .actLeftTime = 5000,
                  .zeroLeftTime = 4000});
    settle();
    EXPECT_TRUE(bagOpened(3));
    EXPECT_FALSE(bagOpened(5));
    EXPECT_EQ(markedPrizes(), 1);
    EXPECT_TRUE(find("Panel_9_2/Image_2") != nullptr) << "only the first prize of library 4";
    EXPECT_EQ(price(), "500") << "the fifth paid opening";
    tap("Button_bag_3");
    EXPECT_FALSE(isOpen(_viewname::TIPS)) << "an open bag takes no tap";

    // Bags 1 and 3 now both hold library 4, so prizes 2 and 3 are marked. The reply leaves
    // luckyBags out, and the pool stays as it was.
    bags.setChouData({.items = {{.mId = gold, .amount = 300}},
                      .freeLotteryTimes = 3,
                      .costLottryTimes = 5,
                      .index = 1,
                      .gotStatus = {{1, 4}, {3, 4}}});
    settle();
    EXPECT_EQ(markedPrizes(), 2) << "a second bag of library 4 marks its second prize";
    tap("GetItemView/Button_sure");
    // A reply that carries luckyBags brings a new pool, which outweighs its gotStatus: bags 1, 2
    // and 3 are listed with libraries, yet none may show as open.
    bags.setChouData({.items = {{.mId = gold, .amount = 600}},
                      .costLottryTimes = 0,
                      .index = 2,
                      .gotStatus = {{1, 4}, {2, 5}, {3, 4}},
                      .luckyBags = pool});
    settle();
    EXPECT_EQ(markedPrizes(), 0);
    for (int bag = 1; bag <= ActiveNewBag::bagCount; ++bag) EXPECT_FALSE(bagOpened(bag)) << bag;
    tap("GetItemView/Button_sure");
}

}  // namespace
}  // namespace gb
