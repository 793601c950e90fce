/*
 * Plays the task, achievement and guide-book screens as a player would and compares what they show
 * with the cache. A test logs in, sets up progress through console commands or edits of the role,
 * then taps by node path and reads labels, toasts and balances. Balances are read shortly before
 * the step under test, so that a difference belongs to that step. Two tests go round the screens
 * and drive the task proxy or the task cache directly.
 */
#include "cache/fortune.h"
#include "cache/player.h"
#include "cache/taskinfo.h"
#include "conf/activity/item_display.h"
#include "conf/text.h"
#include "engine/render/sprite.h"
#include "features/shop/sign_in_view.h"
#include "features/task/achievement_view.h"
#include "features/task/strategy_view.h"
#include "features/task/task_proxy.h"
#include "features/task/task_view.h"
#include "support/journey.h"

namespace gb {
namespace {

using TaskJourney = Journey;
using namespace _viewname;

TEST_F(TaskJourney, AClaimedTaskOpensAChestWhoseCoinsBuyInThePointShop) {
    loginAs("veteran");
    tap("MainView/Button_task");
    command("task 201 15");
    EXPECT_EQ(text("Tab_tasks/Badge"), "1");
    tapInRow("TaskView/List", "普通战役", "Button_claim");
    EXPECT_EQ(text("TaskView/Text_hy"), "12");
    look("task-claimed");

    // At 12 points the second chest opens but cannot be claimed, while the first pays 10 coins.
    // The tap in the corner gets the first dialog out of the way of the next.
    tap("Chest_2/Button_chest");
    EXPECT_FALSE(node("TaskGetView/Button_claim").touchable());
    tapAt({20, 20});
    const int64_t coins = cache().Fortune->getMoneyHy();
    tap("Chest_1/Button_chest");
    tap("TaskGetView/Button_claim");
    EXPECT_EQ(cache().Fortune->getMoneyHy(), coins + 10);
    EXPECT_FALSE(find("Tab_tasks/Badge"));

    // A known balance makes the label exact whatever the goods cost: at a price of 30, 70 must
    // remain.
    edit([](dev::Role& role) { role.setBalance(dev::Currency::activityCoins, 100); });
    tap("TaskView/Tab_shop");
    const int price = std::stoi(text("Goods/Text_price"));
    tap("Goods/Button_buy");
    EXPECT_EQ(text("TaskView/Text_coins"), std::to_string(100 - price));
    look("point-shop");
    tap("TaskView/Button_refresh");
    EXPECT_EQ(text("TaskView/Text_refresh_price"), "6");
}

TEST_F(TaskJourney, ThePointShopRefreshesForFreeWhenItsTimeIsUp) {
    loginAs("veteran");
    tap("MainView/Button_task");
    tap("TaskView/Tab_shop");
    const int64_t coins = cache().Fortune->getMoneyHy();
    const int64_t diamonds = cache().Fortune->getZs();
    // This stops six seconds short of two hours; runUntil lets the rest pass until the toast
    // appears.
    clock.advance(2 * 3600 - 6);
    tap("TaskView/Tab_tasks");
    tap("TaskView/Tab_shop");
    runUntil([&] { return takeToast() == tr("SHOP_SUCCESS"); }, "the free refresh");
    // The comparison is of text: 01:59:58 and 02:00:00 both sort after 01:59, whereas a countdown
    // still near its end, such as 00:00:03, sorts before it.
    EXPECT_GT(text("TaskView/Text_countdown"), "01:59");
    EXPECT_EQ(cache().Fortune->getMoneyHy(), coins);
    EXPECT_EQ(cache().Fortune->getZs(), diamonds);
}

TEST_F(TaskJourney, TheClaimToastShowsTheAwardsOwnIcon) {
    constexpr int gold = 221051001;
    loginAs("veteran");
    edit([](dev::Role& role) { role.did(dev::Event::levelUpCard, 5); });
    run(3);
    tap("MainView/Button_achievement");
    tapInRow("AchievementView/List", "升级灵纹兽5次", "Button_claim");
    EXPECT_TRUE(node<Sprite>("AchievementView/Image_award").shows(rewardIcon(gold)));
}

TEST_F(TaskJourney, AnAchievementIsAnnouncedAndThenPaysOnItsTab) {
    loginAs("veteran");
    edit([](dev::Role& role) { role.did(dev::Event::draw, 10); });
    EXPECT_EQ(text("imgtaskinfo/Text_des"), "召唤10次");
    look("achievement-banner");
    run(3);

    tap("MainView/Button_achievement");
    const int64_t diamonds = cache().Fortune->getZs();
    tapInRow("AchievementView/List", "召唤10次", "Button_claim");
    EXPECT_EQ(cache().Fortune->getZs(), diamonds + 20);
    run(1);
    look("achievement-claimed");
    run(3);
    tap("AchievementView/Tab_running");
    // The ten draws that completed the first goal count towards the next one too.
    EXPECT_EQ(textInRow("AchievementView/List", "召唤50次", "Text_progress"), "10/50");
}

TEST_F(TaskJourney, ListsAskedForAtOnceAreKeptApartEvenAfterARefusal) {
    loginAs("novice");
    command("fail 113001 1");
    proxy().task->sendMessagetype(TaskKind::achievement);
    proxy().task->sendMessagetype(TaskKind::daily);
    proxy().task->sendMessagetype(TaskKind::achievement);
    // All three requests go out before this point, so an answer matched to the wrong kind would
    // put records into the wrong list and upset one of the two checks below.
    settle();
    EXPECT_EQ(cache().Taskinfo->getTask().size(), 13u);
    EXPECT_EQ(std::ranges::count(cache().Taskinfo->getAchievement(), TaskState::claimed, &TaskInfo::is_get),
              0);
}

TEST_F(TaskJourney, TheMembersOfAChainBelowTheOneSentCountAsClaimed) {
    loginAs("novice");
    cache().Taskinfo->keeptaskAchievement({.taskInfos = {{410303}, {499999}}});
    std::vector<int> passes;
    for (const TaskInfo& record : cache().Taskinfo->getAchievement()) {
        // Dividing by 100 drops the place within the chain: 410303 gives 4103, while 499999 gives
        // 4999 and is left out. One record of the chain was sent, yet three must come back.
        if (record.taskId / 100 == 4103) passes.push_back(record.pass);
    }
    EXPECT_EQ(passes, (std::vector{0, 500, 1000}));
}

TEST_F(TaskJourney, TheGuideBookLeadsFromATopicToItsSources) {
    loginAs("novice");
    tap("HeadView/Button_Figure");
    tap("RoleView/Button_strategy");
    run(1);
    tapInRow("StrategyView/ListView_2", "战斗属性", "Button_go");
    tap("StrategyIntroView/Button_close");
    tapInRow("StrategyView/ListView_2", "我要资源", "Button_go");
    run(1);
    tapInRow("StrategyView_2/ListView_2", "金币", "Button_go");
    run(1);
    tapInRow("StrategyView_3/ListView_2", "探险", "Button_go");
    // The refused row leaves StrategyView_3 open, so the next row can be tapped in it.
    EXPECT_EQ(takeToast(), tr("STRATEGY_TIPS1", 12));
    tapInRow("StrategyView_3/ListView_2", "签到", "Button_go");
    view(SINGNIN);
    EXPECT_FALSE(isOpen(STRATEGY));
}

}  // namespace
}  // namespace gb
