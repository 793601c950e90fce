/*
 * Plays the number-guessing game from its entry in the activity hub through the entry page, the
 * game and the rank. The console sets the clock, which decides the running period, and in some
 * tests the number to be guessed; the keypad then enters the guesses. The checks follow the marks
 * on the misses, the free guesses and coins that pay for a guess, and the way the pages change
 * with the periods. The clock and the answer have to be set before the page that depends on them
 * opens, unless the test is about the change itself.
 */
#include "cache/player.h"
#include "conf/text.h"
#include "engine/render/sprite.h"
#include "features/activity/rank_entry_view.h"
#include "features/bag/get_item_view.h"
#include "features/city/open_func_view.h"
#include "features/guessing/cash_views.h"
#include "features/player/level_up_view.h"
#include "features/shop/vip_view.h"
#include "frame/dialogs/tips_view.h"
#include "support/journey.h"

namespace gb {
namespace {

using namespace property_index;

/// The journey starts at noon, as the first period opens.
constexpr int hour = 3600;

// Shared steps that build on one another: startGame() goes through openEntry(), and guess()
// through type().
class Guessing : public Journey {
protected:
    // Works from wherever a test stands. With the hub open it just taps the entry; otherwise it
    // first goes to the main page, by way of its tab if the hub's button isn't in sight.
    void openEntry() {
        if (!isOpen(_viewname::RANKENTY)) {
            if (!find("MainView/haoLiBtn")) tap("MainTopLayerView/Tab_1");
            tap("MainView/haoLiBtn");
            view(_viewname::RANKENTY);
        }
        tap("RichRankEntryView/Entry_3023");
        view(_viewname::ACTIVE_CASH_AWARD);
    }
    void startGame() {
        openEntry();
        tap("CashAwardView/Button_21");
        view(_viewname::ACTIVE_CASH_GAME);
    }
    /// Types a number on the keypad, whose keys carry their digit plus one as a tag, over whatever was
    /// typed before.
    void type(int number) {
        tap("CashGameView/Panel_6");
        // Key #11 clears the number. The digits take #1 to #10, so 42 is typed as #5 and #3.
        tap("CashGameView/Image_100/#11");
        for (const char digit : std::to_string(number))
            tap(fmt::format("CashGameView/Image_100/#{}", digit - '0' + 1));
    }
    void guess(int number) {
        type(number);
        tap("CashGameView/#12");
        // This button sends the guess. The keypad test below taps it without #12 before it and
        // gets its answers just the same.
        tap("CashGameView/Button_2");
    }
    /// Runs a console line and closes the pop-ups that a new level or VIP rank brings.
    void quietly(std::string_view line) {
        command(line);
        // The pop-ups come with the answer to the command, so closing them before this settle()
        // would miss them. Left open, they would lie over the buttons tapped next.
        settle();
        mgr().ViewMgr->closeView(_viewname::LEVEL_UP);
        mgr().ViewMgr->closeView(_viewname::OPEN_FUNC);
        mgr().ViewMgr->closeView(_viewname::VIP_TIPS);
        settle();
    }
    // Finds a node from its view, for tests that ask whether a part is hidden. The screen has to
    // be open, as the view is dereferenced at once.
    template <class View>
    static Node& part(const ViewName<View>& screen, std::string_view path) {
        return mgr().ViewMgr->get(screen)->child(path);
    }
    // Sets an absolute time, so calls don't add up. Negative values lie before noon: at(-30 * 60)
    // is 11:30.
    void at(int secondsAfterNoon) { command(fmt::format("clock {}", startTime + secondsAfterNoon)); }
    /// The seconds of a countdown such as "1天2小时3分4秒", whichever of its parts it shows.
    static int64_t secondsIn(const std::string& countdown) {
        std::vector<int64_t> parts;
        for (size_t at = 0; at < countdown.size();) {
            // The Chinese unit signs are multi-byte, and their bytes are negative where char is
            // signed. std::isdigit is undefined for such values, hence the cast.
            if (!std::isdigit(static_cast<unsigned char>(countdown[at]))) {
                ++at;
                continue;
            }
            size_t end = at;
            while (end < countdown.size() && std::isdigit(static_cast<unsigned char>(countdown[end]))) ++end;
            parts.push_back(std::stoll(countdown.substr(at, end - at)));
            at = end;
        }
        int64_t seconds = 0;
        const int64_t units[] = {1, 60, 3600, 86400};
        // Numbers meet their units from the right, since the larger units may be missing. 1, 2, 3,
        // 4 give 4 + 3 * 60 + 2 * 3600 + 86400 = 93784, while 5 and 6 alone give 6 + 5 * 60 = 306.
        for (size_t i = 0; i < parts.size() && i < std::size(units); ++i)
            seconds += parts[parts.size() - 1 - i] * units[i];
        return seconds;
    }
};

TEST_F(Guessing, MissesAreMarkedAHitPaysAndTheRankShowsThePlayerFirst) {
    loginAs("veteran");
    at(10);
    openEntry();
    look("guessing-entry");
    EXPECT_EQ(text("CashAwardView/Text_55"), "12点场: 12点00分--13点55分");
    EXPECT_EQ(text("CashAwardView/Quota_1/Text_62"), "单笔充值6元");
    EXPECT_EQ(text("CashAwardView/Quota_1/Text_63"), "X15");
    EXPECT_TRUE(part(_viewname::ACTIVE_CASH_AWARD, "Period_12").visible());
    EXPECT_FALSE(part(_viewname::ACTIVE_CASH_AWARD, "Period_14").visible());
    EXPECT_EQ(text("CashAwardView/Text_54"), "1-100");

    // Fixes the answer before the game opens, so that the guesses below have a known outcome.
    command("lottery guess 42");
    tap("CashAwardView/Button_21");
    view(_viewname::ACTIVE_CASH_GAME);
    EXPECT_FALSE(isOpen(_viewname::ACTIVE_CASH_AWARD));
    EXPECT_FALSE(part(_viewname::RANKENTY, "Button_close").visible());
    EXPECT_EQ(text("CashGameView/AtlasLabel_1_0"), "100");

    guess(50);
    guess(30);
    look("guessing-misses");
    // 50 lies above 42 and 30 below it, so the two slots carry different marks.
    EXPECT_TRUE(node<Sprite>("CashGameView/Slot_1/Image_13").shows("res/views/ui_res/other/font_cash_d.png"));
    EXPECT_TRUE(node<Sprite>("CashGameView/Slot_2/Image_13").shows("res/views/ui_res/other/font_cash_s.png"));
    EXPECT_EQ(text("CashGameView/Slot_2/AtlasLabel_2"), "30");
    // Two of the three free guesses are gone.
    EXPECT_EQ(text("CashGameView/Text_59"), "1");

    const int diamonds = role().balance(dev::Currency::diamonds);
    guess(42);
    view(_viewname::PACKGETITEM);
    EXPECT_EQ(role().balance(dev::Currency::diamonds), diamonds + 100);
    tap("GetItemView/Button_sure");
    EXPECT_EQ(text("CashGameView/AtlasLabel_1_0"), "130") << "the next puzzle's range is wider";
    // The hit starts a new puzzle, so the slots of the old misses are empty again.
    EXPECT_FALSE(part(_viewname::ACTIVE_CASH_GAME, "Slot_1/AtlasLabel_2").visible());

    // Giving up the next puzzle asks, then offers another.
    tap("CashGameView/Button_3");
    view(_viewname::TIPS);
    tap("TestTipsView/Button_sure");
    // The second question uses the same view as the first, so the text on its button tells them
    // apart.
    view(_viewname::TIPS);
    EXPECT_EQ(text("TestTipsView/Button_sure"), tr("ACTIVE_CASH_14"));
    tap("TestTipsView/Button_sure");

    tap("CashGameView/Button_1");
    view(_viewname::ACTIVE_CASH_AWARD);
    EXPECT_TRUE(part(_viewname::RANKENTY, "Button_close").visible());
    EXPECT_EQ(text("CashAwardView/Text_52"), "1");
    EXPECT_EQ(text("CashAwardView/Period_12/Text_27"), role().profile().name);
    tap("CashAwardView/Button_20");
    view(_viewname::ACTIVE_CASH_RANK);
    look("guessing-rank");
    EXPECT_EQ(text("CashRankView/Period_12/Place_1/Text_2"), role().profile().name);
    EXPECT_EQ(text("CashRankView/Period_12/Place_1/Text_3"), tr("CASH_SCORE", 1));
}

TEST_F(Guessing, TheKeypadKeepsThreeDigitsPastAHundredAndOnlyANumberInRangeIsSent) {
    loginAs("veteran");
    at(10);
    startGame();
    // A digit typed after a number above 100 replaces the last one: 123 and 4 give 124. 100 isn't
    // above 100, so 5 is appended and gives 1005. Both are outside 1-100, as is 0. With nothing
    // typed the placeholder stays and another toast comes up. A leading zero gives way, so 0 and 7
    // make 7, the one number that is sent.
    const struct {
        std::vector<int> keys;
        std::string shown;
        std::string toast;
    } cases[] = {
        {{1, 2, 3, 4}, "124", tr("ACTIVE_CASH_10")},
        {{1, 0, 0, 5}, "1005", tr("ACTIVE_CASH_10")},
        {{0}, "0", tr("ACTIVE_CASH_10")},
        {{}, tr("ACTIVE_CASH_12"), tr("ACTIVE_CASH_11")},
        {{0, 7}, "7", ""},
    };
    for (const auto& [keys, shown, toast] : cases) {
        // The keys are tapped here one by one, because type() starts from an int and can enter
        // neither an empty number nor a leading zero.
        tap("CashGameView/Panel_6");
        tap("CashGameView/Image_100/#11");
        for (const int digit : keys) tap(fmt::format("CashGameView/Image_100/#{}", digit + 1));
        EXPECT_EQ(text("CashGameView/Text_7"), shown);
        if (keys.size() == 4 && keys[3] == 4) look("guessing-keypad");
        tap("CashGameView/Button_2");
        EXPECT_EQ(takeToast(), toast) << shown;
    }
    EXPECT_EQ(text("CashGameView/Text_59"), "2") << "the guess of 7 took a free one";

    tap("RichRankEntryView/Entry_3013");
    EXPECT_FALSE(isOpen(_viewname::ACTIVE_CASH_GAME));
    EXPECT_TRUE(part(_viewname::RANKENTY, "Button_close").visible())
        << "another entry brings the close button back";
}

TEST_F(Guessing, GuessingStopsInAPeriodsLastMinutesAndOutsideTheDay) {
    loginAs("veteran");
    // 13:50 is still inside the first period's guessing time, so the game opens; the clock then
    // moves to the closing minute under the open page.
    at(hour + 50 * 60);
    startGame();
    at(hour + 55 * 60);
    guess(5);
    EXPECT_EQ(takeToast(), tr("ACTIVE_CASH_8"));
    at(2 * hour + 1);
    // Gives the open game time to notice that the 14:00 period has begun. The same guess of 5 is
    // then taken without a toast.
    run(2);
    EXPECT_EQ(text("CashGameView/Text_1"), "14点场: 14点00分--15点55分");
    guess(5);
    EXPECT_TRUE(takeToast().empty());

    tap("CashGameView/Button_1");
    view(_viewname::ACTIVE_CASH_AWARD);
    at(-30 * 60);
    // Another entry is opened in between so that the page opens afresh at 11:30, when no period is
    // running.
    tap("RichRankEntryView/Entry_3013");
    openEntry();
    EXPECT_FALSE(part(_viewname::ACTIVE_CASH_AWARD, "Text_54").visible());
    tap("CashAwardView/Button_21");
    EXPECT_EQ(takeToast(), tr("ACTIVE_CASH_9"));
    tap("CashAwardView/Button_20");
    EXPECT_EQ(takeToast(), tr("ACTIVE_CASH_9"));
    // At noon the page asks again and shows the range.
    at(-2);
    // Runs from 11:59:58 to 12:00:01, across the opening of the first period.
    run(3);
    settle();
    EXPECT_TRUE(part(_viewname::ACTIVE_CASH_AWARD, "Text_54").visible());
    EXPECT_EQ(text("CashAwardView/Text_54"), "1-100");
}

TEST_F(Guessing, FiveMissesEndThePuzzleAndTheBadgeFollowsTheFreeGuessesAndCoins) {
    loginAs("novice");
    command("activity 3023 open 604800");
    // One level below the 40 that the toast names.
    quietly("level 39");
    at(10);
    openEntry();
    tap("CashAwardView/Button_21");
    EXPECT_EQ(takeToast(), tr("ACTIVE_CASH_4", 40));
    quietly("level 40");
    // With 42 as the answer, the guesses 1 to 5 in this test are all misses.
    command("lottery guess 42");
    tap("CashAwardView/Button_21");
    view(_viewname::ACTIVE_CASH_GAME);

    // A new player has the three free guesses and no coins.
    for (const int number : {1, 2, 3}) guess(number);
    EXPECT_EQ(cache().Player->getCashAward(), 0) << "nothing is left to guess with";
    guess(4);
    EXPECT_EQ(takeToast(), tr("ACTIVE_CASH_7"));
    EXPECT_EQ(text("CashGameView/Slot_3/AtlasLabel_2"), "3");
    EXPECT_FALSE(part(_viewname::ACTIVE_CASH_GAME, "Slot_4/AtlasLabel_2").visible());

    // A recharge earns coins, which the game counts from its next reply: back out and in again.
    quietly("pay 6");
    // The badge value is 1 while a free guess or a coin is left, and it follows the recharge
    // before the game page does.
    EXPECT_EQ(cache().Player->getCashAward(), 1);
    tap("CashGameView/Button_1");
    view(_viewname::ACTIVE_CASH_AWARD);
    EXPECT_EQ(text("CashAwardView/Text_61"), "15");
    tap("CashAwardView/Button_21");
    view(_viewname::ACTIVE_CASH_GAME);
    EXPECT_EQ(text("CashGameView/Slot_3/AtlasLabel_2"), "3") << "the puzzle goes on with its misses";
    guess(4);
    EXPECT_TRUE(takeToast().empty()) << "a coin pays once the free guesses are gone";
    EXPECT_EQ(text("CashGameView/Text_61"), "14");
    // 14 coins are left, so the badge stays on although the free guesses are used up.
    EXPECT_EQ(cache().Player->getCashAward(), 1);
    EXPECT_TRUE(node<Sprite>("CashGameView/Slot_4/Image_13").shows("res/views/ui_res/other/font_cash_s.png"));

    // The fifth miss ends the puzzle; going back from its dialog returns to the entry page.
    guess(5);
    view(_viewname::TIPS);
    // The slots are already cleared while the dialog is still up.
    EXPECT_FALSE(part(_viewname::ACTIVE_CASH_GAME, "Slot_1/AtlasLabel_2").visible());
    EXPECT_EQ(text("TestTipsView/Button_cancel"), tr("ACTIVE_CASH_15"));
    tap("TestTipsView/Button_cancel");
    view(_viewname::ACTIVE_CASH_AWARD);
    EXPECT_FALSE(isOpen(_viewname::ACTIVE_CASH_GAME));
    EXPECT_TRUE(part(_viewname::RANKENTY, "Button_close").visible());
    // The fourth and fifth guesses took a coin each: 15 - 2 = 13.
    EXPECT_EQ(text("CashAwardView/Text_61"), "13");
}

TEST_F(Guessing, TheEntryPageAndTheRanksFollowThePeriodsOfTheDay) {
    loginAs("veteran");
    at(30 * 60);
    openEntry();
    EXPECT_TRUE(part(_viewname::ACTIVE_CASH_AWARD, "Period_12/Text_28").visible());
    EXPECT_FALSE(part(_viewname::ACTIVE_CASH_AWARD, "Period_14").visible());

    // Guessing in the first period closes at 13:55, and the label moves on once it has ended.
    at(hour + 55 * 60 - 2);
    // Runs from 13:54:58 to 13:55:01. Guessing has closed, but the page keeps naming the 12:00
    // period until 14:00.
    run(3);
    EXPECT_FALSE(part(_viewname::ACTIVE_CASH_AWARD, "Period_12/Text_28").visible());
    EXPECT_EQ(text("CashAwardView/Text_55"), "12点场: 12点00分--13点55分");
    at(2 * hour);
    run(2);
    EXPECT_EQ(text("CashAwardView/Text_55"), "14点场: 14点00分--15点55分");

    // At three the rank lists the running period above the closed one.
    at(3 * hour);
    run(1);
    // Three openings and two closings: the last one stays up for the checks below, and the
    // repetition prepares the countdown check at the end.
    for (int opening = 1; opening <= 3; ++opening) {
        tap("CashAwardView/Button_20");
        view(_viewname::ACTIVE_CASH_RANK);
        if (opening < 3) tap("CashRankView/Button_close");
    }
    // y grows upwards, so the greater value is the higher place on the screen.
    EXPECT_GT(node("CashRankView/Period_14").worldBounds().center().y,
              node("CashRankView/Period_12").worldBounds().center().y);
    EXPECT_TRUE(part(_viewname::ACTIVE_CASH_RANK, "Period_14/Text_5").visible());
    EXPECT_FALSE(part(_viewname::ACTIVE_CASH_RANK, "Period_12/Text_5").visible());
    // The reply holds entries for period 12 alone and goes straight into the view. The five names
    // keep their order, which puts the third one in place 3, while period 14 has to keep the
    // leader it showed before.
    CashRankReply five;
    for (const char* name : {"甲", "乙", "丙", "丁", "戊"}) five.rankInfo.push_back({12, name, 9});
    const std::string leader = text("CashRankView/Period_14/Place_1/Text_2");
    mgr().ViewMgr->get(_viewname::ACTIVE_CASH_RANK)->add_516193(five);
    EXPECT_EQ(text("CashRankView/Period_12/Place_3/Text_2"), "丙");
    EXPECT_EQ(text("CashRankView/Period_14/Place_1/Text_2"), leader)
        << "a period without entries keeps its own";
    look("guessing-rank-two-periods");
    tap("CashRankView/Button_close");

    // However often the rank has closed, the hub's countdown loses one second a second.
    settle();
    // The difference counts, not the time left: a countdown that ran twice would lose more than 3
    // in these three seconds.
    const int64_t before = secondsIn(text("RichRankEntryView/Text_time"));
    run(3);
    EXPECT_EQ(secondsIn(text("RichRankEntryView/Text_time")), before - 3);
}

}  // namespace
}  // namespace gb
