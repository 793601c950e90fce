// Every screen that shows items writes each one's amount where that screen's rule has it: in the label below
// the icon, after the name and an "x", in the corner, in both, or nowhere. One table holds every screen and
// its rule, a block for each group of features; the test opens each screen as the veteran and reads every
// item cell in sight.

#include "features/common/item_cell.h"
#include "veteran.h"

namespace gb {
namespace {

enum class Shows {
    /// "名字x数量" below, nothing in the corner.
    label,
    /// The amount, or a held card's level, in the corner; the name alone below, if anything.
    corner,
    /// The label below, and the amount in the corner as well.
    both,
    /// The name alone below, and no amount anywhere.
    nameAlone,
};

struct CellsOnAScreen {
    /// A route of the tour named by its screen alone, `{"BagView"}`, or a way of its own.
    bench::Route route;
    /// The part of the screen whose cells follow the rule; empty for all of it.
    std::string_view within;
    Shows rule;
};

// clang-format off
/// A block for each group of features.
const std::array<std::vector<CellsOnAScreen>, 4>& screensWithItems() {
    static const std::array<std::vector<CellsOnAScreen>, 4> blocks = {{
        // The bag, the shop, the profile, the city, the guide and the daily tasks.
        {
            {{"PackView"}, "", Shows::corner},
            // Equipment, cards and runes tell their level there, materials their amount.
            {{"PackView", {"MainView/Button_bag", "PackView/Tab_2"}}, "", Shows::corner},
            {{"PackView", {"MainView/Button_bag", "PackView/Tab_3"}}, "", Shows::corner},
            {{"PackView", {"MainView/Button_bag", "PackView/Tab_4"}}, "", Shows::corner},
            {{"PackView", {"MainView/Button_bag", "PackView/Tab_5"}}, "", Shows::corner},
            {{"SignInView"}, "", Shows::label},
            // The warehouse and its store tell a prop's amount, or a card's or a piece's level, in the corner.
            {{"PackHouse",
              {"MainView/Button_bag", "PackView/Button_house", "PackHouse/Button_store", "PackHouseSave/Button_row",
               "PackHouseSave/Button_store", "PackHouseSave/Button_close"}},
             "", Shows::corner},
            {{"PackHouseSave"}, "", Shows::corner},
            {{"mapView"}, "", Shows::nameAlone},
            {{"ProMessageView"}, "", Shows::nameAlone},
            // What a chest gave: gold or diamonds, a card, a piece of equipment.
            {{"GetItemView"}, "", Shows::label},
            {{"GetItemView", {"MainView/Button_bag", bench::inRow("PackView/ListView", "稀有灵兽箱", "Button_Using")},
              "give 221023003"}, "", Shows::nameAlone},
            {{"GetItemView", {"MainView/Button_bag", bench::inRow("PackView/ListView", "精良装备箱", "Button_Using")},
              "give 221023009"}, "", Shows::label},
            {{"GetItemView", {"MainView/Button_signin", "SignInView/btn_login_get"}}, "", Shows::label},
            {{.screen = "GetItemView", .taps = {"MainView/Panel_choujiang", "LuckyView/btn_chou_1"}, .opensLater = true},
             "", Shows::nameAlone},
            {{"ShopView"}, "Panel_mystery", Shows::nameAlone},
            {{"ShopView", {"MainView/Panel_shangdian", "ShopView/Tab_2"}}, "Panel_goods", Shows::nameAlone},
            {{"ShopView", {"MainView/Panel_shangdian", "ShopView/Tab_3"}}, "Panel_goods", Shows::nameAlone},
            {{"ShopView", {"MainView/Panel_shangdian", "ShopView/Tab_4"}, "property 40766 1"}, "FirstReward",
             Shows::label},
            {{"ShopBuyView",
              {"MainView/Panel_shangdian", "ShopView/Tab_2", bench::inRow("ShopView/List", "冒险者宝箱", "Button_buy")}},
             "", Shows::nameAlone},
            {{"PluralItemTipsView"}, "", Shows::corner},
            {{"TaskGetView"}, "", Shows::label},
            {{"TaskView", {"MainView/Button_task", "TaskView/Tab_shop"}}, "", Shows::nameAlone},
            {{"BuyTiliView"}, "", Shows::nameAlone},
        },
        // Battles and their results, the lineup, the campaign and the other fights against the game, the cards
        // and their growth, equipment, runes and crafting.
        {
            // What a battle won brings: a stage of the campaign, a floor of the tower, a daily dungeon, the world
            // boss, an island's guardian, and the arena's prize card that the player turns.
            {{"FightWinView"}, "Items", Shows::label},
            {{"FightWinView", {bench::hub, "Tile_2", "TowerAlert/Button_close", "Opponent_1/Button_fight",
                               "FightView/Button_1"}, "floor 6 0\nbattle win", true}, "Items", Shows::label},
            {{"FightWinView", {bench::hub, "Tile_7", "DayFubenView/Button_challenge", "#600101/Button_fight",
                               "FightView/Button_1"}, "battle win", true}, "Items", Shows::label},
            {{"FightWinView", {bench::hub, "Tile_8", "BossMainView/Button_fight", "FightView/Button_1"},
              "boss up\nbattle win", true}, "Items", Shows::label},
            {{"FightWinView", {bench::hub, "Tile_4", "DigMainFrame/Island_2", "DigChallengeView/Button_challenge"},
              "battle win", true}, "Items", Shows::label},
            {{"Card_2", {bench::hub, "Tile_1", "Rung_7/Figure", "Card_2/Back"}, "battle win"}, "", Shows::label},
            // The lineup: its cards and their gear show their levels on plates of their own.
            {{"FormationView"}, "", Shows::nameAlone},
            {{"BattleListView"}, "", Shows::corner},
            {{"CardFriendList"}, "", Shows::corner},
            {{"FormationOtherView"}, "", Shows::nameAlone},
            {{"CardFriend", {bench::lineup, "FormationView/Button_r", "CardFriend/Partner_1",
                             "CardFriendList/Button_field"}}, "", Shows::corner},
            // A card's growth: the material fed, the stone to buy, what a gene costs, what a rebirth gives back.
            {{"SpirteLvUpView", {bench::lineup, bench::middleOf("FormationView/Panel_sprite"),
                                 "PetDetailView/Button_level", "Button_auto"}}, "", Shows::nameAlone},
            {{"SpirteLvUpAutobuyView"}, "", Shows::nameAlone},
            {{"SpirteLvUpView", {bench::lineup, bench::middleOf("FormationView/Panel_sprite"),
                                 "PetDetailView/Button_evolve", "Button_choose",
                                 bench::inRow("DevourMaterialListView/List", "星核灵", "Button_choose"),
                                 "TestTipsView/Button_sure", "Evolution/Button_evolve", "SpirteLvUpView/Tab_2"}},
              "Breakthrough", Shows::nameAlone},
            {{"DevourMaterialListView"}, "", Shows::nameAlone},
            {{"GeneAwakenView", {bench::lineup, bench::middleOf("FormationView/Panel_sprite"),
                                 "PetDetailView/Button_gene", "Button_activate"}}, "Costs", Shows::nameAlone},
            {{"TuiView"}, "Refunds", Shows::label},
            {{"TuiView", {bench::lineup, bench::middleOf("FormationView/Panel_sprite"), "PetDetailView/Button_gene",
                          "Button_activate", "Button_upgrade", "Button_upgrade", "Gene_1", "Button_restore"}},
              "Refunds", Shows::label},
            {{"TuiView", {bench::lineup, "Equipment_1", "Button_strengthen", "StrengthenView/Button_rebirth"},
                          "item 401001 303 5\nitem 401001 311 2"},
              "Refunds", Shows::label},
            {{"TuiView", {bench::lineup, "Equipment_1", "Button_strengthen", "StrengthenView/Button_rebirth"},
                          "item 401001 303 5\nitem 401001 311 2"},
              "Left", Shows::nameAlone},
            // Equipment, runes, the fruit tree and the science core.
            {{"EquipmentMessageView"}, "Cell_piece", Shows::corner},
            {{"EquipmentMessageView"}, "Pieces", Shows::nameAlone},
            {{"EquitmentListView"}, "", Shows::corner},
            {{"StrengthenView"}, "", Shows::corner},
            {{"EquitmentJhListView"}, "", Shows::corner},
            {{"RuneListView"}, "", Shows::corner},
            {{"RuneMsgView"}, "Header", Shows::corner},
            {{"RuneMsgView"}, "Suit", Shows::nameAlone},
            {{"RunelvView"}, "", Shows::corner},
            {{"RuneDevourListView"}, "", Shows::corner},
            {{"FruitComposeView"}, "Materials", Shows::nameAlone},
            {{"FruitSellView"}, "", Shows::corner},
            {{"DevourView"}, "", Shows::nameAlone},
            {{"DevourViewChoos"}, "", Shows::corner},
            {{"DevourRewardView"}, "", Shows::label},
            {{"ComposeView", {"MainView/Panel_hecheng", "ComposeView/Button_cards"}}, "", Shows::nameAlone},
            {{"CompseChooseView"}, "", Shows::corner},
            // The campaign, the daily dungeons, the tower and the world boss.
            {{"ChapterView"}, "Rewards", Shows::label},
            {{"CopyAwardView"}, "", Shows::nameAlone},
            {{"CopyWipeView"}, "", Shows::label},
            {{"CopyPerfectView"}, "", Shows::label},
            {{"DayFubenChooseView"}, "", Shows::label},
            {{"TowerRankView", {bench::hub, "Tile_2", "ClimbTowerView/Button_ranking", "TowerRankView/Tab_awards"}},
              "", Shows::label},
            {{"SweeqAwardView"}, "", Shows::label},
            {{"TowerAwardAlert"}, "", Shows::label},
            {{"TowerBuyAlert", {bench::hub, "Tile_2", "TowerAwardAlert/Button_claim", "Buy_1/Button_buy"},
              "floor 6 15"}, "", Shows::label},
            {{"BossGuReward"}, "", Shows::label},
        },
        // The guild, friends, chat and mail, the arena, the tournament and the camp, the cross-server contests and
        // the world map.
        {
            {{"GuildGetitem"}, "", Shows::label},
            {{"GuildScience"}, "", Shows::corner},
            // A round played: one cup opened, and the cups set anew.
            {{"GuildTecRecord",
              {"MainView/Panel_gonghui", "GuildView/Building_tech", "GuildScience/Button_start", "Cup_1/Button_cup",
               "GuildScience/Button_reset", "GuildScience/Button_record"}},
             "", Shows::corner},
            {{"GuildFBAward"}, "", Shows::label},
            {{"GuildRewardView"}, "", Shows::label},
            {{"GuildShopView"}, "", Shows::nameAlone},
            // The first chapter's reward, once the guild has gone on to the second.
            {{"GetItemView",
              {"MainView/Panel_gonghui", "GuildView/Building_dungeon", "GuildFBEnter/Button_reward",
               bench::inRow("GuildRewardView/List", "通关第1章奖励", "Button_claim")},
              "guild stage 500201"}, "", Shows::label},
            {{"MailView"}, "List", Shows::label},
            {{"MainBackView",
              {"MainView/Panel_youxiang", bench::inRow("MailView/List", "版本更新公告", "Button_right")}},
             "", Shows::label},
            {{"GetItemView", {"MainView/Panel_youxiang", bench::inRow("MailView/List", "测试邮件1", "Button_right")},
              "mail 101"}, "", Shows::label},
            {{"AthleticsWipeView"}, "", Shows::label},
            {{"AthleticsCompareView"}, "", Shows::nameAlone},
            {{"ContestRewardView"}, "", Shows::label},
            {{"Contest_shopView"}, "", Shows::nameAlone},
            {{"Contest_WinnerSetSecView"}, "", Shows::label},
            // The champion sets the second payout and is shown what it gives him.
            {{"GetItemView",
              {"MainView/Panel_xunshou", "Contest_WinnerMain/Button_set", "Contest_WinnerSet/Button_type_2",
               "Contest_WinnerSetSecView/Button_sure"},
              "champion me"}, "", Shows::label},
            {{"CrossRewardView"}, "", Shows::label},
            {{"Cross2RewardView"}, "", Shows::label},
            // The bag holds what a draw has put in it when the machine opens again.
            {{"CrossXinView",
              {bench::hub, "Tile_6", "TestTipsView/Button_sure", "CrossMainView/Button_machine",
               "CrossXinView/Button_draw", "CrossXinView/Button_close", "CrossMainView/Button_machine"},
              "money 101 50000\nmachine 1"}, "", Shows::nameAlone},
            {{"CrossXinDuiView"}, "", Shows::nameAlone},
            {{"CrossSHshop"}, "", Shows::nameAlone},
            {{"GetItemView",
              {bench::hub, "Tile_6", "TestTipsView/Button_sure", "CrossMainView/Button_machine",
               "CrossXinView/Button_exchange", "CrossXinDuiView/Button_exchange"},
              "machine 1 100000"}, "", Shows::label},
            {{"GetItemView",
              {bench::hub, "Tile_6", "TestTipsView/Button_sure", "CrossMainView/Button_machine",
               "CrossXinView/Button_shop", bench::inRow("CrossSHshop/List", "微光符石", "Button_buy")},
              "money 101 50000"}, "", Shows::label},
            // The first visit to the map shows its rules, which close before anything else.
            {{"DWorldSksp", {bench::hub, "Tile_10", "DWorldGameDec/Button_close", "DWorldMainView/Button_sksp"}},
             "", Shows::label},
            // The squad's cards with their levels.
            {{"DWorldPosView"}, "Squad", Shows::corner},
            {{"DWorldToWarView"}, "Squad", Shows::corner},
            {{"GetItemView",
              {bench::hub, "Tile_10", "DWorldMainView/Button_sksp",
               bench::inRow("DWorldSksp/List", "累计获得1000数据源", "Button_claim")},
              "world-sjy 100000"}, "", Shows::label},
        },
        // The islands, the activity hubs, the recharge rewards and rankings, the lotteries and games of chance.
        {
            {{"DigChallengeView"}, "", Shows::label},
            // With a crystal chosen: the yield that it promises, and the crystal itself.
            {{"DigSetView", {bench::hub, "Tile_4", "DigMainFrame/Island_1", "DigSetView/btn_01",
                             "DigOneJingView/Slot_1/Button_slot"}, "give 221015050 1"},
             "Cell_reward", Shows::label},
            {{"DigSetView", {bench::hub, "Tile_4", "DigMainFrame/Island_1", "DigSetView/btn_01",
                             "DigOneJingView/Slot_1/Button_slot"}, "give 221015050 1"},
             "btn_03_0", Shows::nameAlone},
            {{"DigOneJingView"}, "", Shows::nameAlone},
            {{"DigOneCardView"}, "", Shows::corner},
            // Once the run has yielded something.
            {{"DigProgressView", {bench::hub, "Tile_4", "DigMainFrame/Island_1"},
              "expedition 1\nclock +3600"},
             "", Shows::label},
            {{"Dig_JiaSuview"}, "", Shows::label},
            // What a run has yielded, collected.
            {{"GetItemView", {bench::hub, "Tile_4", "DigMainFrame/Island_1", "DigProgressView/Button_get"},
              "expedition 1\nclock +3600"},
             "", Shows::label},
            {{"EveryDayGiftView"}, "", Shows::label},
            {{"GetItemView", {bench::activities, "ActiveView/Entry_1015", "EveryDayGiftView/Day_1/Button_claim"}},
             "", Shows::label},
            {{"LevelBigGiftView"}, "", Shows::label},
            {{"ExpansionView"}, "", Shows::label},
            {{"GetItemView", {bench::activities, "ActiveView/Entry_1031", "ExpansionView/Tier_1/Button_claim"}},
             "", Shows::label},
            {{"TouZiView"}, "", Shows::label},
            {{"InvitateAwardView"}, "", Shows::label},
            {{"OldPlayView"}, "", Shows::label},
            {{"ChargePerDayView"}, "", Shows::label},
            {{"CrazyFeedBackView"}, "", Shows::label},
            {{"ChargeCountView"}, "", Shows::label},
            {{"ComeBackView"}, "", Shows::label},
            {{"Active_100_recharge"}, "", Shows::nameAlone},
            {{"Active_100_recharge_1"}, "", Shows::nameAlone},
            {{"ActiveFirstTop"}, "", Shows::label},
            {{"ActiveFirstView"}, "", Shows::label},
            {{"ConsumeGiftView"}, "", Shows::label},
            {{"UpdateGift"}, "", Shows::both},
            {{"RankLevelAward"}, "", Shows::label},
            {{"GuildCmpRankView"}, "", Shows::label},
            {{"OpenEvoPalaceView"}, "", Shows::label},
            {{"EvolutionPalaceView"}, "", Shows::label},
            // The egg hammering's prizes, drawn without an amount.
            {{"HitEggView"}, "Image_2/ListView_1", Shows::nameAlone},
            // The double eleven's recharge tiers, its sign-in, its wheel and the draw's cards.
            {{"Active_11MianView"}, "", Shows::label},
            {{"Active_11MianView", {"MainView/Button_activity", "Active_11MianView/Tab_2"}},
             "", Shows::label},
            {{"Active_11MianView", {"MainView/Button_activity", "Active_11MianView/Tab_3"}},
             "active_chou/Image_69", Shows::label},
            {{"Active_11MianView", {"MainView/Button_activity", "Active_11MianView/Tab_3"}},
             "active_chou/Image_71_1", Shows::nameAlone},
            {{"ActiveVipShopView"}, "", Shows::label},
            {{"JiFenShop"}, "", Shows::nameAlone},
            // The crystal shop's days, and its exchange with the first award's amount in the corner.
            {{"CrystalsShopView"}, "", Shows::label},
            {{"CrystalsShopView", {bench::activities, "ActiveView/Entry_1040", "CrystalsShopView/Tab_3"}},
             "", Shows::corner},
            {{"CExchangeMsgView"}, "", Shows::nameAlone},
            {{"ExchangeView"}, "", Shows::label},
            {{"ExchangeMsgView"}, "", Shows::nameAlone},
            {{"JuexingAwardView"}, "", Shows::label},
            {{"LoginAwardView"}, "", Shows::label},
            // The year celebration's recharge and task rewards, and its shop's goods named alone.
            {{"YearCelebrateView"}, "", Shows::label},
            {{"YearCelebrateView", {bench::limited, "RichRankEntryView/Entry_3018",
                                    "YearCelebrateView/Tab_2"}},
             "", Shows::label},
            {{"YearCelebrateView", {bench::limited, "RichRankEntryView/Entry_3018",
                                    "YearCelebrateView/Tab_3"}},
             "", Shows::nameAlone},
            {{"GetItemView", {bench::limited, "RichRankEntryView/Entry_3018",
                              "YearCelebrateView/Recharge_2002/Button_claim"},
              "year 2\npay 30"},
             "", Shows::label},
            {{"Act2SignView"}, "", Shows::label},
            // The prize wheel's prizes, and the cards that a draw takes.
            {{"Act2LuckyView"}, "Panel_11_1/Image_69_133", Shows::label},
            {{"Act2LuckyView"}, "Panel_11_1/Image_71_1", Shows::nameAlone},
            {{"Act2ChargCountView"}, "", Shows::label},
            {{"Act2ChargeSingleView"}, "", Shows::label},
            {{"EveryDaySingleView"}, "", Shows::label},
            {{"ActiveNewBag"}, "", Shows::label},
            {{"CashGameView"}, "", Shows::label},
            // The lucky star's dial with each cell's amount in its corner, and the prizes of its ranking.
            {{"LuckyStarView", {bench::activities, "ActiveView/Entry_1032",
                                "LuckyStarView/Button_page_2_17"}},
             "", Shows::corner},
            {{"LuckyStarView", {bench::activities, "ActiveView/Entry_1032",
                                "LuckyStarView/Button_page_1_15"}},
             "", Shows::label},
            {{"LuckyStarView2", {bench::limited, "RichRankEntryView/Entry_1049",
                                 "LuckyStarView2/Button_page_2_17"}},
             "", Shows::corner},
            {{"LuckyAward"}, "", Shows::label},
            {{"LuckyAward2"}, "", Shows::label},
            {{"MysteriousShopView"}, "", Shows::corner},
            {{"MonopolyRankView"}, "", Shows::label},
            {{"TourAwardsView"}, "", Shows::label},
            // A lap's reward, claimed.
            {{"GetItemView", {bench::limited, "RichRankEntryView/Entry_1044", "ActiveMonopolyView/Button_awards",
                              "TourAwardsView/Tour_1/Button_get"}, "laps 1"},
             "", Shows::label},
        },
    }};
    return blocks;
}
// clang-format on

std::string describe(const ItemCell& cell) {
    const auto* caption = cell.find<Label>("Text_caption");
    const auto* corner = cell.find<Label>("Text_corner");
    return fmt::format("{} (item {}, amount {}): caption \"{}\"{}, corner \"{}\"", cell.path(), cell.itemId(),
                       cell.amount(), caption ? caption->text() : "", cell.hasCaption() ? "" : " hidden",
                       corner ? corner->text() : "");
}

/// Why the cell breaks the rule, or nothing when it keeps it.
std::optional<std::string> breaks(const ItemCell& cell, Shows rule) {
    const std::string caption = cell.hasCaption() ? cell.child<Label>("Text_caption").text() : "";
    const std::string corner = cell.child<Label>("Text_corner").text();
    const std::string label = itemLabel(cell.itemName(), cell.amount(), cell.amountSign());
    const bool labelled = cell.amount() > 0 && caption == label;
    switch (rule) {
        case Shows::label:
            if (!labelled) return "its label is not the name, \"x\" and the amount";
            if (!corner.empty()) return "it has something in its corner";
            break;
        case Shows::corner:
            if (corner.empty()) return "its corner is empty";
            if (cell.amount() > 0 && caption == label) return "its label repeats the amount";
            break;
        case Shows::both:
            if (!labelled) return "its label is not the name, \"x\" and the amount";
            if (corner.empty()) return "its corner is empty";
            break;
        case Shows::nameAlone:
            if (!corner.empty()) return "it has something in its corner";
            if (cell.hasCaption() && caption != cell.itemName()) return "its label is not the name alone";
            break;
    }
    return std::nullopt;
}

void collectCells(Node& node, const Rect& sight, std::vector<const ItemCell*>& cells) {
    if (!node.visible()) return;
    if (const auto* cell = dynamic_cast<const ItemCell*>(&node); cell && cell->itemId()) {
        if (sight.contains(cell->worldBounds().center())) cells.push_back(cell);
    }
    for (Node* child : node.children()) collectCells(*child, sight, cells);
}

/// The screens of one block of the table.
class ItemCells : public testing::WithParamInterface<size_t>, public bench::Veteran {
protected:
    /// The tour's way to a screen that the table names alone.
    static const bench::Route& routeOf(const CellsOnAScreen& screen) {
        if (!screen.route.taps.empty()) return screen.route;
        for (const bench::Route& route : bench::tour())
            if (route.screen == screen.route.screen) return route;
        throw std::runtime_error(fmt::format("The tour does not reach {}", screen.route.screen));
    }
};

TEST_P(ItemCells, ShowEachAmountWhereTheirScreensRuleHasIt) {
    const auto& screens = screensWithItems()[GetParam()];
    if (screens.empty()) GTEST_SKIP() << "no screen listed yet";
    for (const CellsOnAScreen& screen : screens) {
        const bench::Route& route = routeOf(screen);
        SCOPED_TRACE(fmt::format("{} {}", route.screen, screen.within));
        startAfresh();
        open(route);
        settle();
        Node& shown = node(route.screen);
        Node& part = screen.within.empty() ? shown : shown.child(screen.within);
        std::vector<const ItemCell*> cells;
        collectCells(part, {{}, stage().scene()->size()}, cells);
        EXPECT_FALSE(cells.empty()) << "no item cell in sight";
        for (const ItemCell* cell : cells) {
            if (const auto fault = breaks(*cell, screen.rule))
                ADD_FAILURE() << describe(*cell) << ": " << *fault;
        }
        returnToCity();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ItemCells, testing::Range(size_t(0), screensWithItems().size()));

}  // namespace
}  // namespace gb
