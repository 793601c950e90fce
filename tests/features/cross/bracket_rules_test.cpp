/*
 * Pins three display rules of the cross screens: which player of a match stands on the left, how a
 * countdown is worded, and how a name is joined to its server.
 */
#include "conf/text.h"
#include "features/cross/bracket_page.h"
#include "features/cross/cross_bet_view.h"
#include "features/cross/cross_main_view.h"
#include "support/model_test.h"

namespace gb {
namespace {

using BracketRules = ModelTest;

TEST_F(BracketRules, TheUpperPlaceOfAMatchStandsLeftAtEveryStage) {
    struct Case {
        int a, b, stage, left;
    };
    // The lower index does not decide the side: 9 stands left of 8 at stage 16, and 4 left of 3 at
    // stage 2.
    const Case cases[] = {
        {8, 9, 16, 9}, {16, 1, 16, 1}, {3, 14, 16, 14}, {13, 5, 8, 5}, {3, 11, 8, 11},
        {5, 1, 4, 1},  {3, 2, 4, 2},   {7, 13, 2, 13},  {3, 4, 2, 4},
    };
    for (const Case& match : cases) {
        const auto [left, right] = orderedPair({.index = match.a}, {.index = match.b}, match.stage);
        EXPECT_EQ(left.index, match.left) << match.a << " v " << match.b << " at " << match.stage;
        // The sum shows that the other player is on the right, and not the left one twice.
        EXPECT_EQ(left.index + right.index, match.a + match.b);
    }
}

TEST_F(BracketRules, TheCountdownNamesOnlyItsPartsAboveZero) {
    Texts texts;
    // Made current before the expected strings below are built with tr().
    const Current<Texts> currentTexts{texts};
    const std::pair<int, std::string> cases[] = {
        {3600, tr("DUI_DEC_90", 1)},
        {86400 + 3600 + 60 + 1,
         tr("DUI_DEC_71", 1) + tr("DUI_DEC_90", 1) + tr("DUI_DEC_91", 1) + tr("DUI_DEC_92", 1)},
        {2 * 86400 + 5, tr("DUI_DEC_71", 2) + tr("DUI_DEC_92", 5)},
        {0, ""},
    };
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(countdownText(seconds), shown) << seconds;
}

TEST_F(BracketRules, APlayerIsNamedWithHisServerOnceItIsKnown) {
    EXPECT_EQ(crossName("S3", "凌霄"), "S3.凌霄");
    EXPECT_EQ(crossName("", "凌霄"), "凌霄");
}

}  // namespace
}  // namespace gb
