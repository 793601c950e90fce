// The lineup, and the growth of its cards: levels, equipment, fruit, runes and the science core.

#include "../route.h"

namespace gb::bench {

// Tables the paths that start from the lineup and branch into its cards' levels, equipment, fruit,
// runes and core. Each path repeats every step from the start instead of building on another
// route, so a change to one shared button touches each route that passes through it. One route
// enters from the bag instead, and one prepares its state with commands.
std::vector<Route> formationRoutes() {
    // Switches the lineup to its runes, so it comes before any tap on a rune slot.
    constexpr std::string_view runes = "FormationView/Button_f";
    // The digits are the card and the slot: 1_1 is the worn rune, and 1_2 the free slot beside it.
    constexpr std::string_view wornRune = "FormationView/Image_1_1";
    // RuneDevourListView shows the longest rune path: the worn rune opens RuneMsgView, its level
    // button opens RunelvView, and the target cell there opens the list. SpirteLvUpAutobuyView
    // takes away five goods, 221061001 to 221065001, one command to a line; with any of them left,
    // the automatic choice could find stones to use and the offer to buy might not come.
    return {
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
    };
}

}  // namespace gb::bench
