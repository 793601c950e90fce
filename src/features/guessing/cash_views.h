#pragma once

#include <optional>

#include "conf/lottery/cash.h"
#include "engine/scene/scheduler.h"
#include "frame/base_view.h"
#include "message/cash.h"

namespace gb {

class Label;

/// The number guessing game's page on the limited hub: the player's score, range and stock, the coins that
/// single recharges earn, the day's periods with their leaders, and the way into the game.
class CashAwardView : public BaseView {
public:
    CashAwardView() : BaseView({.showtype = view_show_type::UI}) {}

    void add_516190(const CashInfoReply& reply);

private:
    struct PeriodRow {
        Weak<Node> node;
        CashPeriod period;
    };

    void init() override;
    void fillCoinTable();
    void addPeriodRows();
    /// Which rows show, and whose mark.
    void markPeriods(int timeOfDay);
    void tick();
    void start();
    void openRanks();
    void showTime(int timeOfDay);

    CashSchedule schedule_;
    int labelled_ = 0;
    int64_t seconds_ = 0;
    std::vector<PeriodRow> rows_;
    /// The mark of the period whose guessing runs, until it closes.
    std::optional<size_t> trackedMark_;
    Timer tick_;
};

/// The game itself, in the entry page's place: type a number on the keypad, guess, and see the misses.
class CashGameView : public BaseView {
public:
    CashGameView() : BaseView({.showtype = view_show_type::UI}) {}

    /// The seconds until the activity ends.
    void setData(int64_t leftTime);
    void add_516191(const CashPuzzleReply& reply);
    void add_516192(const CashGuessReply& reply);

private:
    void init() override;
    void onCloseHandler() override;
    void addRewardCells();
    void showStock(const CashStock& stock);
    void clearSlots();
    void fillSlots(const std::vector<CashGuess>& history);
    void press(int key);
    void showPlaceholder();
    void guess();
    void giveUp();
    void askForNextPuzzle();
    void backToEntry();
    void tick();
    void showTime(int timeOfDay);
    Label& input() const;

    CashSchedule schedule_;
    int labelled_ = 0;
    int maximum_ = 1;
    int coins_ = 0;
    int freeGuesses_ = 0;
    std::optional<int> typed_;
    int64_t seconds_ = 0;
    Timer tick_;
};

/// The three best of each period that has started today, the latest first.
class CashRankView : public BaseView {
public:
    CashRankView() : BaseView({.showtype = view_show_type::TOP}) {}

    void add_516193(const CashRankReply& reply);
    /// The entry page below asks again.
    void onCloseSelfView() override;

private:
    void init() override;

    std::vector<std::pair<int, Weak<Node>>> rows_;
};

namespace _viewname {
inline constexpr ViewName<CashAwardView> ACTIVE_CASH_AWARD{"ACTIVE_CASH_AWARD", "acitve.CashAwardView"};
inline constexpr ViewName<CashGameView> ACTIVE_CASH_GAME{"ACTIVE_CASH_GAME", "acitve.CashGameView"};
inline constexpr ViewName<CashRankView> ACTIVE_CASH_RANK{"ACTIVE_CASH_RANK", "acitve.CashRankView"};
}  // namespace _viewname

/// "12点场: 12点00分--13点55分": the period and its guessing window.
std::string cashPeriodLabel(const CashPeriod& period);
/// The server's time of day after its caption.
std::string cashServerTime(int timeOfDay);
/// The labelled period once the time has passed its end, as long as another follows.
int advancedPeriod(const CashSchedule& schedule, int labelled, int timeOfDay);

}  // namespace gb
