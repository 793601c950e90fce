#include "cache/contest.h"
#include "cache/player.h"
#include "features/contest/contest_proxy.h"
#include "support/journey.h"

namespace gb {
namespace {

class Tournament : public Journey {
protected:
    template <class Reply>
    void deliver(Reply reply, int code = status::ok) {
        reply.status = code;
        edit([&](dev::Role& role) { role.push(reply); });
    }
};

TEST_F(Tournament, ASignUpClearsItsRedPointWithoutAskingAgain) {
    loginAs("veteran");
    command("contest 1");
    EXPECT_EQ(cache().Player->getBaoMingNumber(), 1);
    cache().Contest->keepContest({.dsState = contest_stage::signUp});
    deliver(ContestSignUpReply{});
    EXPECT_EQ(cache().Contest->getContest().dsState, contest_stage::signedUp);
    EXPECT_EQ(cache().Player->getBaoMingNumber(), 0);
}

TEST_F(Tournament, GroupPagesPastTheLastAreNotAskedFor) {
    loginAs("veteran");
    cache().Contest->keepGroup({.maxPage = 3}, 1);
    proxy().Contest->sendMyGroup(4);
    cache().Contest->keepGroup({.maxPage = 1}, 1);
    proxy().Contest->sendMyGroup(2);
    settle();
    EXPECT_FALSE(mgr().NetMgr->isWaiting()) << "nothing was sent, so nothing is awaited";
}

TEST_F(Tournament, ARefusedPurchaseNamesItsShop) {
    loginAs("veteran");
    proxy().Contest->sendShopMsg(3);
    settle();
    logs.takeErrors();
    deliver(ContestBuyReply{}, 12345);
    EXPECT_EQ(takeToast(), tr("CONTEST_DEC46"));
    deliver(ContestBuyReply{}, status::notEnoughBadges);
    EXPECT_EQ(takeToast(), tr("NO_ENOUGH_HZ"));
    cache().Contest->keepShop({.shopList = {{17, 0}}});
    deliver(ContestBuyReply{.shop_index = 17});
    EXPECT_EQ(cache().Contest->getShop().shopList.at(17), 1);
}

TEST_F(Tournament, AChampionAfterNoneAndALikeAreKept) {
    loginAs("veteran");
    deliver(ChampionReply{}, contest_status::noChampion);
    EXPECT_TRUE(cache().Contest->getIswinnernull());
    deliver(ChampionReply{.roleName = "凌霄", .zanCount = 3});
    EXPECT_FALSE(cache().Contest->getIswinnernull());
    command("contest 10");
    deliver(LikeReply{.isZan = 1, .zanCount = 4, .zanType = 2});
    EXPECT_EQ(cache().Contest->getWinnerMsg().zanCount, 4);
    EXPECT_EQ(cache().Player->getWangNumber(), 0);
}

}  // namespace
}  // namespace gb
