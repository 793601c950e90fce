#include "cache/cross.h"
#include "cache/player.h"
#include "conf/activity/active.h"
#include "conf/cross/cross.h"
#include "features/arena/athletics_compare_view.h"
#include "features/common/athletics_alert.h"
#include "features/cross/cross_main_view.h"
#include "features/cross/cross_rank_view.h"
#include "features/formation/formation_other_view.h"
#include "support/journey.h"

namespace gb {
namespace {

class Ladder : public Journey {
protected:
    CrossMainView& enter() {
        if (!find("FubenView/List")) tap("MainTopLayerView/Tab_5");
        tap(fmt::format("Tile_{}", int(hub_mode::crossLadder)));
        return view(_viewname::CROSS_WAR_MAIN);
    }

    bool inScene(std::string_view name) { return stage().scene()->name() == name; }

    /// Plays one match to its end and comes back to the ladder.
    void fight(bool win) {
        command(win ? "battle win" : "battle lose");
        tap("CrossMainView/Button_match");
        runUntil([&] { return find("Text_hint"); }, "the result", 90);
        run(3);
        tapAt({20, 60});
        runUntil([&] { return inScene(_scenename::MAIN) && isOpen(_viewname::CROSS_WAR_MAIN); },
                 "the ladder");
        settle();
    }

    std::string marks() {
        std::string shown;
        for (int game = 1; game <= series::longest; ++game) {
            Node& mark = node(fmt::format("CrossMainView/Text_mark_{}", game));
            if (mark.visible()) shown += text(fmt::format("CrossMainView/Text_mark_{}", game));
        }
        return shown;
    }
};

TEST_F(Ladder, FivePlacementGamesGiveATierAndTheThresholdStartsASeries) {
    loginAs("veteran");
    enter();
    look("cross-ladder-placement");
    tap("TestTipsView/Button_sure");
    EXPECT_EQ(text("CrossMainView/Text_points"), "0/5");
    for (int game = 1; game <= 4; ++game) fight(game != 2);
    EXPECT_EQ(text("CrossMainView/Text_points"), "4/5");
    EXPECT_EQ(marks(), "√x √√- ");
    EXPECT_FALSE(isOpen(_viewname::CROSS_WIN_TIPS));
    fight(true);
    view(_viewname::CROSS_WIN_TIPS);
    look("cross-ladder-new-tier");
    const int tier = cache().Cross->getKFdata().roleDw;
    EXPECT_EQ(tier, 10) << "four wins of five";
    EXPECT_EQ(text("CrossTipsView/Text_body"), tr("RES_RES_40", conf().Cross->getDwItem(tier)->name));
    tapAt({320, 200});
    settle();
    EXPECT_TRUE(isOpen(_viewname::CROSS_WIN_TIPS)) << "not in its first two seconds";
    run(2);
    tapAt({320, 200});
    settle();
    EXPECT_FALSE(isOpen(_viewname::CROSS_WIN_TIPS));
    EXPECT_EQ(cache().Cross->getisDwUp(), tier_change::none);

    command("ladder 10 50");
    view(_viewname::CROSS_WAR_MAIN).onCloseSelfView();
    enter();
    tap("TestTipsView/Button_sure");
    EXPECT_EQ(text("CrossMainView/Text_points"), "0/5");
    EXPECT_EQ(marks(), "- - - - - ");
    look("cross-ladder-series");
    for (int game = 1; game <= 3; ++game) fight(true);
    view(_viewname::CROSS_WIN_TIPS);
    EXPECT_EQ(cache().Cross->getKFdata().roleDw, 11);
    EXPECT_EQ(text("CrossMainView/Text_points"), "0/80");
}

TEST_F(Ladder, WithoutFightsAPurchaseIsOfferedAndTheRecordsShowTheFight) {
    loginAs("veteran");
    command("ladder 3 10");
    command("property 40360 0");
    enter();
    EXPECT_EQ(text("CrossMainView/Text_points"), "10/50");
    tap("CrossMainView/Button_match");
    view(_viewname::ATHLETICS_ALERT);
    look("cross-ladder-buy");
    const int diamonds = int(role().balance(dev::Currency::diamonds));
    tap("AthleticsAlert/Button_buy");
    settle();
    EXPECT_EQ(cache().Cross->getFigthCount(), 1);
    EXPECT_LT(role().balance(dev::Currency::diamonds), diamonds);
    fight(false);
    EXPECT_EQ(cache().Cross->getFigthCount(), 0);

    tap("CrossMainView/Button_record");
    view(_viewname::CROSS_RANK);
    look("cross-record");
    EXPECT_EQ(text("CrossRankView/Text_now"), conf().Cross->getDwItem(3)->name);
    EXPECT_EQ(text("CrossRankView/Text_next"), conf().Cross->getDwItem(4)->name);
    EXPECT_EQ(text("CrossRankView/List/Log/Text_points"), "-5");
    view(_viewname::CROSS_RANK).onCloseSelfView();

    tap("CrossMainView/Button_ranks");
    view(_viewname::CROSS_VEDIO);
    look("cross-ranks");
    tapInRow("CrossRankZhan/List", "天枢", "Button_compare");
    view(_viewname::ATHLETICS_COMPARE);
    look("cross-compare");
    tap("Right/List_cards/Button_see");
    view(_viewname::OTHER_VIEW);
    look("cross-other-card");
}

}  // namespace
}  // namespace gb
