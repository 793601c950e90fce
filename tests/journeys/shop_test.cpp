/*
 * Walks through the places where a player spends, pays or collects: the shop's shelves, payments
 * and VIP gifts, the draw, and the daily sign-in. A step taps a control or calls a proxy, and the
 * result is then looked for on the screen, in the client's cache, or in the server's own record
 * read through role(). Balances are read before a purchase and compared by exact difference where
 * the price is known, so the place of such a reading matters. Where time plays a part, the tests
 * move the clock or hold back the server's answers.
 */
#include "cache/shop.h"
#include "cache/fortune.h"
#include "cache/player.h"
#include "conf/item.h"
#include "conf/shop/qiandao.h"
#include "conf/shop/recharge.h"
#include "conf/text.h"
#include "engine/scene/search.h"
#include "engine/ui/scroll_view.h"
#include "features/bag/get_item_view.h"
#include "features/common/item_cell.h"
#include "features/draw/lucky_proxy.h"
#include "features/draw/lucky_view.h"
#include "features/login/sdk_bridge.h"
#include "features/navigation/navigation.h"
#include "features/shop/shop_buy_view.h"
#include "features/shop/shop_proxy.h"
#include "features/shop/shop_view.h"
#include "features/shop/sign_in_view.h"
#include "features/shop/vip_view.h"
#include "frame/dialogs/tips_view.h"
#include "support/journey.h"

namespace gb {
namespace {

using ShopJourney = Journey;
using namespace _viewname;

TEST_F(ShopJourney, QuickPurchasesEachEmptyTheirOwnShelfUntilARefresh) {
    loginAs("veteran");
    tap("MainView/Panel_shangdian");
    // Asked for anew on each call, so soldOut counts the shelves as they are at that moment, after
    // a purchase or a refresh.
    const auto goods = [] { return cache().Shop->getTypeShopInfo(ShopKind::mystery); };
    const auto soldOut = [&] { return std::ranges::count(goods(), 0, &GoodsInfo::amount); };
    const GoodsInfo first = goods()[0];
    const int held = role().count(first.mId);
    // This purchase goes straight through the proxy and the next one through the page, with no
    // wait written between them. Two empty shelves afterwards show that each answer found its own
    // shelf.
    proxy().shop->buySend({ShopKind::mystery, first.index, first.mId, 1});
    tap("Shelves/Button_buy");
    EXPECT_EQ(soldOut(), 2);
    EXPECT_GT(role().count(first.mId), held);
    look("shop-mystery");

    tap("ShopView/Button_refresh");
    EXPECT_EQ(takeToast(), tr("SHOP_SUCCESS"));
    EXPECT_EQ(soldOut(), 0);
    EXPECT_EQ(text("ShopView/Text_count"), "1");
}

TEST_F(ShopJourney, TheItemShopSellsAsManyAsThePlayerCanPayFor) {
    constexpr int stone = 221061001;
    loginAs("novice");
    // At 300 gold a stone, 3900 pays for 13 at most, and buying ten leaves the 900 checked at the
    // end.
    command("money 1 3900");
    tap("MainView/Panel_shangdian");
    tap("ShopView/Tab_2");
    look("shop-items");
    const int held = role().count(stone);
    tapInRow("ShopView/List", "微光经验石", "Button_buy");
    // From 1, a step of ten goes to 10 and not to 11; the next would be 20 but stops at the 13 the
    // gold allows, where a single step changes nothing either. Downwards 13 becomes 3, and then 1
    // is the floor. The last step sets the 10 that are bought.
    for (const auto& [step, count] : {std::pair{"more10", "10"},
                                      {"more10", "13"},
                                      {"more", "13"},
                                      {"less10", "3"},
                                      {"less10", "1"},
                                      {"more10", "10"}}) {
        tap(fmt::format("ShopBuyView/Button_{}", step));
        EXPECT_EQ(text("ShopBuyView/Text_count"), count);
    }
    tap("ShopBuyView/Button_buy");
    EXPECT_FALSE(isOpen(SHOP_BUY));
    EXPECT_EQ(role().count(stone), held + 10);
    EXPECT_EQ(cache().Fortune->getJb(), 900);
}

TEST_F(ShopJourney, APaymentRaisesTheVipLevelAndUnlocksItsGoods) {
    loginAs("novice");
    const int64_t diamonds = cache().Fortune->getZs();
    G_GoReCharge(300);
    view(SHOP);
    look("shop-recharge");
    tap("ShopView/Button_claim");
    // Nothing has been paid yet, so the reward is refused; the same button pays out after the
    // purchase below.
    EXPECT_EQ(takeToast(), tr("SHOP_DEC_23"));
    tap("Tier_30/Button_pay");
    view(VIP_TIPS);
    run(4);
    look("vip-level-up");
    tap("VipTipsView/Panel_1");
    EXPECT_EQ(cache().Fortune->getZs(), diamonds + 600);
    EXPECT_FALSE(find("Tier_30/Bonus"));
    // Read again after the payment, so that the rise checked below is the claim's own.
    const int64_t gold = cache().Fortune->getJb();
    tap("ShopView/Button_claim");
    EXPECT_GT(cache().Fortune->getJb(), gold);
    EXPECT_FALSE(isOpen(_viewname::PACKGETITEM)) << "the panel goes, with no pop-up of its own";
    EXPECT_FALSE(find("ShopView/FirstReward"));

    tap("ShopView/Button_privileges");
    auto& pages = node<PageView>("VipView/Pages");
    EXPECT_EQ(pages.page(), 2u);
    // Both taps have to count even though the scrolling gets its second only after them: from page
    // 2, counted from zero, they lead to page 4.
    for (int quickTap = 0; quickTap < 2; ++quickTap) tap("VipView/Button_higher");
    run(1);
    EXPECT_EQ(pages.offset(), 4 * pages.size().width);
    for (const size_t page : {3, 4, 5})
        EXPECT_FALSE(pages.content().children()[page]->child<ListView>("Lines").content().children().empty())
            << "the pages on the way, and the next, are filled: " << page;
    tap("VipView/Button_close");

    tap("ShopView/Tab_3");
    look("shop-vip");
    tapInRow("ShopView/List", "贵宾金币袋", "Button_buy");
    tap("TestTipsView/Button_sure");
    EXPECT_EQ(textInRow("ShopView/List", "贵宾金币袋", "Button_buy"), tr("JUST_BUY"));
}

TEST_F(ShopJourney, AVeteranOneShortOfTheNextVipLevelReachesItWithAnyPayment) {
    loginAs("veteran");
    // Read before the command, so the last check also shows that the command left the level alone
    // and the payment raised it by one.
    const int vip = cache().Player->getVip();
    command("vip almost");
    EXPECT_FALSE(isOpen(VIP_TIPS));
    tap("HeadView/Button_recharge");
    tap("ShopView/Tier_1000/Button_pay");
    view(VIP_TIPS);
    EXPECT_EQ(cache().Player->getVip(), vip + 1);
}

TEST_F(ShopJourney, TheAmountPickerRefusesWhatCannotBePaidOrIsNotThere) {
    loginAs("novice");
    // The callback below captures this by reference, so the dialog has to answer before the test
    // returns.
    int bought = 0;
    // With 35 to spend at 10 apiece, the money stops at 3, before the stock of 5 does.
    mgr()
        .ViewMgr->showView(PLURAL_BUY_TIPSVIEW)
        .setData({.mId = 221061001,
                  .price = 10,
                  .myprices = 35,
                  .figure_icon = "image.ZS",
                  .maxcount = 5,
                  .sure = {&mgr(), [&](int amount) { bought = amount; }}});
    tap("PluralItemTipsView/Button_more10");
    EXPECT_EQ(takeToast(), tr("SHOP_DEC_37"));
    // Whatever the count is by now, three more steps cannot carry it past the 3 that can be paid
    // for.
    for (int step = 0; step < 3; ++step) tap("PluralItemTipsView/Button_more");
    tap("PluralItemTipsView/Button_buy");
    EXPECT_EQ(bought, 3);
}

TEST_F(ShopJourney, TheFreeDrawStartsItsCountdownAndATenDrawAsksOnlyOnce) {
    loginAs("veteran");
    const int64_t diamonds = cache().Fortune->getZs();
    tap("MainView/Panel_choujiang");
    tap("LuckyView/btn_chou_2");
    view(PACKGETITEM);
    EXPECT_EQ(cache().Fortune->getZs(), diamonds);
    tap("GetItemView/Button_sure");
    EXPECT_FALSE(find("LuckyView/txt_mianf"));

    tap("LuckyView/btn_chou_3");
    tap("TestTipsView/Button_sure");
    view(PACKGETITEM);
    look("draw-ten");
    tap("GetItemView/Button_again");
    view(PACKGETITEM);
    // Two draws of ten at 2268 each. The second, asked for with Button_again, went through without
    // the question that the first one had to answer.
    EXPECT_EQ(cache().Fortune->getZs(), diamonds - 2 * 2268);
}

TEST_F(ShopJourney, SigningInPaysOnceADay) {
    loginAs("novice");
    EXPECT_TRUE(find("Button_signin/Badge"));
    tap("MainView/Button_signin");
    look("sign-in");
    EXPECT_EQ(text("SignInView/btn_login_get"), tr("HSUI_DESC1"));

    // Every reward reads its name, "x" and its amount on one line, which shrinks to fit inside its day's
    // card, long names too.
    constexpr int adventurersChest = 221023006, gold = 221051001, materialsChest = 221023007,
                  bigPotion = 221011004;
    // The loops note which of these four they meet. Comparing the two sets at the end keeps the
    // caption checks from passing merely because the long names were not on show.
    const std::set<int> named{adventurersChest, gold, materialsChest, bigPotion};
    std::set<int> seen;
    // Today's card stands outside the list, so it is put in front of the list's rows by hand.
    std::vector<Node*> days{&node("SignInView/Today")};
    for (Node* row : node<ListView>("SignInView/List").content().children()) days.push_back(row);
    for (Node* day : days) {
        const Rect card = day->worldBounds();
        for (Node* shown : shownNodes(*day)) {
            // The cast gives null for a node that is not a reward cell, and the loop passes over
            // it.
            const auto* cell = dynamic_cast<const ItemCell*>(shown);
            if (!cell) continue;
            const auto& caption = cell->child<Label>("Text_caption");
            SCOPED_TRACE(caption.text());
            EXPECT_EQ(caption.text(), itemLabel(conf().Item->getName(cell->itemId()), cell->amount()));
            EXPECT_GT(cell->amount(), 0);
            EXPECT_TRUE(cell->child<Label>("Text_corner").text().empty()) << "the amount once";
            if (named.contains(cell->itemId())) seen.insert(cell->itemId());
            // The text box is in the caption's own coordinates; the transform carries it into the
            // world's, where the card's bounds are.
            const Rect ink = caption.toWorldTransform().bounds(caption.textBox());
            // The bound is one line at the style's full size: shrunken text stays below it, while
            // a second line at that size would go well over. The half unit leaves room for
            // rounding.
            EXPECT_LE(ink.size.height, caption.style().size * caption.style().lineHeight + 0.5f)
                << "one line";
            EXPECT_FALSE(caption.overflows());
            EXPECT_TRUE(ink.left() >= card.left() && ink.right() <= card.right() &&
                        ink.bottom() >= card.bottom())
                << "inside its card";
            // World y grows upwards, so the words are beneath the icon when their top is no higher
            // than the cell's bottom.
            EXPECT_LE(ink.top(), cell->worldBounds().bottom()) << "below its icon";
        }
    }
    EXPECT_EQ(seen, named);

    tap("SignInView/btn_login_get");
    view(PACKGETITEM);
    look("sign-in-rewards");
    tap("GetItemView/Button_sure");
    // The claimed mark takes the place of the button and of the words beside it.
    for (const std::string_view gone : {"btn_login_get", "Text_today", "Text_double"})
        EXPECT_FALSE(find(fmt::format("SignInView/Today/{}", gone))) << gone;
    node("SignInView/Today/btn_alreadyGot");
    look("sign-in-claimed");
    EXPECT_EQ(cache().Player->getQDnumber(), 0);

    // The open page turns to the next day at midnight.
    clock.set(startTime + 12 * 3600 - 5);
    // Today's button went with the claim, so finding it again depends on the page having moved on
    // to the next day.
    tap(node("SignInView/btn_login_get"));
    EXPECT_EQ(role().count(231005007), 1);
}

TEST_F(ShopJourney, ASignInAnsweredAfterItsPageHasClosedStillClearsTheBadge) {
    loginAs("novice");
    tap("MainView/Button_signin");
    // The server holds its answers from here until the resume, so the claim is still unanswered
    // when the page closes.
    command("stall");
    tap("SignInView/btn_login_get");
    tap("SignInView/Button_close");
    // The badge must still be there at this point; otherwise its absence below could come from the
    // tap or the closing and not from the late answer.
    ASSERT_TRUE(find("Button_signin/Badge"));
    command("resume");
    EXPECT_FALSE(isOpen(PACKGETITEM));
    EXPECT_FALSE(find("Button_signin/Badge"));
    tap("MainView/Button_signin");
    EXPECT_TRUE(find("SignInView/btn_alreadyGot"));
}

TEST_F(ShopJourney, ARefreshIsFreeWhenItsTimeHasComeAndAShortageLeadsToTheRechargePage) {
    loginAs("novice");
    command("money 2 9");
    tap("MainView/Panel_shangdian");
    // The time left has to be known here, since it is dereferenced. Once it has run out, the wait
    // lasts until the refresh has set a new time above zero.
    clock.advance(*cache().Shop->getlastTime());
    runUntil([] { return cache().Shop->getlastTime() > 0; }, "the free refresh");
    // A free refresh passes without a toast and is not counted, while the one asked for with the
    // button in the first test raised the count to 1.
    EXPECT_EQ(takeToast(), "");
    EXPECT_EQ(text("ShopView/Text_count"), "0");

    tap("ShopView/Button_refresh");
    EXPECT_TRUE(shows(tr("NO_ENOUGH_ZS")));
    tap("TestTipsView/Button_sure");
    EXPECT_TRUE(find("ShopView/Tier_1000"));
    EXPECT_EQ(cache().Fortune->getZs(), 9);
}

TEST_F(ShopJourney, TicketsDrawUpToTenAtOnceAndTheNextLoginRemembersNoDraw) {
    loginAs("novice");
    // Brings the tickets to exactly 11. The first draw takes ten and leaves 1, the next takes the
    // last one, and the third try finds none and gets the toast.
    command(fmt::format("give {} {}", drawTicket, 11 - role().count(drawTicket)));
    tap("MainView/Panel_choujiang");
    EXPECT_EQ(text("LuckyView/btn_chou_0"), tr("RES_RES_55", 10));
    tap("LuckyView/btn_chou_0");
    for (const int left : {1, 0}) {
        view(PACKGETITEM);
        EXPECT_EQ(drawTicketsHeld(), left);
        tap("GetItemView/Button_again");
    }
    EXPECT_EQ(takeToast(), tr("NO_ENOUGH_ITEM"));
    EXPECT_FALSE(find("LuckyView/btn_chou_0"));

    // Without something counted here, the zero after the logout would prove nothing.
    ASSERT_GT(globals().NEW_ITEM_APCK_AMOUNT[pack_type::SPRITE], 0);
    mgr().sdk->logout();
    EXPECT_EQ(globals().NEW_ITEM_APCK_AMOUNT[pack_type::SPRITE], 0);
    EXPECT_EQ(proxy().lucky->getCurBuy_ctype(), DrawKind::none);
}

TEST_F(ShopJourney, EachVipLevelsGiftIsPaidOnce) {
    loginAs("novice");
    proxy().shop->sendRecharge(300);
    proxy().shop->send111004();
    settle();
    EXPECT_EQ(cache().Shop->getgifts(), (std::vector{1, 2, 3}));
    const int64_t gold = cache().Fortune->getJb();
    // Sent with no wait in between: level 1 pays the first time and not the second, and level 4 is
    // not among the gifts on offer. The 100,000 is therefore a single gift.
    for (const int level : {1, 1, 4}) proxy().shop->sengVipget(level);
    settle();
    EXPECT_EQ(cache().Shop->getgifts(), (std::vector{2, 3}));
    EXPECT_EQ(cache().Fortune->getJb(), gold + 100'000);
}

TEST_F(ShopJourney, TheReducedModeHidesAllThatNeedsAVipLevel) {
    loginAs("novice");
    globals().g_ios_state = 0;
    tap("MainView/Panel_shangdian");
    EXPECT_FALSE(find("ShopView/Tab_3"));
    tap("ShopView/Tab_4");
    EXPECT_FALSE(find("ShopView/VipHeader"));
    EXPECT_TRUE(find("ShopView/FirstReward"));
    tap("ShopView/Button_close");
    tap("MainView/Button_signin");
    EXPECT_FALSE(find("SignInView/Double"));
}

TEST_F(ShopJourney, TheTablesAnswerAtTheirEdges) {
    loginAs("novice");
    const RechargeConf& vip = *conf().Recharge;
    EXPECT_EQ(vip.getVipLimit(0, 40401), 0);
    EXPECT_EQ(vip.getVipLimit(10, 40401), 140);
    EXPECT_EQ(vip.getProgress(0, 10).threshold, vip.getNextExp(2));
    EXPECT_TRUE(vip.getProgress(17, 0).atTop);
    EXPECT_EQ(conf().qiandao->get1DayData(28, 3)->id, 1);
    EXPECT_EQ(conf().qiandao->get1DayData(127, 4)->id, 1);
    // A price of 10 at 80 percent comes from 12.5, which is given as 13 and not cut to 12.
    EXPECT_EQ(
        (GoodsInfo{.propertys = {{goods_property::price, 10}, {goods_property::discount, 80}}}).fullPrice(),
        13);
}

}  // namespace
}  // namespace gb
