// The dice board and its shop.

#include "../route.h"

namespace gb::bench {

std::vector<Route> monopolyRoutes() {
    return {
        {"ActiveMonopolyView", {limited, "RichRankEntryView/Entry_1044"}},
        {"PetLuckyDiceView", {limited, "RichRankEntryView/Entry_1044", "ActiveMonopolyView/Button_luckdice"}},
        {"MysteriousShopView",
         {limited, "RichRankEntryView/Entry_1044", "ActiveMonopolyView/Button_shop"},
         "board 1 3 1"},
        {"MonopolyRankView", {limited, "RichRankEntryView/Entry_1044", "ActiveMonopolyView/Button_rank"}},
        {"TourAwardsView", {limited, "RichRankEntryView/Entry_1044", "ActiveMonopolyView/Button_awards"}},
        // A shop that holds several of a good asks how many.
        {"PluralItemTipsView",
         {limited, "RichRankEntryView/Entry_1044", "ActiveMonopolyView/Button_shop",
          "MysteriousShopView/Good_1001/Button_buy_20"},
         "board 1 3 1 3"},
    };
}

}  // namespace gb::bench
