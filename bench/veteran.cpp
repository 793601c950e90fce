#include "veteran.h"

#include <algorithm>
#include <ctime>
#include <ranges>

#include "cache/worn.h"
#include "engine/io/http.h"
#include "engine/render/renderer.h"
#include "engine/ui/scroll_view.h"
#include "features/battle/fight_mgr.h"
#include "features/navigation/navigation.h"
#include "frame/scene_mgr.h"
#include "message/battle.h"
#include "support/battles.h"

namespace gb::bench {
namespace {

constexpr int openingFrames = 15;
constexpr Vec2 besideEveryDialog{20, 60};

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double millisecondsOf(const std::function<void()>& work) {
    const double start = threadMilliseconds();
    work();
    return threadMilliseconds() - start;
}

std::vector<Weak<BaseView>> openViews() {
    std::vector<Weak<BaseView>> open;
    for (BaseView* view : mgr().ViewMgr->views()) {
        if (view->onStage()) open.emplace_back(view);
    }
    return open;
}

/// Scrolls a control into sight, and returns where to touch it.
Vec2 reach(Node& control) {
    for (Node* above = control.parent(); above; above = above->parent()) {
        auto* list = dynamic_cast<ScrollView*>(above);
        if (list && !dynamic_cast<PageView*>(list)) list->reveal(control);
    }
    return control.worldBounds().center();
}

}  // namespace

std::span<const Route> tour() {
    constexpr std::string_view lineup = "MainTopLayerView/Tab_2";
    constexpr std::string_view runes = "FormationView/Button_f";
    constexpr std::string_view wornRune = "FormationView/Image_1_1";
    constexpr std::string_view campaign = "MainTopLayerView/Tab_3";
    constexpr std::string_view hub = "MainTopLayerView/Tab_5";
    constexpr std::string_view profile = "HeadView/Button_Figure";
    constexpr std::string_view guideBook = "StrategyView/ListView_2";
    constexpr std::string_view activities = "MainTopLayerView/Tab_6";
    constexpr std::string_view limited = "MainView/haoLiBtn";
    constexpr std::string_view guild = "MainView/Panel_gonghui";
    constexpr std::string_view dungeon = "GuildView/Building_dungeon";
    constexpr std::string_view champion = "MainView/Panel_xunshou";
    // The free point nearest the veteran's base, which the map shows on opening.
    constexpr std::string_view freePoint = "DWorldMainView/Grid_20499";
    constexpr std::string_view ownBase = "DWorldMainView/Grid_20300";
    // The boss that the first view button found in the list of bosses leads the map to.
    constexpr std::string_view firstBoss = "DWorldMainView/Grid_9816";
    // The veteran has still to play his placement games, which the ladder reminds him of on every opening.
    constexpr std::string_view placementNotice = "TestTipsView/Button_sure";
    static const Route routes[] = {
        {"PackView", {"MainView/Button_bag"}},
        {"mapView", {"MainView/Button_bag", "PackView/Button_atlas"}},
        {"PackHouse", {"MainView/Button_bag", "PackView/Button_house"}},
        {"PackHouseSave", {"MainView/Button_bag", "PackView/Button_house", "PackHouse/Button_store"}},
        {"GetItemView",
         {"MainView/Button_bag", inRow("PackView/ListView", "活动礼盒", "Button_Using")},
         "give 221023110"},
        {"ProMessageView",
         {"MainView/Button_bag", "PackView/Tab_5", inRow("PackView/ListView", "青涩花蜜", "Cell")}},
        {"FruitSellView",
         {"MainView/Button_bag", "PackView/Tab_5", inRow("PackView/ListView", "青涩花蜜", "Button_Using")}},
        {"Changename",
         {"MainView/Button_bag", inRow("PackView/ListView", "改名卡", "Button_Using")},
         "give 221015011 1"},
        {"ShopView", {"MainView/Panel_shangdian"}},
        {"VipView", {"HeadView/Button_recharge", "ShopView/Button_privileges"}},
        // A payment takes the veteran to his next VIP level, which the tips celebrate.
        {"VipTipsView", {"HeadView/Button_recharge", "ShopView/Tier_1000/Button_pay"}, "vip almost"},
        {"SignInView", {"MainView/Button_signin"}},
        {"TaskView", {"MainView/Button_task"}},
        {"TaskGetView", {"MainView/Button_task", "Chest_1/Button_chest"}},
        {"AchievementView", {"MainView/Button_achievement"}},
        {"LuckyView", {"MainView/Panel_choujiang"}},
        {"ComposeView", {"MainView/Panel_hecheng"}},
        {"CompseChooseView", {"MainView/Panel_hecheng", "ComposeView/Tab_2", "ComposeView/Cell_middle"}},
        {"RoleView", {profile}},
        {"SettingsView", {profile, "RoleView/Button_settings"}},
        {"TitleView", {profile, "RoleView/Button_title"}},
        {"SelectHeadIconView", {profile, "RoleView/Button_head"}},
        {"StrategyView", {profile, "RoleView/Button_strategy"}},
        {"StrategyIntroView",
         {profile, "RoleView/Button_strategy", inRow(guideBook, "战斗属性", "Button_go")}},
        {"StrategyView_2", {profile, "RoleView/Button_strategy", inRow(guideBook, "我要资源", "Button_go")}},
        {"StrategyView_3",
         {profile, "RoleView/Button_strategy", inRow(guideBook, "我要资源", "Button_go"),
          inRow("StrategyView_2/ListView_2", "金币", "Button_go")}},
        {"NoticesView", {profile, "RoleView/Button_notices"}},
        // Closing the notices brings the daily pop-up, a few times a day.
        {"Just_LiuPoView", {profile, "RoleView/Button_notices", "NoticesView/btn_in"}},
        // A timed egg in the bag shows in the city, and its button leads to the features still to come.
        {"OpenFuncView", {"MainView/img_em"}, "give 221015065"},
        // Stamina runs out, which the head bar offers to buy.
        {"BuyTiliView", {"HeadView/Button_stamina"}, "property 40411 0"},
        {"FormationView", {lineup}},
        {"PetDetailView", {lineup, "FormationView/Panel_sprite"}},
        {"SpirteLvUpView", {lineup, middleOf("FormationView/Panel_sprite"), "PetDetailView/Button_level"}},
        // Without experience stones, an automatic choice offers to buy them.
        {"SpirteLvUpAutobuyView",
         {lineup, middleOf("FormationView/Panel_sprite"), "PetDetailView/Button_level", "Button_auto",
          "Button_upgrade"},
         "take 221061001\ntake 221062001\ntake 221063001\ntake 221064001\ntake 221065001"},
        {"TuiView",
         {lineup, middleOf("FormationView/Panel_sprite"), "PetDetailView/Button_level",
          "SpirteLvUpView/Button_rebirth"}},
        {"Sprite7sView",
         {lineup, "FormationView/Head_6", middleOf("FormationView/Panel_sprite"),
          "PetDetailView/Button_evolve", "Button_ultimate"}},
        {"GeneAwakenView", {lineup, middleOf("FormationView/Panel_sprite"), "PetDetailView/Button_gene"}},
        {"BattleListView", {lineup, "FormationView/Button_z"}},
        {"ChangeFormationView", {lineup, "FormationView/Button_l"}},
        {"CardFriend", {lineup, "FormationView/Button_r"}},
        {"CardFriendList", {lineup, "FormationView/Button_r", "CardFriend/Partner_1"}},
        {"RoleXLMain", {lineup, "FormationView/Panel_clone_0", "FormationView/Button_z"}},
        {"RoleXLTips",
         {lineup, "FormationView/Panel_clone_0", "FormationView/Button_z", "RoleXLMain/Node_1"}},
        {"EquipmentMessageView", {lineup, "Equipment_1"}},
        {"EquitmentListView", {lineup, "Equipment_1", "EquipmentMessageView/Button_change"}},
        {"StrengthenView", {lineup, "Equipment_1", "Button_strengthen"}},
        {"EquitmentJhListView",
         {lineup, "Equipment_1", "Button_strengthen", "StrengthenView/Tab_2", "Button_material"}},
        {"FruitPageView", {lineup, "FormationView/Button_2"}},
        {"FruitComposeView", {lineup, "FormationView/Button_2", "#100010201"}},
        // The veteran wears one rune, on the first slot of his first card; the second is free.
        {"RuneListView", {lineup, runes, "FormationView/Image_1_2"}},
        {"RuneProView", {lineup, runes, "FormationView/Button_y"}},
        {"RuneMsgView", {lineup, runes, wornRune}},
        {"RunelvView", {lineup, runes, wornRune, "RuneMsgView/Button_level"}},
        {"RuneDevourListView",
         {lineup, runes, wornRune, "RuneMsgView/Button_level", "RunelvView/Target/Cell"}},
        {"ScienceCoreView", {lineup, "FormationView/Button_2_0"}},
        {"DevourView", {lineup, "FormationView/Button_2_0", "ScienceCoreView/Panel_core"}},
        {"DevourViewChoos",
         {lineup, "FormationView/Button_2_0", "ScienceCoreView/Panel_core", "DevourView/Button_feed"}},
        {"DevourRewardView",
         {lineup, "FormationView/Button_2_0", "ScienceCoreView/Panel_core", "DevourView/Button_box"}},
        // The bag's fielded cards lead to their growth, whose level page picks what to feed.
        {"DevourMaterialListView",
         {"MainView/Button_bag", "PackView/Tab_3", inRow("PackView/ListView", "曦光龙", "Button_Using10"),
          "SpirteLvUpView/Button_target"}},
        {"InheritingView", {lineup, "FormationView/Button_2_0_0"}},
        {"CopyView", {campaign}},
        {"ChapterView", {campaign, "CopyView/Chapter_51"}},
        {"CopyAwardView", {campaign, "CopyView/Chapter_51", "Stage_1/Button_chest"}},
        // A sweep for each unit of stamina.
        {"CopyWipeView", {campaign, "CopyView/Chapter_51", "Stage_1/Button_sweep"}, "property 40411 1"},
        // The experience of a sweep fills the level, which is shown once its list has closed.
        {"RoleLevelUpView",
         {campaign, "CopyView/Chapter_51", "Stage_1/Button_sweep", "CopyWipeView/Button_done"},
         "property 40411 1\nproperty 101 1112700"},
        // Every stage of the chapter before has three stars, and its chest waits.
        {"CopyPerfectView",
         {campaign, "CopyView/Chapter_50", "Stage_1/Button_stage", "FightView/Button_1", "Text_hint"},
         "property 40411 24\nbattle win",
         true},
        // A stage of a chapter won before, fought again.
        {"FightView", {campaign, "CopyView/Chapter_50", "Stage_1/Button_stage"}, "property 40411 24", true},
        {"FightWinView",
         {campaign, "CopyView/Chapter_50", "Stage_1/Button_stage", "FightView/Button_1"},
         "property 40411 24\nbattle win",
         true},
        {"FightOverView",
         {campaign, "CopyView/Chapter_50", "Stage_1/Button_stage", "FightView/Button_1"},
         "property 40411 24\nbattle lose",
         true},
        // The veteran stands at the last stage of an elite and of a nightmare chapter, which a first win
        // ends; a stage before it lacks a star, so no star chest comes first. A stage is skipped only once it
        // has its stars, so the battle is watched to its end. The map keeps the difficulty last chosen, so
        // this comes after the other stages.
        {.screen = "CopyPassView",
         .taps = {campaign, "CopyView/Tab_3", "CopyView/Chapter_16", "Stage_5/Button_stage", "Text_hint"},
         .command = "property 40411 24\nbattle win",
         .opensLater = true,
         .again = {campaign, "CopyView/Tab_2", "CopyView/Chapter_24", "Stage_5/Button_stage", "Text_hint"}},
        {"AdventureView", {"MainTopLayerView/Tab_4"}},
        {"FubenView", {hub}},
        {"DayFubenView", {hub, "Tile_7"}},
        {"DayFubenChooseView", {hub, "Tile_7", "DayFubenView/Button_challenge"}},
        {"BossMainView", {hub, "Tile_8"}},
        {"BossGuWuView", {hub, "Tile_8", "BossMainView/Button_inspire"}},
        // The boss is called up out of hours, in a window of its own where the veteran has yet to inspire.
        {"BossGuReward",
         {hub, "Tile_8", "BossMainView/Button_inspire", "Offer_special/Button_inspire"},
         "boss up"},
        {"BossRewardView", {hub, "Tile_8", "BossMainView/Button_rank"}},
        {"GuizeView", {hub, "Tile_8", "BossMainView/Button_rules"}},
        {"ClimbTowerView", {hub, "Tile_2"}},
        {"InspireView", {hub, "Tile_2", "ClimbTowerView/Button_courage"}},
        {"TowerRankView", {hub, "Tile_2", "ClimbTowerView/Button_ranking"}},
        // A sweep runs from the first floor up to the thirtieth, the veteran's best.
        {"SweepTipsView", {hub, "Tile_2", "ClimbTowerView/Button_sweep"}, "floor 1 0"},
        {"STipsView",
         {hub, "Tile_2", "ClimbTowerView/Button_sweep", "SweepTipsView/Button_more_1",
          "SweepTipsView/Button_sure"},
         "floor 1 0"},
        {"SweeqAwardView",
         {hub, "Tile_2", "ClimbTowerView/Button_sweep", "SweepTipsView/Button_sure"},
         "floor 1 0"},
        // Five floors of three stars reach the first star award.
        {"TowerAwardAlert", {hub, "Tile_2"}, "floor 6 15"},
        {"TowerBuyAlert", {hub, "Tile_2", "TowerAwardAlert/Button_claim"}, "floor 6 15"},
        // The top floor won, the climb is over.
        {"TowerPassView",
         {hub, "Tile_2", "Opponent_1/Button_fight", "FightView/Button_1", "Text_hint"},
         "floor 100 0\nbattle win",
         true},
        {"TowerRest2View", {hub, "Tile_2", "ClimbTowerView/Button_reset"}, "floor 101 0\ntower-resets 0"},
        // A new climb names its difficulty.
        {"TowerAlert",
         {hub, "Tile_2", "ClimbTowerView/Button_reset", "TowerRest2View/Button_sure"},
         "floor 101 0\ntower-resets 0"},
        // Without a reset left today, the tower points to a higher VIP level.
        {"TowerRestView", {hub, "Tile_2", "ClimbTowerView/Button_reset"}, "floor 101 0\ntower-resets 99"},
        {"AthleticsView", {hub, "Tile_1"}},
        {"AthleticsWipeView", {hub, "Tile_1", "Rung_5/Button_sweep"}},
        {"CampView", {hub, "Tile_5"}, "camp leave"},
        // Joining puts the veteran into a camp, so the hub's tile leads to the battle from then on.
        {"CampTips", {hub, "Tile_5", "CampView/Button_join"}, "camp leave"},
        {"CampMain", {hub, "Tile_5"}},
        {"CampCompareView", {hub, "Tile_5", "CampMain/Button_members"}},
        // A duel is fought out of sight, and its result shows when it ends. A won duel has the veteran seek
        // the next one, so each visit starts the battle afresh and joins it again.
        {"CampOverView",
         {hub, "Tile_5", "CampView/Button_join", "CampTips/Button_sure", "CampMain/Button_fight"},
         "camp wait\ncamp run\nbattle win",
         true},
        {"ContestView", {hub, "Tile_3"}},
        {"Contest_shopView", {hub, "Tile_3", "ContestView/Button_shop"}},
        {"ContestRewardView", {hub, "Tile_3", "ContestView/Button_reward"}},
        {"ContestGroupView", {hub, "Tile_3", "ContestView/Button_top"}, "contest 3"},
        {"ContestCompareView", {hub, "Tile_3", "ContestView/Button_bet"}, "contest 4"},
        {"ContestVideoView", {hub, "Tile_3", "ContestView/Button_top"}, "contest 6"},
        {"Contest_WinnerMain", {champion}},
        {"Contest_WinnerRank", {champion, "Contest_WinnerMain/Button_rank"}},
        {"Contest_WinnerSet", {champion, "Contest_WinnerMain/Button_set"}},
        {"Contest_WinnerSetSecView",
         {champion, "Contest_WinnerMain/Button_set", "Contest_WinnerSet/Button_type_2"}},
        {"CrossMainView", {hub, "Tile_6"}},
        {"CrossRankZhan", {hub, "Tile_6", placementNotice, "CrossMainView/Button_ranks"}},
        {"CrossWinwarView", {hub, "Tile_6", placementNotice, "CrossMainView/Button_king"}},
        {"CrossRankView", {hub, "Tile_6", placementNotice, "CrossMainView/Button_record"}},
        {"CrossRewardView",
         {hub, "Tile_6", placementNotice, "CrossMainView/Button_king", "CrossWinwarView/Button_reward"}},
        {"CrossMoBaiView", {hub, "Tile_6", placementNotice, "CrossMainView/Button_worship"}},
        {"CrossVideoView",
         {hub, "Tile_6", placementNotice, "CrossMainView/Button_king", "CrossWinwarView/Match16_2"},
         "kings 1"},
        {"CrossCompareView",
         {hub, "Tile_6", placementNotice, "CrossMainView/Button_king", "CrossWinwarView/Match8_1"},
         "kings 1"},
        {"CrossXinView", {hub, "Tile_6", placementNotice, "CrossMainView/Button_machine"}},
        {"CrossXinDuiView",
         {hub, "Tile_6", placementNotice, "CrossMainView/Button_machine", "CrossXinView/Button_exchange"}},
        {"CrossSHshop",
         {hub, "Tile_6", placementNotice, "CrossMainView/Button_machine", "CrossXinView/Button_shop"}},
        // One win short of promotion, the ladder notes the series under way, and its deciding game is fought
        // and skipped; the new tier is shown once the ladder is back.
        {.screen = "CrossTipsView",
         .taps = {hub, "Tile_6", placementNotice, "CrossMainView/Button_match", "FightView/Button_1",
                  "Text_hint"},
         .command = "ladder 1 50 1\nbattle win",
         .opensLater = true,
         .dismiss = "CrossTipsView/Touch"},
        {"AthleticsAlert", {hub, "Tile_6", "CrossMainView/Button_match"}, "ladder 3 10\nproperty 40360 0"},
        // The second contest stands where each route says, and the veteran plays in its third group.
        {"Cross2MainView", {hub, "Tile_9"}, "second 3 2"},
        {"Cross2CompareView", {hub, "Tile_9", "Cross2MainView/Match16_1"}, "second 3 2"},
        {"CrossSendView",
         {hub, "Tile_9", "Cross2MainView/Match16_1", "Cross2CompareView/Left/Button_words"},
         "second finalist"},
        {"Cross2VideoView", {hub, "Tile_9", "Cross2MainView/Button_groups"}, "second 3 2"},
        {"Cross2RewardView", {hub, "Tile_9", "Cross2MainView/Button_reward"}},
        {"Cross2GroupView", {hub, "Tile_9", "Cross2MainView/Button_groups"}, "second 2 2"},
        {"Cross2MoBaiView", {hub, "Tile_9", "Cross2MainView/Button_worship"}, "second 7 5"},
        {"DWorldMainView", {hub, "Tile_10"}},
        {"DWorldBossTasks", {hub, "Tile_10", "DWorldMainView/Button_boss"}},
        {"DWorldNotice", {hub, "Tile_10", "DWorldMainView/Button_notice"}},
        {"DWorldTasks", {hub, "Tile_10", "DWorldMainView/Button_vehicle"}},
        {"DWorldMBView", {hub, "Tile_10", freePoint}},
        {"DWorldToWarView", {hub, "Tile_10", freePoint, "DWorldMBView/Button_go"}},
        {"DWorldMsgView", {hub, "Tile_10", freePoint, "DWorldMBView/Button_spy"}},
        {"DWorldPosView", {hub, "Tile_10", ownBase}},
        {"DWorldAirView", {hub, "Tile_10", ownBase, "DWorldPosView/Button_air"}},
        {"DWorldRoleView", {hub, "Tile_10", ownBase, "DWorldPosView/Button_change"}},
        {"DWorldBossView",
         {hub, "Tile_10", "DWorldMainView/Button_boss", "DWorldBossTasks/Button_view", firstBoss}},
        {"DWorldReward",
         {hub, "Tile_10", "DWorldMainView/Button_boss", "DWorldBossTasks/Button_view", firstBoss,
          "DWorldBossView/Button_reward"}},
        {"DWorldSksp", {hub, "Tile_10", "DWorldMainView/Button_sksp"}},
        {"DWorldGameDec", {hub, "Tile_10", "DWorldMainView/Button_rules"}},
        {"DigMainFrame", {hub, "Tile_4"}},
        {"DigOneFrame", {hub, "Tile_4", "DigMainFrame/Island_2"}},
        {"DigChallengeView", {hub, "Tile_4", "DigMainFrame/Island_2"}},
        {"Dig_SearchView", {hub, "Tile_4", "DigMainFrame/Button_rob", "DigMainFrame/Button_search"}},
        {"DigSetView", {hub, "Tile_4", "DigMainFrame/Island_1"}},
        {"DigOneJingView", {hub, "Tile_4", "DigMainFrame/Island_1", "DigSetView/btn_01"}},
        {"DigOneCardView", {hub, "Tile_4", "DigMainFrame/Island_1", "DigSetView/Image_4"}},
        {"DigFriend", {hub, "Tile_4", "DigMainFrame/Button_friend"}, "befriend"},
        {"DigProgressView", {hub, "Tile_4", "DigMainFrame/Island_1"}, "expedition 1"},
        {"Dig_JiaSuview", {hub, "Tile_4", "DigMainFrame/Island_1", "DigProgressView/Button_get"}},
        // A lost rescue leaves the friend's island burning for the next visit.
        {"DigHelpView",
         {hub, "Tile_4", "DigMainFrame/Button_friend", "DigFriend/Row_1/Button_2_1", "DigMainFrame/Island_1",
          "DigProgressView/Button_help"},
         "rescue lose"},
        {"Dig_HelpOver",
         {hub, "Tile_4", "DigMainFrame/Button_friend", "DigFriend/Row_1/Button_2_1", "DigMainFrame/Island_1",
          "DigProgressView/Button_help", "DigHelpView/Panel_down/move_down_2/Symbol_2"},
         "rescue lose",
         true},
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
        {"RichRankEntryView", {limited}},
        {"ActivityTimeView", {limited, "RichRankEntryView/Entry_3013"}},
        {"Act2MonthCardView", {limited, "RichRankEntryView/Entry_3008"}},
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
        {"ExchangeView", {limited, "RichRankEntryView/Entry_3020"}},
        {"ExchangeMsgView",
         {limited, "RichRankEntryView/Entry_3020", "Exchange_13/Button_exchange"},
         "give 221023350 30"},
        {"JuexingAwardView", {limited, "RichRankEntryView/Entry_3016"}},
        {"LoginAwardView", {limited, "RichRankEntryView/Entry_3019"}},
        {"YearCelebrateView", {limited, "RichRankEntryView/Entry_3018"}},
        {"GuildCmpRankView", {activities, "ActiveView/Entry_1010"}},
        {"OpenEvoPalaceView", {activities, "ActiveView/Entry_1011"}},
        {"ActivePraiseView", {activities, "ActiveView/Entry_1012"}},
        {"YesterdayRankView", {activities, "ActiveView/Entry_1012", "ActivePraiseView/Button_1"}},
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
        {"LuckyStarView", {activities, "ActiveView/Entry_1032"}},
        {"LuckyStarView2", {limited, "RichRankEntryView/Entry_1049"}},
        {"LuckyAward",
         {activities, "ActiveView/Entry_1032", "LuckyStarView/Button_page_2_17", "Button_box_1"}},
        {"LuckyAward2",
         {limited, "RichRankEntryView/Entry_1049", "LuckyStarView2/Button_page_2_17",
          "LuckyStarView_dial/Button_box_1"}},
        {"ActiveNewBag", {limited, "RichRankEntryView/Entry_3012"}},
        {"HatchView", {activities, "ActiveView/Entry_1020"}},
        {"HatchStartView", {activities, "ActiveView/Entry_1020", "HatchView/Image_10"}},
        {"HatchResultView",
         {activities, "ActiveView/Entry_1020", "HatchView/Image_10", "HatchStartView/Button_start"},
         "hatch 1"},
        {"AwardRankView", {limited, "RichRankEntryView/Entry_3011"}},
        {"Award_pageView", {limited, "RichRankEntryView/Entry_3011", "AwardRankView/Button_1"}},
        {"MainLotteryView", {limited, "RichRankEntryView/Entry_3011", "AwardRankView/Button_2"}},
        {"CashAwardView", {limited, "RichRankEntryView/Entry_3023"}},
        {"CashGameView", {limited, "RichRankEntryView/Entry_3023", "CashAwardView/Button_21"}},
        {"CashRankView", {limited, "RichRankEntryView/Entry_3023", "CashAwardView/Button_20"}},
        {"ActiveMonopolyView", {limited, "RichRankEntryView/Entry_1044"}},
        {"PetLuckyDiceView", {limited, "RichRankEntryView/Entry_1044", "ActiveMonopolyView/Button_luckdice"}},
        {"MysteriousShopView",
         {limited, "RichRankEntryView/Entry_1044", "ActiveMonopolyView/Button_shop"},
         "board 1 3 1"},
        {"MonopolyRankView", {limited, "RichRankEntryView/Entry_1044", "ActiveMonopolyView/Button_rank"}},
        {"TourAwardsView", {limited, "RichRankEntryView/Entry_1044", "ActiveMonopolyView/Button_awards"}},
        {"StartServerView", {"MainView/startServer1"}},
        {"FriendView", {"MainView/Button_friend"}},
        {"FriendInfoView", {"MainView/Button_friend", "FriendView/Head"}, "befriend"},
        {"AthleticsCompareView",
         {"MainView/Button_friend", "FriendView/Head", "FriendInfoView/Button_compare"}},
        {"FormationOtherView",
         {"MainView/Button_friend", "FriendView/Head", "FriendInfoView/Button_compare",
          "AthleticsCompareView/Button_see"},
         "befriend"},
        {"PrivateEmailView", {"MainView/Button_friend", "FriendView/Head", "FriendInfoView/Button_letter"}},
        {"ChattingView", {"Button_chat"}},
        {"FacialsView", {"Button_chat", "ChattingView/Button_face"}},
        {"MailView", {"MainView/Panel_youxiang"}},
        // The command's notice is the newest mail, at the top.
        {"MainBackView",
         {"MainView/Panel_youxiang", inRow("MailView/List", "测试邮件1", "Button_right")},
         "mail 102"},
        {"HornView", {"MainView/Button_horn"}},
        {"ReceiveRedBagView", {"HornTipsView/Button_redbag"}, "redbag"},
        {"RedBagDetailView", {"HornTipsView/Button_redbag", "ReceiveRedBagView/Button_detail"}, "redbag"},
        {"SendRedBagView",
         {"MainView/Button_bag", inRow("PackView/ListView", "钻石红包", "Button_Using")},
         "give 221015005 1"},
        {"GuildView", {guild}},
        {"GuildQifu", {guild, "GuildView/Building_prayer"}},
        {"GuildGetitem", {guild, "GuildView/Building_prayer", "Chest_1/Button_chest"}},
        {"GuildScience", {guild, "GuildView/Building_tech"}},
        {"GuildTecRecord", {guild, "GuildView/Building_tech", "GuildScience/Button_record"}},
        {"GuildFBEnter", {guild, dungeon}},
        {"GuildFB", {guild, dungeon, "Chapter_1/Button_enter"}},
        {"GuildFBAward", {guild, dungeon, "Chapter_1/Button_enter", "Box_1/Button_box"}},
        {"GuildRewardView", {guild, dungeon, "GuildFBEnter/Button_reward"}},
        {"GuildZhanjiView", {guild, dungeon, "GuildFBEnter/Button_log"}},
        {"GuildShopView", {guild, "GuildView/Building_shop"}},
        {"ShopBuyView", {guild, "GuildView/Building_shop", "GuildShopView/Button_buy"}},
        {"GuildTwoRank", {guild, "GuildBar/Button_rankings"}},
        {"GuildMemberView", {guild, "GuildBar/Button_members"}},
        {"GuildRMView", {guild, "GuildBar/Button_members", "GuildMemberView/Button_first"}},
        {"GuildNoticesView", {guild, "GuildBar/Button_news"}},
        {"GuildSendView", {guild, "GuildBar/Button_manage", "GuildBar/Menu/Entry_notice"}},
        {"GuildSetView", {guild, "GuildBar/Button_manage", "GuildBar/Menu/Entry_settings"}},
        // A player without a guild finds the list instead of the hall.
        {"GuildSearchView", {guild}, "guild leave"},
        {"GuildCreateView", {guild, "GuildSearchView/Button_create"}, "guild leave"},
        // A shop that holds several of a good asks how many.
        {"PluralItemTipsView",
         {limited, "RichRankEntryView/Entry_1044", "ActiveMonopolyView/Button_shop",
          "MysteriousShopView/Good_1001/Button_buy_20"},
         "board 1 3 1 3"},
        // On a role's second day, closing the notices offers the first recharge once.
        {.screen = "ActiveFirstTop",
         .taps = {profile, "RoleView/Button_notices", "NoticesView/btn_in"},
         .command = "property 40751 2",
         .days = 1},
    };
    return routes;
}

Veteran::Veteran(std::optional<float> height) : Journey(height) {
    loginAs("veteran");
    // He wears a rune on his first card, which the rune screens show and feed.
    edit([](dev::Role& role) {
        constexpr int sproutAttack = 400011001;
        const auto runes = role.items(slot_range::runeBag);
        const auto rune = std::ranges::find(runes, sproutAttack, &ItemRecord::mId);
        if (rune == runes.end()) throw std::runtime_error("the veteran has no rune to wear");
        role.move((*rune)->index, wearIndex(slot_range::wornRunes, 1, 1));
    });
    show();
    for (const Weak<BaseView>& view : openViews()) cityScreens_.insert(view->name());
}

double Veteran::open(const Route& route) {
    constexpr double day = 86400;
    clock.advance(route.days * day);
    for (const auto line : std::views::split(route.command, '\n'))
        command(std::string_view(line.begin(), line.end()));
    if (route.language) {
        homeLanguage_ = globals().g_language;
        globals().g_language = *route.language;
    }
    dismiss_ = route.dismiss;
    const bool isAgain = !visited_.insert(route.screen).second && !route.again.empty();
    const std::vector<Tap>& taps = isAgain ? route.again : route.taps;
    for (const Tap& step : std::span(taps).first(taps.size() - 1)) {
        Node& next = awaited(step);
        step.inMiddle ? tapAt(next.worldBounds().center()) : tap(next, patience);
        run(1);
        renderer().build(stage());
    }
    if (route.opensLater) return openLater(route.screen, taps.back());
    const Vec2 place = reach(control(taps.back()));
    // The player sees what the list has scrolled into sight before he taps it.
    renderer().build(stage());
    double spent = millisecondsOf([&] {
        stage().press(place);
        stage().release(place);
    });
    for (int i = 0; i < openingFrames; ++i) spent += timedFrame();
    if (!find(route.screen)) throw std::runtime_error(fmt::format("{} has not opened", route.screen));
    return spent;
}

double Veteran::openLater(std::string_view screen, const Tap& last) {
    constexpr int attempts = 10;
    constexpr int framesToWait = 10 / frameSeconds;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        tap(awaited(last), patience);
        for (int waited = 0; waited < framesToWait; ++waited) {
            double spent = timedFrame();
            if (!find(screen)) continue;
            for (int i = 1; i < openingFrames; ++i) spent += timedFrame();
            return spent;
        }
    }
    throw std::runtime_error(fmt::format("{} has not opened", screen));
}

Node& Veteran::awaited(const Tap& tap) {
    runUntil([&] { return find(tap.list.empty() ? tap.path : tap.list) != nullptr; }, tap.path, patience);
    return control(tap);
}

double Veteran::timedFrame() {
    // The stand-in does its work here, off the clock: what the client has sent over its connection, and
    // the payments that have come over the web.
    http().waitForAll();
    server->poll();
    return millisecondsOf([&] {
        frame();
        renderer().build(stage());
    });
}

Node& Veteran::control(const Tap& tap) {
    if (tap.list.empty()) return node(tap.path);
    node(tap.list);
    return row(tap.list, tap.rowText).child(tap.path);
}

void Veteran::returnToCity() {
    if (homeLanguage_) globals().g_language = *std::exchange(homeLanguage_, {});
    if (!dismiss_.empty()) tap(std::exchange(dismiss_, {}));
    if (mgr().SceneMgr->checkCurScene() == _scenename::FIGHT) leaveBattle();
    G_mainView();
    for (const Weak<BaseView>& view : openViews()) {
        if (view && !cityScreens_.contains(view->name())) mgr().ViewMgr->closeView(view->getPathName());
    }
    run(1);
    renderer().build(stage());
}

void Veteran::walk(size_t screens) {
    for (const Route& route : tour().first(screens)) {
        open(route);
        returnToCity();
    }
}

void Veteran::watchBattle(int seed) {
    edit([&](dev::Role& role) { role.push(WorldVideoReply{.fightReport = seededBattle(seed, 6)}); });
    node("FightView");
    run(3);
    show();
    mgr().Fight->jumpFight();
    node("Text_hint");
    show();
    leaveBattle();
    // A world-map record returns to the map; the city lies behind it.
    returnToCity();
    node("MainView");
    show();
}

void Veteran::leaveBattle() {
    if (!find("Text_hint")) mgr().Fight->jumpFight();
    node("Text_hint");
    tapAt(besideEveryDialog);
}

}  // namespace gb::bench
