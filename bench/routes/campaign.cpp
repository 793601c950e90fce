// The campaign's chapters and their battles.

#include "../route.h"

namespace gb::bench {

std::vector<Route> campaignRoutes() {
    return {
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
        // The veteran stands at the last stage of a nightmare and of an elite chapter, which a first win
        // ends; a stage before it lacks a star, so no star chest comes first. A stage is skipped only once it
        // has its stars, so the battle is watched to its end.
        {.screen = "CopyPassView",
         .taps = {campaign, "CopyView/Tab_3", "CopyView/Chapter_16", "Stage_5/Button_stage", "Text_hint"},
         .command = "property 40411 24\nbattle win",
         .opensLater = true,
         .again = {campaign, "CopyView/Tab_2", "CopyView/Chapter_24", "Stage_5/Button_stage", "Text_hint"}},
    };
}

}  // namespace gb::bench
