#pragma once

#include <memory>

#include "frame/base_view.h"
#include "message/contest.h"

namespace gb {

/// The tournament's home: the stage's countdown, the ring of seats that a swipe turns, the champion's stand,
/// the ticker, and the ways to the sign-up, the group, the bets, the videos, the rewards and the shop.
class ContestView : public BaseView {
public:
    ContestView() : BaseView({.showtype = view_show_type::UI, .ShowAll = true}) {}

    /// Redraws everything from the stored record.
    void setData();
    /// After a sign-up: only the button changes, the stage follows with the next record.
    void update();
    /// Videos and bets wait while the battles run.
    bool checkVideo() const;

    /// The records on the seats after the ordering, empty seats included: seat i holds record i.
    const std::vector<ContestUser>& seats() const { return data_.users; }
    /// Each seat's ring position, by the seat it was drawn at.
    int positionOf(int seat) const;

private:
    struct Seat {
        Weak<Node> node;
        int pos = 0;
        int zu = 0;
        int sex = 1;
        /// Drawn at an odd seat: the pedestal and the light travel with it.
        bool odd = true;
        std::optional<ContestUser> data;
    };

    void init() override;
    void onCloseSelfView() override;

    int seatCount() const;
    void initItemPos();
    void setRoleImg();
    void setRoleJianying();
    Seat& drawSeat(int seat);
    void dressSeat(Seat& seat);
    void setLabL_R(const Seat& seat);
    void clearNames();
    void setGuangJun(bool forceName);
    void move(int step);
    void moveStep(int step);
    /// The ticker's texts, each measured when the ticker first comes near it: the top of each below the top
    /// of its layer and the height of each, as far as they are measured; the extent is where a further line
    /// would stand.
    struct TickerText {
        std::vector<std::string> texts;
        std::vector<float> tops;
        std::vector<float> heights;
        float extent = 0;
        float width = 0;
        Owned<> probe;

        bool measured() const { return tops.size() == texts.size(); }
    };
    std::shared_ptr<TickerText> tickerOf(std::vector<std::string> texts);
    /// Measures the texts until the extent passes `until`, or to the last.
    static void measureTicker(TickerText& ticker, float until);
    void repeatWord(const std::shared_ptr<TickerText>& ticker);
    void changeTimes();
    void bet();

    ContestReply data_;
    std::vector<Vec2> places_;
    std::vector<Seat> seats_;
    Weak<Node> champion_;
    bool askOne_ = false;
    bool turning_ = false;
    Timer again_;
    Timer ticker_;
};

namespace _viewname {
inline constexpr ViewName<ContestView> CONTEST_MAIN{"CONTEST_MAIN", "contest.ContestView"};
}

}  // namespace gb
