// The limited-time hub's screens.

#include "../route.h"

namespace gb::bench {

// Tables the paths to the limited-time screens, nearly all one numbered entry away from
// RichRankEntryView. The first route stops at that hub itself, and the rest pass through it.
std::vector<Route> limitedRoutes() {
    // Entry numbers follow no order here, so look an entry up by its number before adding one. Two
    // entries lead further: 3011 opens AwardRankView, whose Button_1 and Button_2 open
    // Award_pageView and MainLotteryView, and 3023 opens CashAwardView, whose Button_21 and
    // Button_20 open the game and the ranking. ExchangeMsgView is the one route with a command,
    // which gives 30 of good 221023350 before the thirteenth exchange is tapped.
    return {
        {"RichRankEntryView", {limited}},
        {"ActivityTimeView", {limited, "RichRankEntryView/Entry_3013"}},
        {"Act2MonthCardView", {limited, "RichRankEntryView/Entry_3008"}},
        {"ExchangeView", {limited, "RichRankEntryView/Entry_3020"}},
        {"ExchangeMsgView",
         {limited, "RichRankEntryView/Entry_3020", "Exchange_13/Button_exchange"},
         "give 221023350 30"},
        {"JuexingAwardView", {limited, "RichRankEntryView/Entry_3016"}},
        {"LoginAwardView", {limited, "RichRankEntryView/Entry_3019"}},
        {"YearCelebrateView", {limited, "RichRankEntryView/Entry_3018"}},
        {"RichRankView", {limited, "RichRankEntryView/Entry_3001"}},
        {"HitEggView", {limited, "RichRankEntryView/Entry_3002"}},
        {"EvolutionPalaceView", {limited, "RichRankEntryView/Entry_3003"}},
        {"Act2SignView", {limited, "RichRankEntryView/Entry_3006"}},
        {"Act2LuckyView", {limited, "RichRankEntryView/Entry_3007"}},
        {"ActiveNewRed", {limited, "RichRankEntryView/Entry_3014"}},
        {"CornucopiaView", {limited, "RichRankEntryView/Entry_3015"}},
        {"Act2ChargCountView", {limited, "RichRankEntryView/Entry_3004"}},
        {"Act2ChargeSingleView", {limited, "RichRankEntryView/Entry_3005"}},
        {"Active_100_recharge_1", {limited, "RichRankEntryView/Entry_3009"}},
        {"EveryDaySingleView", {limited, "RichRankEntryView/Entry_3017"}},
        {"ActiveNewBag", {limited, "RichRankEntryView/Entry_3012"}},
        {"AwardRankView", {limited, "RichRankEntryView/Entry_3011"}},
        {"Award_pageView", {limited, "RichRankEntryView/Entry_3011", "AwardRankView/Button_1"}},
        {"MainLotteryView", {limited, "RichRankEntryView/Entry_3011", "AwardRankView/Button_2"}},
        {"CashAwardView", {limited, "RichRankEntryView/Entry_3023"}},
        {"CashGameView", {limited, "RichRankEntryView/Entry_3023", "CashAwardView/Button_21"}},
        {"CashRankView", {limited, "RichRankEntryView/Entry_3023", "CashAwardView/Button_20"}},
    };
}

}  // namespace gb::bench
