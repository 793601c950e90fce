// The activity hub's screens.

#include "../route.h"

namespace gb::bench {

// Tables the tap paths that lead to the activity screens, one entry per screen. An entry gives the
// screen's name, then the taps in the order they are made, then, where the screen depends on some
// prepared state, a command. Most paths begin with the shared activities step and continue with a
// numbered entry of ActiveView; deeper screens add taps on the screen just opened. The list is
// built anew on each call and handed back by value, so the function keeps no state between calls.
std::vector<Route> activityRoutes() {
    // A tap's prefix names the screen it falls on, so the order within a path matters:
    // InvitatedFriend needs Entry_1009 to bring up InvitationView before Button_list can be found
    // there. CExchangeMsgView goes one deeper, through CrystalsShopView and its third tab. Entries
    // that set a later field while leaving others out, such as language or days, name their
    // fields, since positional values cannot skip one and C++ forbids mixing both forms in one
    // brace.
    return {
        {"ActiveView", {activities}},
        // The hub opens on the gold purchase, which another entry closes.
        {"ActiveZhaocaiView", {activities, "ActiveView/Entry_1015", "ActiveView/Entry_1001"}},
        {"EveryDayGiftView", {activities, "ActiveView/Entry_1015"}},
        {"LevelBigGiftView", {activities, "ActiveView/Entry_1003"}},
        {"active_month", {activities, "ActiveView/Entry_1013"}},
        {"ExpansionView", {activities, "ActiveView/Entry_1031"}},
        {"TouZiView", {activities, "ActiveView/Entry_1024"}},
        {"EatChickenView", {activities, "ActiveView/Entry_1002"}},
        {"GiftPackCodeView", {activities, "ActiveView/Entry_1004"}},
        {"InvitationView", {activities, "ActiveView/Entry_1009"}},
        {"InvitatedFriend", {activities, "ActiveView/Entry_1009", "InvitationView/Button_list"}},
        {.screen = "InvitateAwardView",
         .taps = {activities, "ActiveView/Entry_1009", "InvitationView/Button_awards"},
         .language = LANGUAGE::CHINA_TW},
        {"OldPlayView", {activities, "ActiveView/Entry_1022"}, "comeback"},
        {"ChargePerDayView", {activities, "ActiveView/Entry_1005"}},
        {"CrazyFeedBackView", {activities, "ActiveView/Entry_1006"}},
        {"ChargeCountView", {activities, "ActiveView/Entry_1007"}},
        {"ComeBackView", {activities, "ActiveView/Entry_1008"}},
        {"Active_100_recharge", {activities, "ActiveView/Entry_1018"}},
        {"ActiveFirstView", {activities, "ActiveView/Entry_1023"}},
        {"FristRechargeUi", {"MainView/img_cf"}},
        {"ConsumeGiftView", {activities, "ActiveView/Entry_4001"}},
        {"UpdateGift", {activities, "ActiveView/Entry_1042"}},
        {"RankLevel", {activities, "ActiveView/Entry_1029"}},
        {"RankLevelAward", {activities, "ActiveView/Entry_1029", "RankLevel/Button_2"}},
        {"Active_11MianView", {"MainView/Button_activity"}},
        {"ActiveVipShopView", {activities, "ActiveView/Entry_1014"}},
        {"JiFenShop", {activities, "ActiveView/Entry_1021"}},
        {"CrystalsShopView", {activities, "ActiveView/Entry_1040"}},
        {"CExchangeMsgView",
         {activities, "ActiveView/Entry_1040", "CrystalsShopView/Tab_3", "Exchange_3/Button_exchange"},
         "money 106 100"},
        {"Active_tianZS", {activities, "ActiveView/Entry_1019"}},
        {"GuildCmpRankView", {activities, "ActiveView/Entry_1010"}},
        {"OpenEvoPalaceView", {activities, "ActiveView/Entry_1011"}},
        {"ActivePraiseView", {activities, "ActiveView/Entry_1012"}},
        {"YesterdayRankView", {activities, "ActiveView/Entry_1012", "ActivePraiseView/Button_1"}},
        // On a role's second day, closing the notices offers the first recharge once.
        {.screen = "ActiveFirstTop",
         .taps = {profile, "RoleView/Button_notices", "NoticesView/btn_in"},
         .command = "property 40751 2",
         .days = 1},
    };
}

}  // namespace gb::bench
