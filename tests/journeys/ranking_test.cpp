#include "cache/player.h"
#include "conf/text.h"
#include "engine/render/sprite.h"
#include "features/activity/active_view.h"
#include "features/activity/rank_entry_view.h"
#include "features/bag/get_item_view.h"
#include "features/ranking/consume_gift_view.h"
#include "features/ranking/rank_level_view.h"
#include "features/ranking/update_gift_view.h"
#include "features/shop/shop_view.h"
#include "support/journey.h"

namespace gb {
namespace {

using namespace property_index;

constexpr int cardChest = 221023003;

class Ranking : public Journey {
protected:
    void openEntry(int id) {
        if (!isOpen(_viewname::ACTIVITY)) tap("MainTopLayerView/Tab_6");
        view(_viewname::ACTIVITY);
        tap(fmt::format("ActiveView/Entry_{}", id));
        settle();
    }
    static int property(int id) { return int(cache().Player->getProperty(id)); }
};

TEST_F(Ranking, TheDiamondsSpentTodayUnlockSpendGiftsClaimedOnceInEitherHub) {
    loginAs("veteran");
    command("spent 5000");
    settle();
    EXPECT_EQ(property(READND_XFHL_REDP), 2);
    openEntry(4001);
    view(_viewname::CONSUMEGIFT);
    look("ranking-spend-gifts");
    EXPECT_EQ(text("ConsumeGiftView/Text_2"), "5000");
    EXPECT_EQ(text("Tier_1/Text_limited"), tr("ACTIVE_TEXT59", 2000));
    EXPECT_FALSE(node<Button>("Tier_3/cha").bright()) << "8000 diamonds are not spent yet";

    const int chests = role().count(cardChest);
    tap("Tier_1/cha");
    view(_viewname::PACKGETITEM);
    tap("GetItemView/Button_sure");
    EXPECT_EQ(role().count(cardChest), chests + 2);
    EXPECT_EQ(property(READND_XFHL_REDP), 1);
    EXPECT_FALSE(find("Tier_1")) << "a claimed tier goes to the end of the list";
    EXPECT_TRUE(node<Button>("Tier_2/cha").bright());

    // The limited hub shows the same tiers, with its own title bar counting down.
    tap("MainTopLayerView/Tab_1");
    tap("MainView/haoLiBtn");
    view(_viewname::RANKENTY);
    tap("RichRankEntryView/Entry_4001");
    view(_viewname::CONSUMEGIFT);
    EXPECT_FALSE(mgr().ViewMgr->get(_viewname::CONSUMEGIFT)->child("Text_7_11").visible());
    const std::string time = text("RichRankEntryView/Text_time");
    run(2);
    EXPECT_NE(text("RichRankEntryView/Text_time"), time);
    tap("Tier_2/cha");
    view(_viewname::PACKGETITEM);
    tap("GetItemView/Button_sure");
    EXPECT_EQ(property(READND_XFHL_REDP), 0);
    EXPECT_FALSE(find("Tier_2"));
}

TEST_F(Ranking, ARechargeUnlocksTheFirstUpdateGiftAndTheSecondLeadsToTheRechargePage) {
    loginAs("veteran");
    command("pay 6");
    settle();
    EXPECT_EQ(property(UPDATE_GIFT_RP), 1);
    openEntry(1042);
    view(_viewname::UPDATEGIFT);
    look("ranking-update-gifts");
    EXPECT_TRUE(node<Sprite>("Panel_2/Image_3").shows("btn.ACT_UPDATE_BTN.2"));
    EXPECT_TRUE(node<Sprite>("Panel_2_0/Image_3_7").shows("btn.ACT_UPDATE_BTN.4"));

    const int gold = int(role().balance(dev::Currency::gold));
    tap("Panel_2/Button_1");
    view(_viewname::PACKGETITEM);
    tap("GetItemView/Button_sure");
    EXPECT_EQ(role().balance(dev::Currency::gold), gold + 100000);
    EXPECT_EQ(property(UPDATE_GIFT_RP), 0);
    EXPECT_TRUE(node<Sprite>("Panel_2/Image_3").shows("btn.ACT_UPDATE_BTN.3"));
    EXPECT_FALSE(node<Button>("Panel_2/Button_1").bright());

    tap("Panel_2_0/Button_1_3");
    view(_viewname::SHOP);
}

TEST_F(Ranking, TheLevelRankingIsPraisedUntilNoPraiseIsLeftAndItsAwardsListThePlaces) {
    loginAs("veteran");
    openEntry(1029);
    view(_viewname::ACTIVE_LEVEL);
    look("ranking-level");
    EXPECT_EQ(text("RankLevel/Text_6_1"), "5");
    EXPECT_FALSE(text("RankLevel/p1_name_1").empty());
    EXPECT_FALSE(text("RankLevel/Text_6_3").empty()) << "the countdown runs";

    const int64_t diamonds = role().balance(dev::Currency::diamonds);
    for (int praise = 1; praise <= 5; ++praise) {
        tap("RankLevel/p1_dz_1");
        settle();
    }
    EXPECT_EQ(text("RankLevel/p1_num_1"), "5");
    EXPECT_EQ(text("RankLevel/Text_6_1"), "0");
    EXPECT_EQ(role().balance(dev::Currency::diamonds), diamonds + 50);
    EXPECT_EQ(property(RANK_LEVEL), 0) << "the badge goes out with the last praise";
    tap("RankLevel/p1_dz_1");
    EXPECT_TRUE(shows(tr("ACTIVE_TEXT68")));

    tap("RankLevel/Button_2");
    view(_viewname::ACTIVE_LEVEL_AWARD);
    look("ranking-level-awards");
    EXPECT_EQ(text("Place_1/Text_name_"), text("RankLevel/p1_name_1"));
    EXPECT_TRUE(node("Place_6/Panel_item_2").visible());
    tap("RankLevelAward/Button_close");

    openEntry(1030);
    view(_viewname::ACTIVE_LEVEL);
    EXPECT_EQ(text("RankLevel/p1_txt_1"), tr("ACTIVE_TEXT72"));
    EXPECT_TRUE(text("RankLevel/p1_lv_1").ends_with(tr("SIGNIN_TEXT5")))
        << "power reads in tens of thousands";
    EXPECT_EQ(text("RankLevel/Text_6_1"), "5") << "each ranking counts its own praises";
}

}  // namespace
}  // namespace gb
