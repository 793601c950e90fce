#pragma once

#include "frame/base_view.h"
#include "message/cross.h"

namespace gb {

/// The bracket's places from the top down: place s shows the finalist of this index.
inline constexpr int bracketOrder[16] = {1, 16, 9, 8, 12, 5, 13, 4, 2, 15, 10, 7, 11, 6, 14, 3};

/// Days, hours, minutes and seconds, each only when there are any.
std::string countdownText(int seconds);

/// A bracket of sixteen: the places, the lines of who went through, fifteen matches that take bets or show
/// their games, the champion, and the phase with its countdown. The king's war and the second contest each
/// fill one from their own record.
template <class Record>
class BracketPage : public BaseView {
public:
    /// The model's record; the tick counts its `nextTime` down.
    void setData(Record& record);

protected:
    explicit BracketPage(Presentation presentation) : BaseView(std::move(presentation)) {}

    struct Match {
        int stage = 0;
        std::vector<Finalist> entries;
        bool played = false;
    };

    /// Binds the bracket's controls and starts the countdown's timer.
    void initBracket();
    /// The labels around the bracket as each record finds them.
    virtual void resetLabels() = 0;
    virtual std::string phaseText(const Record& record) const = 0;
    /// The countdown has run out: the record is asked for again.
    virtual void askAgain() = 0;
    virtual void openGames(const std::vector<Finalist>& pair, int stage) = 0;
    virtual void openBet(const std::vector<Finalist>& pair) = 0;
    /// The champion's portrait: this head picture of his sex.
    virtual int championHead() const = 0;

    Record* data_ = nullptr;

private:
    void changeTimes();
    void clearPage();
    void place(const Finalist& entry);
    void showChampion(const Finalist& entry);
    void classify(int total);
    void tapMatch(const std::string& name);

    bool asked_ = false;
    /// Seconds before asking again, after a reply that had no time left either.
    int pause_ = 0;
    bool askedAtZero_ = false;
    std::map<std::string, Match> matches_;
};

}  // namespace gb
